/*
 * Keeps a call's custom headers and the video figures its parameters report. Headers are checked
 * when added and looked up by name regardless of case. The video figures are replaced together,
 * from the codec in use and the call's statistics, or all cleared when there is no codec.
 */
#include "vantrope/CallParams.h"

#include <strings.h>

#include "vantrope/internal/CallParamsAccess.h"
#include "vantrope/internal/CallStatsAccess.h"

namespace vantrope {

namespace {
// A header name or value may not break the request into further lines.
bool isSafeHeaderText(const std::string &text) {
	return text.find_first_of("\r\n") == std::string::npos;
}

// A picture size by its usual name, else as WIDTHxHEIGHT; null before any picture.
std::shared_ptr<const VideoDefinition> definitionOf(std::pair<int, int> size) {
	const auto [width, height] = size;
	if (width <= 0 || height <= 0) return nullptr;
	static constexpr struct {
		int width, height;
		const char *name;
	} kNamed[] = {{1920, 1080, "1080p"}, {1280, 720, "720p"}, {800, 600, "svga"}, {640, 480, "vga"},
	              {352, 288, "cif"},     {320, 240, "qvga"},  {176, 144, "qcif"}};
	// Both sides must match exactly: 1280x720 gives "720p", while a portrait 720x1280 falls
	// through to "720x1280".
	for (const auto &named : kNamed)
		if (named.width == width && named.height == height)
			return std::make_shared<VideoDefinition>(named.name, width, height);
	return std::make_shared<VideoDefinition>(std::to_string(width) + "x" + std::to_string(height), width, height);
}
} // namespace

void CallParams::addCustomHeader(const std::string &name, const std::string &value) {
	// A refused header is dropped silently; an empty value is accepted.
	if (name.empty() || name.find_first_of(": \t") != std::string::npos || !isSafeHeaderText(name) ||
	    !isSafeHeaderText(value))
		return;
	// A repeated name adds a second entry, and getCustomHeader returns the earliest.
	mHeaders.emplace_back(name, value);
}

std::string CallParams::getCustomHeader(const std::string &name) const {
	for (const auto &[key, value] : mHeaders)
		if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
	// A missing header reads the same as one with an empty value.
	return {};
}

namespace internal {

void CallParamsAccess::useVideo(CallParams &params, std::shared_ptr<const PayloadType> payload,
                                const CallStats &stats) {
	// Must be tested before the move below, which empties `payload`.
	const bool running = payload != nullptr;
	params.mUsedVideo = std::move(payload);
	params.mSentDefinition = running ? definitionOf(CallStatsAccess::sentSize(stats)) : nullptr;
	params.mReceivedDefinition = running ? definitionOf(CallStatsAccess::receivedSize(stats)) : nullptr;
	params.mSentFps = running ? CallStatsAccess::sentFramerate(stats) : 0.f;
	params.mReceivedFps = running ? CallStatsAccess::receivedFramerate(stats) : 0.f;
}

} // namespace internal

} // namespace vantrope
