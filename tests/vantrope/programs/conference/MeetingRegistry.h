#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

// The meetings the server has allocated, by the user part of their address. The focus
// writes it before it answers the organizer; the host reads it when a call arrives, in
// another thread, so a call right after the answer always finds its meeting.
class MeetingRegistry {
public:
	void add(const std::string &user, const std::string &subject) {
		std::lock_guard<std::mutex> lock(mMutex);
		mSubjects[user] = subject;
	}
	void remove(const std::string &user) {
		std::lock_guard<std::mutex> lock(mMutex);
		mSubjects.erase(user);
	}
	// Its subject while it is scheduled.
	std::optional<std::string> find(const std::string &user) const {
		std::lock_guard<std::mutex> lock(mMutex);
		const auto found = mSubjects.find(user);
		if (found == mSubjects.end()) return std::nullopt;
		return found->second;
	}

private:
	mutable std::mutex mMutex;
	std::map<std::string, std::string> mSubjects;
};
