#include "vantrope/PayloadType.h"

#include "vantrope/Config.h"

#include <strings.h>

namespace vantrope {

PayloadType::PayloadType(std::shared_ptr<Config> config, std::string mimeType, int clockRate, int channels, int number,
                         std::string recvFmtp, std::string section) :
    mConfig(config),
    mMimeType(std::move(mimeType)), mClockRate(clockRate), mChannels(channels), mNumber(number),
    mRecvFmtp(std::move(recvFmtp)), mSection(std::move(section)) {}

std::string PayloadType::getEncoderDescription() const {
	if (strcasecmp(mMimeType.c_str(), "opus") == 0) return "Opus (libopus)";
	if (strcasecmp(mMimeType.c_str(), "VP8") == 0) return "VP8 (libvpx)";
	if (strcasecmp(mMimeType.c_str(), "H264") == 0) return "H.264 (OpenH264)";
	if (strcasecmp(mMimeType.c_str(), "PCMU") == 0 || strcasecmp(mMimeType.c_str(), "PCMA") == 0) return "G.711";
	return {};
}

std::string PayloadType::key() const {
	return mMimeType + "_" + std::to_string(mClockRate);
}

bool PayloadType::enabled() const {
	const auto config = mConfig.lock();
	return !config || config->getBool(mSection, key(), true);
}

int PayloadType::enable(bool enabled) {
	const auto config = mConfig.lock();
	if (!config) return -1;
	config->setBool(mSection, key(), enabled);
	return 0;
}

} // namespace vantrope
