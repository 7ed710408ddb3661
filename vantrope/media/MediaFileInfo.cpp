#include "vantrope/media/MediaFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vantrope::media {

namespace {
using Bytes = std::vector<uint8_t>;

uint32_t le32(const uint8_t *p) {
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

MediaFileInfo probeWav(const Bytes &data) {
	MediaFileInfo info;
	uint32_t byteRate = 0;
	for (size_t at = 12; at + 8 <= data.size();) {
		const uint32_t size = le32(&data[at + 4]);
		const uint8_t *body = &data[at + 8];
		if (std::memcmp(&data[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= data.size())
			byteRate = le32(body + 8);
		else if (std::memcmp(&data[at], "data", 4) == 0 && byteRate > 0) {
			// A writer that stopped early leaves the size open: count what is there.
			const uint64_t present = data.size() - (at + 8);
			const uint64_t bytes = size == 0 || size > present ? present : size;
			info.readable = true;
			info.durationMs = static_cast<int>(bytes * 1000 / byteRate);
			return info;
		}
		at += 8 + size + (size & 1);
	}
	return info;
}

// An EBML element: its id, where its content starts and how long it is
// (-1: unknown, it runs to the end of its parent).
struct Element {
	uint32_t id = 0;
	size_t body = 0;
	int64_t size = -1;
};

bool readVint(const Bytes &data, size_t &at, uint64_t &value, bool keepMarker, bool &unknown) {
	if (at >= data.size() || data[at] == 0) return false;
	int length = 1;
	while (!(data[at] & (0x80 >> (length - 1))))
		++length;
	if (at + length > data.size()) return false;
	value = keepMarker ? data[at] : data[at] & (0xFF >> length);
	bool allOnes = (data[at] & (0xFF >> length)) == (0xFF >> length);
	for (int i = 1; i < length; ++i) {
		value = value << 8 | data[at + i];
		allOnes = allOnes && data[at + i] == 0xFF;
	}
	unknown = !keepMarker && allOnes;
	at += length;
	return true;
}

bool readElement(const Bytes &data, size_t &at, Element &element) {
	uint64_t id = 0, size = 0;
	bool unknown = false;
	if (!readVint(data, at, id, true, unknown) || !readVint(data, at, size, false, unknown)) return false;
	element.id = static_cast<uint32_t>(id);
	element.body = at;
	element.size = unknown ? -1 : static_cast<int64_t>(size);
	return true;
}

uint64_t readUint(const Bytes &data, const Element &e) {
	uint64_t value = 0;
	for (int64_t i = 0; i < e.size && e.body + i < data.size(); ++i)
		value = value << 8 | data[e.body + i];
	return value;
}

double readFloat(const Bytes &data, const Element &e) {
	if (e.size == 4) {
		uint32_t bits = static_cast<uint32_t>(readUint(data, e));
		float value;
		std::memcpy(&value, &bits, sizeof value);
		return value;
	}
	uint64_t bits = readUint(data, e);
	double value;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

constexpr uint32_t kSegment = 0x18538067, kInfo = 0x1549A966, kDuration = 0x4489, kScale = 0x2AD7B1,
                   kTracks = 0x1654AE6B, kTrackEntry = 0xAE, kTrackType = 0x83, kAudio = 0xE1, kRate = 0xB5,
                   kChannels = 0x9F, kDepth = 0x6264, kCluster = 0x1F43B675, kTimecode = 0xE7, kSimpleBlock = 0xA3;

struct MkvState {
	double durationTicks = -1;
	uint64_t scale = 1000000;
	bool hasVideo = false;
	double rate = 0;
	uint64_t channels = 1, depth = 16;
	uint64_t lastCluster = 0;
	uint64_t lastClusterBytes = 0;
	bool any = false;
};

void walk(const Bytes &data, size_t from, size_t to, MkvState &state, uint32_t parent) {
	size_t at = from;
	while (at < to) {
		Element e;
		if (!readElement(data, at, e)) return;
		const size_t end = e.size < 0 ? to : std::min<size_t>(to, e.body + static_cast<size_t>(e.size));
		switch (e.id) {
		case kSegment:
		case kInfo:
		case kTracks:
		case kTrackEntry:
		case kAudio:
			walk(data, e.body, end, state, e.id);
			break;
		case kCluster:
			state.lastClusterBytes = 0;
			walk(data, e.body, end, state, e.id);
			state.any = true;
			break;
		case kDuration:
			if (parent == kInfo) state.durationTicks = readFloat(data, e);
			break;
		case kScale:
			if (parent == kInfo) state.scale = readUint(data, e);
			break;
		case kTrackType:
			if (readUint(data, e) == 1) state.hasVideo = true;
			break;
		case kRate:
			state.rate = readFloat(data, e);
			break;
		case kChannels:
			state.channels = readUint(data, e);
			break;
		case kDepth:
			state.depth = readUint(data, e);
			break;
		case kTimecode:
			if (parent == kCluster) state.lastCluster = readUint(data, e);
			break;
		case kSimpleBlock:
			// Track number, relative time and flags: 4 bytes for a one-byte track number.
			if (parent == kCluster && e.size > 4) state.lastClusterBytes += static_cast<uint64_t>(e.size) - 4;
			break;
		default:
			break;
		}
		at = end;
	}
}

MediaFileInfo probeMatroska(const Bytes &data) {
	MediaFileInfo info;
	size_t at = 0;
	Element header;
	if (!readElement(data, at, header) || header.id != 0x1A45DFA3) return info;
	MkvState state;
	walk(data, 0, data.size(), state, 0);
	info.readable = true;
	info.hasVideo = state.hasVideo;
	if (state.durationTicks >= 0) {
		info.durationMs = static_cast<int>(state.durationTicks * static_cast<double>(state.scale) / 1e6);
	} else if (state.any && state.rate > 0) {
		// Written live without a duration: the last cluster's time and the PCM it holds.
		const double frameBytes = static_cast<double>(state.channels * std::max<uint64_t>(state.depth / 8, 1));
		const double lastMs = static_cast<double>(state.lastClusterBytes) / frameBytes / state.rate * 1000.0;
		info.durationMs = static_cast<int>(static_cast<double>(state.lastCluster * state.scale) / 1e6 + lastMs);
	}
	return info;
}
} // namespace

MediaFileInfo probeMediaFile(const std::string &path) {
	std::ifstream in(path, std::ios::binary);
	if (!in) return {};
	Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(&data[8], "WAVE", 4) == 0)
		return probeWav(data);
	return probeMatroska(data);
}

} // namespace vantrope::media
