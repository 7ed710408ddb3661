#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/media/VideoCodec.h"

namespace vantrope {
class Config;
class PayloadType;
} // namespace vantrope

namespace vantrope::internal {

// The video codecs of a core, in order of preference, each with its enable flag in the
// configuration's "video_codecs": H.264 first while the downloaded library is taken up
// (the user installed it to use it), then VP8.
class VideoCodecList {
public:
	// Takes up an H.264 library the process loaded from `codecsFolder`; one taken up stays.
	void reload(const std::string &codecsFolder);
	bool hasH264() const { return mH264 != nullptr; }
	// The objects stay the same from one call to the next.
	std::list<std::shared_ptr<PayloadType>> payloadTypes(const std::shared_ptr<Config> &config);
	// The enabled ones, as a call offers them.
	std::vector<media::VideoCodecInfo> enabledCodecs(const std::shared_ptr<Config> &config);

private:
	std::vector<media::VideoCodecInfo> codecs() const;

	std::shared_ptr<const media::OpenH264Library> mH264;
	std::list<std::shared_ptr<PayloadType>> mPayloadTypes;
};

} // namespace vantrope::internal
