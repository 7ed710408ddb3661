#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace vantrope {

// One contact card (RFC 6350, vCard 4.0; vCard 3.0 is read too). Every property
// read is kept, in its order, including those this class has no accessor for
// (X- properties, addresses, notes…), so a card read from a server and written
// back loses nothing.
class Vcard {
public:
	struct Parameter {
		// Upper case.
		std::string name;
		// As written, quotes removed.
		std::vector<std::string> values;
		bool operator==(const Parameter &) const = default;
	};
	struct Property {
		std::string group;
		// Upper case.
		std::string name;
		std::vector<Parameter> parameters;
		// As written: text values keep their escapes ("\," "\;" "\n").
		std::string value;
		bool operator==(const Property &) const = default;
	};
	struct PhoneNumber {
		std::string number;
		// Lower case: "cell", "work", "voice"…
		std::vector<std::string> types;
		bool operator==(const PhoneNumber &) const = default;
	};

	static constexpr size_t kMaxSize = 4 * 1024 * 1024;
	static constexpr size_t kMaxProperties = 2000;

	// Null when the text is not one vCard of version 3.0 or 4.0, or is broken: not
	// UTF-8, a bad escape, base64 that does not decode, something after its end…
	// Nothing is half-read. `error` tells why.
	static std::shared_ptr<Vcard> parse(const std::string &text, std::string *error = nullptr);
	// A new card with this full name.
	static std::shared_ptr<Vcard> create(const std::string &fullName);
	std::shared_ptr<Vcard> clone() const { return std::make_shared<Vcard>(*this); }

	// FN.
	std::string getFullName() const;
	void setFullName(const std::string &name);
	// N: family;given;additional;prefixes;suffixes.
	std::string getGivenName() const;
	void setGivenName(const std::string &name);
	std::string getFamilyName() const;
	void setFamilyName(const std::string &name);
	// ORG (its first unit) and TITLE.
	std::string getOrganization() const;
	void setOrganization(const std::string &organization);
	std::string getJobTitle() const;
	void setJobTitle(const std::string &title);
	// PHOTO: a "data:" address or a URL; empty removes it.
	std::string getPhoto() const;
	void setPhoto(const std::string &uri);
	std::string getUid() const;
	void setUid(const std::string &uid);
	// REV, as written ("20261217T102030Z").
	std::string getRevision() const;
	void setRevision(const std::string &revision);

	// TEL.
	std::vector<PhoneNumber> getPhoneNumbers() const;
	void addPhoneNumber(const std::string &number, const std::vector<std::string> &types = {});
	void removePhoneNumber(const std::string &number);
	// TEL with its TYPE values as written, letter case kept, joined by ",": the label a user gave.
	struct LabelledNumber {
		std::string number;
		std::string label;
		bool operator==(const LabelledNumber &) const = default;
	};
	std::vector<LabelledNumber> getLabelledPhoneNumbers() const;
	void addLabelledPhoneNumber(const std::string &number, const std::string &label);
	// IMPP values that are SIP addresses.
	std::vector<std::string> getSipAddresses() const;
	void addSipAddress(const std::string &uri);
	void removeSipAddress(const std::string &uri);
	// EMAIL.
	std::vector<std::string> getEmails() const;
	void addEmail(const std::string &email);
	void removeEmail(const std::string &email);

	// Every property, in order, VERSION, BEGIN and END aside.
	const std::list<Property> &properties() const { return mProperties; }
	// The first property of that name (upper case), null when none.
	const Property *findProperty(const std::string &name) const;

	// The card as vCard 4.0: CRLF line ends, lines folded at 75 octets.
	std::string asVcard4String() const;

	bool operator==(const Vcard &) const = default;

private:
	// A TEL value without escapes or "tel:".
	static std::string telNumber(const Property &property);
	Property *find(const std::string &name);
	std::string text(const std::string &name) const;
	void setText(const std::string &name, const std::string &value);
	std::vector<std::string> nameParts() const;
	void setNamePart(size_t index, const std::string &value);
	std::vector<std::string> values(const std::string &name) const;
	void removeWhere(const std::string &name, const std::string &value);

	std::list<Property> mProperties;
};

} // namespace vantrope
