#include "vantrope/media/MixBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vantrope::media {

namespace {
// Room for the samples that may wait, with a frame to spare for the one being put.
constexpr size_t kRingFrames = MixBoard::kMostWaitingFrames + 2;
} // namespace

int MixBoard::add() {
	std::lock_guard<std::mutex> lock(mMutex);
	const int id = mNext++;
	mMembers[id];
	return id;
}

void MixBoard::remove(int member) {
	std::lock_guard<std::mutex> lock(mMutex);
	mMembers.erase(member);
	for (auto &[id, other] : mMembers)
		other.taken.erase(member);
}

void MixBoard::put(int member, const int16_t *samples, size_t count) {
	if (count == 0) return;
	int64_t magnitude = 0;
	for (size_t i = 0; i < count; ++i)
		magnitude += std::abs(int(samples[i]));
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mMembers.find(member);
	if (found == mMembers.end()) return;
	Member &target = found->second;
	target.peak = std::max(target.peak, static_cast<int>(magnitude / static_cast<int64_t>(count)));
	// Sized on the first frame: the ring keeps a few frames of that size.
	if (target.ring.empty()) target.ring.resize(count * kRingFrames);
	const size_t size = target.ring.size();
	const size_t kept = std::min(count, size);
	for (size_t i = count - kept; i < count; ++i)
		target.ring[(target.written + i) % size] = samples[i];
	target.written += count;
}

void MixBoard::takeOthers(int member, int16_t *samples, size_t count) {
	std::lock_guard<std::mutex> lock(mMutex);
	mSum.assign(count, 0);
	const auto reader = mMembers.find(member);
	if (reader != mMembers.end()) {
		for (auto &[id, other] : mMembers) {
			if (id == member || other.ring.empty()) continue;
			const uint64_t written = other.written;
			// A new reader starts with the latest frame.
			uint64_t &from = reader->second.taken.try_emplace(id, written >= count ? written - count : 0).first->second;
			// Past what may wait, or what the ring still holds: on to the latest frame.
			const size_t holds = other.ring.size() > count ? other.ring.size() - count : 0;
			if (written - from > std::min(count * MixBoard::kMostWaitingFrames, holds)) from = written - count;
			const uint64_t waiting = written - from;
			// Half a frame or more is heard, the rest of the frame silent; less waits for the next read.
			if (waiting < count / 2) continue;
			const size_t taken = static_cast<size_t>(std::min<uint64_t>(waiting, count));
			const size_t size = other.ring.size();
			for (size_t i = 0; i < taken; ++i)
				mSum[i] += other.ring[(from + i) % size];
			from += taken;
		}
	}
	for (size_t i = 0; i < count; ++i)
		samples[i] = static_cast<int16_t>(std::clamp(mSum[i], -32768, 32767));
}

int MixBoard::takeLevel(int member) {
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mMembers.find(member);
	if (found == mMembers.end()) return 0;
	return std::exchange(found->second.peak, 0);
}

} // namespace vantrope::media
