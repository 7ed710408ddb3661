#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace vantrope::media {

// The sound of a local conference's members, each heard by all the others. A member puts
// what it says, a frame at a time, and takes the others' sum when its own clock asks for it:
// each takes the frames the others put since it last took, so nothing waits for a mixer's own
// tick and a frame is heard at the next read of each member (a call's stream, the local user's
// clock). A member that falls behind skips to the latest. Safe from any thread.
class MixBoard {
public:
	// At most this many samples of a member wait for a reader before it skips ahead.
	static constexpr size_t kMostWaitingFrames = 2;

	// A member of its own; 0 is never given.
	int add();
	void remove(int member);
	void put(int member, const int16_t *samples, size_t count);
	// The sum of the others' frames put since this member last took, `count` samples; silence for
	// each one that has not put enough since.
	void takeOthers(int member, int16_t *samples, size_t count);
	// The mean magnitude of the member's loudest frame since the last call.
	int takeLevel(int member);

private:
	struct Member {
		std::vector<int16_t> ring;
		// Samples put so far: the ring holds the last of them.
		uint64_t written = 0;
		int peak = 0;
		// How far this member has taken of each other one.
		std::map<int, uint64_t> taken;
	};
	std::mutex mMutex;
	std::map<int, Member> mMembers;
	int mNext = 1;
	std::vector<int32_t> mSum;
};

} // namespace vantrope::media
