#include "vantrope/PayloadType.h"

#include "vantrope/Config.h"

namespace vantrope {

PayloadType::PayloadType(std::shared_ptr<Config> config, std::string mimeType, int clockRate, int channels, int number,
                         std::string section) :
    mConfig(config),
    mSection(std::move(section)), mMimeType(std::move(mimeType)), mClockRate(clockRate), mChannels(channels),
    mNumber(number) {}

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
