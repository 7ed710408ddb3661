#include "vantrope/directory/CardDavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vantrope::directory::carddavxml {

namespace {
const QString kDav = QStringLiteral("DAV:");
const QString kCardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");
// More than any address book we expect: a body past it is refused.
constexpr size_t kMaxResources = 100000;

// Writes a body whose root is `root` of `rootNamespace`, with a <prop> of `properties`.
template <class Body> QByteArray write(const QString &rootNamespace, const QString &root, Body &&body) {
	QByteArray data;
	QXmlStreamWriter writer(&data);
	writer.writeStartDocument();
	writer.writeNamespace(kDav, "d");
	writer.writeNamespace(kCardDav, "c");
	writer.writeStartElement(rootNamespace, root);
	body(writer);
	writer.writeEndElement();
	writer.writeEndDocument();
	return data;
}

void writeProperties(QXmlStreamWriter &writer, const std::vector<std::pair<QString, QString>> &properties) {
	writer.writeStartElement(kDav, "prop");
	for (const auto &[ns, name] : properties)
		writer.writeEmptyElement(ns, name);
	writer.writeEndElement();
}

int statusOf(const QString &line) {
	// "HTTP/1.1 404 Not Found"
	const auto parts = line.trimmed().split(' ', Qt::SkipEmptyParts);
	return parts.size() >= 2 ? parts[1].toInt() : 0;
}

bool is(const QXmlStreamReader &reader, const QString &ns, const char *name) {
	return reader.namespaceUri() == ns && reader.name() == QLatin1String(name);
}

// The text of the <href> inside the current element, which it consumes.
std::string innerHref(QXmlStreamReader &reader) {
	std::string href;
	while (reader.readNextStartElement()) {
		if (is(reader, kDav, "href") && href.empty())
			href = reader.readElementText().trimmed().toStdString();
		else
			reader.skipCurrentElement();
	}
	return href;
}

// One <propstat>: its properties count only with a 2xx status.
void readPropstat(QXmlStreamReader &reader, Resource &resource) {
	Resource found;
	int status = 200;
	while (reader.readNextStartElement()) {
		if (is(reader, kDav, "status")) {
			status = statusOf(reader.readElementText());
		} else if (is(reader, kDav, "prop")) {
			while (reader.readNextStartElement()) {
				if (is(reader, kDav, "getetag")) {
					found.etag = reader.readElementText().trimmed().toStdString();
				} else if (is(reader, kCardDav, "address-data")) {
					found.hasAddressData = true;
					found.addressData = reader.readElementText().toStdString();
				} else if (is(reader, kDav, "resourcetype")) {
					while (reader.readNextStartElement()) {
						if (is(reader, kCardDav, "addressbook")) found.isAddressBook = true;
						reader.skipCurrentElement();
					}
				} else if (is(reader, kDav, "current-user-principal")) {
					found.principal = innerHref(reader);
				} else if (is(reader, kCardDav, "addressbook-home-set")) {
					found.addressBookHome = innerHref(reader);
				} else {
					reader.skipCurrentElement();
				}
			}
		} else {
			reader.skipCurrentElement();
		}
	}
	if (status < 200 || status >= 300) return;
	if (!found.etag.empty()) resource.etag = found.etag;
	if (found.hasAddressData) {
		resource.hasAddressData = true;
		resource.addressData = std::move(found.addressData);
	}
	resource.isAddressBook = resource.isAddressBook || found.isAddressBook;
	if (!found.principal.empty()) resource.principal = found.principal;
	if (!found.addressBookHome.empty()) resource.addressBookHome = found.addressBookHome;
}
} // namespace

QByteArray discoveryPropfind() {
	return write(kDav, "propfind", [](QXmlStreamWriter &writer) {
		writeProperties(writer,
		                {{kDav, "resourcetype"}, {kDav, "current-user-principal"}, {kCardDav, "addressbook-home-set"}});
	});
}

QByteArray etagPropfind() {
	return write(kDav, "propfind", [](QXmlStreamWriter &writer) {
		writeProperties(writer, {{kDav, "resourcetype"}, {kDav, "getetag"}});
	});
}

QByteArray etagQuery() {
	return write(kCardDav, "addressbook-query", [](QXmlStreamWriter &writer) {
		writeProperties(writer, {{kDav, "getetag"}});
		// No condition: every card.
		writer.writeEmptyElement(kCardDav, "filter");
	});
}

QByteArray multiget(const std::vector<std::string> &hrefs) {
	return write(kCardDav, "addressbook-multiget", [&](QXmlStreamWriter &writer) {
		writeProperties(writer, {{kDav, "getetag"}, {kCardDav, "address-data"}});
		for (const auto &href : hrefs)
			writer.writeTextElement(kDav, "href", QString::fromStdString(href));
	});
}

std::string parseMultistatus(const QByteArray &body, std::vector<Resource> &resources) {
	resources.clear();
	QXmlStreamReader reader(body);
	// Entities are never expanded: a document type is where they would be declared.
	reader.setEntityExpansionLimit(0);
	bool root = false;
	while (!reader.atEnd()) {
		const auto token = reader.readNext();
		if (token == QXmlStreamReader::DTD) return "the answer declares a document type: refused";
		if (token == QXmlStreamReader::EntityReference) return "the answer uses an entity: refused";
		if (token != QXmlStreamReader::StartElement) continue;
		if (!root) {
			if (!is(reader, kDav, "multistatus")) return "the answer is not a multistatus";
			root = true;
			continue;
		}
		if (!is(reader, kDav, "response")) {
			reader.skipCurrentElement();
			continue;
		}
		if (resources.size() == kMaxResources) return "the answer lists too many resources";
		Resource resource;
		while (reader.readNextStartElement()) {
			if (is(reader, kDav, "href"))
				resource.href = reader.readElementText().trimmed().toStdString();
			else if (is(reader, kDav, "status"))
				resource.status = statusOf(reader.readElementText());
			else if (is(reader, kDav, "propstat"))
				readPropstat(reader, resource);
			else
				reader.skipCurrentElement();
		}
		if (!resource.href.empty()) resources.push_back(std::move(resource));
	}
	if (reader.hasError()) {
		resources.clear();
		return "the answer is not well-formed XML: " + reader.errorString().toStdString();
	}
	if (!root) return "the answer is empty";
	return {};
}

} // namespace vantrope::directory::carddavxml
