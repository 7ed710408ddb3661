#pragma once

#include <memory>
#include <vector>

#include "vantrope/media/AudioCodec.h"

namespace vantrope::media {

// The codecs that plug-in libraries brought, in the order they were found.
std::vector<CodecInfo> pluginAudioCodecs();
std::unique_ptr<AudioEncoder> createPluginEncoder(const CodecInfo &codec);
std::unique_ptr<AudioDecoder> createPluginDecoder(const CodecInfo &codec);

} // namespace vantrope::media
