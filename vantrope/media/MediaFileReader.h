#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrope::media {

// Reads a media file through FFmpeg (WAV, or Matroska with Opus, PCM or another
// sound codec libavcodec decodes, and pictures) and decodes its first audio track
// into mono 16-bit samples at the rate asked for.
class MediaFileReader {
public:
	MediaFileReader();
	~MediaFileReader();
	MediaFileReader(const MediaFileReader &) = delete;
	MediaFileReader &operator=(const MediaFileReader &) = delete;

	// False when the file cannot be read or holds neither sound nor picture.
	bool open(const std::string &path);
	void close();
	bool isOpen() const { return mInput != nullptr; }
	// Milliseconds; 0 when the file does not say.
	int durationMs() const;
	bool hasAudio() const;
	bool hasVideo() const;
	// The next samples are those from `ms` on; false when the file refuses.
	bool seek(int ms);
	// Appends the samples of the next packet, at `rate`; false at the end of the
	// file, or where the rest cannot be read (a damaged or truncated file).
	bool read(std::vector<int16_t> &samples, int rate);

private:
	struct Input;
	std::unique_ptr<Input> mInput;
};

} // namespace vantrope::media
