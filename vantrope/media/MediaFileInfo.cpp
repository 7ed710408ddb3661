#include "vantrope/media/MediaFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace vantrope::media {

namespace {
// Reads the few header bytes the probe needs, where it needs them: a recording of an hour is
// never read whole.
class Reader {
public:
	explicit Reader(const std::string &path) : mIn(path, std::ios::binary) {
		if (mIn) {
			mIn.seekg(0, std::ios::end);
			mSize = static_cast<uint64_t>(mIn.tellg());
		}
	}
	bool ok() const { return bool(mIn); }
	uint64_t size() const { return mSize; }
	// Up to `count` bytes (at most a block) at `at`, fewer at the end of the file. Served from
	// one block read at a time: headers lie close together.
	size_t read(uint64_t at, uint8_t *out, size_t count) {
		if (at >= mSize) return 0;
		count = static_cast<size_t>(std::min<uint64_t>({count, mSize - at, kBlock}));
		if (at < mBlockAt || at + count > mBlockAt + mBlockLength) {
			mIn.clear();
			mIn.seekg(static_cast<std::streamoff>(at));
			mIn.read(reinterpret_cast<char *>(mBlock), static_cast<std::streamsize>(kBlock));
			mBlockAt = at;
			mBlockLength = static_cast<size_t>(mIn.gcount());
			count = std::min(count, mBlockLength);
		}
		std::memcpy(out, mBlock + (at - mBlockAt), count);
		return count;
	}

private:
	static constexpr size_t kBlock = 4096;
	std::ifstream mIn;
	uint64_t mSize = 0;
	uint8_t mBlock[kBlock];
	uint64_t mBlockAt = 0;
	size_t mBlockLength = 0;
};

uint32_t le32(const uint8_t *p) {
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

MediaFileInfo probeWav(Reader &file) {
	MediaFileInfo info;
	uint32_t byteRate = 0;
	uint8_t header[16];
	for (uint64_t at = 12; file.read(at, header, 8) == 8;) {
		const uint32_t size = le32(header + 4);
		if (std::memcmp(header, "fmt ", 4) == 0 && size >= 16 && file.read(at + 8, header, 16) == 16)
			byteRate = le32(header + 8);
		else if (std::memcmp(header, "data", 4) == 0 && byteRate > 0) {
			// A writer that stopped early leaves the size open: count what is there.
			const uint64_t present = file.size() - (at + 8);
			const uint64_t bytes = size == 0 || size > present ? present : size;
			info.readable = true;
			info.durationMs = static_cast<int>(bytes * 1000 / byteRate);
			return info;
		}
		at += 8 + uint64_t(size) + (size & 1);
	}
	return info;
}

// An EBML element: its id, where its content starts and how long it is (-1: unknown, it runs to
// the end of its parent).
struct Element {
	uint32_t id = 0;
	uint64_t body = 0;
	int64_t size = -1;
};

bool readVint(Reader &file, uint64_t &at, uint64_t &value, bool keepMarker, bool &unknown) {
	uint8_t bytes[8];
	if (file.read(at, bytes, 1) != 1 || bytes[0] == 0) return false;
	int length = 1;
	while (!(bytes[0] & (0x80 >> (length - 1))))
		++length;
	if (file.read(at, bytes, size_t(length)) != size_t(length)) return false;
	value = keepMarker ? bytes[0] : bytes[0] & (0xFF >> length);
	bool allOnes = (bytes[0] & (0xFF >> length)) == (0xFF >> length);
	for (int i = 1; i < length; ++i) {
		value = value << 8 | bytes[i];
		allOnes = allOnes && bytes[i] == 0xFF;
	}
	unknown = !keepMarker && allOnes;
	at += uint64_t(length);
	return true;
}

bool readElement(Reader &file, uint64_t &at, Element &element) {
	uint64_t id = 0, size = 0;
	bool unknown = false;
	if (!readVint(file, at, id, true, unknown) || !readVint(file, at, size, false, unknown)) return false;
	element.id = static_cast<uint32_t>(id);
	element.body = at;
	element.size = unknown ? -1 : static_cast<int64_t>(size);
	return true;
}

uint64_t readUint(Reader &file, const Element &e) {
	uint8_t bytes[8];
	const size_t count = file.read(e.body, bytes, size_t(std::clamp<int64_t>(e.size, 0, 8)));
	uint64_t value = 0;
	for (size_t i = 0; i < count; ++i)
		value = value << 8 | bytes[i];
	return value;
}

double readFloat(Reader &file, const Element &e) {
	const uint64_t bits = readUint(file, e);
	if (e.size == 4) {
		const uint32_t narrow = static_cast<uint32_t>(bits);
		float value;
		std::memcpy(&value, &narrow, sizeof value);
		return value;
	}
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
	// Clusters are skipped as they come; only the last one is read, for the time it ends at.
	Element lastCluster;
	bool anyCluster = false;
};

void walk(Reader &file, uint64_t from, uint64_t to, MkvState &state, uint32_t parent) {
	uint64_t at = from;
	while (at < to) {
		Element e;
		if (!readElement(file, at, e)) return;
		const uint64_t end = e.size < 0 ? to : std::min<uint64_t>(to, e.body + uint64_t(e.size));
		switch (e.id) {
		case kSegment:
		case kInfo:
		case kTracks:
		case kTrackEntry:
		case kAudio:
			walk(file, e.body, end, state, e.id);
			break;
		case kCluster:
			state.lastCluster = e;
			state.lastCluster.size = int64_t(end - e.body);
			state.anyCluster = true;
			break;
		case kDuration:
			if (parent == kInfo) state.durationTicks = readFloat(file, e);
			break;
		case kScale:
			if (parent == kInfo) state.scale = readUint(file, e);
			break;
		case kTrackType:
			if (readUint(file, e) == 1) state.hasVideo = true;
			break;
		case kRate:
			state.rate = readFloat(file, e);
			break;
		case kChannels:
			state.channels = readUint(file, e);
			break;
		case kDepth:
			state.depth = readUint(file, e);
			break;
		default:
			break;
		}
		at = end;
	}
}

// Written live, without a duration: the last cluster's time and the PCM it holds.
double lastClusterEndMs(Reader &file, const MkvState &state) {
	uint64_t clusterTime = 0, blockBytes = 0;
	uint64_t at = state.lastCluster.body;
	const uint64_t end = at + uint64_t(state.lastCluster.size);
	while (at < end) {
		Element e;
		if (!readElement(file, at, e) || e.size < 0) break;
		if (e.id == kTimecode) clusterTime = readUint(file, e);
		// Track number, relative time and flags: 4 bytes for a one-byte track number.
		if (e.id == kSimpleBlock && e.size > 4) blockBytes += uint64_t(e.size) - 4;
		at = e.body + uint64_t(e.size);
	}
	const double frameBytes = double(state.channels * std::max<uint64_t>(state.depth / 8, 1));
	return double(clusterTime * state.scale) / 1e6 + double(blockBytes) / frameBytes / state.rate * 1000.0;
}

MediaFileInfo probeMatroska(Reader &file) {
	MediaFileInfo info;
	uint64_t at = 0;
	Element header;
	if (!readElement(file, at, header) || header.id != 0x1A45DFA3) return info;
	MkvState state;
	walk(file, 0, file.size(), state, 0);
	info.readable = true;
	info.hasVideo = state.hasVideo;
	if (state.durationTicks >= 0)
		info.durationMs = static_cast<int>(state.durationTicks * static_cast<double>(state.scale) / 1e6);
	else if (state.anyCluster && state.rate > 0)
		info.durationMs = static_cast<int>(lastClusterEndMs(file, state));
	return info;
}
} // namespace

MediaFileInfo probeMediaFile(const std::string &path) {
	Reader file(path);
	if (!file.ok()) return {};
	uint8_t magic[12];
	if (file.read(0, magic, 12) == 12 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
		return probeWav(file);
	return probeMatroska(file);
}

} // namespace vantrope::media
