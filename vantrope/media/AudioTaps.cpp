/*
 * Puts a callback behind an existing capture or playback: a wrapper owns the inner device, passes
 * the call on to it, then hands the same buffer to the tap in the caller's thread.
 */
#include "vantrope/media/AudioTaps.h"

namespace vantrope::media {

namespace {
class TappedCapture : public AudioCapture {
public:
	TappedCapture(std::unique_ptr<AudioCapture> capture, CaptureTap tap) :
	    mCapture(std::move(capture)), mTap(std::move(tap)) {}
	void read(int16_t *samples, size_t count, int rate) override {
		mCapture->read(samples, count, rate);
		// The tap works on the caller's own buffer after it is filled, so its changes are what the
		// caller gets.
		mTap(samples, count, rate);
	}

private:
	std::unique_ptr<AudioCapture> mCapture;
	CaptureTap mTap;
};

class TappedPlayback : public AudioPlayback {
public:
	TappedPlayback(std::unique_ptr<AudioPlayback> playback, PlaybackTap tap) :
	    mPlayback(std::move(playback)), mTap(std::move(tap)) {}
	void write(const int16_t *samples, size_t count, int rate) override {
		mPlayback->write(samples, count, rate);
		mTap(samples, count, rate);
	}

private:
	std::unique_ptr<AudioPlayback> mPlayback;
	PlaybackTap mTap;
};
} // namespace

std::unique_ptr<AudioCapture> tapCapture(std::unique_ptr<AudioCapture> capture, CaptureTap tap) {
	// With nothing to wrap or no tap to call, the argument comes back as it was; the wrapper can
	// then use both members unchecked.
	if (!capture || !tap) return capture;
	return std::make_unique<TappedCapture>(std::move(capture), std::move(tap));
}

std::unique_ptr<AudioPlayback> tapPlayback(std::unique_ptr<AudioPlayback> playback, PlaybackTap tap) {
	if (!playback || !tap) return playback;
	return std::make_unique<TappedPlayback>(std::move(playback), std::move(tap));
}

} // namespace vantrope::media
