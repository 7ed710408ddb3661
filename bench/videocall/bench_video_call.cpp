// A video call on the loopback interface, each end a process of its own so that the
// kernel's accounts give each end's processor time and resident size:
//  (a) two of our cores, VP8 from the test pattern: processor time per end, and the
//      delay from the sender's capture to the receiver's renderer (the pattern's
//      stamp, read as each picture arrives; polled every 5 ms, which adds up to 5 ms);
//  (b) two baresip, fakevideo as camera and display, for comparison;
//  (c) the resident size of an end of ours in a video call above one in an audio call.
// Both pairs speak PCMU for sound, baresip's default, so that the video is what differs.
// Usage: bench_video_call [seconds measured, default 10] [width height, default 640 480]
// ORVIA_BENCH_VIDEO_KBPS sets our ends' upload limit (default 500, baresip's video bit rate), to
// compare at the rate a baresip end really sends: each of our ends tells the rate it sent.
// (run with "--end ..." it is one end of ours; the benchmark starts those itself)
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "../EndProcess.h"
#include "../LoopbackCore.h"
#include "../ProcessUsage.h"
#include "Baresip.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/media/TestPattern.h"
#include "vantrope/video/ShownPicture.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using bench::ProcessUsage;

namespace {
constexpr int kFramesPerSecond = 30;
// Both pairs send the same stream: our ends' upload limit is baresip's video bit rate.
constexpr int kVideoKbps = 500;

int ourVideoKbps() {
	const int kbps = qEnvironmentVariableIntValue("ORVIA_BENCH_VIDEO_KBPS");
	return kbps > 0 ? kbps : kVideoKbps;
}

uint32_t steadyMs() {
	return uint32_t(
	    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
	        .count());
}

// ---- one end of ours, in its own process ----

// Video both ways from the test pattern, or sound alone.
std::shared_ptr<CallParams> callParams(Core &core, const std::shared_ptr<Call> &call, bool video) {
	auto params = core.createCallParams(call);
	params->enableVideo(video);
	params->enableCamera(video);
	if (video) params->setVideoDirection(MediaDirection::SendRecv);
	return params;
}

// Accepts the call that comes, with video when the end has it.
struct Answerer : CoreListener {
	bool video = false;
	void onCallStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &) override {
		if (state != Call::State::IncomingReceived) return;
		call->acceptWithParams(callParams(*core, call, video));
	}
};

// "--end FOLDER PORT WIDTH HEIGHT VIDEO(0|1) [URI TO CALL]". Prints "running" once the call's
// media run (and its first picture is drawn), then answers the lines of its input: "mark"
// forgets the delays so far, "report" prints "delay MEDIAN_MS PICTURES SENT_KBPS", "quit" ends it.
int runEnd(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	if (argc < 7) return 2;
	const QString folder = argv[2];
	const int port = atoi(argv[3]);
	const bool video = atoi(argv[6]) != 0;
	const QString peer = argc > 7 ? argv[7] : "";
	auto core =
	    bench::loopbackCore(folder, port,
	                        QString("[net]\nupload_bw=%1\n[video]\ndevice=TestPattern: Test pattern\nsize=%2x%3\n"
	                                "framerate=%4\n")
	                            .arg(ourVideoKbps())
	                            .arg(argv[4], argv[5])
	                            .arg(kFramesPerSecond));
	if (!core) return 1;
	auto answerer = std::make_shared<Answerer>();
	answerer->video = video;
	core->addListener(answerer);
	core->start();
	if (core->getGlobalState() != GlobalState::On) return 1;
	QTimer iterate;
	QObject::connect(&iterate, &QTimer::timeout, [&] { core->iterate(); });
	iterate.start(20); // the application's rate

	std::shared_ptr<Call> call;
	if (!peer.isEmpty()) {
		call = core->inviteAddressWithParams(Factory::get()->createAddress(peer.toStdString()),
		                                     callParams(*core, nullptr, video));
		if (!call) return 1;
	}
	std::unique_ptr<internal::VideoRenderer> renderer;
	uint64_t presented = 0;
	std::vector<uint32_t> delays;
	bool running = false;
	QTimer watch;
	QObject::connect(&watch, &QTimer::timeout, [&] {
		if (!call && !core->getCalls().empty()) call = core->getCalls().front();
		if (!call || call->getState() != Call::State::StreamsRunning) return;
		if (video && !renderer) {
			renderer.reset(static_cast<internal::VideoRenderer *>(call->createNativeVideoWindowId()));
			call->setNativeVideoWindowId(renderer.get());
		}
		// Read from the decoded picture: no window draws here, so nothing converts it for drawing,
		// as with baresip's null display (what drawing would add is measured apart).
		if (renderer && renderer->output()->presented() != presented) {
			presented = renderer->output()->presented();
			const auto shown = renderer->output()->picture();
			if (const auto stamp = shown ? media::TestPattern::read(shown->picture()) : std::nullopt)
				delays.push_back(steadyMs() - stamp->captureMs);
		}
		if (!running && (!video || presented)) {
			running = true;
			printf("running\n");
			fflush(stdout);
		}
	});
	watch.start(5);
	bench::runEndCommands(app, [&](const char *line) {
		if (!strncmp(line, "mark", 4)) {
			delays.clear();
			printf("marked\n");
		} else if (!strncmp(line, "report", 6)) {
			std::sort(delays.begin(), delays.end());
			const float sent = call && video ? call->getVideoStats()->getUploadBandwidth() : 0.f;
			printf("delay %u %zu %.0f\n", delays.empty() ? 0 : delays[delays.size() / 2], delays.size(), sent);
		}
	});
	if (call) call->terminate();
	renderer.reset();
	core->stop();
	return 0;
}

