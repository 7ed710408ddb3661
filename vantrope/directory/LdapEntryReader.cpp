/*
 * Builds a contact from the raw attribute values of one LDAP entry. The constructor splits the
 * configured attribute lists, requestedAttributes() says what a search must fetch, and read()
 * passes the values of these same attributes through text, length and count checks before they
 * become name, SIP addresses and phone numbers. A bad value is left out rather than failing the
 * entry. The reader changes nothing after construction, so one can serve many entries in turn.
 */
#include "vantrope/directory/LdapEntryReader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "vantrope/Address.h"
#include "vantrope/LdapParams.h"
#include "vantrope/internal/Log.h"

namespace vantrope::directory {

namespace {
// Well-formed UTF-8 without control characters: what a name, an address or a number may hold.
bool isText(const std::string &value) {
	if (value.empty()) return false;
	const QByteArray bytes = QByteArray::fromStdString(value);
	const QString text = QString::fromUtf8(bytes);
	// Bytes that are not UTF-8 decode to the replacement character and so do not come back the
	// same; a genuine replacement character is refused too.
	if (text.toUtf8() != bytes || text.contains(QChar::ReplacementCharacter)) return false;
	return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Cut at a character boundary.
std::string shortened(const std::string &value, size_t maxBytes) {
	// Steps back while the first byte left out continues a character: "aé" is 3 bytes, and cut to
	// 2 it becomes "a", not half an é.
	size_t end = std::min(value.size(), maxBytes);
	while (end > 0 && end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
		--end;
	return value.substr(0, end);
}

std::string trimmed(const std::string &value) {
	const size_t first = value.find_first_not_of(" \t");
	if (first == std::string::npos) return {};
	return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// "+33 1 23-45.67 (89)": a number as people write it.
bool isPhoneNumber(const std::string &value) {
	const bool hasDigit = std::any_of(value.begin(), value.end(), ::isdigit);
	return hasDigit && std::all_of(value.begin(), value.end(), [](char c) {
		       return std::isdigit(static_cast<unsigned char>(c)) || std::strchr("+ -.()/", c) != nullptr;
	       });
}

// A plus counts only before the first digit: "+33 1 23-45.67 (89)" gives "+33123456789".
std::string digitsOf(const std::string &number) {
	std::string user;
	for (const char c : number)
		if (std::isdigit(static_cast<unsigned char>(c)) || (c == '+' && user.empty())) user += c;
	return user;
}

void dropped(const std::string &dn, const std::string &attribute, const char *why) {
	internal::logWarning("LDAP: " + attribute + " of " + shortened(dn, 200) + ": " + why);
}

// A data: address of the image, or empty when it is not one we show.
std::string photoOf(const std::string &dn, const std::string &value) {
	if (value.size() > LdapEntryReader::kMaxPhotoBytes) {
		dropped(dn, "jpegPhoto", "too large, dropped");
		return {};
	}
	QByteArray bytes = QByteArray::fromStdString(value);
	QBuffer buffer(&bytes);
	QImageReader reader(&buffer);
	const QByteArray format = reader.format();
	const QSize size = reader.size();
	// The order matters: the size comes from the image's header, and read() decodes the pixels
	// only once both sides are within the limit, which bounds the memory a small file can claim.
	if (format.isEmpty() || !size.isValid() || size.width() > LdapEntryReader::kMaxPhotoSide ||
	    size.height() > LdapEntryReader::kMaxPhotoSide || reader.read().isNull()) {
		dropped(dn, "jpegPhoto", "not an image, dropped");
		return {};
	}
	return "data:image/" + format.toStdString() + ";base64," + bytes.toBase64().toStdString();
}
} // namespace

std::vector<std::string> LdapEntryReader::splitAttributes(const std::string &list) {
	std::vector<std::string> names;
	size_t start = 0;
	// "CN, sn,,cn" gives "cn" and "sn"; an empty list goes round once and adds nothing. Lower case
	// matters, as read() looks attributes up under lower-case keys.
	while (start <= list.size()) {
		size_t end = list.find(',', start);
		if (end == std::string::npos) end = list.size();
		std::string name = trimmed(list.substr(start, end - start));
		std::transform(name.begin(), name.end(), name.begin(), ::tolower);
		if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
		start = end + 1;
	}
	return names;
}

LdapEntryReader::LdapEntryReader(const LdapSettings &settings) :
    mNameAttributes(splitAttributes(settings.nameAttribute)), mSipAttributes(splitAttributes(settings.sipAttribute)),
    mSipDomain(trimmed(settings.sipDomain)) {}

std::vector<std::string> LdapEntryReader::requestedAttributes() const {
	std::vector<std::string> names = mNameAttributes;
	const auto add = [&](const std::string &name) {
		if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
	};
	for (const auto &name : mSipAttributes)
		add(name);
	for (const char *name : kPhoneAttributes)
		add(name);
	add(kPhotoAttribute);
	return names;
}

// Gives an empty string when no address can be made, which addUnique() in read() then ignores.
// With a SIP domain set, "01 23 45" becomes user 012345 of that domain.
std::string LdapEntryReader::sipAddressOf(const std::string &raw) const {
	const std::string value = trimmed(raw);
	std::string uri;
	if (value.rfind("sip:", 0) == 0 || value.rfind("sips:", 0) == 0) {
		uri = value;
	} else if (value.find('@') != std::string::npos) {
		uri = "sip:" + value;
	} else {
		// A user of the directory's SIP domain, often a number written for people.
		if (mSipDomain.empty()) return {};
		uri = "sip:" + (isPhoneNumber(value) ? digitsOf(value) : value) + "@" + mSipDomain;
	}
	const auto address = Address::create(uri);
	return address && !address->getDomain().empty() ? address->asStringUriOnly() : std::string();
}

std::optional<DirectoryContact> LdapEntryReader::read(const std::string &dn, const Attributes &attributes) const {
	DirectoryContact contact;
	contact.id = dn;
	// The values of an attribute that are usable text, at most kMaxValuesPerAttribute.
	const auto textValues = [&](const std::string &name, size_t maxBytes, bool shorten) {
		std::vector<std::string> values;
		const auto found = attributes.find(name);
		if (found == attributes.end()) return values;
		for (const auto &value : found->second) {
			// Only accepted values count, so bad ones do not use up the 16 places.
			if (values.size() == kMaxValuesPerAttribute) {
				dropped(dn, name, "too many values, the rest dropped");
				break;
			}
			if (!isText(value)) {
				dropped(dn, name, "not text, dropped");
			} else if (value.size() > maxBytes && !shorten) {
				dropped(dn, name, "too long, dropped");
			} else {
				if (value.size() > maxBytes) dropped(dn, name, "shortened");
				values.push_back(trimmed(shortened(value, maxBytes)));
			}
		}
		return values;
	};

	std::string name;
	// The first value of each attribute, in the order of the setting: "Ann" and "Lee" give "Ann
	// Lee".
	for (const auto &attribute : mNameAttributes) {
		const auto values = textValues(attribute, kMaxNameBytes, true);
		if (!values.empty() && !values.front().empty()) name += (name.empty() ? "" : " ") + values.front();
	}
	// Each part may take 256 bytes, so two can join to 513 and need cutting again.
	contact.displayName = shortened(name, kMaxNameBytes);

	const auto addUnique = [](std::vector<std::string> &list, const std::string &value) {
		if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
	};
	for (const auto &attribute : mSipAttributes)
		for (const auto &value : textValues(attribute, kMaxAddressBytes, false))
			addUnique(contact.sipAddresses, sipAddressOf(value));
	// Numbers are kept as written; the same number spelt in two ways therefore stays twice.
	for (const char *attribute : kPhoneAttributes)
		for (const auto &value : textValues(attribute, kMaxAddressBytes, false))
			if (isPhoneNumber(value)) addUnique(contact.phoneNumbers, value);

	if (const auto photo = attributes.find(kPhotoAttribute); photo != attributes.end() && !photo->second.empty())
		contact.photo = photoOf(dn, photo->second.front());

	// A photo alone does not make a contact; without a value here the caller leaves the entry out.
	if (contact.displayName.empty() && contact.sipAddresses.empty() && contact.phoneNumbers.empty())
		return std::nullopt;
	return contact;
}

} // namespace vantrope::directory
