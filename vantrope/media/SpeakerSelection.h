#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>

namespace vantrope::media {

// Who speaks in a local conference, and whose video the others receive, from the
// members' sound levels taken at a steady pace. A member speaks while it is loud,
// and through pauses shorter than a breath. The active speaker keeps the floor
// while it speaks; once it is quiet, another one takes it after speaking for the
// hold time, so that a cough or a short answer does not switch the video.
class SpeakerSelection {
public:
	// Keys no call takes: calls count up from 1, or down from -1 when incoming.
	static constexpr int kNone = std::numeric_limits<int>::min();
	// The local user's key; the others are their calls' ids.
	static constexpr int kLocalUser = 0;
	// The mean magnitude of a loud 20 ms frame: about -40 dBFS.
	static constexpr int kLoud = 300;
	static constexpr uint64_t kPauseMs = 400;
	static constexpr uint64_t kHoldMs = 1500;

	// The levels of the members taking part now, by key, at `nowMs`; members missing
	// from it have left. True when who speaks or the active speaker changed.
	bool update(const std::map<int, int> &levels, uint64_t nowMs);

	const std::set<int> &speaking() const { return mSpeaking; }
	int active() const { return mActive; }
	// The active speaker before this one, which the active speaker receives; kNone when there was none.
	int previous() const { return mPrevious; }

private:
	struct Voice {
		uint64_t loudAt = 0; // when it was last loud
		uint64_t since = 0;  // when it began speaking
	};
	std::map<int, Voice> mVoices;
	std::set<int> mSpeaking;
	int mActive = kNone;
	int mPrevious = kNone;
};

} // namespace vantrope::media