// ---- the benchmark ----

// What was measured of a pair of ends over the measured seconds.
struct Pair {
	double cpuPercent[2] = {};
	double residentMiB[2] = {};
	int sentKbps[2] = {}; // of video, ours only
};

// Reads both ends' accounts at the start and the end of `seconds`, after a second of warm-up.
Pair measure(qint64 first, qint64 second, double seconds, const std::function<void()> &atStart) {
	QTest::qWait(1000);
	const ProcessUsage before[2] = {ProcessUsage::of(first), ProcessUsage::of(second)};
	atStart();
	const auto start = std::chrono::steady_clock::now();
	QTest::qWait(int(seconds * 1000));
	const ProcessUsage after[2] = {ProcessUsage::of(first), ProcessUsage::of(second)};
	const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	Pair pair;
	for (int i = 0; i < 2; ++i) {
		pair.cpuPercent[i] = (after[i].cpuSeconds - before[i].cpuSeconds) / elapsed * 100;
		pair.residentMiB[i] = after[i].residentMiB;
	}
	return pair;
}

double threadSeconds() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// What drawing the test pattern costs the sending end, as % of one core at the call's rate: the
// camera of our ends, which baresip's fakevideo stands for in its pair.
double patternPercent(int width, int height) {
	// A second of pictures.
	const double start = threadSeconds();
	for (uint32_t number = 0; number < kFramesPerSecond; ++number)
		media::TestPattern::draw(width, height, {number, steadyMs()});
	return (threadSeconds() - start) * 100;
}

// What converting a second of received pictures for a window costs, as % of one core: done by the
// renderer that draws them, so the ends above, with no window, do not do it.
double conversionPercent(int width, int height) {
	// As a renderer does: each picture's image lives until the next one's.
	double seconds = 0;
	QImage shown;
	for (uint32_t number = 0; number < kFramesPerSecond; ++number) {
		const internal::ShownPicture picture(media::TestPattern::draw(width, height, {number, steadyMs()}));
		const double start = threadSeconds();
		shown = picture.image();
		seconds += threadSeconds() - start;
	}
	return seconds * 100;
}

// Two of our ends in a call, with video or without; false when the call did not run.
bool ourCall(const QString &folder, double seconds, int width, int height, bool video, Pair &pair,
             uint32_t delayMs[2]) {
	bench::EndProcess callee, caller;
	const quint16 port = testpeers::freePort(), callerPort = testpeers::freePort();
	const QStringList common{QString::number(width), QString::number(height), video ? "1" : "0"};
	if (!callee.start(folder + "/callee", QStringList{QString::number(port)} + common) ||
	    !caller.start(folder + "/caller",
	                  QStringList{QString::number(callerPort)} + common << QString("sip:end@127.0.0.1:%1").arg(port)))
		return false;
	if (caller.expect("running").isEmpty() || callee.expect("running").isEmpty()) {
		fprintf(stderr, "the call's media did not run\n");
		return false;
	}
	bool marked = true;
	pair = measure(caller.pid(), callee.pid(), seconds, [&] {
		marked = !caller.ask("mark", "marked").isEmpty() && !callee.ask("mark", "marked").isEmpty();
	});
	if (!marked) return false;
	bench::EndProcess *ends[2] = {&caller, &callee};
	for (int i = 0; i < 2; ++i) {
		const auto fields = ends[i]->ask("report", "delay").split(' ');
		if (fields.size() != 4 || (video && fields[2].toInt() == 0)) return false;
		delayMs[i] = fields[1].toUInt();
		pair.sentKbps[i] = fields[3].toInt();
	}
	return true;
}

