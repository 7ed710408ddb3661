#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vantrope::media {

// Writes mono 16-bit sound into a media file through FFmpeg: Opus in Matroska,
// or 16-bit PCM in WAV when the name ends in ".wav". Matroska clusters close
// every second, so a recording cut short by a crash keeps all but its last one.
class MediaFileWriter {
public:
	MediaFileWriter();
	~MediaFileWriter();
	MediaFileWriter(const MediaFileWriter &) = delete;
	MediaFileWriter &operator=(const MediaFileWriter &) = delete;

	// Samples come at `rate`. False when the file cannot be made.
	bool open(const std::string &path, int rate);
	void write(const int16_t *samples, size_t count);
	// Completes the file; false when some of it could not be written.
	bool close();
	bool isOpen() const { return mOutput != nullptr; }
	// Of the sound written so far, in milliseconds.
	int64_t durationMs() const;

private:
	struct Output;
	std::unique_ptr<Output> mOutput;
	int mRate = 0;
	int64_t mWritten = 0;
};

} // namespace vantrope::media
