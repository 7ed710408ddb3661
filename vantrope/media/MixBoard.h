#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace vantrope::media {

// The sound of a conference's members, each heard by all the others. A member puts what it
// says as it comes (a call's sound as its packets arrive, the local user's on its clock), and
// takes the others' sum when its own clock asks for it: each takes the frames the others put
// since it last took, so nothing waits for a mixer's tick and a frame is heard at the next read
// of each member. What waits for one reader is that reader's jitter buffer: it grows when a frame
// comes late, and what waited all through a window of reads was never needed and goes. A reader
// too far behind skips to the latest. Safe from any thread.
class MixBoard {
public:
	// At most this many frames of a member wait for a reader before it skips ahead.
	static constexpr size_t kMostWaitingFrames = 5;
	// Reads in a window, a second of 20 ms frames.
	static constexpr int kWindowReads = 50;

	// A member of its own; 0 is never given.
	int add();
	void remove(int member);
	void put(int member, const int16_t *samples, size_t count);
	// The sum of the others' frames put since this member last took, `count` samples; silence for
	// each one that has not put enough since.
	void takeOthers(int member, int16_t *samples, size_t count);
	// The mean magnitude of the member's loudest frame since the last call.
	int takeLevel(int member);
	// The most samples of the member that wait for one of its readers.
	size_t waiting(int member);

private:
	// How far one reader has taken of another member.
	struct Cursor {
		uint64_t from = 0;
		uint64_t least = UINT64_MAX; // the least left waiting after a read in this window
		int reads = 0;
	};
	struct Member {
		std::vector<int16_t> ring;
		// Samples put so far: the ring holds the last of them.
		uint64_t written = 0;
		int peak = 0;
		std::map<int, Cursor> taken;
	};
	size_t mostWaiting(const Member &member, size_t count) const;

	std::mutex mMutex;
	std::map<int, Member> mMembers;
	int mNext = 1;
	std::vector<int32_t> mSum;
};

} // namespace vantrope::media
