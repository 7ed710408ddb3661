#include "vantrope/media/MediaFileWriter.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/media/AvHandles.h"
#include "vantrope/media/AvLog.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

namespace {
// A kept stream gets a key frame at least this often, so that a seek decodes little.
constexpr int64_t KeyFrameIntervalMs = 2000;
} // namespace

// The pictures' track: VP8 at the track's size, on a time line in milliseconds. Each picture takes a
// slot of its own on a grid of twice the track's rate, which the file declares as its rate: readers
// that put the pictures on the grid of that rate (FFmpeg does) see no two at the same time, as they
// did with pictures a jitter apart or stamped within one frame. Half frames let a burst catch up.
struct VideoTrack {
	AVStream *stream = nullptr;
	AvCodecContextPtr codec;
	AvFramePtr frame{av_frame_alloc()};
	// The last picture written, at the track's size: repeated at the end of the sound.
	VideoPicture last;
	int64_t lastPts = -1;
	// The latest time asked for, before it went to its slot: one no later is out of order.
	int64_t lastAtMs = -1;
	int slotsPerSecond = 60;
	int64_t frameMs = 33;
	// The newest packet waits for the next, or for the end of the sound: the last one must end
	// with it, however late its picture came.
	AvPacketPtr held{av_packet_alloc()};
	bool holding = false;
	int64_t writtenPts = -1;
	// The call's coded pictures go in as they came while they form a stream from a key frame on:
	// each the next of its source. Encoding them again cost the call's network thread far more.
	bool copying = false;
	const void *source = nullptr;
	uint64_t number = 0;
	int64_t keyPts = -1;
	// The last coded picture offered fits the track: from a key frame on, it could be kept.
	bool copyable = false;
	// Its own pictures after copies: the encoder's next one must not refer to its older ones.
	bool encoderNeedsKey = false;

	int64_t slotMs(int64_t slot) const { return (slot * 1000 + slotsPerSecond / 2) / slotsPerSecond; }
	int64_t nearestSlot(int64_t ms) const { return (ms * slotsPerSecond + 500) / 1000; }
	// The last slot that starts no later than `ms`.
	int64_t slotBefore(int64_t ms) const { return ms * slotsPerSecond / 1000; }
	int64_t lastSlot() const { return lastPts < 0 ? -1 : nearestSlot(lastPts); }
	// The first free slot from `atMs` on.
	int64_t slotFor(int64_t atMs) const { return std::max(nearestSlot(atMs), lastSlot() + 1); }
};

struct MediaFileWriter::Output {
	~Output() {
		if (!format) return;
		if (format->pb) avio_closep(&format->pb);
		avformat_free_context(format);
	}

	AVFormatContext *format = nullptr;
	AVStream *stream = nullptr;
	AvCodecContextPtr codec;
	SwrContextPtr resampler;
	AvFramePtr frame{av_frame_alloc()};
	AvPacketPtr packet{av_packet_alloc()};
	std::unique_ptr<VideoTrack> video;
	// Samples at the encoder's rate, waiting for a whole frame.
	std::vector<int16_t> pending;
	int frameSamples = 0;
	int64_t pts = 0;
	bool failed = false;

	bool fail(const std::string &what, int error) {
		if (!failed) internal::logWarning("Media file: " + what + ": " + avErrorText(error));
		failed = true;
		return false;
	}

	void drain(AVCodecContext *encoder, AVStream *target) {
		while (avcodec_receive_packet(encoder, packet.get()) == 0)
			writePacket(packet.get(), encoder, target);
	}

	void writePacket(AVPacket *written, AVCodecContext *encoder, AVStream *target) {
		av_packet_rescale_ts(written, encoder->time_base, target->time_base);
		written->stream_index = target->index;
		if (const int error = av_interleaved_write_frame(format, written); error < 0) fail("cannot write", error);
	}

