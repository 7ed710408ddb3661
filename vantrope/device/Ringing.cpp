#include "vantrope/device/Ringing.h"

#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/TonePlayer.h"

namespace vantrope::internal {

namespace {
std::string ringerDeviceId(const Core &core) {
	for (const auto &device : core.getExtendedAudioDevices())
		if (device->getUseForRinging() && device->hasCapability(AudioDevice::Capabilities::CapabilityPlay))
			return device->getId();
	return playbackDeviceId(core);
}
} // namespace

std::unique_ptr<media::TonePlayer> makeSoundPlayer(const Core &core) {
	// Apart from the tones: a sound must not cut the keys' feedback, nor a call's null playback file.
	return std::make_unique<media::TonePlayer>(core.getFwFactory()->cardManager(),
	                                           core.getConfig()->getString("sound", "null_local_playback_wav", ""));
}

std::string playbackDeviceId(const Core &core) {
	const auto output = core.getOutputAudioDevice();
	return output ? output->getId() : std::string();
}

bool shouldRing(const Core &core) {
	if (core.getConfig()->getInt("sound", "disable_ringing", 0) != 0) return false;
	bool incoming = false;
	for (const auto &call : core.getCalls()) {
		switch (call->getState()) {
		case Call::State::IncomingReceived:
			incoming = true;
			break;
		case Call::State::End:
		case Call::State::Released:
		case Call::State::Error:
			break;
		default:
			// A call in progress has the user's ear: no ring over it.
			return false;
		}
	}
	return incoming;
}

void updateRinging(const Core &core, std::unique_ptr<media::TonePlayer> &player) {
	const bool ring = shouldRing(core);
	const bool ringing = player && player->isLooping();
	if (ring == ringing) return;
	if (!ring) {
		player->stopLoop();
		return;
	}
	// Read at each ring: the user may have chosen another sound since.
	const std::string path = core.getRing();
	std::vector<int16_t> samples;
	int rate = 0;
	if (!media::readWavMono(path, samples, rate)) {
		samples.clear();
		logWarning("Core: cannot play the sound file " + path);
	}
	if (!player) player = makeSoundPlayer(core);
	player->loop(std::move(samples), rate, ringerDeviceId(core));
}

} // namespace vantrope::internal
