/*
 * Describes one codec and keeps its on/off choice in the configuration instead of in the object,
 * so enabled() and enable() meet only through the section and the key. The section also decides
 * which codec table supplies the format parameters.
 */
#include "vantrope/PayloadType.h"

#include "vantrope/Config.h"
#include "vantrope/media/AudioCodec.h"
#include "vantrope/media/VideoCodec.h"

#include <strings.h>

namespace vantrope {

PayloadType::PayloadType(std::shared_ptr<Config> config, std::string mimeType, int clockRate, int channels, int number,
                         std::string section) :
    mConfig(config),
    mSection(std::move(section)), mMimeType(std::move(mimeType)), mClockRate(clockRate), mChannels(channels),
    mNumber(number) {}

std::string PayloadType::key() const {
	// "opus" at 48000 gives "opus_48000", so one codec at two rates has two separate flags.
	return mMimeType + "_" + std::to_string(mClockRate);
}

bool PayloadType::enabled() const {
	const auto config = mConfig.lock();
	// A codec is on until the configuration says otherwise, and also once the configuration is
	// gone, when enable() can only return -1.
	return !config || config->getBool(mSection, key(), true);
}

int PayloadType::enable(bool enabled) {
	const auto config = mConfig.lock();
	if (!config) return -1;
	config->setBool(mSection, key(), enabled);
	return 0;
}

std::string PayloadType::getRecvFmtp() const {
	if (mSection == "video_codecs") {
		const auto codec = media::findVideoCodec(mMimeType);
		return codec ? codec->fmtp : std::string();
	}
	const auto codec = media::findAudioCodec(mMimeType, mClockRate);
	return codec ? codec->fmtp : std::string();
}

std::string PayloadType::getEncoderDescription() const {
	const auto is = [this](const char *name) { return strcasecmp(mMimeType.c_str(), name) == 0; };
	if (is("opus")) return "Opus (libopus)";
	if (is("VP8")) return "VP8 (libvpx)";
	if (is("H264")) return "H.264 (OpenH264)";
	if (is("PCMU") || is("PCMA")) return "G.711";
	return {};
}

} // namespace vantrope