	// Each picture lasts a frame; the one before goes out as the next comes.
	void drainVideo() {
		VideoTrack &track = *video;
		while (avcodec_receive_packet(track.codec.get(), packet.get()) == 0) {
			releaseHeld(track.frameMs);
			av_packet_move_ref(track.held.get(), packet.get());
			track.holding = true;
		}
	}

	void releaseHeld(int64_t duration) {
		VideoTrack &track = *video;
		if (!track.holding) return;
		track.holding = false;
		track.held->duration = duration;
		track.writtenPts = track.held->pts;
		writePacket(track.held.get(), track.codec.get(), track.stream);
	}

	void encode(const int16_t *samples, int count) {
		AVFrame *f = frame.get();
		av_frame_unref(f);
		f->nb_samples = count;
		f->format = codec->sample_fmt;
		f->sample_rate = codec->sample_rate;
		av_channel_layout_copy(&f->ch_layout, &codec->ch_layout);
		if (const int error = av_frame_get_buffer(f, 0); error < 0) {
			fail("no memory for a frame", error);
			return;
		}
		std::memcpy(f->data[0], samples, static_cast<size_t>(count) * sizeof(int16_t));
		f->pts = pts;
		pts += count;
		if (const int error = avcodec_send_frame(codec.get(), f); error < 0) {
			fail("cannot encode", error);
			return;
		}
		drain(codec.get(), stream);
	}

	bool openVideo(const VideoTrackFormat &wanted) {
		const AVCodec *vp8 = avcodec_find_encoder_by_name("libvpx");
		if (!vp8) return fail("no VP8 encoder", AVERROR_ENCODER_NOT_FOUND);
		auto track = std::make_unique<VideoTrack>();
		track->codec.reset(avcodec_alloc_context3(vp8));
		AVCodecContext *context = track->codec.get();
		// Even sizes: the chroma planes are half.
		context->width = (wanted.width + 1) & ~1;
		context->height = (wanted.height + 1) & ~1;
		const int fps = std::clamp(wanted.framesPerSecond, 1, 60);
		context->pix_fmt = AV_PIX_FMT_YUV420P;
		context->time_base = {1, 1000};
		context->framerate = {fps, 1};
		context->gop_size = 2 * fps; // a key frame every two seconds, for seeking
		context->bit_rate = std::max<int64_t>(200000, int64_t(context->width) * context->height * fps / 10);
		context->thread_count = 1;
		if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
		// Encoded in the call's network thread: the fastest settings that still look right.
		AVDictionary *options = nullptr;
		av_dict_set(&options, "deadline", "realtime", 0);
		av_dict_set(&options, "cpu-used", "16", 0);
		av_dict_set(&options, "lag-in-frames", "0", 0);
		const int error = avcodec_open2(context, vp8, &options);
		av_dict_free(&options);
		if (error < 0) return fail("cannot open the VP8 encoder", error);
		track->stream = avformat_new_stream(format, nullptr);
		if (!track->stream) return fail("no stream", AVERROR(ENOMEM));
		avcodec_parameters_from_context(track->stream->codecpar, context);
		track->stream->time_base = context->time_base;
		track->slotsPerSecond = 2 * fps;
		track->stream->avg_frame_rate = {track->slotsPerSecond, 1};
		track->frameMs = 1000 / fps;
		PictureConverter::allocate(track->last, context->width, context->height);
		std::fill(track->last.y.begin(), track->last.y.end(), uint8_t(16));
		std::fill(track->last.u.begin(), track->last.u.end(), uint8_t(128));
		std::fill(track->last.v.begin(), track->last.v.end(), uint8_t(128));
		video = std::move(track);
		return true;
	}

