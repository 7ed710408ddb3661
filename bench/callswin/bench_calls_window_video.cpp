// The calls window drawing video under Xvfb with Mesa's software renderer, the window made as the
// application makes it and the calls real, with peer cores of our library on the loopback:
//  (a) a video call: the peer's test pattern at 640x480 and 30 frames a second, this user's camera
//      the same, shown in the window's active speaker view with the preview;
//  (b) a conference of 8 peers merged here, each filming its test pattern at 640x360 and 15 frames
//      a second (and receiving the conference's video), shown in the grid: 9 tiles with this user's own.
// For each, over the seconds measured: the window's frames drawn per second, the pictures handed
// to the tiles' renderers per second (what was received), and the GUI thread's share of one core,
// with the render thread's, Mesa's rasteriser threads' and the whole process's beside it. Then
//  (c) a peer's running video call merged into that conference, in rounds: answered here and
//      merged once the window has shown its video (the program merges from a button of that
//      window), from the conference's device-added event in the SIP thread to the swap of the
//      first frame made with the new tile on screen and a picture in its renderer, the peer
//      removed after each round.
// The peers run in a thread of their own, on the cores the program was not given if any: run it
// on a few cores (taskset) so that their work does not count as the program's.
//   tests/run-test xvfb build/bench/bench_calls_window_video [seconds] [peers] [divisor] [joins]
// (defaults 10, 8, 1 and 10; the sizes are divided by the divisor: the smoke run is tiny)
#include "../ProcessUsage.h"
#include "QmlTestEnvironment.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchWindow.h"

#include "CallFixtures.h"
#include "app/App.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/camera/CameraGui.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/AccountParams.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/video/VideoRenderer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace {

int gDivisor = 1;

