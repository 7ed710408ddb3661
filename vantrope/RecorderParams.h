#pragma once

#include <string>

namespace vantrope {

enum class MediaFileFormat { Unknown = 0, Wav = 1, Mkv = 2 };

// What a recorder writes. Voice messages are Matroska without video.
class RecorderParams {
public:
	MediaFileFormat getFileFormat() const { return mFileFormat; }
	void setFileFormat(MediaFileFormat format) { mFileFormat = format; }
	std::string getVideoCodec() const { return mVideoCodec; }
	// Empty: sound alone.
	void setVideoCodec(const std::string &codec) { mVideoCodec = codec; }

private:
	MediaFileFormat mFileFormat = MediaFileFormat::Mkv;
	std::string mVideoCodec;
};

} // namespace vantrope