	// `picture` is at the track's size.
	void encodePicture(const VideoPicture &picture, int64_t slot) {
		VideoTrack &track = *video;
		AVFrame *f = track.frame.get();
		if (!f->data[0]) {
			f->format = track.codec->pix_fmt;
			f->width = track.codec->width;
			f->height = track.codec->height;
			if (const int error = av_frame_get_buffer(f, 0); error < 0) {
				fail("no memory for a picture", error);
				return;
			}
		}
		if (const int error = av_frame_make_writable(f); error < 0) {
			fail("no memory for a picture", error);
			return;
		}
		const uint8_t *planes[3] = {picture.y.data(), picture.u.data(), picture.v.data()};
		const int strides[3] = {picture.strideY(), picture.strideUV(), picture.strideUV()};
		const int rows[3] = {picture.height, picture.chromaHeight(), picture.chromaHeight()};
		f->pict_type = track.encoderNeedsKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
		track.encoderNeedsKey = false;
		track.copying = false;
		for (int plane = 0; plane < 3; ++plane)
			for (int row = 0; row < rows[plane]; ++row)
				std::memcpy(f->data[plane] + ptrdiff_t(row) * f->linesize[plane],
				            planes[plane] + ptrdiff_t(row) * strides[plane], size_t(strides[plane]));
		f->pts = track.slotMs(slot);
		track.lastPts = f->pts;
		if (const int error = avcodec_send_frame(track.codec.get(), f); error < 0) {
			fail("cannot encode a picture", error);
			return;
		}
		drainVideo();
	}

	// Never dropped, unlike a picture to encode: the ones after it refer to it.
	void copyPicture(const CodedPicture &coded, int64_t atMs) {
		VideoTrack &track = *video;
		track.lastAtMs = std::max(track.lastAtMs, atMs);
		atMs = track.slotMs(track.slotFor(atMs));
		if (track.holding) releaseHeld(std::max<int64_t>(1, atMs - track.held->pts));
		AVPacket *packet = track.held.get();
		av_packet_unref(packet);
		if (const int error = av_new_packet(packet, int(coded.size)); error < 0) {
			fail("no memory for a picture", error);
			return;
		}
		std::memcpy(packet->data, coded.data, coded.size);
		packet->pts = packet->dts = atMs;
		packet->flags = coded.keyFrame ? AV_PKT_FLAG_KEY : 0;
		track.holding = true;
		track.lastPts = atMs;
		track.copying = true;
		track.source = coded.source;
		track.number = coded.number;
		if (coded.keyFrame) track.keyPts = atMs;
		track.encoderNeedsKey = true;
	}

	// The track starts black until the first picture.
	void startVideo(int64_t atMs) {
		if (video->lastPts < 0 && atMs > 0) encodePicture(video->last, 0);
	}

	// The last picture lasts to `endMs`, the end of the sound; then what the encoder holds.
	void closeVideo(int64_t endMs) {
		VideoTrack &track = *video;
		startVideo(1);
		// A copied picture cannot be encoded again: it lasts to the end instead.
		if (!track.copying && track.lastPts + track.frameMs < endMs)
			encodePicture(track.last, track.slotFor(endMs - track.frameMs));
		avcodec_send_frame(track.codec.get(), nullptr);
		drainVideo();
		// A picture that came after the last sound is moved back into it: pictures are stamped
		// ahead of the sound written so far, by up to a sound frame.
		if (!track.holding) return;
		AVPacket &last = *track.held;
		if (last.pts > endMs - 1) {
			const int64_t after = track.writtenPts < 0 ? 0 : track.nearestSlot(track.writtenPts) + 1;
			last.pts = last.dts = track.slotMs(std::max(after, track.slotBefore(endMs - 1)));
		}
		releaseHeld(track.copying ? std::max<int64_t>(1, endMs - last.pts)
		                          : std::clamp<int64_t>(endMs - last.pts, 1, track.frameMs));
	}
};

namespace {
bool isWav(const std::string &path) {
	return QString::fromStdString(path).endsWith(".wav", Qt::CaseInsensitive);
}

// `rate` when the encoder takes it, else its highest.
int encoderRate(const AVCodec *codec, int rate) {
	if (!codec->supported_samplerates) return rate;
	int highest = 0;
	for (const int *supported = codec->supported_samplerates; *supported; ++supported) {
		if (*supported == rate) return rate;
		highest = std::max(highest, *supported);
	}
	return highest;
}
} // namespace

