/*
 * Writes and reads two XML bodies with Qt's stream classes: a plain list of URIs, and a conference
 * document held as a ConferenceState. Each conference reader is entered with the stream on its
 * element's start tag and, when it succeeds, leaves it on the matching end tag, so the caller's
 * loop goes on with the next sibling. In conference documents, elements of another name or
 * namespace are skipped, while a false from any reader travels up and ends the parse. The output
 * may be partly filled by then, so it counts only after true.
 */
#include "vantrope/chat/ConferenceWire.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vantrope::internal::wire {

namespace {
constexpr const char *kResourceListsNamespace = "urn:ietf:params:xml:ns:resource-lists";
constexpr const char *kConferenceNamespace = "urn:ietf:params:xml:ns:conference-info";

// These words are the ones stateOf reads back, so both change together.
const char *stateName(ConferenceUser::State state) {
	return state == ConferenceUser::State::Deleted   ? "deleted"
	       : state == ConferenceUser::State::Partial ? "partial"
	                                                 : "full";
}

// Serves both the document, which passes no user, and a user element, which does. "deleted" is
// accepted only with a user, so a whole document marked deleted is refused, like any unknown word.
// The comparison is exact: "Full" fails.
bool stateOf(QStringView text, bool fallbackFull, bool &full, ConferenceUser::State *user = nullptr) {
	// value() gives an empty view for an absent attribute, so absent and empty are treated alike.
	// A user then counts as Full, whatever fallbackFull says.
	if (text.isEmpty()) {
		full = fallbackFull;
		if (user) *user = ConferenceUser::State::Full;
		return true;
	}
	if (text == u"full")
		full = true;
	else if (text == u"partial")
		full = false;
	else if (text == u"deleted" && user)
		full = false;
	else
		return false;
	if (user)
		*user = text == u"deleted"   ? ConferenceUser::State::Deleted
		        : text == u"partial" ? ConferenceUser::State::Partial
		                             : ConferenceUser::State::Full;
	return true;
}

// Compares the local name and the namespace URI, so the prefix a peer chose does not matter:
// <ci:user> matches when ci is bound to the conference namespace.
bool inConference(const QXmlStreamReader &xml, QStringView name) {
	return xml.isStartElement() && xml.namespaceUri() == QLatin1String(kConferenceNamespace) && xml.name() == name;
}

// Reads the <roles> of a user: admin when one of its entries says so.
bool readRoles(QXmlStreamReader &xml, bool &admin) {
	// The loop ends both at the closing tag and on malformed XML; only the hasError() after it
	// tells the two apart. The other readers rely on the same pattern.
	while (xml.readNextStartElement()) {
		if (inConference(xml, u"entry")) {
			// Set but never cleared here: the entries "admin" and "participant", in either order,
			// give an admin.
			if (xml.readElementText().trimmed() == QLatin1String("admin")) admin = true;
		} else {
			// Without the skip, the next readNextStartElement() would go into the unknown element,
			// and its end tag would end this loop early.
			xml.skipCurrentElement();
		}
	}
	return !xml.hasError();
}

bool readMedia(QXmlStreamReader &xml, ConferenceEndpoint &endpoint) {
	ConferenceMedia media;
	while (xml.readNextStartElement()) {
		if (inConference(xml, u"type"))
			media.type = xml.readElementText().trimmed().toStdString();
		else if (inConference(xml, u"status"))
			media.status = xml.readElementText().trimmed().toStdString();
		else if (inConference(xml, u"label"))
			media.label = xml.readElementText().trimmed().toStdString();
		else if (inConference(xml, u"src-id")) {
			// A source that is no 32-bit number names nothing we could find in the RTP.
			bool ok = false;
			// The number must fit 32 bits: 4294967295 is kept, 4294967296 overflows and becomes 0,
			// the same as no source.
			const auto id = xml.readElementText().trimmed().toUInt(&ok);
			media.srcId = ok ? id : 0;
		} else
			xml.skipCurrentElement();
	}
	// A medium without a type is dropped, but the document stays valid.
	if (!media.type.empty()) endpoint.media.push_back(std::move(media));
	return !xml.hasError();
}

bool readEndpoint(QXmlStreamReader &xml, ConferenceEndpoint &endpoint) {
	// Attributes belong to the current start tag, so they are read before the loop moves the
	// stream on.
	endpoint.entity = xml.attributes().value("entity").toString().trimmed().toStdString();
	while (xml.readNextStartElement()) {
		if (inConference(xml, u"display-text"))
			endpoint.displayName = xml.readElementText().toStdString();
		else if (inConference(xml, u"status"))
			endpoint.status = xml.readElementText().trimmed().toStdString();
		else if (inConference(xml, u"media")) {
			if (!readMedia(xml, endpoint)) return false;
		} else
			xml.skipCurrentElement();
	}
	return !xml.hasError();
}

bool readUser(QXmlStreamReader &xml, ConferenceUser &user) {
	user.entity = xml.attributes().value("entity").toString().trimmed().toStdString();
	bool ignored = false;
	// A user without an entity fails the whole document, whereas an endpoint without one is merely
	// dropped. The full flag has a meaning only for the document, hence the throwaway variable;
	// the user's own state goes into user.state.
	if (user.entity.empty() || !stateOf(xml.attributes().value("state"), true, ignored, &user.state)) return false;
	while (xml.readNextStartElement()) {
		if (inConference(xml, u"display-text"))
			user.displayName = xml.readElementText().toStdString();
		else if (inConference(xml, u"roles")) {
			if (!readRoles(xml, user.admin)) return false;
		} else if (inConference(xml, u"endpoint")) {
			ConferenceEndpoint endpoint;
			if (!readEndpoint(xml, endpoint)) return false;
			// An endpoint without its entity names nothing we could follow.
			if (!endpoint.entity.empty()) user.endpoints.push_back(std::move(endpoint));
		} else
			xml.skipCurrentElement();
	}
	return !xml.hasError();
}

bool readUsers(QXmlStreamReader &xml, std::vector<ConferenceUser> &users) {
	while (xml.readNextStartElement()) {
		if (!inConference(xml, u"user")) {
			xml.skipCurrentElement();
			continue;
		}
		ConferenceUser user;
		if (!readUser(xml, user)) return false;
		// Users are kept in document order, and one named twice appears twice: nothing is merged
		// here.
		users.push_back(std::move(user));
	}
	return !xml.hasError();
}

bool readUris(QXmlStreamReader &xml, std::vector<ConferenceUri> &uris) {
	while (xml.readNextStartElement()) {
		if (!inConference(xml, u"entry")) {
			xml.skipCurrentElement();
			continue;
		}
		// If an entry repeats uri or purpose, the last one wins. An entry left without a URI is
		// dropped.
		ConferenceUri entry;
		while (xml.readNextStartElement()) {
			if (inConference(xml, u"uri"))
				entry.uri = xml.readElementText().trimmed().toStdString();
			else if (inConference(xml, u"purpose"))
				entry.purpose = xml.readElementText().trimmed().toStdString();
			else
				xml.skipCurrentElement();
		}
		if (!entry.uri.empty()) uris.push_back(std::move(entry));
	}
	return !xml.hasError();
}

bool readDescription(QXmlStreamReader &xml, ConferenceState &state) {
	while (xml.readNextStartElement()) {
		if (inConference(xml, u"subject")) {
			// Noted apart from the text, so that an empty subject differs from no subject at all.
			state.hasSubject = true;
			state.subject = xml.readElementText().toStdString();
		} else if (inConference(xml, u"conf-uris")) {
			if (!readUris(xml, state.uris)) return false;
		} else
			xml.skipCurrentElement();
	}
	return !xml.hasError();
}
} // namespace

