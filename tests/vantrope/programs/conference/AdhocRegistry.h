#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The ad-hoc conferences the server has allocated, by the user part of their address. The focus
// writes one before it passes the creator's INVITE on; the host reads it when that call arrives
// and forgets it once the last call of it ended, in another thread.
class AdhocRegistry {
public:
	struct Conference {
		std::string subject;
		// Whom the creator's resource list names: the host calls each of them.
		std::vector<std::string> invited;
	};

	void add(const std::string &user, Conference conference) {
		std::lock_guard<std::mutex> lock(mMutex);
		mConferences[user] = std::move(conference);
	}
	void remove(const std::string &user) {
		std::lock_guard<std::mutex> lock(mMutex);
		mConferences.erase(user);
	}
	std::optional<Conference> find(const std::string &user) const {
		std::lock_guard<std::mutex> lock(mMutex);
		const auto found = mConferences.find(user);
		if (found == mConferences.end()) return std::nullopt;
		return found->second;
	}

private:
	mutable std::mutex mMutex;
	std::map<std::string, Conference> mConferences;
};
