#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace vantrope::media {

// FFmpeg's objects, each freed by its own call.
struct AvDeleter {
	void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
	void operator()(AVFrame *frame) const { av_frame_free(&frame); }
	void operator()(AVPacket *packet) const { av_packet_free(&packet); }
	void operator()(SwrContext *resampler) const { swr_free(&resampler); }
};
using AvCodecContextPtr = std::unique_ptr<AVCodecContext, AvDeleter>;
using AvFramePtr = std::unique_ptr<AVFrame, AvDeleter>;
using AvPacketPtr = std::unique_ptr<AVPacket, AvDeleter>;
using SwrContextPtr = std::unique_ptr<SwrContext, AvDeleter>;

// FFmpeg's text for an error code.
inline std::string avErrorText(int error) {
	char text[AV_ERROR_MAX_STRING_SIZE] = {};
	av_strerror(error, text, sizeof(text));
	return text;
}

// A path as FFmpeg's file protocol takes it: a name with a colon is not read as another protocol.
inline std::string fileUrl(const std::string &path) {
	return "file:" + path;
}

// Opens `path` for reading as one of `formats` (FFmpeg's names, comma-separated). Files from outside
// (a peer's voice message) are read as what they are named, never as a playlist or a link that
// would make FFmpeg open other files or the network. FFmpeg's error code, 0 on success.
inline int openInputFile(AVFormatContext **format, const std::string &path, const char *formats) {
	AVDictionary *options = nullptr;
	av_dict_set(&options, "protocol_whitelist", "file", 0);
	av_dict_set(&options, "format_whitelist", formats, 0);
	const int error = avformat_open_input(format, fileUrl(path).c_str(), nullptr, &options);
	av_dict_free(&options);
	return error;
}

} // namespace vantrope::media
