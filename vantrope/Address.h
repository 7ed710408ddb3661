#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/Enums.h"

namespace vantrope {

// A SIP or SIPS address: optional display name, the URI (user, domain, port,
// URI parameters, headers) and the parameters after the URI (such as a tag).
class Address {
public:
	// Null when the text is not a SIP or SIPS address.
	static std::shared_ptr<Address> create(const std::string &text);

	std::shared_ptr<Address> clone() const { return std::make_shared<Address>(*this); }
	bool isValid() const { return !mDomain.empty() || !mUsername.empty(); }
	bool isSip() const { return true; }
	std::string getScheme() const { return mSecure ? "sips" : "sip"; }

	bool getSecure() const { return mSecure; }
	void setSecure(bool secure) { mSecure = secure; }
	std::string getDisplayName() const { return mDisplayName; }
	int setDisplayName(const std::string &displayName);
	std::string getUsername() const { return mUsername; }
	int setUsername(const std::string &username);
	// An empty domain removes it: the address then prints as "sip:user".
	std::string getDomain() const { return mDomain; }
	int setDomain(const std::string &domain);
	// 0 when the address names no port.
	int getPort() const { return mPort; }
	int setPort(int port);
	TransportType getTransport() const;
	int setTransport(TransportType transport);

	bool hasUriParam(const std::string &name) const;
	std::string getUriParam(const std::string &name) const;
	void setUriParam(const std::string &name, const std::string &value);
	void removeUriParam(const std::string &name);
	bool hasParam(const std::string &name) const;
	std::string getParam(const std::string &name) const;
	void setParam(const std::string &name, const std::string &value);
	// The URI headers ("?name=value&…"): empty when absent.
	std::string getHeader(const std::string &name) const;
	void setHeader(const std::string &name, const std::string &value);
	void removeHeaders() { mHeaders.clear(); }

	// The complete text: two addresses with the same text are the same address.
	std::string asString() const;
	// The URI alone: scheme, user, domain and port.
	std::string asStringUriOnly() const;

	// URI equality in the manner of RFC 3261 (display name ignored).
	bool equal(const std::shared_ptr<const Address> &other) const;
	// The same user: user name, domain (any letter case) and port.
	bool weakEqual(const std::shared_ptr<const Address> &other) const;
	// Keeps the display name and the URI's scheme, user, domain and port.
	void clean();

private:
	using Params = std::vector<std::pair<std::string, std::string>>;
	std::string uriText(bool withParamsAndHeaders) const;

	bool mSecure = false;
	std::string mDisplayName;
	std::string mUsername;
	std::string mPassword;
	std::string mDomain;
	int mPort = 0;
	Params mUriParams;
	Params mHeaders;
	Params mParams;
};

} // namespace vantrope
