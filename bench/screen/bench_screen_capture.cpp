// Sending a shared screen: one 1920x1080 frame read from the X server through MIT-SHM,
// the cursor drawn in, and converted to I420, in the calling thread; then the same with
// the VP8 encoding a call does, while a window of text scrolls on the screen from frame to frame.
// The program runs an Xvfb of that size itself (another size as its first argument, "64x48",
// for a quick run). "core_percent_at_15fps" is the share of one core the sending side takes at
// the capture's rate (processor time per frame times 15: this thread's, and the encoder's
// threads' where it runs some); "server_percent_at_15fps" is the X server's share for the
// same frames, apart from ours.
#include "ScreenMotion.h"
#include "XvfbServer.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/video/ScreenCapture.h"
#include "vantrope/video/ScreenConversion.h"
#include "vantrope/video/X11Grabber.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

using vantrope::VideoSourceDescriptor;
using vantrope::internal::ScreenCapture;
using vantrope::internal::ScreenFrame;
using vantrope::internal::X11Grabber;

namespace {
bench::XvfbServer gServer;
std::string gSize = "1920x1080";
int gWidth = 1920;

// Processor seconds the process has used so far (user and system).
double processorSeconds(pid_t pid) {
	std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
	std::string field;
	// utime and stime are the 14th and 15th fields; the name (2nd) holds no blank here.
	double ticks = 0;
	for (int i = 1; i <= 15 && stat >> field; ++i)
		if (i >= 14) ticks += std::stod(field);
	return ticks / double(sysconf(_SC_CLK_TCK));
}

double threadSeconds() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void BM_GrabAndConvert1080p(benchmark::State &state) {
	X11Grabber grabber;
	X11Grabber::Picture picture;
	ScreenFrame frame;
	const VideoSourceDescriptor::ScreenSharing screen{vantrope::VideoSourceScreenSharingType::Display,
	                                                  VideoSourceDescriptor::displayPayload(0)};
	if (!grabber.grab(screen, picture) || picture.width != gWidth) {
		state.SkipWithError(("no " + gSize + " screen: " + grabber.error()).c_str());
		return;
	}
	const double serverBefore = processorSeconds(gServer.pid());
	const double ownBefore = threadSeconds();
	for (auto _ : state) {
		grabber.grab(screen, picture);
		ScreenCapture::convert(picture.bgra, picture.width, picture.height, frame);
		benchmark::DoNotOptimize(frame.y.data());
	}
	const double perSecond = ScreenCapture::kMaxFramesPerSecond / double(state.iterations()) * 100;
	state.counters["core_percent_at_15fps"] = (threadSeconds() - ownBefore) * perSecond;
	state.counters["server_percent_at_15fps"] = (processorSeconds(gServer.pid()) - serverBefore) * perSecond;
}
BENCHMARK(BM_GrabAndConvert1080p)->Unit(benchmark::kMillisecond);

// What a call that shares its screen does a picture: grab and convert what changed, encode in VP8 at the
// slides' rate.
void BM_ShareScreen1080p(benchmark::State &state) {
	X11Grabber grabber;
	X11Grabber::Picture picture;
	vantrope::internal::ScreenConversion conversion;
	ScreenFrame frame;
	bench::ScreenMotion bar;
	const VideoSourceDescriptor::ScreenSharing screen{vantrope::VideoSourceScreenSharingType::Display,
	                                                  VideoSourceDescriptor::displayPayload(0)};
	const auto codec = vantrope::media::findVideoCodec("VP8");
	vantrope::media::VideoEncoderSettings settings;
	settings.framesPerSecond = ScreenCapture::kMaxFramesPerSecond;
	settings.screenContent = true;
	auto encoder = codec ? vantrope::media::createVideoEncoder(*codec, settings) : nullptr;
	if (!encoder || !grabber.grab(screen, picture) || picture.width != gWidth) {
		state.SkipWithError(("no VP8 encoder or no " + gSize + " screen: " + grabber.error()).c_str());
		return;
	}
	const double serverBefore = processorSeconds(gServer.pid());
	const double ownBefore = processorSeconds(getpid());
	int64_t sequence = 0;
	size_t bytes = 0;
	for (auto _ : state) {
		state.PauseTiming();
		bar.step();
		state.ResumeTiming();
		grabber.grab(screen, picture);
		conversion.convert(picture, frame);
		frame.timestampUs = sequence++ * 1000000 / ScreenCapture::kMaxFramesPerSecond;
		for (const auto &packet : encoder->encode(frame, sequence == 1))
			bytes += packet.payload.size();
	}
	const double perSecond = ScreenCapture::kMaxFramesPerSecond / double(state.iterations()) * 100;
	// The whole process: libvpx may encode in threads of its own. The bar's painting adds to
	// the server's share, not to ours.
	state.counters["core_percent_at_15fps"] = (processorSeconds(getpid()) - ownBefore) * perSecond;
	state.counters["server_percent_at_15fps"] = (processorSeconds(gServer.pid()) - serverBefore) * perSecond;
	state.counters["kbit_per_s"] = double(bytes) * 8 * ScreenCapture::kMaxFramesPerSecond / 1000 /
	                               double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ShareScreen1080p)->Unit(benchmark::kMillisecond);

void BM_Convert1080p(benchmark::State &state) {
	std::vector<uint8_t> bgra(size_t(1920) * 1080 * 4, 0x80);
	ScreenFrame frame;
	for (auto _ : state) {
		ScreenCapture::convert(bgra.data(), 1920, 1080, frame);
		benchmark::DoNotOptimize(frame.y.data());
	}
}
BENCHMARK(BM_Convert1080p)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
	// The screen's size, when the first argument gives one.
	if (argc > 1 && argv[1][0] >= '0' && argv[1][0] <= '9') {
		gSize = argv[1];
		gWidth = atoi(argv[1]);
		argv[1] = argv[0];
		++argv;
		--argc;
	}
	if (!gServer.start(gSize)) {
		fprintf(stderr, "Xvfb did not start\n");
		return 1;
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	gServer.stop();
	return 0;
}
