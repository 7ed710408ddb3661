#include "vantrope/Dictionary.h"

namespace vantrope {

std::list<std::string> Dictionary::getKeys() const {
	std::list<std::string> keys;
	for (const auto &[key, value] : mValues)
		keys.push_back(key);
	return keys;
}

std::string Dictionary::getString(const std::string &key) const {
	const auto found = mValues.find(key);
	return found == mValues.end() ? std::string() : found->second;
}

} // namespace vantrope
