// A call that shares a 1920x1080 screen, each end a process of its own on the loopback interface,
// on an Xvfb the benchmark runs itself. The caller shares screen 0, its camera off; the callee
// receives and sends nothing. While it runs, the benchmark scrolls a window of text-like rows on
// that screen (bench/screen/ScreenMotion.h) 30 times a second, so that every picture sent differs.
// What the sending end takes of one core is read from /proc over the measured seconds: capture,
// conversion, encoding, packetising and sending, its whole process (the SIP stack and the idle
// PCMU sound of the call included, given apart from an audio call of the same two ends).
// Usage: bench_screen_share [seconds measured, default 20] [WIDTHxHEIGHT, default 1920x1080]
// (run with "--end ..." it is one end; the benchmark starts those itself)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <map>

#include "../EndProcess.h"
#include "../LoopbackCore.h"
#include "../ProcessUsage.h"
#include "ScreenMotion.h"
#include "TestPeers.h"
#include "XvfbServer.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using bench::ProcessUsage;

namespace {
// How often the screen's content moves: faster than the capture, so that no two pictures match.
constexpr int kMotionPerSecond = 30;

// Video on, the camera off: the screen alone is sent, by the end that shares it.
std::shared_ptr<CallParams> callParams(Core &core, const std::shared_ptr<Call> &call, bool video, bool share) {
	auto params = core.createCallParams(call);
	params->enableVideo(video);
	params->enableCamera(false);
	if (video) params->setVideoDirection(MediaDirection::SendRecv);
	params->enableScreenSharing(share);
	return params;
}

struct Answerer : CoreListener {
	bool video = false;
	void onCallStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &) override {
		if (state == Call::State::IncomingReceived) call->acceptWithParams(callParams(*core, call, video, false));
	}
};

// "--end FOLDER PORT VIDEO(0|1) [URI TO CALL]": the caller shares its screen when VIDEO is 1.
// Prints "running" once the call's media run (at the callee with video: once a picture is drawn),
// then answers its input: "report" prints "pictures COUNT WIDTH HEIGHT" (shown by the callee), "quit" ends it.
int runEnd(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	if (argc < 5) return 2;
	const QString folder = argv[2];
	const int port = atoi(argv[3]);
	const bool video = atoi(argv[4]) != 0;
	const QString peer = argc > 5 ? argv[5] : "";
	auto core = bench::loopbackCore(folder, port, "[video]\ndevice=TestPattern: Test pattern\n");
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
		auto params = callParams(*core, nullptr, video, video);
		call = core->inviteAddressWithParams(Factory::get()->createAddress(peer.toStdString()), params);
		if (!call) return 1;
		if (video) call->setVideoSource(Factory::get()->createVideoSourceDescriptor()); // screen 0
	}
	const bool shows = video && peer.isEmpty();
	std::unique_ptr<internal::VideoRenderer> renderer;
	uint64_t presented = 0;
	bool running = false;
	QTimer watch;
	QObject::connect(&watch, &QTimer::timeout, [&] {
		if (!call && !core->getCalls().empty()) call = core->getCalls().front();
		if (!call || call->getState() != Call::State::StreamsRunning) return;
		if (shows && !renderer) {
			renderer.reset(static_cast<internal::VideoRenderer *>(call->createNativeVideoWindowId()));
			call->setNativeVideoWindowId(renderer.get());
		}
		if (renderer) presented = renderer->output()->presented();
		if (!running && (!shows || presented)) {
			running = true;
			printf("running\n");
			fflush(stdout);
		}
	});
	watch.start(20);
	bench::runEndCommands(app, [&](const char *line) {
		if (strncmp(line, "report", 6)) return;
		const auto picture = renderer ? renderer->output()->picture() : nullptr;
		printf("pictures %llu %d %d\n", static_cast<unsigned long long>(presented),
		       picture ? picture->picture().width : 0, picture ? picture->picture().height : 0);
	});
	if (call) call->terminate();
	renderer.reset();
	core->stop();
	return 0;
}

// Processor seconds of each named thread of a process (threads of one name added up).
std::map<QByteArray, double> threadSeconds(qint64 pid) {
	std::map<QByteArray, double> seconds;
	const QDir tasks(QString("/proc/%1/task").arg(pid));
	for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		QFile stat(tasks.filePath(task) + "/stat");
		if (!stat.open(QIODevice::ReadOnly)) continue;
		const QByteArray text = stat.readAll();
		const qsizetype open = text.indexOf('('), close = text.lastIndexOf(')');
		const auto fields = text.mid(close + 2).split(' ');
		if (open < 0 || fields.size() <= 12) continue;
		seconds[text.mid(open + 1, close - open - 1)] +=
		    double(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK);
	}
	return seconds;
}

