#pragma once

#include <memory>
#include <string>

namespace vantrope {

class Config;

// One codec of the core, with its enable flag (kept in the configuration section
// "audio_codecs" or "video_codecs").
class PayloadType {
public:
	PayloadType(std::shared_ptr<Config> config, std::string mimeType, int clockRate, int channels, int number,
	            std::string section = "audio_codecs");

	std::string getMimeType() const { return mMimeType; }
	int getClockRate() const { return mClockRate; }
	int getChannels() const { return mChannels; }
	int getNumber() const { return mNumber; }
	std::string getDescription() const { return mMimeType + "/" + std::to_string(mClockRate); }
	bool enabled() const;
	// 0; the choice applies to calls started from now on.
	int enable(bool enabled);
	bool isUsable() const { return true; }
	// The format parameters we ask the peer to send with, and which implementation encodes it.
	std::string getRecvFmtp() const;
	std::string getEncoderDescription() const;

private:
	std::string key() const;

	std::weak_ptr<Config> mConfig;
	std::string mSection;
	std::string mMimeType;
	int mClockRate;
	int mChannels;
	int mNumber;
};

} // namespace vantrope
