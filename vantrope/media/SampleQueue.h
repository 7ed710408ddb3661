#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace vantrope::media {

// Samples handed from one thread to another, never more than a limit behind:
// past it, the oldest go.
class SampleQueue {
public:
	explicit SampleQueue(size_t limit) : mLimit(limit) {}
	void push(const int16_t *samples, size_t count) {
		std::lock_guard<std::mutex> lock(mMutex);
		mSamples.insert(mSamples.end(), samples, samples + count);
		if (mSamples.size() > mLimit) mSamples.erase(mSamples.begin(), mSamples.end() - mLimit);
	}
	// Up to `count` samples; the number taken.
	size_t take(int16_t *samples, size_t count) {
		std::lock_guard<std::mutex> lock(mMutex);
		const size_t taken = std::min(count, mSamples.size());
		std::copy(mSamples.begin(), mSamples.begin() + static_cast<std::ptrdiff_t>(taken), samples);
		mSamples.erase(mSamples.begin(), mSamples.begin() + static_cast<std::ptrdiff_t>(taken));
		return taken;
	}
	size_t size() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mSamples.size();
	}
	void clear() {
		std::lock_guard<std::mutex> lock(mMutex);
		mSamples.clear();
	}

private:
	mutable std::mutex mMutex;
	std::deque<int16_t> mSamples;
	size_t mLimit;
};

} // namespace vantrope::media