MediaFileWriter::MediaFileWriter() = default;

MediaFileWriter::~MediaFileWriter() {
	close();
}

bool MediaFileWriter::writable(const std::string &path) {
	// Not blocking: a pipe without a reader is no file to record into.
	constexpr int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
	int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
	const bool made = fd >= 0;
	if (!made && errno == EEXIST) fd = ::open(path.c_str(), flags);
	if (fd < 0) return false;
	::close(fd);
	if (made) ::unlink(path.c_str());
	return true;
}

bool MediaFileWriter::open(const std::string &path, int rate, const VideoTrackFormat &video) {
	routeAvLog();
	close();
	if (rate <= 0) return false;
	auto output = std::make_unique<Output>();
	const bool wav = isWav(path);
	int error = avformat_alloc_output_context2(&output->format, nullptr, wav ? "wav" : "matroska", path.c_str());
	if (error < 0) return output->fail("no container for " + path, error);
	const AVCodec *codec = wav ? avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE) : avcodec_find_encoder_by_name("libopus");
	if (!codec) return output->fail("no encoder", AVERROR_ENCODER_NOT_FOUND);
	output->codec.reset(avcodec_alloc_context3(codec));
	AVCodecContext *context = output->codec.get();
	context->sample_rate = encoderRate(codec, rate);
	context->sample_fmt = AV_SAMPLE_FMT_S16;
	av_channel_layout_default(&context->ch_layout, 1);
	context->time_base = {1, context->sample_rate};
	if (!wav) {
		// Speech; a call's recording must cost the call little (its network thread encodes it).
		context->bit_rate = 32000;
		context->compression_level = 5;
	}
	if (output->format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
	if ((error = avcodec_open2(context, codec, nullptr)) < 0) return output->fail("cannot open the encoder", error);
	output->stream = avformat_new_stream(output->format, nullptr);
	if (!output->stream) return output->fail("no stream", AVERROR(ENOMEM));
	avcodec_parameters_from_context(output->stream->codecpar, context);
	output->stream->time_base = context->time_base;
	if (!wav && video.width > 0 && video.height > 0 && !output->openVideo(video)) return false;
	if ((error = avio_open(&output->format->pb, fileUrl(path).c_str(), AVIO_FLAG_WRITE)) < 0)
		return output->fail("cannot write " + path, error);
	AVDictionary *options = nullptr;
	if (!wav) av_dict_set(&options, "cluster_time_limit", "1000", 0);
	// Each closed cluster reaches the file at once, not when I/O's buffer fills: the recordings page
	// sees the file grow, and a crash loses no more than the last second.
	output->format->flush_packets = 1;
	error = avformat_write_header(output->format, &options);
	av_dict_free(&options);
	if (error < 0) return output->fail("cannot write " + path, error);
	if (context->sample_rate != rate) {
		SwrContext *resampler = nullptr;
		error = swr_alloc_set_opts2(&resampler, &context->ch_layout, AV_SAMPLE_FMT_S16, context->sample_rate,
		                            &context->ch_layout, AV_SAMPLE_FMT_S16, rate, 0, nullptr);
		output->resampler.reset(resampler);
		if (error < 0 || (error = swr_init(resampler)) < 0) return output->fail("cannot resample", error);
	}
	const bool anySize = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || context->frame_size <= 0;
	output->frameSamples = anySize ? context->sample_rate / 50 : context->frame_size;
	mOutput = std::move(output);
	mRate = rate;
	mWritten = 0;
	return true;
}

