/*
 * Turns runs of mono samples into a Matroska file, building each element in memory first because
 * its size is written ahead of its data. open() writes the headers, write() gathers samples in
 * mPending until a second of them waits, and flushCluster() writes those as one cluster.
 * mWrittenSamples carries the time from one cluster to the next. close() writes what still waits,
 * and the destructor calls it.
 */
#include "vantrope/media/MkvAudioWriter.h"

#include <cstring>

namespace vantrope::media {

namespace {
using Bytes = std::vector<uint8_t>;

// An ID carries its own length in its leading bits, so just the leading zero bytes are dropped:
// 0x4286 goes out as 42 86, 0xD7 as one byte.
void putId(Bytes &out, uint32_t id) {
	for (int shift = 24; shift >= 0; shift -= 8)
		if ((id >> shift) || shift == 0) {
			for (; shift >= 0; shift -= 8)
				out.push_back(static_cast<uint8_t>(id >> shift));
			return;
		}
}

// Sizes are always written on 8 bytes: simple, and valid EBML.
void putSize(Bytes &out, uint64_t size) {
	// The leading 0x01 announces eight bytes in all, which leaves 56 bits for the size: 5 ends as
	// 01 00 00 00 00 00 00 05.
	out.push_back(0x01);
	for (int shift = 48; shift >= 0; shift -= 8)
		out.push_back(static_cast<uint8_t>(size >> shift));
}

void putElement(Bytes &out, uint32_t id, const Bytes &data) {
	putId(out, id);
	putSize(out, data.size());
	out.insert(out.end(), data.begin(), data.end());
}

// Big-endian without leading zero bytes. Zeros after the first non-zero byte stay, so 256 gives 01
// 00, and 0 still gives one byte.
Bytes uintData(uint64_t value) {
	Bytes data;
	for (int shift = 56; shift >= 0; shift -= 8)
		if ((value >> shift) || !data.empty() || shift == 0) data.push_back(static_cast<uint8_t>(value >> shift));
	return data;
}

Bytes textData(const char *text) {
	return Bytes(text, text + std::strlen(text));
}

Bytes floatData(double value) {
	uint64_t bits;
	std::memcpy(&bits, &value, sizeof bits);
	Bytes data;
	for (int shift = 56; shift >= 0; shift -= 8)
		data.push_back(static_cast<uint8_t>(bits >> shift));
	return data;
}
} // namespace

MkvAudioWriter::~MkvAudioWriter() {
	close();
}

bool MkvAudioWriter::open(const std::string &path, int rate) {
	close();
	mFile = std::fopen(path.c_str(), "wb");
	if (!mFile) return false;
	mRate = rate;
	mWrittenSamples = 0;
	Bytes header;
	Bytes ebml;
	putElement(ebml, 0x4286, uintData(1));
	putElement(ebml, 0x42F7, uintData(1));
	putElement(ebml, 0x42F2, uintData(4));
	putElement(ebml, 0x42F3, uintData(8));
	putElement(ebml, 0x4282, textData("matroska"));
	putElement(ebml, 0x4287, uintData(4));
	putElement(ebml, 0x4285, uintData(2));
	putElement(header, 0x1A45DFA3, ebml);
	// Segment of unknown size: clusters are appended until the call ends.
	putId(header, 0x18538067);
	// All value bits set is EBML's mark for an unknown size, so close() has no size to go back and
	// fill in.
	header.insert(header.end(), {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
	Bytes info;
	putElement(info, 0x2AD7B1, uintData(1000000));
	putElement(info, 0x4D80, textData("vantrope"));
	putElement(info, 0x5741, textData("vantrope"));
	putElement(header, 0x1549A966, info);
	Bytes audio;
	putElement(audio, 0xB5, floatData(rate));
	putElement(audio, 0x9F, uintData(1));
	putElement(audio, 0x6264, uintData(16));
	Bytes track;
	putElement(track, 0xD7, uintData(1));
	putElement(track, 0x73C5, uintData(1));
	putElement(track, 0x83, uintData(2));
	putElement(track, 0x86, textData("A_PCM/INT/LIT"));
	putElement(track, 0xE1, audio);
	Bytes tracks;
	putElement(tracks, 0xAE, track);
	putElement(header, 0x1654AE6B, tracks);
	if (std::fwrite(header.data(), 1, header.size(), mFile) != header.size()) {
		close();
		return false;
	}
	return true;
}

void MkvAudioWriter::write(const int16_t *samples, size_t count) {
	if (!mFile) return;
	mPending.insert(mPending.end(), samples, samples + count);
	if (mPending.size() >= static_cast<size_t>(mRate)) flushCluster();
}

void MkvAudioWriter::flushCluster() {
	if (!mFile || mPending.empty()) return;
	Bytes cluster;
	// Milliseconds since the recording began: at 8000 Hz, 16000 samples already written put this
	// cluster at 2000.
	putElement(cluster, 0xE7, uintData(mWrittenSamples * 1000 / mRate));
	// Blocks of 20 ms, each with its time relative to the cluster.
	const size_t frame = static_cast<size_t>(mRate / 50);
	for (size_t at = 0; at < mPending.size(); at += frame) {
		const size_t count = std::min(frame, mPending.size() - at);
		Bytes block = {0x81};
		// At 8000 Hz a block has 160 samples, so the fourth starts at sample 480 and gets 60.
		const int16_t relative = static_cast<int16_t>(at * 1000 / mRate);
		block.push_back(static_cast<uint8_t>(relative >> 8));
		block.push_back(static_cast<uint8_t>(relative));
		block.push_back(0x80); // key frame
		for (size_t i = 0; i < count; ++i) {
			// Low byte first, as the track's A_PCM/INT/LIT declares, while the block's time above
			// goes high byte first.
			const uint16_t sample = static_cast<uint16_t>(mPending[at + i]);
			block.push_back(static_cast<uint8_t>(sample));
			block.push_back(static_cast<uint8_t>(sample >> 8));
		}
		putElement(cluster, 0xA3, block);
	}
	Bytes out;
	putElement(out, 0x1F43B675, cluster);
	std::fwrite(out.data(), 1, out.size(), mFile);
	// Empties stdio's buffer, so that a crash of the process later does not lose this cluster with
	// it.
	std::fflush(mFile);
	mWrittenSamples += mPending.size();
	mPending.clear();
}

void MkvAudioWriter::close() {
	if (!mFile) return;
	flushCluster();
	std::fclose(mFile);
	mFile = nullptr;
}

} // namespace vantrope::media
