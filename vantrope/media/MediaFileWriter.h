#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vantrope::media {

struct VideoPicture;
struct CodedPicture;

// The pictures' track of a media file; no size: none.
struct VideoTrackFormat {
	int width = 0;
	int height = 0;
	int framesPerSecond = 30;
};

// Writes mono 16-bit sound into a media file through FFmpeg: Opus in Matroska,
// or 16-bit PCM in WAV when the name ends in ".wav"; in Matroska, pictures too,
// as VP8. Matroska clusters close every second, so a recording cut short by a
// crash keeps all but its last one.
class MediaFileWriter {
public:
	MediaFileWriter();
	~MediaFileWriter();
	MediaFileWriter(const MediaFileWriter &) = delete;
	MediaFileWriter &operator=(const MediaFileWriter &) = delete;

	// Whether a file can be written at `path`: an existing one opened for writing, else one made
	// there; nothing is left behind. Any thread; false with errno set.
	static bool writable(const std::string &path);
	// Samples come at `rate`. False when the file cannot be made; a WAV file takes no pictures.
	bool open(const std::string &path, int rate, const VideoTrackFormat &video = {});
	void write(const int16_t *samples, size_t count);
	// The picture shown from `atMs` on, on the sound's time line; scaled to the track's size. It goes
	// to the first free half frame of the track's rate from its moment on. One no later than the last
	// is dropped, and one that would go more than a frame late (pictures faster than the track's
	// rate, unless kept as they came). The track starts black, and its last picture lasts to
	// the end of the sound. Where `coded` is VP8 at the track's size and a key frame, or the
	// next picture after one kept so, its bytes go in as they are and `picture` is not encoded.
	void writePicture(const VideoPicture &picture, int64_t atMs, const CodedPicture &coded);
	void writePicture(const VideoPicture &picture, int64_t atMs);
	// Whether the coded pictures offered could be kept as they are from the next key frame on
	// (none came since they were last refused, or the last came two seconds ago, for seeking).
	bool wantsKeyFrame() const;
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
