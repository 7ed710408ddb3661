#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "vantrope/LdapParams.h"
#include "vantrope/directory/DirectoryContact.h"

namespace vantrope {
class Core;
class RemoteContactDirectory;
} // namespace vantrope

namespace vantrope::directory {

// What one search of a directory gave.
struct LdapSearchOutcome {
	std::string text;
	std::vector<DirectoryContact> contacts;
	// The directory holds more than the limit let through.
	bool moreResults = false;
	// Empty when the search ran to its end; else why it did not (the contacts
	// received until then are still given).
	std::string error;
};

// Searches one LDAP directory as the user types. The connection, the bind and
// the search run in a thread of the client's own, never in the core's thread;
// outcomes are handed over inside Core::iterate. A search waits for the
// directory's delay first, and a newer text supersedes it: the older search is
// abandoned and its outcome never handed over. Each searcher (a contact search)
// has its own client, so that one does not supersede another's.
class LdapClient {
public:
	using Done = std::function<void(const LdapSearchOutcome &)>;

	// The settings of the directory are read at each search, in the core's thread.
	LdapClient(const std::shared_ptr<Core> &core, std::shared_ptr<RemoteContactDirectory> directory);
	~LdapClient();
	LdapClient(const LdapClient &) = delete;
	LdapClient &operator=(const LdapClient &) = delete;

	// A text shorter than the directory's minimum is not sent: `done` gets an
	// empty outcome at the next iterate. A disabled directory gives the error "disabled".
	// "*" (or an empty text) asks for everyone.
	void search(const std::string &text, Done done);
	// Abandons the current search, if any: its outcome is never handed over.
	void cancel();

	struct Request;
	struct Shared;

private:
	std::shared_ptr<RemoteContactDirectory> mDirectory;
	std::weak_ptr<Core> mCore;
	std::shared_ptr<Shared> mShared;
	std::thread mWorker;
};

} // namespace vantrope::directory