std::string buildResourceList(const std::vector<std::string> &uris) {
	QByteArray out;
	QXmlStreamWriter xml(&out);
	xml.writeStartDocument();
	// Declared before the root is opened, so that the declaration lands on the root and the
	// elements inside inherit it.
	xml.writeDefaultNamespace(kResourceListsNamespace);
	xml.writeStartElement("resource-lists");
	xml.writeStartElement("list");
	for (const auto &uri : uris) {
		xml.writeStartElement("entry");
		// The writer escapes characters such as & and quotes, so URIs are passed raw. An empty one
		// would make parseResourceList refuse the list.
		xml.writeAttribute("uri", QString::fromStdString(uri));
		xml.writeEndElement();
	}
	xml.writeEndElement();
	xml.writeEndElement();
	xml.writeEndDocument();
	return out.toStdString();
}

bool parseResourceList(const std::string &text, std::vector<std::string> &uris) {
	// Emptied first, so entries never add to what the caller had. After a false it may still hold
	// those read before the failure.
	uris.clear();
	QXmlStreamReader xml(QByteArray::fromStdString(text));
	if (!xml.readNextStartElement() || xml.name() != u"resource-lists" ||
	    xml.namespaceUri() != QLatin1String(kResourceListsNamespace))
		return false;
	// Entries of nested lists count too.
	int depth = 1;
	// depth starts at 1 because the root's start tag is already read. For a root holding one list
	// with one entry it goes 2, 3, 2, 1, 0; an empty element also yields a start and an end token.
	// Text cut short never reaches 0 and is refused below.
	while (depth > 0 && !xml.atEnd()) {
		const auto token = xml.readNext();
		if (token == QXmlStreamReader::StartElement) {
			++depth;
			if (xml.name() == u"entry") {
				const QString uri = xml.attributes().value("uri").toString().trimmed();
				if (uri.isEmpty()) return false;
				uris.push_back(uri.toStdString());
			}
		} else if (token == QXmlStreamReader::EndElement) {
			--depth;
		}
	}
	return !xml.hasError() && depth == 0;
}

