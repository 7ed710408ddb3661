#include "vantrope/media/TestEchoPath.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "vantrope/media/AudioTaps.h"

namespace vantrope::media {

namespace {
// The air between the two: a line as long as the delay, at the rate the sound comes at.
class EchoLine {
public:
	explicit EchoLine(const TestEchoPath &path) : mPath(path) {}
	void put(const int16_t *samples, size_t count, int rate) {
		std::lock_guard<std::mutex> lock(mMutex);
		follow(rate);
		mLine.insert(mLine.end(), samples, samples + count);
		// A capture not read (a call on hold sends nothing) does not let the line grow.
		const size_t most = mDelaySamples + static_cast<size_t>(rate);
		if (mLine.size() > most) mLine.erase(mLine.begin(), mLine.end() - static_cast<std::ptrdiff_t>(most));
	}
	void addTo(int16_t *samples, size_t count, int rate) {
		std::lock_guard<std::mutex> lock(mMutex);
		follow(rate);
		for (size_t i = 0; i < count && !mLine.empty(); ++i) {
			const float heard = samples[i] + mPath.gain * mLine.front();
			samples[i] = static_cast<int16_t>(std::clamp(heard, -32768.f, 32767.f));
			mLine.pop_front();
		}
	}

private:
	void follow(int rate) {
		if (rate == mRate) return;
		mRate = rate;
		mDelaySamples = static_cast<size_t>(rate) * static_cast<size_t>(std::max(0, mPath.delayMs)) / 1000;
		mLine.assign(mDelaySamples, 0);
	}

	TestEchoPath mPath;
	std::mutex mMutex;
	std::deque<int16_t> mLine;
	int mRate = 0;
	size_t mDelaySamples = 0;
};

} // namespace

void addTestEchoPath(const TestEchoPath &path, std::unique_ptr<AudioCapture> &capture,
                     std::unique_ptr<AudioPlayback> &playback) {
	if (!path.isSet() || !capture || !playback) return;
	auto line = std::make_shared<EchoLine>(path);
	capture = tapCapture(std::move(capture),
	                     [line](int16_t *samples, size_t count, int rate) { line->addTo(samples, count, rate); });
	playback = tapPlayback(std::move(playback),
	                       [line](const int16_t *samples, size_t count, int rate) { line->put(samples, count, rate); });
}

} // namespace vantrope::media
