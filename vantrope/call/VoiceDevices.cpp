/*
 * Opens a call's microphone and speaker and wraps each in a tap that feeds one shared
 * VoiceProcessor: captured frames are processed in place, played frames are shown to it as the
 * echo reference. open() sets up both sides and replaces the processor; openCapture() and
 * openPlayback() exchange one side and reuse it. Each of the three refreshes the processor's echo
 * setting before wrapping a device.
 */
#include "vantrope/call/VoiceDevices.h"

#include "vantrope/AudioDevice.h"
#include "vantrope/media/AudioTaps.h"
#include "vantrope/media/VoiceProcessor.h"

namespace vantrope::internal {

media::CallAudio VoiceDevices::open(const CallMedia &media) {
	auto audio = media::openCallAudio(media.cards, media.captureDevice, media.playbackDevice, media.captureWav,
	                                  media.playbackWav);
	mPlaybackId = audio.playbackId;
	// Only with both sides on the null device, so the test path never joins a real card.
	mTestPath =
	    audio.captureId == AudioDevice::NullId && audio.playbackId == AudioDevice::NullId && media.testEchoPath.isSet();
	if (mTestPath) media::addTestEchoPath(media.testEchoPath, audio.capture, audio.playback);
	// Set before updateEchoPath() and the two wrappers, which leave things as they are without a
	// processor.
	mProcessor = media.voice ? std::make_shared<media::VoiceProcessor>(media.voice) : nullptr;
	updateEchoPath();
	audio.capture = processed(std::move(audio.capture));
	audio.playback = referenced(std::move(audio.playback));
	return audio;
}

std::unique_ptr<media::AudioCapture> VoiceDevices::openCapture(const CallMedia &media, std::string *openedId) {
	auto capture = media::openCapture(media.cards, media.captureDevice, openedId, media.captureWav);
	mTestPath = false;
	updateEchoPath();
	return processed(std::move(capture));
}

std::unique_ptr<media::AudioPlayback> VoiceDevices::openPlayback(const CallMedia &media, std::string *openedId) {
	// The id goes to the member first, because updateEchoPath() reads it and openedId may be null.
	auto playback = media::openPlayback(media.cards, media.playbackDevice, &mPlaybackId, media.playbackWav);
	if (openedId) *openedId = mPlaybackId;
	mTestPath = false;
	updateEchoPath();
	return referenced(std::move(playback));
}

std::unique_ptr<media::AudioCapture> VoiceDevices::processed(std::unique_ptr<media::AudioCapture> capture) const {
	if (!mProcessor) return capture;
	// The tap holds its own reference, so a device still in use keeps its processor when open()
	// sets another.
	return media::tapCapture(std::move(capture), [processor = mProcessor](int16_t *samples, size_t count, int rate) {
		processor->process(samples, count, rate);
	});
}

std::unique_ptr<media::AudioPlayback> VoiceDevices::referenced(std::unique_ptr<media::AudioPlayback> playback) const {
	if (!mProcessor) return playback;
	return media::tapPlayback(std::move(playback),
	                          [processor = mProcessor](const int16_t *samples, size_t count, int rate) {
		                          processor->played(samples, count, rate);
	                          });
}

void VoiceDevices::updateEchoPath() {
	if (mProcessor) mProcessor->setEchoPath(mTestPath || mPlaybackId != AudioDevice::NullId);
}

} // namespace vantrope::internal
