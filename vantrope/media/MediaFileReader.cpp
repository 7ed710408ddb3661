/*
 * Pulls the sound of a media file as mono 16-bit samples, one decoded frame for each successful
 * `read`. Packets go from the demuxer to the decoder, and its frames through `convert`, which cuts
 * off what lies before a seek's target and resamples the rest onto the end of the caller's vector.
 * A seek lands at or before the wanted time and leaves `dropBefore` for the following reads to
 * work off. A file with pictures but no decodable sound still opens, for its duration and
 * `hasVideo`; `read` then returns false.
 */
#include "vantrope/media/MediaFileReader.h"

#include <algorithm>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/media/AvHandles.h"
#include "vantrope/media/AvLog.h"

namespace vantrope::media {

struct MediaFileReader::Input {
	~Input() { avformat_close_input(&format); }

	AVFormatContext *format = nullptr;
	int audioIndex = -1;
	bool video = false;
	AvCodecContextPtr decoder;
	SwrContextPtr resampler;
	// The output rate `resampler` was made for; a read at another rate makes a new one.
	int resamplerRate = 0;
	AvPacketPtr packet{av_packet_alloc()};
	AvFramePtr frame{av_frame_alloc()};
	// Samples before this time (in the track's time base) are dropped: a seek lands on a packet before it.
	int64_t dropBefore = AV_NOPTS_VALUE;
	bool ended = false;

	// Takes the input layout, format and rate from a decoded frame, not from the container, so it
	// can be made only once the first frame is there.
	bool makeResampler(AVFrame &decoded, int rate) {
		AVChannelLayout mono;
		av_channel_layout_default(&mono, 1);
		SwrContext *made = nullptr;
		const int error =
		    swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, rate, &decoded.ch_layout,
		                        static_cast<AVSampleFormat>(decoded.format), decoded.sample_rate, 0, nullptr);
		// Owned before the checks, so that a context whose `swr_init` fails is freed too.
		resampler.reset(made);
		if (error < 0 || swr_init(made) < 0) {
			resampler.reset();
			return false;
		}
		resamplerRate = rate;
		return true;
	}

	// The decoded frame's samples, from `dropBefore` on.
	void convert(AVFrame &decoded, std::vector<int16_t> &samples, int rate) {
		// How many samples at the frame's start lie before the seek's target. With a time base of
		// 1/1000, a target of 1010 and a frame at 1000 with 960 samples at 48000 Hz, 10 ms are
		// early: 480 are skipped and 480 kept. A frame past the target gives a negative number,
		// clamped to 0.
		int skip = 0;
		if (dropBefore != AV_NOPTS_VALUE && decoded.best_effort_timestamp != AV_NOPTS_VALUE) {
			const AVRational timeBase = format->streams[audioIndex]->time_base;
			const int64_t late =
			    av_rescale_q(dropBefore - decoded.best_effort_timestamp, timeBase, AVRational{1, decoded.sample_rate});
			skip = static_cast<int>(std::clamp<int64_t>(late, 0, decoded.nb_samples));
			// The target lies in or before this frame, so later frames are taken whole. While
			// whole frames are still early, the mark stays.
			if (skip < decoded.nb_samples) dropBefore = AV_NOPTS_VALUE;
		}
		if (skip >= decoded.nb_samples) return;
		if (!resampler || resamplerRate != rate) {
			if (!makeResampler(decoded, rate)) return;
		}
		const int count = decoded.nb_samples - skip;
		// An upper bound that counts what the resampler holds back from earlier frames. The vector
		// grows by that much, then is cut to what was really made.
		const int room = swr_get_out_samples(resampler.get(), count);
		const size_t before = samples.size();
		samples.resize(before + static_cast<size_t>(std::max(room, 0)));
		auto *out = reinterpret_cast<uint8_t *>(samples.data() + before);
		const int bytesPerSample = av_get_bytes_per_sample(static_cast<AVSampleFormat>(decoded.format));
		const bool planar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(decoded.format));
		const int channels = decoded.ch_layout.nb_channels;
		// One plane a channel, or all in one.
		std::vector<const uint8_t *> in(planar ? static_cast<size_t>(std::max(channels, 1)) : 1);
		// Moves each pointer past the skipped samples. Skipping 480 samples of 16-bit stereo is
		// 960 bytes in each of two planes, but 1920 in a single interleaved one.
		for (size_t i = 0; i < in.size(); ++i)
			in[i] = decoded.extended_data[i] + skip * bytesPerSample * (planar ? 1 : channels);
		const int made = swr_convert(resampler.get(), &out, room, in.data(), count);
		samples.resize(before + static_cast<size_t>(std::max(made, 0)));
	}
};

namespace {
constexpr const char *kReadableFormats = "matroska,webm,wav";
} // namespace

MediaFileReader::MediaFileReader() = default;

MediaFileReader::~MediaFileReader() = default;

