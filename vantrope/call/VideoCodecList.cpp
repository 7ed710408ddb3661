/*
 * Lists the video codecs a core can use, H.264 ahead of the built-in ones once its library has
 * been taken up, and ties each to a PayloadType that carries its enable flag. codecs() builds a
 * new list at every call, while the PayloadType objects live on in mPayloadTypes. A reload() that
 * finds the library therefore shows in the next list asked for.
 */
#include "vantrope/call/VideoCodecList.h"

#include <algorithm>

#include "vantrope/PayloadType.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/OpenH264Library.h"

namespace vantrope::internal {

void VideoCodecList::reload(const std::string &codecsFolder) {
	if (mH264) return;
	mH264 = media::OpenH264Library::findLoaded(codecsFolder);
	if (mH264) logMessage("Media: video codec H264 from the OpenH264 library " + mH264->version());
}

std::vector<media::VideoCodecInfo> VideoCodecList::codecs() const {
	std::vector<media::VideoCodecInfo> list;
	if (mH264) list.push_back(media::h264VideoCodec(mH264));
	const auto builtIn = media::supportedVideoCodecs();
	list.insert(list.end(), builtIn.begin(), builtIn.end());
	return list;
}

std::list<std::shared_ptr<PayloadType>> VideoCodecList::payloadTypes(const std::shared_ptr<Config> &config) {
	std::list<std::shared_ptr<PayloadType>> ordered;
	for (const auto &codec : codecs()) {
		// Matched by name, not position: when H.264 joins at the front, the others move back a
		// place and keep their objects.
		const auto same = [&](const auto &payload) { return payload->getMimeType() == codec.name; };
		auto known = std::find_if(mPayloadTypes.begin(), mPayloadTypes.end(), same);
		ordered.push_back(known != mPayloadTypes.end()
		                      ? *known
		                      : std::make_shared<PayloadType>(config, codec.name, codec.clockRate, 1, codec.payloadType,
		                                                      "video_codecs"));
	}
	mPayloadTypes = ordered;
	return ordered;
}

std::vector<media::VideoCodecInfo> VideoCodecList::enabledCodecs(const std::shared_ptr<Config> &config) {
	std::vector<media::VideoCodecInfo> enabled;
	const auto payloads = payloadTypes(config);
	auto payload = payloads.begin();
	// Stepping through both lists together works because payloadTypes() makes exactly one entry
	// per codec, in codecs() order.
	for (const auto &codec : codecs())
		if ((*payload++)->enabled()) enabled.push_back(codec);
	return enabled;
}

} // namespace vantrope::internal
