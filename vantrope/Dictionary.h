#pragma once

#include <list>
#include <map>
#include <string>

namespace vantrope {

// Texts by name: the request parameters an account-manager service refused,
// each with the service's messages about it.
class Dictionary {
public:
	// In alphabetical order.
	std::list<std::string> getKeys() const;
	bool hasKey(const std::string &key) const { return mValues.count(key) != 0; }
	// Empty when the key is absent.
	std::string getString(const std::string &key) const;
	void setString(const std::string &key, const std::string &value) { mValues[key] = value; }
	bool isEmpty() const { return mValues.empty(); }

private:
	std::map<std::string, std::string> mValues;
};

} // namespace vantrope