// Both wait as the program's event loop does, handling each event as it comes: QTest's waits
// sleep 10 ms between batches of events, which delays every post and every frame asked for.
template <class Condition> bool waitFor(Condition condition, int timeoutMs = 20000) {
	QDeadlineTimer deadline(timeoutMs);
	// Looks again now and then: some conditions change in other threads without an event here.
	QTimer look;
	look.start(10);
	while (!condition()) {
		if (deadline.hasExpired()) return false;
		QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
	return true;
}
void runFor(int ms) {
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
}

QString videoSection(int width, int height, int fps) {
	return QString("[video]\ndevice=TestPattern: Test pattern\nsize=%1x%2\nframerate=%3\n")
	    .arg(width / gDivisor)
	    .arg(height / gDivisor)
	    .arg(fps);
}

// This user's camera, for the next call.
void filmHere(int width, int height, int fps) {
	const QString size = QString("%1x%2").arg(width / gDivisor).arg(height / gDivisor);
	bench::inSipThread([size, fps]() {
		const auto core = CoreModel::getInstance()->getCore();
		core->getConfig()->setString("video", "device", "TestPattern: Test pattern");
		core->getConfig()->setString("video", "size", size.toStdString());
		core->getConfig()->setInt("video", "framerate", fps);
	});
}

// The cores this process was not given (taskset), if any.
cpu_set_t otherCores() {
	cpu_set_t given, others;
	CPU_ZERO(&others);
	if (sched_getaffinity(0, sizeof given, &given) != 0) return others;
	for (int cpu = 0, count = int(sysconf(_SC_NPROCESSORS_ONLN)); cpu < count && cpu < CPU_SETSIZE; ++cpu)
		if (!CPU_ISSET(cpu, &given)) CPU_SET(cpu, &others);
	return others;
}

// Peer cores iterated in a thread of their own: the GUI thread's figure is the window's alone.
// The peers stand for other machines: when the program was given some of the cores, they run on
// the others (every thread they start inherits this one's cores), so that the program's cores do
// the program's work, not the encoding and decoding of eight more parties.
class PeerThread {
public:
	PeerThread() {
		mThread.start();
		mContext.moveToThread(&mThread);
		run([]() {
			const cpu_set_t others = otherCores();
			if (CPU_COUNT(&others) > 0) sched_setaffinity(0, sizeof others, &others);
		});
	}
	~PeerThread() {
		run([this]() { peers.clear(); });
		mThread.quit();
		mThread.wait();
	}
	template <class Job> void run(Job job) { QMetaObject::invokeMethod(&mContext, job, Qt::BlockingQueuedConnection); }
	// Started in the peers' thread, `name` filming `video`; false when it did not start.
	bool add(const QString &folder, const QString &name, const QString &video) {
		bool started = false;
		run([&]() {
			auto peer = std::make_unique<callfixtures::Peer>();
			started = peer->start(folder, name, video);
			peers.push_back(std::move(peer));
		});
		return started;
	}
	// The peer calls `to` with video both ways.
	void call(size_t index, const callfixtures::Peer &to) {
		run([&]() {
			auto &peer = *peers[index];
			auto params = peer.core()->createCallParams(nullptr);
			params->enableVideo(true);
			params->enableCamera(true);
			params->setVideoDirection(vantrope::MediaDirection::SendRecv);
			peer.call(to, params);
		});
	}
	void hangUp() {
		run([this]() {
			for (const auto &peer : peers)
				peer->core()->terminateAllCalls();
		});
	}
	std::vector<std::unique_ptr<callfixtures::Peer>> peers;

private:
	QThread mThread;
	QObject mContext;
};

callfixtures::Peer gHere; // this core as the peers call it

// The call a peer places, answered here with video once it rings; null when it does not come.
QSharedPointer<CallCore> answer(PeerThread &peers, size_t index) {
	auto list = App::getInstance()->getCallList();
	const int before = list->rowCount();
	peers.call(index, gHere);
	if (!waitFor([&]() { return list->rowCount() == before + 1; })) return nullptr;
	auto call = list->getCallAt(before);
	if (!waitFor([&]() { return call->getState() == VantropeEnums::CallState::IncomingReceived; })) return nullptr;
	emit call->lAccept(true);
	if (!waitFor([&]() { return call->getState() == VantropeEnums::CallState::StreamsRunning; })) return nullptr;
	return call;
}

QQuickWindow *makeWindow(QQmlEngine &engine) {
	QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Vantrope/view/Page/Window/Call/CallsWindow.qml"));
	auto *window = qobject_cast<QQuickWindow *>(component.create());
	if (!window)
		for (const auto &error : component.errors())
			std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
	return window;
}

// The renderers of received video (a call's, or conference devices'), by their pictures so far.
struct Received {
	uint64_t pictures = 0;
	int renderers = 0;
};
Received received() {
	Received total;
	QMutexLocker locker(&CameraGui::rendererTableMutex);
	for (auto it = CameraGui::rendererTable.cbegin(); it != CameraGui::rendererTable.cend(); ++it) {
		const int location = it.key()->getWindowIdLocation();
		if (location != CameraGui::CallVideo && location != CameraGui::DeviceVideo) continue;
		if (const auto *renderer = dynamic_cast<const vantrope::internal::VideoRenderer *>(it.value())) {
			total.pictures += renderer->output()->presented();
			++total.renderers;
		}
	}
	return total;
}

// Processor seconds of this process's threads named `name` (Qt Quick's render threads: the scene
// is drawn there, not in the GUI thread), from /proc.
double threadsCpuSeconds(const QByteArray &name) {
	double seconds = 0;
	for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		QFile comm("/proc/self/task/" + task + "/comm");
		if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(name)) continue;
		QFile stat("/proc/self/task/" + task + "/stat");
		if (!stat.open(QIODevice::ReadOnly)) continue;
		const QByteArray text = stat.readAll();
		const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
		if (fields.size() > 12)
			seconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK);
	}
	return seconds;
}

