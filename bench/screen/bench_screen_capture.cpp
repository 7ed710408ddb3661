// Sending a shared screen: one 1920x1080 frame read from the X server through MIT-SHM,
// the cursor drawn in, and converted to I420, in the calling thread; then the same with
// the VP8 encoding a call does, while a part of the screen changes from frame to frame.
// The program runs an Xvfb of that size itself (another size as its first argument, "64x48",
// for a quick run). "core_percent_at_15fps" is the share of one core the sending side takes at
// the capture's rate (processor time per frame times 15: this thread's, and the encoder's
// threads' where it runs some); "server_percent_at_15fps" is the X server's share for the
// same frames, apart from ours.
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/video/ScreenCapture.h"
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
pid_t gServer = 0;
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

// An Xvfb of 1920x1080 on a display it picks; its number, or -1.
int startServer() {
	int pipeFds[2];
	if (pipe(pipeFds) != 0) return -1;
	gServer = fork();
	if (gServer == 0) {
		close(pipeFds[0]);
		const std::string fd = std::to_string(pipeFds[1]);
		const std::string screen = gSize + "x24";
		execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
		       static_cast<char *>(nullptr));
		_exit(127);
	}
	close(pipeFds[1]);
	char text[32] = {};
	const ssize_t got = read(pipeFds[0], text, sizeof text - 1);
	close(pipeFds[0]);
	return got > 0 ? atoi(text) : -1;
}

void stopServer() {
	if (gServer <= 0) return;
	kill(gServer, SIGTERM);
	waitpid(gServer, nullptr, 0);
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
	const double serverBefore = processorSeconds(gServer);
	const double ownBefore = threadSeconds();
	for (auto _ : state) {
		grabber.grab(screen, picture);
		ScreenCapture::convert(picture.bgra.data(), picture.width, picture.height, frame);
		benchmark::DoNotOptimize(frame.y.data());
	}
	const double perSecond = ScreenCapture::kMaxFramesPerSecond / double(state.iterations()) * 100;
	state.counters["core_percent_at_15fps"] = (threadSeconds() - ownBefore) * perSecond;
	state.counters["server_percent_at_15fps"] = (processorSeconds(gServer) - serverBefore) * perSecond;
}
BENCHMARK(BM_GrabAndConvert1080p)->Unit(benchmark::kMillisecond);

// Paints a bar that moves across the screen, a tenth of its height, from another client: a
// screen where something changes, as a shared one has, not one the encoder skips for free.
class MovingBar {
public:
	MovingBar() : mConnection(xcb_connect(nullptr, nullptr)) {
		const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
		mRoot = screen->root;
		mWidth = screen->width_in_pixels;
		mHeight = screen->height_in_pixels;
		mContext = xcb_generate_id(mConnection);
		xcb_create_gc(mConnection, mContext, mRoot, 0, nullptr);
	}
	~MovingBar() { xcb_disconnect(mConnection); }
	void step() {
		const uint32_t colour = (mStep * 0x1f3d5b) & 0xffffff;
		xcb_change_gc(mConnection, mContext, XCB_GC_FOREGROUND, &colour);
		const xcb_rectangle_t bar{0, int16_t((mStep * 7) % std::max(1, mHeight * 9 / 10)), mWidth,
		                          uint16_t(std::max(1, mHeight / 10))};
		xcb_poly_fill_rectangle(mConnection, mRoot, mContext, 1, &bar);
		// Painted before the next grab reads the screen.
		free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
		++mStep;
	}

private:
	xcb_connection_t *mConnection;
	xcb_window_t mRoot = 0;
	xcb_gcontext_t mContext = 0;
	uint16_t mWidth = 0;
	int mHeight = 0;
	uint32_t mStep = 0;
};

// What a call that shares its screen does a picture: grab, convert, encode in VP8 at the slides' rate.
void BM_ShareScreen1080p(benchmark::State &state) {
	X11Grabber grabber;
	X11Grabber::Picture picture;
	ScreenFrame frame;
	MovingBar bar;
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
	const double serverBefore = processorSeconds(gServer);
	const double ownBefore = processorSeconds(getpid());
	int64_t sequence = 0;
	size_t bytes = 0;
	for (auto _ : state) {
		state.PauseTiming();
		bar.step();
		state.ResumeTiming();
		grabber.grab(screen, picture);
		ScreenCapture::convert(picture.bgra.data(), picture.width, picture.height, frame);
		frame.timestampUs = sequence++ * 1000000 / ScreenCapture::kMaxFramesPerSecond;
		for (const auto &packet : encoder->encode(frame, sequence == 1))
			bytes += packet.payload.size();
	}
	const double perSecond = ScreenCapture::kMaxFramesPerSecond / double(state.iterations()) * 100;
	// The whole process: libvpx may encode in threads of its own. The bar's painting adds to
	// the server's share, not to ours.
	state.counters["core_percent_at_15fps"] = (processorSeconds(getpid()) - ownBefore) * perSecond;
	state.counters["server_percent_at_15fps"] = (processorSeconds(gServer) - serverBefore) * perSecond;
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
	const int display = startServer();
	if (display < 0) {
		fprintf(stderr, "Xvfb did not start\n");
		stopServer();
		return 1;
	}
	setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
	unsetenv("XDG_SESSION_TYPE");
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	stopServer();
	return 0;
}
