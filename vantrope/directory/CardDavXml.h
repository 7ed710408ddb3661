#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace vantrope::directory {

// The WebDAV and CardDAV bodies a CardDAV client sends and reads (RFC 4918,
// RFC 5397, RFC 6352).
namespace carddavxml {

// One <response> of a multistatus answer: what its successful properties said.
struct Resource {
	std::string href;
	// Of the response itself (a multiget names missing cards with 404), else 200.
	int status = 200;
	std::string etag;
	bool hasAddressData = false;
	std::string addressData;
	bool isAddressBook = false;
	std::string principal;
	std::string addressBookHome;
};

// PROPFIND for where the address books are and what this resource is.
QByteArray discoveryPropfind();
// PROPFIND of the ETags of a collection's members.
QByteArray etagPropfind();
// REPORT addressbook-query for the ETag of every card.
QByteArray etagQuery();
// REPORT addressbook-multiget of these cards, with their vCards.
QByteArray multiget(const std::vector<std::string> &hrefs);

// Reads a multistatus body. The reader expands no entity: a body that declares a
// document type is refused, as is one that is not well formed. Empty on success,
// else why the body was refused.
std::string parseMultistatus(const QByteArray &body, std::vector<Resource> &resources);

} // namespace carddavxml
} // namespace vantrope::directory