// Children are written in the order the RFC 4575 schema lays down as a sequence, so moving a block
// can make the document invalid for a strict peer. Our own readers take them in any order.
std::string buildConferenceInfo(const ConferenceState &state) {
	QByteArray out;
	QXmlStreamWriter xml(&out);
	xml.writeStartDocument();
	xml.writeDefaultNamespace(kConferenceNamespace);
	xml.writeStartElement("conference-info");
	xml.writeAttribute("entity", QString::fromStdString(state.entity));
	xml.writeAttribute("state", state.full ? "full" : "partial");
	xml.writeAttribute("version", QString::number(state.version));
	if (state.hasSubject || !state.uris.empty()) {
		xml.writeStartElement("conference-description");
		// Tests the flag, not the text: an empty subject is written as an empty element, and the
		// reader sets hasSubject again.
		if (state.hasSubject) xml.writeTextElement("subject", QString::fromStdString(state.subject));
		if (!state.uris.empty()) {
			xml.writeStartElement("conf-uris");
			for (const auto &entry : state.uris) {
				xml.writeStartElement("entry");
				xml.writeTextElement("uri", QString::fromStdString(entry.uri));
				if (!entry.purpose.empty()) xml.writeTextElement("purpose", QString::fromStdString(entry.purpose));
				xml.writeEndElement();
			}
			xml.writeEndElement();
		}
		xml.writeEndElement();
	}
	xml.writeStartElement("users");
	for (const auto &user : state.users) {
		xml.writeStartElement("user");
		xml.writeAttribute("entity", QString::fromStdString(user.entity));
		xml.writeAttribute("state", stateName(user.state));
		if (!user.displayName.empty()) xml.writeTextElement("display-text", QString::fromStdString(user.displayName));
		// A deleted user needs no roles. Any other gets one even when not admin, so a lost admin
		// role is said outright.
		if (user.state != ConferenceUser::State::Deleted) {
			xml.writeStartElement("roles");
			xml.writeTextElement("entry", user.admin ? "admin" : "participant");
			xml.writeEndElement();
		}
		for (const auto &endpoint : user.endpoints) {
			xml.writeStartElement("endpoint");
			xml.writeAttribute("entity", QString::fromStdString(endpoint.entity));
			if (!endpoint.displayName.empty())
				xml.writeTextElement("display-text", QString::fromStdString(endpoint.displayName));
			if (!endpoint.status.empty()) xml.writeTextElement("status", QString::fromStdString(endpoint.status));
			// The ids count from 1 within each endpoint and follow the position only: when the
			// first of two media goes, the second becomes 1 in the next document. readMedia
			// ignores them.
			int id = 0;
			for (const auto &media : endpoint.media) {
				xml.writeStartElement("media");
				xml.writeAttribute("id", QString::number(++id));
				xml.writeTextElement("type", QString::fromStdString(media.type));
				if (!media.label.empty()) xml.writeTextElement("label", QString::fromStdString(media.label));
				if (media.srcId) xml.writeTextElement("src-id", QString::number(media.srcId));
				if (!media.status.empty()) xml.writeTextElement("status", QString::fromStdString(media.status));
				xml.writeEndElement();
			}
			xml.writeEndElement();
		}
		xml.writeEndElement();
	}
	xml.writeEndElement();
	xml.writeEndElement();
	xml.writeEndDocument();
	return out.toStdString();
}

// The purpose must match exactly; an empty one finds the first entry that has none.
std::string conferenceUri(const ConferenceState &state, const std::string &purpose) {
	for (const auto &entry : state.uris)
		if (entry.purpose == purpose) return entry.uri;
	return {};
}

bool parseConferenceInfo(const std::string &text, ConferenceState &state) {
	// Everything starts from the defaults, so nothing of an earlier document shows through where
	// this one is silent.
	state = ConferenceState();
	QXmlStreamReader xml(QByteArray::fromStdString(text));
	if (!xml.readNextStartElement() || !inConference(xml, u"conference-info")) return false;
	const auto attributes = xml.attributes();
	state.entity = attributes.value("entity").toString().trimmed().toStdString();
	bool versionOk = false;
	// A missing version does not convert and is refused by the check below; 0 is accepted, -1 is
	// not.
	state.version = attributes.value("version").toLongLong(&versionOk);
	if (state.entity.empty() || !versionOk || state.version < 0 ||
	    !stateOf(attributes.value("state"), true, state.full))
		return false;
	while (xml.readNextStartElement()) {
		// The comma expression skips an unknown element and yields true, so extensions do not fail
		// the parse.
		const bool ok = inConference(xml, u"conference-description") ? readDescription(xml, state)
		                : inConference(xml, u"users")                ? readUsers(xml, state.users)
		                                                             : (xml.skipCurrentElement(), true);
		if (!ok) return false;
	}
	if (xml.hasError()) return false;
	// Nothing may follow the document but white space and comments.
	while (!xml.atEnd())
		xml.readNext();
	return !xml.hasError();
}

} // namespace vantrope::internal::wire
