/*
 * Reads vCard 3.0 and 4.0 text into an ordered list of properties and writes that list back as
 * 4.0. Parsing leaves the lines to the syntax layer, checks the BEGIN, VERSION and END around
 * them, then converts older forms in place. Values stay in the list in their escaped form: text
 * accessors unescape on reading and escape on writing, while a photo passes through raw.
 * Properties that no accessor knows are kept and written out again.
 */
#include "vantrope/Vcard.h"

#include <QByteArray>
#include <algorithm>
#include <cctype>

#include "vantrope/directory/VcardSyntax.h"

namespace vantrope {

namespace syntax = directory::vcardsyntax;

namespace {
std::string upper(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(), ::toupper);
	return text;
}

std::string lower(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(), ::tolower);
	return text;
}

// `prefix` must be in lower case, as only the text is folded: "TEL:123" starts with "tel:".
bool startsWithNoCase(const std::string &text, const std::string &prefix) {
	return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

bool isAscii(const std::string &text) {
	return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Text-valued properties whose escapes must be sound.
constexpr const char *kTextProperties[] = {"FN", "N", "ORG", "TITLE", "NOTE", "NICKNAME", "ROLE", "EMAIL", "ADR"};

// Names compare exactly, the reader having put them in upper case. The pointer goes into the
// property's own list and must not be used after removeParameter.
const Vcard::Parameter *parameter(const Vcard::Property &property, const std::string &name) {
	for (const auto &candidate : property.parameters)
		if (candidate.name == name) return &candidate;
	return nullptr;
}

void removeParameter(Vcard::Property &property, const std::string &name) {
	std::erase_if(property.parameters, [&](const auto &candidate) { return candidate.name == name; });
}

// Type values, lower case, "work,voice" counted as two.
std::vector<std::string> typesOf(const Vcard::Property &property) {
	std::vector<std::string> types;
	for (const auto &candidate : property.parameters) {
		if (candidate.name != "TYPE") continue;
		// The reader splits only at unquoted commas, so TYPE="work,voice" arrives as one value and
		// is split again here.
		for (const auto &value : candidate.values)
			for (const auto &part : syntax::split(value, ','))
				if (!part.empty()) types.push_back(lower(part));
	}
	return types;
}

bool decodesAsBase64(const std::string &data) {
	// With this option Qt reports a bad character instead of skipping it, and the result converts
	// to true only if the whole text decoded.
	return static_cast<bool>(
	    QByteArray::fromBase64Encoding(QByteArray::fromStdString(data), QByteArray::AbortOnBase64DecodingErrors));
}

// vCard 3.0's inline binary ("PHOTO;ENCODING=b;TYPE=JPEG:…") as the data: address 4.0 uses.
bool convertInlineBinary(Vcard::Property &property, std::string &error) {
	const auto *encoding = parameter(property, "ENCODING");
	if (!encoding) return true;
	const std::string kind = encoding->values.empty() ? std::string() : upper(encoding->values.front());
	if (kind != "B" && kind != "BASE64") {
		error = property.name + " has an encoding that is not read: " + kind;
		return false;
	}
	std::string data = property.value;
	// Unfolding takes one blank off each continued line, so data indented further still holds
	// some. They must go before the strict decoding.
	std::erase_if(data, [](char c) { return c == ' ' || c == '\t'; });
	if (!decodesAsBase64(data)) {
		error = property.name + " holds base64 that does not decode";
		return false;
	}
	// "JPEG" becomes "image/jpeg", and a value with a slash, such as "image/png", is used as it
	// is. Without a TYPE the general binary type stays.
	std::string type = "application/octet-stream";
	if (const auto *declared = parameter(property, "TYPE"); declared && !declared->values.empty()) {
		const std::string value = lower(declared->values.front());
		type = value.find('/') == std::string::npos ? "image/" + value : value;
	}
	// The address now says what both parameters said. `encoding` points into the list changed here
	// and must not be read from now on.
	removeParameter(property, "ENCODING");
	removeParameter(property, "TYPE");
	property.value = "data:" + type + ";base64," + data;
	return true;
}

// Reads one property of the card's body, converting what 3.0 writes otherwise.
bool readProperty(Vcard::Property &property, bool version3, std::string &error) {
	// Another charset is accepted as long as the value is plain ASCII, whose bytes are the same in
	// UTF-8. The parameter is dropped because the value can then be read as UTF-8.
	if (const auto *charset = parameter(property, "CHARSET")) {
		const std::string name = charset->values.empty() ? std::string() : upper(charset->values.front());
		if (name != "UTF-8" && !isAscii(property.value)) {
			error = property.name + " is in the charset " + name + ", which is not read";
			return false;
		}
		removeParameter(property, "CHARSET");
	}
	if (!convertInlineBinary(property, error)) return false;
	if (version3)
		for (auto &candidate : property.parameters)
			if (candidate.name == "TYPE")
				for (auto &value : candidate.values)
					value = lower(value);
	// A trial only: `text` is thrown away and the property stays escaped. Thanks to it, accessors
	// of these properties can ignore what unescape returns on a parsed card.
	for (const char *name : kTextProperties) {
		std::string text;
		if (property.name == name && !syntax::unescape(property.value, text)) {
			error = property.name + " ends in a lone backslash";
			return false;
		}
	}
	// The 8 is the length of ";base64,": from "data:image/png;base64,AAAA" the decoder gets
	// "AAAA".
	if (startsWithNoCase(property.value, "data:") && property.value.find(";base64,") != std::string::npos &&
	    !decodesAsBase64(property.value.substr(property.value.find(";base64,") + 8))) {
		error = property.name + " holds base64 that does not decode";
		return false;
	}
	return true;
}
} // namespace

// Gives null on the first thing that does not read, with the reason in `error` if the caller
// passed one; a partly read card is never returned. On success `error` is left untouched.
std::shared_ptr<Vcard> Vcard::parse(const std::string &input, std::string *error) {
	std::string why;
	const auto fail = [&](const std::string &reason) -> std::shared_ptr<Vcard> {
		if (error) *error = reason;
		return nullptr;
	};
	if (input.size() > kMaxSize) return fail("the card is too large");
	std::string text = input;
	// A byte order mark left in place would stand before BEGIN, and the first line would have no
	// readable name.
	if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
	if (!syntax::isUtf8(text)) return fail("the card is not UTF-8");
	if (text.find('\0') != std::string::npos) return fail("the card holds a NUL character");
	std::list<Property> lines;
	if (!syntax::readLines(text, lines, why)) return fail(why);
	// The 3 makes room for BEGIN, VERSION and END, which take up lines but are not kept as
	// properties.
	if (lines.size() > kMaxProperties + 3) return fail("the card has too many properties");
	const auto isMarker = [](const Property &line, const char *name) {
		return line.name == name && upper(line.value) == "VCARD";
	};
	if (lines.empty() || !isMarker(lines.front(), "BEGIN")) return fail("no BEGIN:VCARD");
	if (!isMarker(lines.back(), "END")) return fail("no END:VCARD at the end");
	// There are at least two lines here, since a single one cannot be both BEGIN and END.
	lines.pop_front();
	lines.pop_back();

	auto card = std::make_shared<Vcard>();
	std::string version;
	for (auto &line : lines) {
		if (line.name == "BEGIN" || line.name == "END") return fail("more than one card, or one inside another");
		if (line.name == "VERSION") {
			version = line.value;
			continue;
		}
		card->mProperties.push_back(std::move(line));
	}
	// VERSION may stand anywhere between the markers, so the properties can be converted only in a
	// second pass, once it is known. If it is repeated, the last one counts.
	if (version != "4.0" && version != "3.0")
		return fail(version.empty() ? "no VERSION" : "version " + version + " is not read");
	for (auto &property : card->mProperties)
		if (!readProperty(property, version == "3.0", why)) return fail(why);
	return card;
}

std::shared_ptr<Vcard> Vcard::create(const std::string &fullName) {
	auto card = std::make_shared<Vcard>();
	card->setFullName(fullName);
	return card;
}

// The first match in the card's order wins. Names compare exactly, so callers pass upper case.
const Vcard::Property *Vcard::findProperty(const std::string &name) const {
	for (const auto &property : mProperties)
		if (property.name == name) return &property;
	return nullptr;
}

Vcard::Property *Vcard::find(const std::string &name) {
	// The cast is allowed because this object is not const; it lets both lookups share one loop.
	return const_cast<Property *>(std::as_const(*this).findProperty(name));
}

std::string Vcard::text(const std::string &name) const {
	const Property *property = findProperty(name);
	std::string value;
	// A value ending in a lone backslash gives the text before it.
	if (property) syntax::unescape(property->value, value);
	return value;
}

void Vcard::setText(const std::string &name, const std::string &value) {
	// Empty text removes all properties of that name, while other text changes only the first one
	// and leaves its group and parameters in place.
	if (value.empty()) {
		std::erase_if(mProperties, [&](const Property &property) { return property.name == name; });
		return;
	}
	if (Property *property = find(name)) {
		property->value = syntax::escape(value);
		return;
	}
	mProperties.push_back(Property{{}, name, {}, syntax::escape(value)});
}

std::string Vcard::getFullName() const {
	return text("FN");
}
void Vcard::setFullName(const std::string &name) {
	setText("FN", name);
}

std::vector<std::string> Vcard::nameParts() const {
	const Property *property = findProperty("N");
	std::vector<std::string> parts;
	// Split before unescaping, or an escaped ";" inside a name would count as a separator.
	if (property)
		for (const auto &part : syntax::split(property->value, ';')) {
			std::string value;
			syntax::unescape(part, value);
			parts.push_back(value);
		}
	// Padded to the five components of N, so that callers may index them even when the card wrote
	// fewer: "Doe;Jane" gives "Doe", "Jane" and three empty parts.
	parts.resize(std::max<size_t>(parts.size(), 5));
	return parts;
}

// `index` must be below 5 or the number of parts the card has. An empty value blanks the component
// but keeps the property.
void Vcard::setNamePart(size_t index, const std::string &value) {
	Property *property = find("N");
	if (!property) {
		// Four separators make five empty components.
		mProperties.push_back(Property{{}, "N", {}, ";;;;"});
		property = &mProperties.back();
	}
	auto parts = syntax::split(property->value, ';');
	parts.resize(std::max<size_t>(parts.size(), 5));
	// The other parts still carry their escapes, so only the new one is escaped. Setting part 0 of
	// "Doe;Jane;;;" to "Roe, Jr" gives "Roe\, Jr;Jane;;;".
	parts[index] = syntax::escape(value);
	std::string joined;
	for (size_t i = 0; i < parts.size(); ++i)
		joined += (i ? ";" : "") + parts[i];
	property->value = joined;
}

std::string Vcard::getFamilyName() const {
	return nameParts()[0];
}
void Vcard::setFamilyName(const std::string &name) {
	setNamePart(0, name);
}
std::string Vcard::getGivenName() const {
	return nameParts()[1];
}
void Vcard::setGivenName(const std::string &name) {
	setNamePart(1, name);
}

std::string Vcard::getOrganization() const {
	const Property *property = findProperty("ORG");
	std::string value;
	// Only the first component is the name: "Acme;Sales" gives "Acme". split() returns at least
	// one part, so front() is valid even for an empty value.
	if (property) syntax::unescape(syntax::split(property->value, ';').front(), value);
	return value;
}
void Vcard::setOrganization(const std::string &organization) {
	// Replaces the whole value, units after the name included.
	setText("ORG", organization);
}
std::string Vcard::getJobTitle() const {
	return text("TITLE");
}
void Vcard::setJobTitle(const std::string &title) {
	setText("TITLE", title);
}

std::string Vcard::getPhoto() const {
	// Read raw, as setPhoto writes it: the ";" and "," of a data address are part of the address.
	const Property *property = findProperty("PHOTO");
	return property ? property->value : std::string();
}

void Vcard::setPhoto(const std::string &uri) {
	std::erase_if(mProperties, [](const Property &property) { return property.name == "PHOTO"; });
	// An address, not text: written without escapes.
	if (!uri.empty()) mProperties.push_back(Property{{}, "PHOTO", {}, uri});
}

std::string Vcard::getUid() const {
	return text("UID");
}
void Vcard::setUid(const std::string &uid) {
	setText("UID", uid);
}
std::string Vcard::getRevision() const {
	return text("REV");
}
void Vcard::setRevision(const std::string &revision) {
	setText("REV", revision);
}

std::vector<Vcard::PhoneNumber> Vcard::getPhoneNumbers() const {
	std::vector<PhoneNumber> numbers;
	for (const auto &property : mProperties) {
		if (property.name != "TEL") continue;
		// A TEL with nothing left after its scheme is skipped.
		if (const std::string number = telNumber(property); !number.empty())
			numbers.push_back({number, typesOf(property)});
	}
	return numbers;
}

std::vector<Vcard::LabelledNumber> Vcard::getLabelledPhoneNumbers() const {
	std::vector<LabelledNumber> numbers;
	for (const auto &property : mProperties) {
		if (property.name != "TEL") continue;
		const std::string number = telNumber(property);
		if (number.empty()) continue;
		// TYPE values are joined as stored, without the lower-casing of typesOf:
		// "TYPE=Work;TYPE=cell" gives "Work,cell". addLabelledPhoneNumber splits such a label
		// again.
		std::string label;
		for (const auto &parameter : property.parameters) {
			if (parameter.name != "TYPE") continue;
			for (const auto &value : parameter.values)
				label += (label.empty() ? "" : ",") + value;
		}
		numbers.push_back({number, label});
	}
	return numbers;
}

void Vcard::addLabelledPhoneNumber(const std::string &number, const std::string &label) {
	std::vector<std::string> types;
	// Empty pieces are dropped, so an empty label adds no TYPE parameter at all.
	for (const auto &part : syntax::split(label, ','))
		if (!part.empty()) types.push_back(part);
	addPhoneNumber(number, types);
}

std::string Vcard::telNumber(const Property &property) {
	std::string number;
	syntax::unescape(property.value, number);
	// Only the scheme is cut: "tel:123;ext=4" gives "123;ext=4".
	if (startsWithNoCase(number, "tel:")) number.erase(0, 4);
	return number;
}

void Vcard::addPhoneNumber(const std::string &number, const std::vector<std::string> &types) {
	Property property{{}, "TEL", {}, syntax::escape(number)};
	if (!types.empty()) property.parameters.push_back(Parameter{"TYPE", types});
	mProperties.push_back(std::move(property));
}

void Vcard::removePhoneNumber(const std::string &number) {
	// The getters give numbers without "tel:", so the stored value is compared both with and
	// without it. Duplicates go together.
	std::erase_if(mProperties, [&](const Property &property) {
		if (property.name != "TEL") return false;
		std::string value;
		syntax::unescape(property.value, value);
		return value == number || value == "tel:" + number;
	});
}

std::vector<std::string> Vcard::values(const std::string &name) const {
	std::vector<std::string> list;
	for (const auto &property : mProperties) {
		if (property.name != name) continue;
		std::string value;
		syntax::unescape(property.value, value);
		if (!value.empty()) list.push_back(value);
	}
	return list;
}

void Vcard::removeWhere(const std::string &name, const std::string &value) {
	// Compared unescaped, the form in which values() hands them out, so a value from a getter can
	// be passed straight back. All equal entries go.
	std::erase_if(mProperties, [&](const Property &property) {
		std::string text;
		syntax::unescape(property.value, text);
		return property.name == name && text == value;
	});
}

std::vector<std::string> Vcard::getSipAddresses() const {
	std::vector<std::string> addresses;
	// IMPP also holds addresses of other schemes; they are not listed here but stay in the card.
	for (const auto &value : values("IMPP"))
		if (startsWithNoCase(value, "sip:") || startsWithNoCase(value, "sips:")) addresses.push_back(value);
	return addresses;
}

void Vcard::addSipAddress(const std::string &uri) {
	mProperties.push_back(Property{{}, "IMPP", {}, syntax::escape(uri)});
}

void Vcard::removeSipAddress(const std::string &uri) {
	removeWhere("IMPP", uri);
}

std::vector<std::string> Vcard::getEmails() const {
	return values("EMAIL");
}

void Vcard::addEmail(const std::string &email) {
	mProperties.push_back(Property{{}, "EMAIL", {}, syntax::escape(email)});
}

void Vcard::removeEmail(const std::string &email) {
	removeWhere("EMAIL", email);
}

std::string Vcard::asVcard4String() const {
	std::string text = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
	// A 4.0 card must have a full name.
	if (!findProperty("FN")) {
		// Built for the output only, the card itself is not changed. "N:Doe;Jane;;;" gives
		// "FN:Jane Doe", and with no name at all the line is written with an empty value.
		std::string name = getGivenName();
		const std::string family = getFamilyName();
		if (!family.empty()) name += (name.empty() ? "" : " ") + family;
		text += syntax::writeLine(Property{{}, "FN", {}, syntax::escape(name)});
	}
	// parse() kept no VERSION, so the one written above is not repeated.
	for (const auto &property : mProperties)
		text += syntax::writeLine(property);
	return text + "END:VCARD\r\n";
}

} // namespace vantrope