bool MediaFileReader::open(const std::string &path) {
	routeAvLog();
	close();
	auto input = std::make_unique<Input>();
	int error = openInputFile(&input->format, path, kReadableFormats);
	if (error < 0) {
		internal::logWarning("Media file: cannot open " + path + ": " + avErrorText(error));
		return false;
	}
	if ((error = avformat_find_stream_info(input->format, nullptr)) < 0) {
		internal::logWarning("Media file: cannot read " + path + ": " + avErrorText(error));
		return false;
	}
	for (unsigned i = 0; i < input->format->nb_streams; ++i)
		if (input->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) input->video = true;
	input->audioIndex = av_find_best_stream(input->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
	if (input->audioIndex >= 0) {
		AVStream *stream = input->format->streams[input->audioIndex];
		const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
		input->decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
		if (!input->decoder || avcodec_parameters_to_context(input->decoder.get(), stream->codecpar) < 0 ||
		    avcodec_open2(input->decoder.get(), codec, nullptr) < 0) {
			internal::logWarning("Media file: no decoder for the sound of " + path);
			// Sound that cannot be decoded counts as no sound: with `audioIndex` at -1 its packets
			// are discarded below, and the file opens only if it has pictures.
			input->decoder.reset();
			input->audioIndex = -1;
		}
	}
	// Pictures are not decoded here: only sound plays.
	for (unsigned i = 0; i < input->format->nb_streams; ++i)
		if (static_cast<int>(i) != input->audioIndex) input->format->streams[i]->discard = AVDISCARD_ALL;
	if (input->audioIndex < 0 && !input->video) {
		internal::logWarning("Media file: neither sound nor picture in " + path);
		return false;
	}
	mInput = std::move(input);
	return true;
}

void MediaFileReader::close() {
	mInput.reset();
}

int MediaFileReader::durationMs() const {
	if (!mInput || mInput->format->duration == AV_NOPTS_VALUE || mInput->format->duration < 0) return 0;
	// The container's duration is in microseconds: 2500000 gives 2500.
	return static_cast<int>(mInput->format->duration / 1000);
}

bool MediaFileReader::hasAudio() const {
	return mInput && mInput->audioIndex >= 0;
}

bool MediaFileReader::hasVideo() const {
	return mInput && mInput->video;
}

bool MediaFileReader::seek(int ms) {
	if (!mInput) return false;
	Input &input = *mInput;
	ms = std::max(ms, 0);
	const int64_t target = static_cast<int64_t>(ms) * 1000; // AV_TIME_BASE is microseconds
	if (av_seek_frame(input.format, -1, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
	input.ended = false;
	if (input.decoder) {
		avcodec_flush_buffers(input.decoder.get());
		const AVStream *stream = input.format->streams[input.audioIndex];
		// The target in the track's own units, to compare with frame timestamps: 1500 ms at a time
		// base of 1/48000 is 72000, plus the track's start where it has one.
		input.dropBefore = av_rescale_q(target, AVRational{1, AV_TIME_BASE}, stream->time_base);
		if (stream->start_time != AV_NOPTS_VALUE) input.dropBefore += stream->start_time;
	}
	// It may still hold samples from before the jump, which would sound at the new place; the next
	// `convert` makes a fresh one.
	input.resampler.reset();
	return true;
}

// True does not promise new samples: after a seek, a frame wholly before the target is dropped and
// nothing is appended. Callers go on until false.
bool MediaFileReader::read(std::vector<int16_t> &samples, int rate) {
	if (!mInput || !mInput->decoder || mInput->ended) return false;
	Input &input = *mInput;
	for (;;) {
		const int received = avcodec_receive_frame(input.decoder.get(), input.frame.get());
		if (received == 0) {
			input.convert(*input.frame, samples, rate);
			av_frame_unref(input.frame.get());
			return true;
		}
		if (received == AVERROR_EOF) {
			input.ended = true;
			return false;
		}
		const int error = av_read_frame(input.format, input.packet.get());
		if (error < 0) {
			// The end, or a file that broke off: what was decoded has played; nothing more comes.
			if (error != AVERROR_EOF) internal::logWarning("Media file: reading stopped: " + avErrorText(error));
			// At the end of the file this lets the decoder give out its last frames, one for each
			// further call, before AVERROR_EOF sets `ended`.
			avcodec_send_packet(input.decoder.get(), nullptr);
			if (error != AVERROR_EOF) {
				input.ended = true;
				return false;
			}
			continue;
		}
		if (input.packet->stream_index == input.audioIndex) {
			const int sent = avcodec_send_packet(input.decoder.get(), input.packet.get());
			if (sent < 0 && sent != AVERROR(EAGAIN))
				internal::logWarning("Media file: a damaged packet is skipped: " + avErrorText(sent));
		}
		// Needed for packets of other tracks too: each packet read holds a reference to its data
		// until it is released.
		av_packet_unref(input.packet.get());
	}
}

} // namespace vantrope::media