// What the window does over `seconds`, printed under `name`; false when it drew nothing.
bool measure(const char *name, QQuickWindow *window, int seconds, int expectedRenderers) {
	// Every tile has its renderer and its first picture before the count starts.
	if (!waitFor([&]() { return received().renderers >= expectedRenderers && received().pictures > 0; })) {
		std::fprintf(stderr, "%s: %d renderers of %d\n", name, received().renderers, expectedRenderers);
		return false;
	}
	runFor(1000);
	std::atomic<int> swaps{0};
	const auto connection = QObject::connect(
	    window, &QQuickWindow::frameSwapped, window, [&swaps]() { ++swaps; }, Qt::DirectConnection);
	const Received before = received();
	const double guiBefore = bench::threadCpuMs();
	const double renderBefore = threadsCpuSeconds("QSGRenderThread");
	const double rasterBefore = threadsCpuSeconds("llvmpipe");
	const double processBefore = bench::ProcessUsage::of(getpid()).cpuSeconds;
	QElapsedTimer wall;
	wall.start();
	runFor(seconds * 1000);
	const double elapsed = double(wall.nsecsElapsed()) / 1e9;
	const double gui = (bench::threadCpuMs() - guiBefore) / 1000;
	const double render = threadsCpuSeconds("QSGRenderThread") - renderBefore;
	const double raster = threadsCpuSeconds("llvmpipe") - rasterBefore;
	const double process = bench::ProcessUsage::of(getpid()).cpuSeconds - processBefore;
	const Received after = received();
	QObject::disconnect(connection);
	const double perRenderer = double(after.pictures - before.pictures) / elapsed / std::max(1, after.renderers);
	std::printf("%-30s drawn %5.1f/s | received %5.1f/s per video (%d) | GUI thread %5.1f %%, render thread %5.1f %%,"
	            " Mesa's %5.1f %% of a core | process %6.1f %%\n",
	            name, swaps / elapsed, perRenderer, after.renderers, 100 * gui / elapsed, 100 * render / elapsed,
	            100 * raster / elapsed, 100 * process / elapsed);
	std::fflush(stdout);
	return swaps > 0;
}