struct Share {
	double senderPercent = 0;
	double receiverPercent = 0;
	double serverPercent = 0;
	double senderFaultsPerSecond =
	    0; // minor page faults: fresh memory touched, as big buffers made anew each picture do
	std::map<QByteArray, double> threadPercent; // of the sender
	QByteArray received;                        // the callee's report
	QByteArray sent;                            // the caller's
};

bool share(const QString &folder, double seconds, bool video, bench::ScreenMotion *motion, pid_t server,
           Share &result) {
	bench::EndProcess callee, caller;
	const quint16 port = testpeers::freePort(), callerPort = testpeers::freePort();
	const QString shares = video ? "1" : "0";
	if (!callee.start(folder + "/callee", {QString::number(port), shares}) ||
	    !caller.start(folder + "/caller",
	                  {QString::number(callerPort), shares, QString("sip:end@127.0.0.1:%1").arg(port)}))
		return false;
	if (caller.expect("running").isEmpty() || callee.expect("running").isEmpty()) {
		fprintf(stderr, "the call's media did not run\n");
		return false;
	}
	QTimer moving;
	if (motion) QObject::connect(&moving, &QTimer::timeout, [motion] { motion->step(); });
	moving.start(1000 / kMotionPerSecond);
	// A warm-up: the first key frame and the rate control's start are not what a share costs.
	QTest::qWait(2000);
	const auto before = ProcessUsage::of(caller.pid()), calleeBefore = ProcessUsage::of(callee.pid());
	const auto serverBefore = ProcessUsage::of(server);
	const auto threadsBefore = threadSeconds(caller.pid());
	const auto start = std::chrono::steady_clock::now();
	QTest::qWait(int(seconds * 1000));
	const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	const auto percent = [elapsed](double from, double to) { return (to - from) / elapsed * 100; };
	const auto after = ProcessUsage::of(caller.pid());
	result.senderPercent = percent(before.cpuSeconds, after.cpuSeconds);
	result.senderFaultsPerSecond = double(after.minorFaults - before.minorFaults) / elapsed;
	result.receiverPercent = percent(calleeBefore.cpuSeconds, ProcessUsage::of(callee.pid()).cpuSeconds);
	result.serverPercent = percent(serverBefore.cpuSeconds, ProcessUsage::of(server).cpuSeconds);
	for (const auto &[name, value] : threadSeconds(caller.pid())) {
		const auto was = threadsBefore.find(name);
		result.threadPercent[name] = percent(was == threadsBefore.end() ? 0 : was->second, value);
	}
	moving.stop();
	result.received = callee.ask("report", "pictures");
	result.sent = caller.ask("report", "pictures");
	return !result.received.isEmpty() && !result.sent.isEmpty();
}
} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && !strcmp(argv[1], "--end")) return runEnd(argc, argv);
	QCoreApplication app(argc, argv);
	const double seconds = argc > 1 ? std::max(0.5, atof(argv[1])) : 20;
	const std::string size = argc > 2 ? argv[2] : "1920x1080";
	bench::XvfbServer server;
	if (!server.start(size)) {
		fprintf(stderr, "Xvfb did not start\n");
		return 1;
	}
	bench::ScreenMotion motion;
	if (!motion.ok()) {
		fprintf(stderr, "the benchmark's own display cannot be opened\n");
		return 1;
	}
	QTemporaryDir work;
	printf("sharing a %s screen (display :%d) whose window of text scrolls %d px %d times a second; "
	       "%.1f s measured\n",
	       size.c_str(), server.display(), bench::ScreenMotion::kScrollPixels, kMotionPerSecond, seconds);
	Share screen, audio;
	if (!share(work.filePath("screen"), seconds, true, &motion, server.pid(), screen)) {
		fprintf(stderr, "the call sharing the screen failed\n");
		return 1;
	}
	const auto received = screen.received.split(' ');
	const int pictures = received.size() == 4 ? received[1].toInt() : 0;
	printf("sending end %5.1f %% of one core (receiving end %.1f %%, X server %.1f %%)\n", screen.senderPercent,
	       screen.receiverPercent, screen.serverPercent);
	printf("  the sending end's minor page faults: %.0f a second\n", screen.senderFaultsPerSecond);
	printf("  received: %d pictures of %sx%s\n", pictures, received.size() == 4 ? received[2].constData() : "?",
	       received.size() == 4 ? received[3].constData() : "?");
	printf("  the sending end's threads:");
	for (const auto &[name, value] : screen.threadPercent)
		if (value >= 0.05) printf(" %s %.1f %%;", name.constData(), value);
	printf("\n");
	if (!share(work.filePath("audio"), seconds, false, nullptr, server.pid(), audio)) {
		fprintf(stderr, "the audio call failed\n");
		return 1;
	}
	printf("the same ends in an audio call: sending end %.1f %%; the sharing's own share %.1f %% of one core\n",
	       audio.senderPercent, screen.senderPercent - audio.senderPercent);
	return 0;
}
