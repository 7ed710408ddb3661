#pragma once

#include <string>

namespace vantrope {

// A contact's phone number with its label ("work", "cell"… or the user's own word).
class FriendPhoneNumber {
public:
	// Use Factory::createFriendPhoneNumber.
	FriendPhoneNumber(std::string number, std::string label) : mNumber(std::move(number)), mLabel(std::move(label)) {}

	std::string getPhoneNumber() const { return mNumber; }
	void setPhoneNumber(const std::string &number) { mNumber = number; }
	std::string getLabel() const { return mLabel; }
	void setLabel(const std::string &label) { mLabel = label; }

private:
	std::string mNumber;
	std::string mLabel;
};

} // namespace vantrope
