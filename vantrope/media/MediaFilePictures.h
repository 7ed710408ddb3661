#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Decodes the first picture track of a media file through FFmpeg, on a reader of
// its own so that the sound's reader is never held up: the player asks it for the
// picture of each moment as it plays.
class MediaFilePictures {
public:
	MediaFilePictures();
	~MediaFilePictures();
	MediaFilePictures(const MediaFilePictures &) = delete;
	MediaFilePictures &operator=(const MediaFilePictures &) = delete;

	// False when the file cannot be read or holds no picture track that can be decoded.
	bool open(const std::string &path);
	void close();
	bool isOpen() const { return mInput != nullptr; }
	// The next picture asked for is the one shown at `ms`, even when it was given before.
	bool seek(int ms);
	// The picture shown at `ms` into `picture`, when it is not the one given last; false when
	// there is none new (the same one still shows, or the track has ended).
	bool pictureAt(int64_t ms, VideoPicture &picture);

private:
	struct Input;
	std::unique_ptr<Input> mInput;
};

} // namespace vantrope::media
