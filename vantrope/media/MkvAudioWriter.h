#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vantrope::media {

// Writes mono 16-bit PCM into a Matroska file, one cluster a second, so a
// recording cut short by a crash keeps all but its last second.
class MkvAudioWriter {
public:
	MkvAudioWriter() = default;
	~MkvAudioWriter();
	MkvAudioWriter(const MkvAudioWriter &) = delete;
	MkvAudioWriter &operator=(const MkvAudioWriter &) = delete;

	bool open(const std::string &path, int rate);
	void write(const int16_t *samples, size_t count);
	void close();
	bool isOpen() const { return mFile != nullptr; }

private:
	void flushCluster();

	FILE *mFile = nullptr;
	int mRate = 8000;
	uint64_t mWrittenSamples = 0;
	std::vector<int16_t> mPending;
};

} // namespace vantrope::media
