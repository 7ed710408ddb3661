/*
 * Turns the picture track of a Matroska file into I420 pictures for a clock that moves forward.
 * Opening picks the track and its decoder and has the demuxer discard the other tracks;
 * `pictureAt` then pulls pictures through `decodeNext` until it meets one that is not yet due,
 * which waits in `next` for a later call. Times should therefore rise from call to call, and going
 * back needs a `seek`, which drops the waiting picture and the decoder's state. All of it lives in
 * one `Input`, which exists only while a file is open.
 */
#include "vantrope/media/MediaFilePictures.h"

#include <algorithm>
#include <cstring>

#include "vantrope/internal/Log.h"
#include "vantrope/media/AvHandles.h"
#include "vantrope/media/AvLog.h"
#include "vantrope/media/PictureConverter.h"

namespace vantrope::media {

struct MediaFilePictures::Input {
	~Input() { avformat_close_input(&format); }

	AVFormatContext *format = nullptr;
	int index = -1;
	AvCodecContextPtr decoder;
	AvPacketPtr packet{av_packet_alloc()};
	AvFramePtr frame{av_frame_alloc()};
	// The first decoded picture not yet due, and when it is.
	VideoPicture next;
	int64_t nextMs = -1;
	bool hasNext = false;
	bool ended = false;

	// Milliseconds from the track's own start: with a time base of 1/1000 and a start of 500,
	// timestamp 1500 gives 1000. A picture without a timestamp gets 0, so it is due at once.
	int64_t msOf(int64_t timestamp) const {
		const AVStream *stream = format->streams[index];
		if (timestamp == AV_NOPTS_VALUE) return 0;
		if (stream->start_time != AV_NOPTS_VALUE) timestamp -= stream->start_time;
		return av_rescale_q(timestamp, stream->time_base, AVRational{1, 1000});
	}

	// The frame's planes, when they are I420; a picture of another layout is skipped.
	bool take(const AVFrame &decoded, VideoPicture &picture) {
		if (decoded.format != AV_PIX_FMT_YUV420P && decoded.format != AV_PIX_FMT_YUVJ420P) return false;
		PictureConverter::allocate(picture, decoded.width, decoded.height);
		uint8_t *planes[3] = {picture.y.data(), picture.u.data(), picture.v.data()};
		const int widths[3] = {picture.strideY(), picture.strideUV(), picture.strideUV()};
		const int rows[3] = {picture.height, picture.chromaHeight(), picture.chromaHeight()};
		// Row by row, because the decoder may pad its rows: `linesize` can be larger than the
		// picture's own stride.
		for (int plane = 0; plane < 3; ++plane)
			for (int row = 0; row < rows[plane]; ++row)
				std::memcpy(planes[plane] + ptrdiff_t(row) * widths[plane],
				            decoded.data[plane] + ptrdiff_t(row) * decoded.linesize[plane], size_t(widths[plane]));
		return true;
	}

	// The next picture of the track into `next`; false at its end.
	bool decodeNext() {
		// The decoder is asked first and fed only when it has no frame ready, since one packet may
		// yield no frame yet and the end may yield several.
		while (!ended) {
			const int received = avcodec_receive_frame(decoder.get(), frame.get());
			if (received == 0) {
				const bool taken = take(*frame, next);
				nextMs = msOf(frame->best_effort_timestamp);
				av_frame_unref(frame.get());
				if (taken) return true;
				continue;
			}
			if (received == AVERROR_EOF) {
				ended = true;
				break;
			}
			const int error = av_read_frame(format, packet.get());
			if (error < 0) {
				if (error != AVERROR_EOF) internal::logWarning("Media file: pictures stopped: " + avErrorText(error));
				// A null packet starts draining: the frames the decoder still holds come out in
				// the next rounds, then AVERROR_EOF ends the loop. A read error ends it at once.
				avcodec_send_packet(decoder.get(), nullptr);
				if (error != AVERROR_EOF) ended = true;
				continue;
			}
			if (packet->stream_index == index) {
				const int sent = avcodec_send_packet(decoder.get(), packet.get());
				if (sent < 0 && sent != AVERROR(EAGAIN))
					internal::logWarning("Media file: a damaged picture is skipped: " + avErrorText(sent));
			}
			av_packet_unref(packet.get());
		}
		return false;
	}
};

MediaFilePictures::MediaFilePictures() = default;

MediaFilePictures::~MediaFilePictures() = default;

bool MediaFilePictures::open(const std::string &path) {
	routeAvLog();
	close();
	// Filled aside and moved into `mInput` only when all steps worked: an early return frees what
	// was opened and leaves the object closed.
	auto input = std::make_unique<Input>();
	if (openInputFile(&input->format, path, "matroska,webm") < 0 ||
	    avformat_find_stream_info(input->format, nullptr) < 0)
		return false;
	const AVCodec *codec = nullptr;
	input->index = av_find_best_stream(input->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
	if (input->index < 0 || !codec) return false;
	input->decoder.reset(avcodec_alloc_context3(codec));
	if (!input->decoder ||
	    avcodec_parameters_to_context(input->decoder.get(), input->format->streams[input->index]->codecpar) < 0 ||
	    avcodec_open2(input->decoder.get(), codec, nullptr) < 0) {
		internal::logWarning("Media file: no decoder for the pictures of " + path);
		return false;
	}
	for (unsigned i = 0; i < input->format->nb_streams; ++i)
		if (static_cast<int>(i) != input->index) input->format->streams[i]->discard = AVDISCARD_ALL;
	mInput = std::move(input);
	return true;
}

void MediaFilePictures::close() {
	mInput.reset();
}

bool MediaFilePictures::seek(int ms) {
	if (!mInput) return false;
	Input &input = *mInput;
	const int64_t target = static_cast<int64_t>(std::max(ms, 0)) * 1000; // AV_TIME_BASE is microseconds
	// Back to the key frame before, whence the pictures up to `ms` decode.
	if (av_seek_frame(input.format, -1, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
	// Besides dropping frames from before the jump, this ends draining; without it a decoder that
	// had reached the end would keep answering AVERROR_EOF.
	avcodec_flush_buffers(input.decoder.get());
	input.hasNext = false;
	input.ended = false;
	return true;
}

// With pictures due at 0, 33 and 66 ms, a first call for 50 passes over the one at 0, hands out
// the one at 33 and keeps the one at 66. A call for 60 then returns false and leaves `picture`
// untouched.
bool MediaFilePictures::pictureAt(int64_t ms, VideoPicture &picture) {
	if (!mInput) return false;
	Input &input = *mInput;
	bool found = false;
	for (;;) {
		if (!input.hasNext) {
			if (!input.decodeNext()) break;
			input.hasNext = true;
		}
		if (input.nextMs > ms) break;
		std::swap(picture, input.next);
		input.hasNext = false;
		found = true;
	}
	return found;
}

} // namespace vantrope::media
