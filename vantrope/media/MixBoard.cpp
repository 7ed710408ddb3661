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

// Past this many samples waiting, or what the ring still holds, a reader skips to the latest frame.
size_t MixBoard::mostWaiting(const Member &member, size_t count) const {
	const size_t holds = member.ring.size() > count ? member.ring.size() - count : 0;
	return std::min(count * kMostWaitingFrames, holds);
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
			Cursor &cursor =
			    reader->second.taken.try_emplace(id, Cursor{written >= count ? written - count : 0}).first->second;
			if (written - cursor.from > mostWaiting(other, count)) cursor.from = written - count;
			const uint64_t waiting = written - cursor.from;
			// Half a frame or more is heard, the rest of the frame silent; less waits for the next read.
			if (waiting >= count / 2) {
				const size_t taken = static_cast<size_t>(std::min<uint64_t>(waiting, count));
				const size_t size = other.ring.size();
				for (size_t i = 0; i < taken; ++i)
					mSum[i] += other.ring[(cursor.from + i) % size];
				cursor.from += taken;
			}
			// Half a frame or more left after every read of a window is only delay.
			cursor.least = std::min(cursor.least, written - cursor.from);
			if (++cursor.reads < kWindowReads) continue;
			if (cursor.least >= count / 2) cursor.from += cursor.least;
			cursor.least = UINT64_MAX;
			cursor.reads = 0;
		}
	}
	for (size_t i = 0; i < count; ++i)
		samples[i] = static_cast<int16_t>(std::clamp(mSum[i], -32768, 32767));
}

size_t MixBoard::waiting(int member) {
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mMembers.find(member);
	if (found == mMembers.end() || found->second.ring.empty()) return 0;
	const Member &source = found->second;
	const size_t frame = source.ring.size() / kRingFrames;
	size_t most = 0;
	for (const auto &[id, other] : mMembers) {
		const auto cursor = other.taken.find(member);
		if (cursor == other.taken.end()) continue;
		const uint64_t behind = source.written - cursor->second.from;
		// One that far behind takes the latest frame at its next read.
		most = std::max<size_t>(most, behind > mostWaiting(source, frame) ? frame : static_cast<size_t>(behind));
	}
	return most;
}

int MixBoard::takeLevel(int member) {
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mMembers.find(member);
	if (found == mMembers.end()) return 0;
	return std::exchange(found->second.peak, 0);
}

} // namespace vantrope::media
