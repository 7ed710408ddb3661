#pragma once

#include <memory>
#include <string>

namespace vantrope {

class LdapParams;

// A directory a contact search may query besides the local lists. The server
// address, delay and enabled flag live in its LDAP parameters; the limit,
// time-out and minimum of characters in the directory itself.
class RemoteContactDirectory {
public:
	enum class Type { CardDav = 0, Ldap = 1 };

	// Use Core::createLdapRemoteContactDirectory.
	explicit RemoteContactDirectory(std::shared_ptr<LdapParams> params);

	Type getType() const { return Type::Ldap; }
	std::shared_ptr<LdapParams> getLdapRemoteContactDirectory() const { return mParams; }

	std::string getServerUrl() const;
	void setServerUrl(const std::string &url);
	int getDelay() const;
	void setDelay(int delay);
	bool enabled() const;
	void enable(bool enable);

	// The most results a search asks for; 0 for no limit.
	unsigned getLimit() const { return mLimit; }
	void setLimit(unsigned limit);
	// Seconds a connection and a search may take.
	unsigned getTimeout() const { return mTimeout; }
	void setTimeout(unsigned timeout);
	// Shorter texts are not searched.
	unsigned getMinCharacters() const { return mMinCharacters; }
	void setMinCharacters(unsigned count);

	// Counts the changes of the directory and of its parameters.
	unsigned revision() const;

private:
	std::shared_ptr<LdapParams> mParams;
	unsigned mLimit = 50;
	unsigned mTimeout = 5;
	unsigned mMinCharacters = 0;
	unsigned mRevision = 0;
};

} // namespace vantrope