void MediaFileWriter::write(const int16_t *samples, size_t count) {
	if (!mOutput || mOutput->failed || count == 0) return;
	Output &output = *mOutput;
	mWritten += static_cast<int64_t>(count);
	if (SwrContext *resampler = output.resampler.get()) {
		const int room = swr_get_out_samples(resampler, static_cast<int>(count));
		const size_t before = output.pending.size();
		output.pending.resize(before + static_cast<size_t>(std::max(room, 0)));
		auto *out = reinterpret_cast<uint8_t *>(output.pending.data() + before);
		const auto *in = reinterpret_cast<const uint8_t *>(samples);
		const int made = swr_convert(resampler, &out, room, &in, static_cast<int>(count));
		output.pending.resize(before + static_cast<size_t>(std::max(made, 0)));
	} else {
		output.pending.insert(output.pending.end(), samples, samples + count);
	}
	const size_t frame = static_cast<size_t>(output.frameSamples);
	size_t used = 0;
	for (; output.pending.size() - used >= frame && !output.failed; used += frame)
		output.encode(output.pending.data() + used, output.frameSamples);
	output.pending.erase(output.pending.begin(), output.pending.begin() + static_cast<ptrdiff_t>(used));
}

bool MediaFileWriter::close() {
	if (!mOutput) return true;
	Output &output = *mOutput;
	if (!output.failed) {
		// A file without a single packet is one that readers refuse: a recording stopped at once
		// holds a moment of silence.
		if (output.pts == 0 && output.pending.empty())
			output.pending.assign(static_cast<size_t>(output.codec->sample_rate / 100), 0);
		if (!output.pending.empty()) {
			// The last frame may be short when the encoder allows it; else it is filled with silence.
			if (!(output.codec->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) &&
			    !(output.codec->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
				output.pending.resize(static_cast<size_t>(output.frameSamples), 0);
			output.encode(output.pending.data(), static_cast<int>(output.pending.size()));
		}
		avcodec_send_frame(output.codec.get(), nullptr);
		output.drain(output.codec.get(), output.stream);
		if (output.video) output.closeVideo(durationMs());
		if (const int error = av_write_trailer(output.format); error < 0) output.fail("cannot complete", error);
		if (output.format->pb && output.format->pb->error < 0) output.fail("cannot write", output.format->pb->error);
	}
	const bool written = !output.failed;
	mOutput.reset();
	return written;
}

void MediaFileWriter::writePicture(const VideoPicture &picture, int64_t atMs) {
	if (!mOutput || mOutput->failed || !mOutput->video || !PictureConverter::isWhole(picture)) return;
	VideoTrack &track = *mOutput->video;
	if (atMs <= track.lastAtMs) return;
	// Pictures faster than the track's rate: it keeps what it can show, none a frame past its moment.
	if (track.slotFor(atMs) > track.nearestSlot(atMs) + 2) return;
	track.lastAtMs = atMs;
	mOutput->startVideo(atMs);
	if (picture.width == track.last.width && picture.height == track.last.height)
		track.last = picture;
	else
		track.last = PictureConverter::scaled(picture, track.last.width, track.last.height);
	mOutput->encodePicture(track.last, track.slotFor(atMs));
}

void MediaFileWriter::writePicture(const VideoPicture &picture, int64_t atMs, const CodedPicture &coded) {
	if (!mOutput || mOutput->failed || !mOutput->video) return;
	VideoTrack &track = *mOutput->video;
	track.copyable = coded.codec == "VP8" && coded.data && coded.size > 0 && coded.width == track.last.width &&
	                 coded.height == track.last.height;
	const bool next = track.copying && coded.source == track.source && coded.number == track.number + 1;
	if (!track.copyable || !(coded.keyFrame || next)) return writePicture(picture, atMs);
	mOutput->startVideo(atMs);
	mOutput->copyPicture(coded, atMs);
}

bool MediaFileWriter::wantsKeyFrame() const {
	if (!mOutput || mOutput->failed || !mOutput->video) return false;
	const VideoTrack &track = *mOutput->video;
	return track.copyable && (!track.copying || track.lastPts - track.keyPts >= KeyFrameIntervalMs);
}

int64_t MediaFileWriter::durationMs() const {
	return mRate > 0 ? mWritten * 1000 / mRate : 0;
}

} // namespace vantrope::media