bool baresipCall(const QString &folder, double seconds, int width, int height, Pair &pair) {
	testpeers::Baresip::Video video;
	video.size = QSize(width, height);
	video.framesPerSecond = kFramesPerSecond;
	video.bitsPerSecond = kVideoKbps * 1000;
	testpeers::Baresip caller, callee;
	for (auto [end, name] : {std::pair{&callee, "callee"}, std::pair{&caller, "caller"}}) {
		const QString error = end->start(folder + "/" + name, video);
		if (!error.isEmpty()) {
			fprintf(stderr, "baresip: %s\n", qPrintable(error));
			return false;
		}
	}
	if (!caller.control.command("dial", callee.uri()) || !caller.control.waitForEvent("CALL_ESTABLISHED", 10000))
		return false;
	// Both show pictures before the clock runs.
	for (auto *end : {&caller, &callee}) {
		const QDeadlineTimer deadline(10000);
		const auto pictures = [end] {
			const auto received = end->received();
			return received ? received->pictures : 0;
		};
		while (pictures() == 0) {
			if (deadline.hasExpired()) return false;
			QTest::qWait(50);
		}
	}
	pair = measure(caller.processId(), callee.processId(), seconds, [] {});
	return true;
}
} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && !strcmp(argv[1], "--end")) return runEnd(argc, argv);
	QCoreApplication app(argc, argv);
	const double seconds = argc > 1 ? std::max(0.5, atof(argv[1])) : 10;
	const int width = argc > 3 ? std::max(16, atoi(argv[2])) : 640;
	const int height = argc > 3 ? std::max(16, atoi(argv[3])) : 480;
	QTemporaryDir work;

	printf("video call %dx%d at %d pictures a second, %.1f s measured per call\n", width, height, kFramesPerSecond,
	       seconds);
	Pair ours, audio, baresip;
	uint32_t delays[2] = {}, audioDelays[2] = {};
	if (!ourCall(work.filePath("video"), seconds, width, height, true, ours, delays)) {
		fprintf(stderr, "the video call between our cores failed\n");
		return 1;
	}
	printf("(a) ours, VP8:    caller %5.1f %%, callee %5.1f %% of one core; delay to the renderer, median: "
	       "at the caller %u ms, at the callee %u ms\n",
	       ours.cpuPercent[0], ours.cpuPercent[1], delays[0], delays[1]);
	printf("    of which drawing the test pattern: %.1f %% of one core per end; video sent at %d and %d kbit/s "
	       "(limit %d); a window would add %.1f %% per end converting the pictures it draws\n",
	       patternPercent(width, height), ours.sentKbps[0], ours.sentKbps[1], ourVideoKbps(),
	       conversionPercent(width, height));
	if (!baresipCall(work.filePath("baresip"), seconds, width, height, baresip)) {
		fprintf(stderr, "the video call between two baresip failed\n");
		return 1;
	}
	printf("(b) baresip, VP8: caller %5.1f %%, callee %5.1f %% of one core; resident %.1f MiB, %.1f MiB\n",
	       baresip.cpuPercent[0], baresip.cpuPercent[1], baresip.residentMiB[0], baresip.residentMiB[1]);
	if (!ourCall(work.filePath("audio"), seconds, width, height, false, audio, audioDelays)) {
		fprintf(stderr, "the audio call between our cores failed\n");
		return 1;
	}
	printf("(c) ours, resident: video call %.1f MiB, %.1f MiB; audio call %.1f MiB, %.1f MiB; "
	       "video above audio %.1f MiB, %.1f MiB (audio call: %.1f %%, %.1f %% of one core)\n",
	       ours.residentMiB[0], ours.residentMiB[1], audio.residentMiB[0], audio.residentMiB[1],
	       ours.residentMiB[0] - audio.residentMiB[0], ours.residentMiB[1] - audio.residentMiB[1], audio.cpuPercent[0],
	       audio.cpuPercent[1]);
	return 0;
}
