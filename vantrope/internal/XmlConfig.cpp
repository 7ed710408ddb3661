/*
 * Turns a configuration document held in memory into a flat list of entries. Size, prolog and root
 * element are checked first, then a two-level walk reads sections and their entries. What it finds
 * stays in a local list until the walk has ended without a reader error, so a failed call leaves
 * the caller's list as it was.
 */
#include "vantrope/internal/XmlConfig.h"

#include <QXmlStreamReader>

namespace vantrope::internal {

std::string parseXmlConfig(const std::string &data, std::vector<XmlEntry> &entries) {
	if (static_cast<long long>(data.size()) > kMaxXmlConfigSize) return "the document is too large";
	std::vector<XmlEntry> found;
	QXmlStreamReader xml(QByteArray::fromStdString(data));
	// Before the root: the prolog, where a DTD would declare entities. The format has no use for one.
	while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
		if (xml.tokenType() == QXmlStreamReader::DTD) return "document type declarations are not accepted";
	}
	if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("config"))
		return xml.hasError() ? xml.errorString().toStdString() : "the root element is not <config>";
	while (xml.readNextStartElement()) {
		if (xml.name() != QLatin1String("section")) {
			// Steps over the whole subtree, so an entry nested in an unknown element is not picked
			// up.
			xml.skipCurrentElement();
			continue;
		}
		const std::string section = xml.attributes().value(QLatin1String("name")).toString().toStdString();
		while (xml.readNextStartElement()) {
			if (xml.name() != QLatin1String("entry")) {
				xml.skipCurrentElement();
				continue;
			}
			XmlEntry entry;
			entry.section = section;
			entry.key = xml.attributes().value(QLatin1String("name")).toString().toStdString();
			entry.overwrite = xml.attributes()
			                      .value(QLatin1String("overwrite"))
			                      .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
			// Read last, since this moves the reader to the end tag, where the attributes are
			// gone. A child element inside an entry is an error here and fails the document.
			entry.value = xml.readElementText().toStdString();
			if (!section.empty() && !entry.key.empty()) found.push_back(std::move(entry));
		}
	}
	if (xml.hasError()) {
		return "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
	}
	entries = std::move(found);
	return {};
}

} // namespace vantrope::internal
