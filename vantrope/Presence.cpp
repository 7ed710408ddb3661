/*
 * Converts a presence model to and from PIDF XML, with RPID activities inside a data-model person.
 * toPidf() writes a single tuple with the status, contact and notes, then the person if an
 * activity is set. fromPidf() accepts more than that: it searches the whole tree by namespace and
 * name, takes the first status and first activities element, and collects every PIDF note. Both
 * directions use activityElement(), so the names written are the ones recognised on reading.
 */
#include "vantrope/Presence.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace vantrope {

namespace {
const char *PidfNs = "urn:ietf:params:xml:ns:pidf";
const char *RpidNs = "urn:ietf:params:xml:ns:pidf:rpid";
const char *DataModelNs = "urn:ietf:params:xml:ns:pidf:data-model";

// RPID element names, by activity type.
const char *activityElement(PresenceActivity::Type type) {
	// Indexed by the number of the enum value, so the order here must follow
	// PresenceActivity::Type; a name inserted or moved on one side alone shifts the meaning of
	// those after it.
	static const char *names[] = {"appointment",
	                              "away",
	                              "breakfast",
	                              "busy",
	                              "dinner",
	                              "holiday",
	                              "in-transit",
	                              "looking-for-work",
	                              "lunch",
	                              "meal",
	                              "meeting",
	                              "on-the-phone",
	                              "other",
	                              "performance",
	                              "permanent-absence",
	                              "playing",
	                              "presentation",
	                              "shopping",
	                              "sleeping",
	                              "spectator",
	                              "steering",
	                              "travel",
	                              "tv",
	                              "unknown",
	                              "vacation",
	                              "working",
	                              "worship"};
	const int index = static_cast<int>(type);
	// A value outside the table is written as "unknown" instead of reading past the array.
	return index >= 0 && index < static_cast<int>(sizeof names / sizeof *names) ? names[index] : "unknown";
}
} // namespace

int PresenceModel::setActivity(PresenceActivity::Type type, const std::string &description) {
	mActivity = std::make_shared<PresenceActivity>(type, description);
	return 0;
}

std::shared_ptr<PresenceNote> PresenceModel::getNote(const std::string &lang) const {
	std::shared_ptr<PresenceNote> first;
	for (const auto &note : mService->getNotes()) {
		// An exact language match wins over position. With notes in "fr" and "en", asking for "en"
		// gives the second, asking for "de" gives null, and an empty language gives the first,
		// unless some note has no language itself.
		if (note->getLang() == lang) return note;
		if (!first) first = note;
	}
	return lang.empty() ? first : nullptr;
}

std::string PresenceModel::toPidf(const std::string &entity) const {
	QString out;
	QXmlStreamWriter xml(&out);
	xml.writeStartDocument();
	// Declared before any element is open, so the writer puts the three namespaces on the root and
	// the elements below use their prefixes.
	xml.writeDefaultNamespace(PidfNs);
	xml.writeNamespace(RpidNs, "rpid");
	xml.writeNamespace(DataModelNs, "dm");
	xml.writeStartElement(PidfNs, "presence");
	xml.writeAttribute("entity", QString::fromStdString(entity));
	xml.writeStartElement(PidfNs, "tuple");
	xml.writeAttribute("id", "t1");
	xml.writeStartElement(PidfNs, "status");
	xml.writeTextElement(PidfNs, "basic", mBasic == PresenceBasicStatus::Open ? "open" : "closed");
	xml.writeEndElement();
	xml.writeTextElement(PidfNs, "contact", QString::fromStdString(entity));
	for (const auto &note : mService->getNotes()) {
		xml.writeStartElement(PidfNs, "note");
		if (!note->getLang().empty()) xml.writeAttribute("xml:lang", QString::fromStdString(note->getLang()));
		xml.writeCharacters(QString::fromStdString(note->getContent()));
		xml.writeEndElement();
	}
	xml.writeEndElement(); // tuple
	if (mActivity) {
		xml.writeStartElement(DataModelNs, "person");
		xml.writeAttribute("id", "p1");
		xml.writeStartElement(RpidNs, "activities");
		if (!mActivity->getDescription().empty())
			xml.writeTextElement(RpidNs, "note", QString::fromStdString(mActivity->getDescription()));
		xml.writeEmptyElement(RpidNs, activityElement(mActivity->getType()));
		xml.writeEndElement();
		xml.writeEndElement();
	}
	xml.writeEndElement();
	xml.writeEndDocument();
	return out.toStdString();
}

std::shared_ptr<PresenceModel> PresenceModel::fromPidf(const std::string &text) {
	QDomDocument document;
	// The second argument turns on namespace processing; without it localName() and namespaceURI()
	// would be empty and the root test below would refuse every document.
	if (!document.setContent(QByteArray::fromStdString(text), true)) return nullptr;
	const QDomElement root = document.documentElement();
	if (root.localName() != "presence" || root.namespaceURI() != PidfNs) return nullptr;
	auto model = std::make_shared<PresenceModel>();
	const QDomNodeList basics = root.elementsByTagNameNS(PidfNs, "basic");
	// A document without a status counts as open. Otherwise the first one decides, and only the
	// exact word "open" passes, blanks around it aside: "Open" reads as closed.
	model->mBasic = basics.isEmpty() || basics.at(0).toElement().text().trimmed() == "open"
	                    ? PresenceBasicStatus::Open
	                    : PresenceBasicStatus::Closed;
	// Finds notes at any depth, inside a tuple or directly under the root. The note that describes
	// an activity is in the RPID namespace and so does not appear here.
	const QDomNodeList notes = root.elementsByTagNameNS(PidfNs, "note");
	for (int i = 0; i < notes.size(); ++i) {
		const QDomElement note = notes.at(i).toElement();
		model->mService->addNote(std::make_shared<PresenceNote>(
		    note.text().toStdString(), note.attribute("xml:lang", note.attribute("lang")).toStdString()));
	}
	const QDomNodeList activities = root.elementsByTagNameNS(RpidNs, "activities");
	if (!activities.isEmpty()) {
		std::string description;
		for (QDomElement child = activities.at(0).firstChildElement(); !child.isNull();
		     child = child.nextSiblingElement()) {
			if (child.localName() == "note") {
				description = child.text().toStdString();
				continue;
			}
			// The loop relies on Worship being the highest value of the enum; a type placed after
			// it would be written but not read back.
			for (int type = 0; type <= static_cast<int>(PresenceActivity::Type::Worship); ++type)
				if (child.localName() == activityElement(static_cast<PresenceActivity::Type>(type))) {
					// Each recognised activity replaces the one before, so "away" followed by
					// "busy" leaves busy. An element that matches no name changes nothing.
					model->setActivity(static_cast<PresenceActivity::Type>(type), description);
					break;
				}
		}
		// The note may come after the activity, which was then stored without a description; it is
		// set again here with the text. A note with no recognised activity is dropped.
		if (model->mActivity && model->mActivity->getDescription().empty() && !description.empty())
			model->setActivity(model->mActivity->getType(), description);
	}
	return model;
}

} // namespace vantrope