void closeWindow(QQuickWindow *window) {
	window->close();
	delete window;
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool complain(const char *what) {
	std::fprintf(stderr, "bench_calls_window_video: %s\n", what);
	return false;
}

bool endCalls(PeerThread &peers) {
	bench::inSipThread([]() { CoreModel::getInstance()->getCore()->terminateAllCalls(); });
	peers.hangUp();
	return waitFor([]() { return App::getInstance()->getCallList()->rowCount() == 0; });
}

bool videoCall(QQmlEngine &engine, PeerThread &peers, int seconds) {
	filmHere(640, 480, 30);
	const auto call = answer(peers, 0);
	if (!call) return false;
	QQuickWindow *window = makeWindow(engine);
	if (!window) return false;
	window->setProperty("call", QVariant::fromValue(new CallGui(call)));
	window->show();
	const bool measured =
	    QTest::qWaitForWindowExposed(window) && measure("video call 640x480 at 30", window, seconds, 1);
	closeWindow(window);
	return endCalls(peers) && measured;
}

qint64 now() {
	return std::chrono::steady_clock::now().time_since_epoch().count();
}

// Whether `item` is drawn: it and every item above it visible and not fully transparent (a
// camera item itself is never drawn: the tile's pieces show its texture).
bool onScreen(const QQuickItem *item) {
	for (; item; item = item->parentItem())
		if (!item->isVisible() || item->opacity() <= 0) return false;
	return true;
}

// Whether a camera item on screen of the kind at `location` chosen by `of` has a picture in its
// renderer.
template <class Choice> bool videoShown(int location, Choice of) {
	QMutexLocker locker(&CameraGui::rendererTableMutex);
	for (auto it = CameraGui::rendererTable.cbegin(); it != CameraGui::rendererTable.cend(); ++it) {
		if (it.key()->getWindowIdLocation() != location || !of(it.key())) continue;
		if (!onScreen(it.key()->parentItem())) continue;
		if (const auto *renderer = dynamic_cast<const vantrope::internal::VideoRenderer *>(it.value()))
			if (renderer->output()->presented() > 0) return true;
	}
	return false;
}

// The first frame the window swaps that was made with `shows` true, read once the window has
// synchronised it (the GUI thread still waits; the tiles' renderers hold what they draw): its
// time once swapped, in the render thread.
class FrameWatch {
public:
	FrameWatch(QQuickWindow *window, std::function<bool()> shows) : mShows(std::move(shows)) {
		// Synchronising runs while the GUI thread waits, never beside the destructor; a swap may.
		const auto synced = [this, frame = mFrame]() { frame->showing = mShows(); };
		mSync = QObject::connect(window, &QQuickWindow::afterSynchronizing, window, synced, Qt::DirectConnection);
		mSwap = QObject::connect(
		    window, &QQuickWindow::frameSwapped, window,
		    [frame = mFrame]() {
			    if (frame->showing && !frame->swapped) frame->swapped = now();
		    },
		    Qt::DirectConnection);
	}
	~FrameWatch() {
		QObject::disconnect(mSync);
		QObject::disconnect(mSwap);
	}
	qint64 swapped() const { return mFrame->swapped; }
	bool wait() {
		return waitFor([this]() { return mFrame->swapped != 0; });
	}

private:
	struct Frame {
		std::atomic<bool> showing{false};
		std::atomic<qint64> swapped{0};
	};
	std::function<bool()> mShows;
	const std::shared_ptr<Frame> mFrame = std::make_shared<Frame>();
	QMetaObject::Connection mSync;
	QMetaObject::Connection mSwap;
};

// The peer at `index` joins the conference of `first`'s call `rounds` times; the delays printed.
bool joins(QQuickWindow *window, PeerThread &peers, size_t index, const QSharedPointer<CallCore> &first, int rounds) {
	const QString user = QString("p%1@").arg(index);
	const auto model = first->getConferenceCore()->getModel();
	auto told = std::make_shared<std::atomic<qint64>>(0);
	QMetaObject::Connection event;
	bench::inSipThread([&]() {
		event = QObject::connect(model.get(), &ConferenceModel::participantDeviceAdded, model.get(),
		                         [told](const ConferenceModel::Device &) { told->store(now()); });
	});
	std::vector<double> delays;
	auto list = App::getInstance()->getCallList();
	for (int round = 0; round < rounds; ++round) {
		const int before = list->rowCount();
		const auto call = answer(peers, index);
		if (!call) return complain("the joining peer's call did not run");
		// Merged as the program merges, from the window once it has shown the call: merged at
		// once, the join waited for the call's first picture and the first frame of its view.
		FrameWatch callShown(window, [&call]() {
			return videoShown(CameraGui::CallVideo, [&call](const CameraGui *item) {
				return item->getCallGui() && item->getCallGui()->getCore() == call.get();
			});
		});
		if (!callShown.wait()) return complain("the joining peer's call showed no video");
		told->store(0);
		// The new tile on screen with a picture, in a frame made after the event.
		FrameWatch tile(window, [&]() {
			return told->load() && videoShown(CameraGui::DeviceVideo, [&user](const CameraGui *item) {
				       const auto *device = item->getParticipantDeviceGui();
				       return device && device->getCore() && device->getCore()->getAddress().contains(user);
			       });
		});
		emit list->lMergeAll();
		if (!tile.wait()) return complain("the joining peer's tile drew nothing");
		delays.push_back(double(tile.swapped() - told->load()) / 1e6);
		bench::inSipThread([model, user]() {
			const auto conference = model->getMonitor();
			for (const auto &call : conference->getCalls())
				if (QString::fromStdString(call->getRemoteAddress()->asStringUriOnly()).contains(user))
					conference->removeParticipant(call);
		});
		if (!waitFor([&]() { return list->rowCount() == before; })) return complain("the joining peer did not leave");
	}
	bench::inSipThread([&]() { QObject::disconnect(event); });
	std::sort(delays.begin(), delays.end());
	std::printf("%-30s tile's first frame after the event: median %6.1f ms, p90 %6.1f ms, max %6.1f ms (%zu)\n",
	            "a participant joins", delays[delays.size() / 2], delays[delays.size() * 9 / 10], delays.back(),
	            delays.size());
	std::fflush(stdout);
	return true;
}

bool grid(QQmlEngine &engine, PeerThread &peers, size_t count, int seconds, int rounds) {
	filmHere(640, 360, 15);
	QList<QSharedPointer<CallCore>> calls;
	for (size_t index = 1; index <= count; ++index)
		if (auto call = answer(peers, index))
			calls << call;
		else
			return complain("a peer's call did not run");
	emit App::getInstance()->getCallList()->lMergeAll();
	if (!waitFor([&]() {
		    for (const auto &call : calls)
			    if (!call->getConferenceCore()) return false;
		    return true;
	    }))
		return complain("the calls were not merged");
	emit calls.first()->lSetConferenceVideoLayout(VantropeEnums::ConferenceLayout::Grid);
	QQuickWindow *window = makeWindow(engine);
	if (!window) return false;
	window->setProperty("call", QVariant::fromValue(new CallGui(calls.first())));
	window->show();
	const QString name = QString("grid of %1 tiles 640x360 at 15").arg(count + 1);
	const bool measured = QTest::qWaitForWindowExposed(window) &&
	                      measure(qPrintable(name), window, seconds, int(count)) &&
	                      (rounds == 0 || joins(window, peers, count + 1, calls.first(), rounds));
	closeWindow(window);
	return endCalls(peers) && measured;
}

} // namespace

