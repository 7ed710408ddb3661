// Sending a shared screen: one 1920x1080 frame read from the X server through MIT-SHM,
// the cursor drawn in, and converted to I420, in the calling thread. The program runs
// an Xvfb of that size itself. "core_percent_at_15fps" is the share of one core the sending
// side takes at the capture's rate (this thread's processor time per frame times 15);
// "server_percent_at_15fps" is the X server's share for the same frames, apart from ours.
#include "vantrope/VideoSourceDescriptor.h"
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

using vantrope::VideoSourceDescriptor;
using vantrope::internal::ScreenCapture;
using vantrope::internal::ScreenFrame;
using vantrope::internal::X11Grabber;

namespace {
pid_t gServer = 0;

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
		execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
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
	if (!grabber.grab(screen, picture) || picture.width != 1920) {
		state.SkipWithError(("no 1920x1080 screen: " + grabber.error()).c_str());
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
