#pragma once

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "vantrope/Address.h"

// Who takes part in each conference the server holds, one seat per call, and who its admins are
// (RFC 4575 roles): a meeting's organiser and an ad-hoc conference's creator from the start, others
// once an admin made them so. Written by the focus and where the calls are iterated; read in the
// host's network thread too, where the participants' requests are judged.
class ConferenceRoster {
public:
	struct Seat {
		// The user part of the conference's address, and the address of the one on the call.
		std::string conference;
		std::string uri;
	};

	void seat(int callId, const std::string &conference, const std::string &uri) {
		std::lock_guard<std::mutex> lock(mMutex);
		mSeats[callId] = {conference, uri};
	}
	void unseat(int callId) {
		std::lock_guard<std::mutex> lock(mMutex);
		mSeats.erase(callId);
	}
	std::optional<Seat> seatOf(int callId) const {
		std::lock_guard<std::mutex> lock(mMutex);
		const auto found = mSeats.find(callId);
		if (found == mSeats.end()) return std::nullopt;
		return found->second;
	}
	bool isIn(const std::string &conference, const std::string &uri) const {
		std::lock_guard<std::mutex> lock(mMutex);
		return std::any_of(mSeats.begin(), mSeats.end(), [&](const auto &seat) {
			return seat.second.conference == conference && same(seat.second.uri, uri);
		});
	}

	void setAdmin(const std::string &conference, const std::string &uri, bool admin) {
		std::lock_guard<std::mutex> lock(mMutex);
		auto &admins = mAdmins[conference];
		std::erase_if(admins, [&](const std::string &one) { return same(one, uri); });
		if (admin) admins.insert(uri);
	}
	bool isAdmin(const std::string &conference, const std::string &uri) const {
		std::lock_guard<std::mutex> lock(mMutex);
		const auto found = mAdmins.find(conference);
		return found != mAdmins.end() && std::any_of(found->second.begin(), found->second.end(),
		                                             [&](const std::string &one) { return same(one, uri); });
	}

	// The same user: name, domain and port, whatever parameters either carries.
	static bool same(const std::string &a, const std::string &b) {
		const auto first = vantrope::Address::create(a);
		const auto second = vantrope::Address::create(b);
		return first && second && first->weakEqual(second);
	}

private:
	mutable std::mutex mMutex;
	std::map<int, Seat> mSeats;
	std::map<std::string, std::set<std::string>> mAdmins;
};
