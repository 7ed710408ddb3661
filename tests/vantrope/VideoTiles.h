#pragma once

// Video of the test pattern camera, and what a call or a participant device shows of it.

#include <memory>

#include "CallFixtures.h"
#include "vantrope/media/TestPattern.h"
#include "vantrope/video/VideoRenderer.h"

namespace callfixtures {

// A renderer the way the video item holds one, from a call or a participant device.
struct Tile {
	std::unique_ptr<vantrope::internal::VideoRenderer> renderer;
	template <class Source>
	explicit Tile(const std::shared_ptr<Source> &source) :
	    renderer(static_cast<vantrope::internal::VideoRenderer *>(source->createNativeVideoWindowId())) {
		source->setNativeVideoWindowId(renderer.get());
	}
	// The test pattern id of the core whose pictures are shown; -1 for none.
	int showing() const {
		const auto stamp = vantrope::media::TestPattern::read(renderer->output()->frame());
		return stamp ? int(stamp->number >> 24) : -1;
	}
};

// A core's camera: the test pattern stamped with `patternId`.
inline QString videoOf(int patternId) {
	return QString("[video]\ndevice=TestPattern: Test pattern\nsize=320x240\nframerate=30\ntest_pattern_id=%1\n")
	    .arg(patternId);
}

inline std::shared_ptr<vantrope::CallParams> withVideo(const Peer &peer, bool mic = true) {
	auto params = peer.core()->createCallParams(nullptr);
	params->enableMic(mic);
	params->enableVideo(true);
	params->enableCamera(true);
	params->setVideoDirection(vantrope::MediaDirection::SendRecv);
	return params;
}

} // namespace callfixtures
