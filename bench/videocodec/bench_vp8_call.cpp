// One direction of a video call, both ends in this process: pictures of a moving
// pattern with camera-like noise encoded to VP8 at 600 kbit/s, split into RTP
// payloads, reassembled, decoded and converted to RGB for drawing. Prints the
// processor time each stage takes per second of video at 30 pictures a second
// (100 % is one core), the encoder's threads included, and the decoded pictures' quality.
// Usage: bench_vp8_call [pictures, default 300] [width height, default 640 480]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "VideoTestPictures.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/VideoCodec.h"

using namespace vantrope::media;

namespace {
double processorSeconds() {
	timespec now{};
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
	return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

enum Stage { Encode, Reassemble, Convert, StageCount };
const char *const kStageNames[StageCount] = {"encode + packetize", "reassemble + decode", "convert for drawing"};
} // namespace

int main(int argc, char **argv) {
	const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
	const int width = argc > 3 ? std::max(16, atoi(argv[2])) : 640;
	const int height = argc > 3 ? std::max(16, atoi(argv[3])) : 480;
	constexpr int kFramesPerSecond = 30;

	// Thirty different pictures, made before the clock runs.
	std::mt19937 random(3);
	std::vector<VideoPicture> pictures;
	for (int i = 0; i < kFramesPerSecond; ++i) {
		VideoPicture picture = videotest::testPicture(width, height, i);
		for (auto &sample : picture.y)
			sample = uint8_t(std::clamp(int(sample) + int(random() % 7) - 3, 0, 255));
		pictures.push_back(std::move(picture));
	}
	const auto codec = *findVideoCodec("VP8");
	VideoEncoderSettings settings;
	settings.width = width;
	settings.height = height;
	settings.framesPerSecond = kFramesPerSecond;
	auto encoder = createVideoEncoder(codec, settings);
	auto decoder = createVideoDecoder(codec);
	if (!encoder || !decoder) {
		fprintf(stderr, "no VP8 codec\n");
		return 1;
	}

	double seconds[StageCount] = {};
	size_t bytes = 0;
	int shown = 0;
	double psnrSum = 0;
	uint16_t sequence = 0;
	VideoPicture received;
	for (int i = 0; i < count; ++i) {
		VideoPicture &picture = pictures[size_t(i % kFramesPerSecond)];
		picture.timestampUs = int64_t(i) * 1000000 / kFramesPerSecond;
		double start = processorSeconds();
		const auto packets = encoder->encode(picture, i == 0);
		double now = processorSeconds();
		seconds[Encode] += now - start;
		start = now;
		bool complete = false;
		for (const auto &packet : packets) {
			bytes += packet.payload.size();
			complete |= decoder->receive(packet.payload.data(), packet.payload.size(), sequence++, uint32_t(i) * 3000,
			                             packet.marker, received) == VideoDecoder::Result::Picture;
		}
		now = processorSeconds();
		seconds[Reassemble] += now - start;
		start = now;
		if (complete) {
			const QImage image = PictureConverter::toImage(received);
			shown += !image.isNull();
		}
		seconds[Convert] += processorSeconds() - start;
		if (complete) psnrSum += videotest::lumaPsnr(picture, received);
	}

	const double videoSeconds = double(count) / kFramesPerSecond;
	printf("VP8 %dx%d at %d pictures a second, %d pictures (%d shown), %.0f kbit/s sent\n", width, height,
	       kFramesPerSecond, count, shown, double(bytes) * 8 / 1000 / videoSeconds);
	double total = 0;
	for (int s = 0; s < StageCount; ++s) {
		printf("  %-22s %6.2f %% of one core\n", kStageNames[s], seconds[s] / videoSeconds * 100);
		total += seconds[s];
	}
	printf("  %-22s %6.2f %% of one core\n", "whole path", total / videoSeconds * 100);
	// What the speed costs in quality: the encoder's settings trade one for the other.
	printf("  luma PSNR, mean        %6.2f dB\n", shown ? psnrSum / shown : 0.0);
	return shown == count ? 0 : 1;
}
