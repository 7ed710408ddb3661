#include "vantrope/Recorder.h"

#include <algorithm>

#include "vantrope/device/MediaFiles.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/CardAudio.h"

namespace vantrope {

namespace {
// No more is taken in one go after a stall: the device keeps no more either.
constexpr int64_t kLongestTakeSamples = 5 * Recorder::kRate;
} // namespace

Recorder::Recorder() = default;

Recorder::Recorder(std::string file, int durationMs) : mFile(std::move(file)), mDuration(durationMs) {}

Recorder::Recorder(RecorderParams params, std::weak_ptr<Core> core, std::string captureCardId,
                   std::string nullCaptureWav) :
    mParams(std::move(params)),
    mCore(std::move(core)), mCaptureCardId(std::move(captureCardId)), mNullCaptureWav(std::move(nullCaptureWav)) {}

Recorder::~Recorder() {
	// The microphone is let go and the file completed, even when nobody closed it.
	close();
}

int Recorder::open(const std::string &path) {
	if (mState != State::Closed || path.empty()) return -1;
	if (!mWriter.open(path, kRate)) {
		internal::logWarning("Recorder: cannot write " + path);
		return -1;
	}
	mFile = path;
	mDuration = 0;
	mState = State::Paused;
	return 0;
}

int Recorder::start() {
	if (mState == State::Closed) return -1;
	if (mState == State::Running) return 0;
	mCapture = media::openCapture(internal::soundCards(mCore), mCaptureCardId, nullptr, mNullCaptureWav);
	mStartedAt = std::chrono::steady_clock::now();
	mCaptured = 0;
	mState = State::Running;
	return 0;
}

int Recorder::pause() {
	if (mState == State::Closed) return -1;
	if (mState == State::Running) takeCaptured();
	mCapture.reset();
	mState = State::Paused;
	return 0;
}

void Recorder::close() {
	if (mState == State::Closed) return;
	if (mState == State::Running) takeCaptured();
	mCapture.reset();
	mDuration = static_cast<int>(mWriter.durationMs());
	if (!mWriter.close()) internal::logWarning("Recorder: " + mFile + " is incomplete");
	mState = State::Closed;
}

int Recorder::getDuration() const {
	return mState == State::Closed ? mDuration : static_cast<int>(mWriter.durationMs());
}

void Recorder::iterate() {
	if (mState == State::Running) takeCaptured();
}

// As many samples as the device captured since the start: how often the core iterates does not
// change the length of the recording.
void Recorder::takeCaptured() {
	const int64_t elapsedUs =
	    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStartedAt).count();
	int64_t due = elapsedUs * kRate / 1000000 - mCaptured;
	if (due <= 0) return;
	if (due > kLongestTakeSamples) {
		mCaptured += due - kLongestTakeSamples;
		due = kLongestTakeSamples;
	}
	mSamples.resize(static_cast<size_t>(due));
	mCapture->read(mSamples.data(), mSamples.size(), kRate);
	mCaptured += due;
	mWriter.write(mSamples.data(), mSamples.size());
	mCaptureVolume = media::frameLevel(mSamples.data(), mSamples.size());
}

} // namespace vantrope