int main(int argc, char **argv) {
	const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
	const size_t gridPeers = argc > 2 ? size_t(std::max(1, atoi(argv[2]))) : 8;
	gDivisor = argc > 3 ? std::max(1, atoi(argv[3])) : 1;
	const int rounds = argc > 4 ? std::max(0, atoi(argv[4])) : 10;
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	// The application's engine is a QQmlApplicationEngine, whose windows pace asynchronous loads
	// between frames; a plain engine would make every one of them at once.
	app.setProperty("__qml_using_qqmlapplicationengine", true);
	const quint16 port = testpeers::freePort();
	QmlTestEnvironment environment;
	if (!bench::startLoopbackCore(environment, port, home.path(), callfixtures::kNullDevices)) {
		std::fprintf(stderr, "bench_calls_window_video: the SIP core did not start\n");
		return 1;
	}
	gHere.user = "me";
	gHere.port = port;
	// Merged calls make a conference of the default account, as on a desktop.
	const std::string identity = gHere.uri().toStdString();
	bench::inSipThread([identity]() {
		const auto core = CoreModel::getInstance()->getCore();
		auto params = core->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity));
		params->enableRegister(false);
		auto account = core->createAccount(params);
		if (core->addAccount(account) == 0) core->setDefaultAccount(account);
	});
	App::getInstance()->setCallList(CallList::create());
	int result = 0;
	{
		PeerThread peers;
		if (!peers.add(home.path(), "ann", videoSection(640, 480, 30))) result = 1;
		// The last one joins the grid's conference.
		for (size_t index = 1; index <= gridPeers + 1 && result == 0; ++index)
			if (!peers.add(home.path(), QString("p%1").arg(index), videoSection(640, 360, 15))) result = 1;
		QQmlEngine engine;
		environment.setUpEngine(&engine);
		if (result == 0 && !videoCall(engine, peers, seconds)) {
			std::fprintf(stderr, "bench_calls_window_video: the video call was not measured\n");
			result = 1;
		}
		if (result == 0 && !grid(engine, peers, gridPeers, seconds, rounds)) {
			std::fprintf(stderr, "bench_calls_window_video: the grid was not measured\n");
			result = 1;
		}
		endCalls(peers);
	}
	App::getInstance()->setCallList(nullptr);
	return result;
}
