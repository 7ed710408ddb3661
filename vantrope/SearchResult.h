#pragma once

#include <memory>
#include <string>

namespace vantrope {

class Address;
class Friend;

// One entry of a contact search: a contact, or an address or phone number
// alone, with the sources (MagicSearch::Source bits) it was found in.
class SearchResult {
public:
	SearchResult(std::shared_ptr<Friend> contact, std::shared_ptr<const Address> address, std::string phoneNumber,
	             int sourceFlags) :
	    mFriend(std::move(contact)),
	    mAddress(std::move(address)), mPhoneNumber(std::move(phoneNumber)), mSourceFlags(sourceFlags) {}

	std::shared_ptr<Friend> getFriend() const { return mFriend; }
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	std::string getPhoneNumber() const { return mPhoneNumber; }
	int getSourceFlags() const { return mSourceFlags; }
	bool hasSourceFlag(int flag) const { return (mSourceFlags & flag) != 0; }
	// Of its contact; 0 when none are known.
	int getCapabilities() const { return 0; }

	void addSourceFlags(int flags) { mSourceFlags |= flags; }

private:
	std::shared_ptr<Friend> mFriend;
	std::shared_ptr<const Address> mAddress;
	std::string mPhoneNumber;
	int mSourceFlags;
};

} // namespace vantrope
