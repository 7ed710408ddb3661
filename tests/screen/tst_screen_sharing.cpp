// What can be shared, on an X11 display (Xvfb, no window manager): windows of known
// content listed, previewed by the image providers and captured at most 15 times a
// second, a running capture switched between a window and the screen, and a window
// shared in a call between two cores, as slides or in place of the camera.
#include "../vantrope/CallFixtures.h"
#include "../vantrope/VideoTiles.h"
#include "core/screen/ScreenList.h"
#include "core/screen/ScreenProxy.h"
#include "tool/ViewSetup.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/video/ScreenCapture.h"
#include "vantrope/video/ScreenCaptureConsumer.h"
#include "vantrope/video/ScreenConversion.h"
#include "vantrope/video/ScreenFeed.h"
#include "vantrope/video/SharedScreenCapture.h"
#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/X11Grabber.h"

#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRasterWindow>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <sys/uio.h>
#include <thread>
#include <utility>
#include <xcb/randr.h>
#include <xcb/xcbext.h>

using vantrope::VideoSourceDescriptor;
using vantrope::internal::ScreenCapture;
using vantrope::internal::ScreenFrame;
using Type = vantrope::VideoSourceScreenSharingType;

namespace {
// Four quadrants: red, green / blue, white.
class QuadrantWindow : public QRasterWindow {
public:
	QColor topLeft = Qt::red;

protected:
	void paintEvent(QPaintEvent *) override {
		QPainter painter(this);
		const int w = width() / 2, h = height() / 2;
		painter.fillRect(0, 0, w, h, topLeft);
		painter.fillRect(w, 0, width() - w, h, Qt::green);
		painter.fillRect(0, h, w, height() - h, Qt::blue);
		painter.fillRect(w, h, width() - w, height() - h, Qt::white);
	}
};

// The colour of a frame's pixel, from limited-range BT.601 I420.
QColor colorAt(const ScreenFrame &frame, int x, int y) {
	const double luma = 1.164 * (frame.y[size_t(y * frame.strideY() + x)] - 16);
	const size_t chroma = size_t((y / 2) * frame.strideUV() + x / 2);
	const double u = frame.u[chroma] - 128, v = frame.v[chroma] - 128;
	auto clamp = [](double value) { return qBound(0, qRound(value), 255); };
	return QColor(clamp(luma + 1.596 * v), clamp(luma - 0.813 * v - 0.391 * u), clamp(luma + 2.018 * u));
}

// How many screen captures run in this process, by their threads' name.
int capturesRunning() {
	int running = 0;
	for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		QFile comm(QString("/proc/self/task/%1/comm").arg(task));
		if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == ScreenCapture::kThreadName) ++running;
	}
	return running;
}

bool near(const QColor &a, const QColor &b) {
	return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 && qAbs(a.blue() - b.blue()) <= 12;
}

struct Collector : vantrope::internal::ScreenCaptureConsumer {
	mutable std::mutex mutex;
	std::vector<ScreenFrame> frames;
	QStringList failures;
	void onScreenFrame(ScreenFrame &frame) override {
		std::lock_guard<std::mutex> lock(mutex);
		frames.push_back(frame);
		// Enough to look at; older ones are of no use.
		if (frames.size() > 8) frames.erase(frames.begin());
		++count;
	}
	void onScreenCaptureFailed(const std::string &reason) override {
		std::lock_guard<std::mutex> lock(mutex);
		failures << QString::fromStdString(reason);
	}
	std::vector<ScreenFrame> copy() const {
		std::lock_guard<std::mutex> lock(mutex);
		return frames;
	}
	QStringList failed() const {
		std::lock_guard<std::mutex> lock(mutex);
		return failures;
	}
	int total() const {
		std::lock_guard<std::mutex> lock(mutex);
		return count;
	}
	// The next frame that satisfies `test`, within a bounded wait.
	template <class Test> bool waitFor(Test test, ScreenFrame &found) {
		return QTest::qWaitFor(
		    [&]() {
			    for (const auto &frame : copy())
				    if (test(frame)) {
					    found = frame;
					    return true;
				    }
			    return false;
		    },
		    10000);
	}
	int count = 0;
};

// RandR's SetMonitor, sent by hand: libxcb's xcb_randr_set_monitor miscounts the request's length.
void setMonitor(xcb_connection_t *x, xcb_window_t root, xcb_randr_monitor_info_t monitor) {
	xcb_randr_set_monitor_request_t request{};
	request.window = root;
	struct iovec parts[4]; // xcb writes into the two before the request
	parts[2] = {&request, sizeof request};
	parts[3] = {&monitor, sizeof monitor};
	const xcb_protocol_request_t protocol{2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
	xcb_send_request(x, 0, parts + 2, &protocol);
}

std::shared_ptr<VideoSourceDescriptor> windowSource(quint64 window) {
	auto source = vantrope::Factory::get()->createVideoSourceDescriptor();
	source->setScreenSharing(Type::Window, reinterpret_cast<void *>(quintptr(window)));
	return source;
}

// Small pictures from the test pattern: the camera's, told apart from a shared window by their size.
const QString kVideo = "[video]\ndevice=TestPattern: Test pattern\nsize=320x240\nframerate=30\n";

std::shared_ptr<vantrope::CallParams> videoParams(const callfixtures::Peer &peer, bool shareScreen) {
	auto params = peer.core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->enableCamera(true);
	params->setVideoDirection(vantrope::MediaDirection::SendRecv);
	params->enableScreenSharing(shareScreen);
	return params;
}

// The renderer the peer's video is drawn into, as the video item holds it.
struct Renderer {
	std::unique_ptr<vantrope::internal::VideoRenderer> renderer;
	template <class Source>
	explicit Renderer(const std::shared_ptr<Source> &source) :
	    renderer(static_cast<vantrope::internal::VideoRenderer *>(source->createNativeVideoWindowId())) {
		source->setNativeVideoWindowId(renderer.get());
	}
	QImage frame() const { return renderer->output()->frame(); }
	// The test pattern id of the camera shown; -1 for anything else.
	int camera() const {
		const auto stamp = vantrope::media::TestPattern::read(frame());
		return stamp ? int(stamp->number >> 24) : -1;
	}
	// A picture of `size` whose quadrants are those of a QuadrantWindow, `topLeft` first.
	bool shows(QSize size, const QColor &topLeft) const {
		const QImage image = frame();
		if (image.size() != size) return false;
		const int w = size.width(), h = size.height();
		// VP8 blurs the edges between the quadrants: their centres are looked at.
		const QList<QPair<QPoint, QColor>> samples{{{w / 4, h / 4}, topLeft},
		                                           {{3 * w / 4, h / 4}, Qt::green},
		                                           {{w / 4, 3 * h / 4}, Qt::blue},
		                                           {{3 * w / 4, 3 * h / 4}, Qt::white}};
		for (const auto &[at, colour] : samples)
			if (!near(image.pixelColor(at), colour)) return false;
		return true;
	}
	// What is shown: the size and the quadrants' centres.
	QString seen() const {
		const QImage image = frame();
		QStringList text{QString("%1x%2").arg(image.width()).arg(image.height())};
		const int w = image.width(), h = image.height();
		for (const QPoint at :
		     {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)})
			if (image.valid(at)) text << image.pixelColor(at).name();
		return text.join(' ');
	}
};

// A call from a conference's host to a member, answered with video; the renderer is the member's.
struct Leg {
	std::shared_ptr<vantrope::Call> outgoing, incoming;
	std::unique_ptr<Renderer> renderer;
};
Leg callMember(callfixtures::Peer &from, callfixtures::Peer &to, bool video) {
	Leg leg;
	auto params = video ? videoParams(from, false) : from.core()->createCallParams(nullptr);
	leg.outgoing =
	    from.core()->inviteAddressWithParams(vantrope::Factory::get()->createAddress(to.uri().toStdString()), params);
	if (!leg.outgoing || !QTest::qWaitFor([&]() { return !to.events->created.empty(); }, 10000)) return leg;
	leg.incoming = to.events->created.front();
	if (!QTest::qWaitFor([&]() { return leg.incoming->getState() == vantrope::Call::State::IncomingReceived; }, 5000))
		return leg;
	leg.renderer = std::make_unique<Renderer>(leg.incoming);
	// Both would take video: a call offered without has none until the host offers it.
	leg.incoming->acceptWithParams(videoParams(to, false));
	return leg;
}
bool running(const std::shared_ptr<vantrope::Call> &call) {
	return QTest::qWaitFor([&]() { return call->getState() == vantrope::Call::State::StreamsRunning; }, 10000);
}

// What a conference tells of screen sharing, device by device.
struct SharingEvents : vantrope::ConferenceListener {
	std::vector<std::pair<Device, bool>> told;
	void onParticipantDeviceScreenSharingChanged(const Conf &, const Device &device, bool enabled) override {
		told.emplace_back(device, enabled);
	}
};

// The notices a call gives about its video source.
struct SourceNotices : vantrope::CallListener {
	QStringList told;
	void onCameraNotWorking(const CallPtr &, const std::string &reason) override {
		told << QString::fromStdString(reason);
	}
};
} // namespace

class TestScreenSharing : public QObject {
	Q_OBJECT
	QuadrantWindow mRed;
	QuadrantWindow mYellow;

private slots:
	void initTestCase() {
		mRed.setTitle("Shared window ✓");
		QImage icon(32, 32, QImage::Format_ARGB32);
		icon.fill(Qt::blue);
		mRed.setIcon(QIcon(QPixmap::fromImage(icon)));
		mRed.setGeometry(40, 30, 200, 160);
		mYellow.topLeft = Qt::yellow;
		mYellow.setTitle("Second window");
		mYellow.setGeometry(400, 300, 120, 100);
		mRed.show();
		mYellow.show();
		QVERIFY(QTest::qWaitForWindowExposed(&mRed));
		QVERIFY(QTest::qWaitForWindowExposed(&mYellow));
	}

	void windowsAndScreensListed() {
		ScreenProxy windows;
		QSignalSpy modeChanges(&windows, &ScreenProxy::modeChanged);
		windows.setMode(ScreenList::WINDOWS); // already so: nothing
		QCOMPARE(modeChanges.count(), 0);
		QCOMPARE(windows.rowCount(), 0); // nothing until asked
		QVariantMap shown;
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    windows.update();
			    for (int row = 0; row < windows.rowCount(); ++row) {
				    const auto map = windows.data(windows.index(row, 0), 0).toMap();
				    if (map.value("name") == mRed.title()) shown = map;
			    }
			    return !shown.isEmpty();
		    },
		    5000));
		QCOMPARE(shown.value("windowId").toULongLong(), quint64(mRed.winId()));
		QCOMPARE(shown.keys(), (QStringList{"name", "windowId"}));

		ScreenProxy screens;
		screens.setMode(ScreenList::SCREENS); // filled at once by the change
		QCOMPARE(screens.rowCount(), QGuiApplication::screens().size());
		const auto first = screens.data(screens.index(0, 0), 0).toMap();
		QCOMPARE(first.value("screenIndex").toLongLong(), 0);
		QCOMPARE(first.value("name").toString(), QGuiApplication::primaryScreen()->name());
		QVERIFY(!screens.data(screens.index(0, 0), 1).isValid());

		screens.setMode(ScreenList::WINDOWS);
		QVERIFY(!screens.data(screens.index(0, 0), 0).toMap().contains("screenIndex"));
	}

	void providersGivePreviewsAtTheViewsIds() {
		QQmlEngine engine;
		ViewSetup::setUpEngine(&engine);
		auto provider = [&](const char *id) {
			return static_cast<QQuickImageProvider *>(engine.imageProvider(QString::fromLatin1(id)));
		};
		QVERIFY(provider("screen") && provider("window") && provider("window_icon"));
		const QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
		const QString window = QString::number(mRed.winId());
		struct Case {
			const char *provider;
			QString name;
			QSize requested;
			QSize expected;
			QColor sample; // at the centre of the top-left quadrant; invalid: not looked at
		};
		const QColor gray(Qt::gray);
		const QList<Case> cases{
		    {"screen", "0", QSize(), screenSize, QColor(Qt::red)},
		    {"screen", "zero", QSize(320, 320), screenSize.scaled(320, 320, Qt::KeepAspectRatio), {}},
		    {"screen", "0", QSize(0, 0), QSize(10, 10), gray},
		    {"screen", "7", QSize(64, 64), QSize(10, 10), gray},
		    {"screen", "0", QSize(0, 10), screenSize, {}},
		    {"window", window, QSize(), QSize(200, 160), QColor(Qt::red)},
		    {"window", window, QSize(100, 100), QSize(100, 80), QColor(Qt::red)},
		    {"window", "0", QSize(50, 50), QSize(10, 10), gray},
		    {"window", "-5", QSize(50, 50), QSize(10, 10), gray},
		    {"window", window, QSize(0, 10), QSize(0, 0), {}}, // a null image
		    {"window_icon", window, QSize(16, 16), QSize(16, 16), QColor(Qt::blue)},
		    {"window_icon", "-1", QSize(16, 16), QSize(10, 10), gray},
		};
		for (const auto &item : cases) {
			QSize size;
			const QImage image = provider(item.provider)->requestImage(item.name, &size, item.requested);
			const QString what = QString("%1/%2 at %3x%4")
			                         .arg(item.provider, item.name)
			                         .arg(item.requested.width())
			                         .arg(item.requested.height());
			QVERIFY2(image.size() == item.expected, qPrintable(what));
			QCOMPARE(size, image.size());
			if (!item.sample.isValid()) continue;
			// On the screen the window lies at its place; elsewhere the image is its own.
			const QPoint at = item.provider == QByteArray("screen") && item.expected == screenSize
			                      ? QPoint(40 + 50, 30 + 40)
			                      : QPoint(image.width() / 4, image.height() / 4);
			QVERIFY2(near(image.pixelColor(at), item.sample), qPrintable(what));
		}
	}

	void captureFollowsItsSource() {
		auto collector = std::make_shared<Collector>();
		ScreenCapture capture(collector);
		auto source = windowSource(mRed.winId());
		capture.setSource(source);
		capture.start();

		ScreenFrame frame;
		QVERIFY(collector->waitFor([](const ScreenFrame &f) { return f.width == 200; }, frame));
		QCOMPARE(frame.height, 160);
		QVERIFY(near(colorAt(frame, 50, 40), Qt::red));
		QVERIFY(near(colorAt(frame, 150, 40), Qt::green));
		QVERIFY(near(colorAt(frame, 50, 120), Qt::blue));
		QVERIFY(near(colorAt(frame, 150, 120), Qt::white));

		// The same descriptor now names the screen: the running capture follows.
		const QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
		source->setScreenSharing(Type::Display, VideoSourceDescriptor::displayPayload(0));
		QVERIFY(collector->waitFor([&](const ScreenFrame &f) { return f.width == screenSize.width(); }, frame));
		QCOMPARE(frame.height, screenSize.height());
		QVERIFY(near(colorAt(frame, 40 + 50, 30 + 40), Qt::red));
		QVERIFY(near(colorAt(frame, 400 + 30, 300 + 25), Qt::yellow));

		// Another descriptor given: the other window.
		capture.setSource(windowSource(mYellow.winId()));
		QVERIFY(collector->waitFor([](const ScreenFrame &f) { return f.width == 120; }, frame));
		QVERIFY(near(colorAt(frame, 30, 25), Qt::yellow));

		// Never more than 15 a second, by the capture's own clock, over a run of frames.
		const int before = collector->total();
		QVERIFY(QTest::qWaitFor([&]() { return collector->total() >= before + 8; }, 10000));
		const auto frames = collector->copy();
		for (size_t i = 1; i < frames.size(); ++i) {
			QCOMPARE(frames[i].sequence, frames[i - 1].sequence + 1);
			QVERIFY(frames[i].timestampUs - frames[i - 1].timestampUs >= 1000000 / ScreenCapture::kMaxFramesPerSecond);
		}
		capture.stop();
		QVERIFY(collector->failed().isEmpty());
	}

	// A call under way sends what its new source names, through the capture it has.
	void callSwitchesItsCaptureWithoutANewCall() {
		QTemporaryDir folder;
		QFile rc(folder.filePath("rc"));
		QVERIFY(rc.open(QIODevice::WriteOnly));
		rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
		                 "[storage]\nuri=%1/data.db\n")
		             .arg(folder.path())
		             .toUtf8());
		rc.close();
		auto core = vantrope::Factory::get()->createCore(rc.fileName().toStdString(), "");
		core->start();
		// A peer that reads the INVITE and never answers: the call stays under way.
		QUdpSocket peer;
		QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
		auto call = core->inviteAddress(vantrope::Factory::get()->createAddress(
		    "sip:peer@127.0.0.1:" + std::to_string(peer.localPort()) + ";transport=udp"));
		QVERIFY(call);
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    core->iterate();
			    return peer.hasPendingDatagrams();
		    },
		    5000));

		auto collector = std::make_shared<Collector>();
		auto capture = std::make_shared<vantrope::internal::SharedScreenCapture>();
		call->setVideoSource(windowSource(mRed.winId()));
		call->attachScreenCapture(capture);
		capture->join(collector);
		ScreenFrame frame;
		QVERIFY(collector->waitFor([](const ScreenFrame &f) { return f.width == 200; }, frame));
		call->setVideoSource(windowSource(mYellow.winId()));
		QVERIFY(collector->waitFor([](const ScreenFrame &f) { return f.width == 120; }, frame));
		QVERIFY(near(colorAt(frame, 30, 25), Qt::yellow));
		QCOMPARE(core->getCallsNb(), 1);
		capture->leave(collector);
		QVERIFY(!capture->isRunning());
		call->terminate();
		core->stop();
	}

	// alice shares a window in a call with bob: bob's renderer shows it, as the slides line when bob
	// takes one, else on the main video line in place of alice's camera. A new window chosen in the
	// call's source switches what bob sees, in the same call.
	void windowSharedInACall_data() {
		QTest::addColumn<bool>("slides");
		QTest::addColumn<int>("encryption");
		QTest::newRow("slides line") << true << int(vantrope::MediaEncryption::None);
		QTest::newRow("slides refused") << false << int(vantrope::MediaEncryption::None);
		// Mandatory on both sides: a slides line left unprotected would stay dark.
		QTest::newRow("slides line, srtp") << true << int(vantrope::MediaEncryption::SRTP);
		QTest::newRow("slides line, dtls") << true << int(vantrope::MediaEncryption::DTLS);
	}
	void windowSharedInACall() {
		QFETCH(bool, slides);
		QFETCH(int, encryption);
		QTemporaryDir folder;
		callfixtures::Peer alice, bob;
		QVERIFY(alice.start(folder.path(), "alice", kVideo));
		QVERIFY(bob.start(folder.path(), "bob", kVideo + (slides ? "" : "test_refuse_slides=1\n")));
		for (auto *peer : {&alice, &bob}) {
			peer->core()->setMediaEncryption(static_cast<vantrope::MediaEncryption>(encryption));
			peer->core()->setMediaEncryptionMandatory(encryption != int(vantrope::MediaEncryption::None));
		}
		auto params = videoParams(alice, true);
		auto outgoing = alice.core()->inviteAddressWithParams(
		    vantrope::Factory::get()->createAddress(bob.uri().toStdString()), params);
		QVERIFY(outgoing);
		outgoing->setVideoSource(windowSource(mRed.winId()));
		QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
		auto incoming = bob.events->created.front();
		QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), vantrope::Call::State::IncomingReceived, 5000);
		Renderer atBob(incoming);
		QCOMPARE(incoming->acceptWithParams(videoParams(bob, false)), 0);
		QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), vantrope::Call::State::StreamsRunning, 10000);

		QTRY_VERIFY2_WITH_TIMEOUT(atBob.shows(QSize(200, 160), Qt::red), qPrintable(atBob.seen()), 20000);
		outgoing->setVideoSource(windowSource(mYellow.winId()));
		QTRY_VERIFY2_WITH_TIMEOUT(atBob.shows(QSize(120, 100), Qt::yellow), qPrintable(atBob.seen()), 20000);
		QCOMPARE(alice.core()->getCallsNb(), 1);
		QCOMPARE(bob.core()->getCallsNb(), 1);

		// Sharing ends: bob sees alice's camera again (the test pattern's size), on the main line.
		params = outgoing->getParams()->clone();
		params->enableScreenSharing(false);
		QCOMPARE(outgoing->update(params), 0);
		QTRY_COMPARE_WITH_TIMEOUT(atBob.frame().size(), QSize(320, 240), 20000);
		QCOMPARE(outgoing->terminate(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), vantrope::Call::State::Released, 10000);
	}

	// alice holds a conference of bob and dora (video calls) and carl (a call without video) and
	// shares a window: every renderer shows it, carl's call getting video for it, from one capture
	// for the three calls; the conference tells that alice's own device shares. A source given to
	// one call is shared on all; stopping brings back the conference's video and ends the capture.
	void windowSharedInALocalConference() {
		QTemporaryDir folder;
		callfixtures::Peer alice, bob, carl, dora;
		QVERIFY(alice.start(folder.path(), "alice", kVideo));
		QVERIFY(bob.start(folder.path(), "bob", kVideo));
		QVERIFY(carl.start(folder.path(), "carl", kVideo));
		QVERIFY(dora.start(folder.path(), "dora", kVideo));
		Leg toBob = callMember(alice, bob, true);
		Leg toCarl = callMember(alice, carl, false);
		Leg toDora = callMember(alice, dora, true);
		QVERIFY(toBob.renderer && toCarl.renderer && toDora.renderer);
		QVERIFY(running(toBob.outgoing) && running(toCarl.outgoing) && running(toDora.outgoing));
		// Carl's side settles its offer and answer on the ACK, after alice runs.
		QVERIFY(!toCarl.outgoing->getCurrentParams()->videoEnabled());
		QVERIFY(running(toCarl.incoming) && !toCarl.incoming->getCurrentParams()->videoEnabled());
		QTRY_COMPARE_WITH_TIMEOUT(toBob.renderer->frame().size(), QSize(320, 240), 10000);

		auto conference = alice.core()->createConferenceWithParams(alice.core()->createConferenceParams(nullptr));
		QVERIFY(conference);
		auto events = std::make_shared<SharingEvents>();
		conference->addListener(events);
		QCOMPARE(conference->addParticipants({toBob.outgoing, toCarl.outgoing, toDora.outgoing}), 0);
		const auto mine = conference->getMe()->getDevices().front();
		QVERIFY(!conference->getScreenSharingParticipantDevice());

		// Asked at once: the calls are still renewing their sessions for the conference.
		QCOMPARE(conference->enableScreenSharing(true), 0);
		QCOMPARE(conference->getScreenSharingParticipantDevice(), mine);
		QCOMPARE(conference->getScreenSharingParticipant(), conference->getMe());
		toCarl.outgoing->setVideoSource(windowSource(mRed.winId()));
		QCOMPARE(conference->getVideoSource(), toBob.outgoing->getVideoSource());
		for (const Leg *leg : {&toBob, &toCarl, &toDora})
			QTRY_VERIFY2_WITH_TIMEOUT(leg->renderer->shows(QSize(200, 160), Qt::red), qPrintable(leg->renderer->seen()),
			                          20000);
		QCOMPARE(capturesRunning(), 1);
		QVERIFY(mine->screenSharingEnabled());
		QCOMPARE(events->told.size(), size_t(1));
		QCOMPARE(events->told.front(), std::make_pair(vantrope::ConferenceListener::Device(mine), true));

		toBob.outgoing->setVideoSource(windowSource(mYellow.winId()));
		for (const Leg *leg : {&toBob, &toCarl, &toDora})
			QTRY_VERIFY2_WITH_TIMEOUT(leg->renderer->shows(QSize(120, 100), Qt::yellow),
			                          qPrintable(leg->renderer->seen()), 20000);

		// Stopped: bob sees the conference's video again, alice's camera (the test pattern's size).
		QCOMPARE(conference->enableScreenSharing(false), 0);
		QTRY_COMPARE_WITH_TIMEOUT(toBob.renderer->frame().size(), QSize(320, 240), 20000);
		QTRY_COMPARE_WITH_TIMEOUT(events->told.size(), size_t(2), 5000);
		QCOMPARE(events->told.back().second, false);
		QVERIFY(!conference->getScreenSharingParticipantDevice() && !mine->screenSharingEnabled());
		QVERIFY(!toBob.outgoing->getParams()->screenSharingEnabled());
		QTRY_COMPARE(capturesRunning(), 0);
		QCOMPARE(conference->terminate(), 0);
		for (const Leg *leg : {&toBob, &toCarl, &toDora})
			QTRY_COMPARE_WITH_TIMEOUT(leg->incoming->getState(), vantrope::Call::State::Released, 10000);
	}

	void peersScreenInALocalConference_data() {
		QTest::addColumn<bool>("slides");
		QTest::newRow("slides line") << true;
		QTest::newRow("in place of the camera") << false;
	}
	// alice holds a conference of bob, carl and dora, each filming its own pattern; carl speaks and
	// holds the floor while bob shares a window. On a line of its own, the window is what all of
	// alice's calls show, none of carl's pictures comes over it, and the conference names bob's device
	// as sharing; once bob stops, they show carl again. Sent in place of bob's camera (alice takes no
	// slides line), it is what bob's device shows, and nobody is said to share.
	void peersScreenInALocalConference() {
		QFETCH(bool, slides);
		QTemporaryDir folder;
		const QString tone = folder.path() + "/tone.wav";
		QVERIFY(callfixtures::writeToneWav(tone, 8000, 800, 6000));
		callfixtures::Peer alice, bob, carl, dora;
		QVERIFY(
		    alice.start(folder.path(), "alice", callfixtures::videoOf(1) + (slides ? "" : "test_refuse_slides=1\n")));
		QVERIFY(bob.start(folder.path(), "bob", callfixtures::videoOf(2)));
		QVERIFY(carl.start(folder.path(), "carl",
		                   callfixtures::videoOf(3) + QString("[sound]\nnull_capture_wav=%1\n").arg(tone)));
		QVERIFY(dora.start(folder.path(), "dora", callfixtures::videoOf(4)));
		Leg toBob = callMember(alice, bob, true);
		Leg toCarl = callMember(alice, carl, true);
		Leg toDora = callMember(alice, dora, true);
		QVERIFY(toBob.renderer && toCarl.renderer && toDora.renderer);
		QVERIFY(running(toBob.outgoing) && running(toCarl.outgoing) && running(toDora.outgoing));
		auto conference = alice.core()->createConferenceWithParams(alice.core()->createConferenceParams(nullptr));
		QVERIFY(conference);
		auto events = std::make_shared<SharingEvents>();
		conference->addListener(events);
		QCOMPARE(conference->addParticipants({toBob.outgoing, toCarl.outgoing, toDora.outgoing}), 0);
		std::shared_ptr<vantrope::ParticipantDevice> bobs, carls;
		for (const auto &device : conference->getParticipantDeviceList()) {
			if (device->getAddress()->weakEqual(toBob.outgoing->getRemoteAddress())) bobs = device;
			if (device->getAddress()->weakEqual(toCarl.outgoing->getRemoteAddress())) carls = device;
		}
		QVERIFY(bobs && carls);
		const Renderer bobsTile(bobs), carlsTile(carls);
		std::vector<std::unique_ptr<Renderer>> screens;
		for (const Leg *leg : {&toBob, &toCarl, &toDora})
			screens.push_back(std::make_unique<Renderer>(leg->outgoing));
		QTRY_COMPARE_WITH_TIMEOUT(conference->getActiveSpeakerParticipantDevice(), carls, 15000);
		for (const auto &screen : screens)
			QTRY_COMPARE_WITH_TIMEOUT(screen->camera(), 3, 10000);

		const auto share = [&](bool enabled) {
			auto params = toBob.incoming->getParams()->clone();
			params->enableScreenSharing(enabled);
			return toBob.incoming->update(params);
		};
		toBob.incoming->setVideoSource(windowSource(mRed.winId()));
		QCOMPARE(share(true), 0);
		if (slides) {
			for (const auto &screen : screens)
				QTRY_VERIFY2_WITH_TIMEOUT(screen->shows(QSize(200, 160), Qt::red), qPrintable(screen->seen()), 20000);
			// Over carl's next 30 pictures, none reaches a call.
			const auto carlsPictures = carlsTile.renderer->output()->presented();
			bool overdrawn = false;
			QVERIFY(QTest::qWaitFor(
			    [&]() {
				    for (const auto &screen : screens)
					    overdrawn = overdrawn || screen->camera() != -1;
				    return overdrawn || carlsTile.renderer->output()->presented() >= carlsPictures + 30;
			    },
			    10000));
			QVERIFY(!overdrawn);
			QCOMPARE(conference->getActiveSpeakerParticipantDevice(), carls);
			QCOMPARE(bobsTile.camera(), 2);
			QCOMPARE(events->told.size(), size_t(1));
			QCOMPARE(events->told.front(), std::make_pair(vantrope::ConferenceListener::Device(bobs), true));
			QVERIFY(bobs->screenSharingEnabled());
			QCOMPARE(conference->getScreenSharingParticipantDevice(), bobs);
			QCOMPARE(conference->getScreenSharingParticipant(), bobs->getParticipant());
		} else {
			QTRY_VERIFY2_WITH_TIMEOUT(bobsTile.shows(QSize(200, 160), Qt::red), qPrintable(bobsTile.seen()), 20000);
			for (const auto &screen : screens)
				QTRY_COMPARE_WITH_TIMEOUT(screen->camera(), 3, 10000);
			QVERIFY(events->told.empty() && !conference->getScreenSharingParticipant());
		}

		QCOMPARE(share(false), 0);
		for (const auto &screen : screens)
			QTRY_COMPARE_WITH_TIMEOUT(screen->camera(), 3, 20000);
		QTRY_COMPARE_WITH_TIMEOUT(bobsTile.camera(), 2, 20000);
		if (slides) {
			QTRY_COMPARE_WITH_TIMEOUT(events->told.size(), size_t(2), 5000);
			QCOMPARE(events->told.back(), std::make_pair(vantrope::ConferenceListener::Device(bobs), false));
		}
		QVERIFY(!conference->getScreenSharingParticipantDevice() && !bobs->screenSharingEnabled());
		QCOMPARE(conference->terminate(), 0);
		for (const Leg *leg : {&toBob, &toCarl, &toDora})
			QTRY_COMPARE_WITH_TIMEOUT(leg->incoming->getState(), vantrope::Call::State::Released, 10000);
	}

	// Under Wayland (no X display, a compositor named): no window to list, the screens still listed,
	// and a call that shares its screen sends nothing and tells the user why.
	void waylandSharesNothingAndSaysSo() {
		const QByteArray display = qgetenv("DISPLAY");
		qunsetenv("DISPLAY");
		qputenv("WAYLAND_DISPLAY", "wayland-0");
		const auto restore = qScopeGuard([&] {
			qputenv("DISPLAY", display);
			qunsetenv("WAYLAND_DISPLAY");
		});
		QVERIFY(QString::fromStdString(vantrope::internal::X11Grabber::unavailableReason()).contains("Wayland"));
		ScreenProxy windows;
		windows.update();
		QCOMPARE(windows.rowCount(), 0);
		ScreenProxy screens;
		screens.setMode(ScreenList::SCREENS);
		QCOMPARE(screens.rowCount(), QGuiApplication::screens().size());

		QTemporaryDir folder;
		callfixtures::Peer alice, bob;
		QVERIFY(alice.start(folder.path(), "alice", kVideo));
		QVERIFY(bob.start(folder.path(), "bob", kVideo));
		auto outgoing = alice.core()->inviteAddressWithParams(
		    vantrope::Factory::get()->createAddress(bob.uri().toStdString()), videoParams(alice, true));
		QVERIFY(outgoing);
		auto notices = std::make_shared<SourceNotices>();
		outgoing->addListener(notices);
		outgoing->setVideoSource(vantrope::Factory::get()->createVideoSourceDescriptor());
		QTRY_COMPARE_WITH_TIMEOUT(notices->told.size(), 1, 10000);
		QVERIFY2(notices->told.first().contains("Wayland"), qPrintable(notices->told.first()));
		QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
		QCOMPARE(outgoing->terminate(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), vantrope::Call::State::Released, 10000);
		QCOMPARE(notices->told.size(), 1);
	}

	void cursorDrawnIn() {
		auto collector = std::make_shared<Collector>();
		ScreenCapture capture(collector);
		auto source = vantrope::Factory::get()->createVideoSourceDescriptor(); // display 0
		capture.setSource(source);
		const QPoint pointer(40 + 150, 30 + 120); // over the white quadrant
		QCursor::setPos(pointer);
		QVERIFY(QTest::qWaitFor([&]() { return QCursor::pos() == pointer; }, 5000));
		capture.start();
		ScreenFrame frame;
		auto marked = [&](const ScreenFrame &f) {
			for (int y = pointer.y() - 8; y < pointer.y() + 8; ++y)
				for (int x = pointer.x() - 8; x < pointer.x() + 8; ++x)
					if (!near(colorAt(f, x, y), Qt::white)) return true;
			return false;
		};
		QVERIFY(collector->waitFor(marked, frame));
		// Away from the pointer the quadrant is as painted.
		QVERIFY(near(colorAt(frame, 40 + 110, 30 + 90), Qt::white));
	}

	void failuresSendNothingAndSaySo() {
		struct Case {
			const char *name;
			std::shared_ptr<VideoSourceDescriptor> source;
			bool wayland;
			QString reason;
		};
		auto area = vantrope::Factory::get()->createVideoSourceDescriptor();
		area->setScreenSharing(Type::Area, nullptr);
		auto missingScreen = vantrope::Factory::get()->createVideoSourceDescriptor();
		missingScreen->setScreenSharing(Type::Display, VideoSourceDescriptor::displayPayload(5));
		const QList<Case> cases{
		    {"wayland", vantrope::Factory::get()->createVideoSourceDescriptor(), true, "Wayland"},
		    {"window gone", windowSource(0x7ffffff), false, "gone"},
		    {"no such screen", missingScreen, false, "does not exist"},
		    {"area", area, false, "area"},
		};
		for (const auto &item : cases) {
			// Set while no capture thread runs: the environment is not for sharing between threads.
			if (item.wayland) setenv("XDG_SESSION_TYPE", "wayland", 1);
			auto collector = std::make_shared<Collector>();
			ScreenCapture capture(collector);
			capture.setSource(item.source);
			capture.start();
			QVERIFY2(QTest::qWaitFor([&]() { return !collector->failed().isEmpty(); }, 10000), item.name);
			capture.stop();
			if (item.wayland) unsetenv("XDG_SESSION_TYPE");
			QVERIFY2(collector->failed().first().contains(item.reason), qPrintable(collector->failed().first()));
			// Told once, and after the capture ended nothing was sent.
			QCOMPARE(collector->failed().size(), 1);
			QCOMPARE(collector->total(), 0);
		}
	}

	// A screen comes and goes (a RandR monitor set and deleted) while the loading thread keeps asking
	// for previews, as a view's images do: the provider follows, and never reads a screen Qt deletes.
	void screenPreviewsFollowScreensAddedAndRemoved() {
		QQmlEngine engine;
		ViewSetup::setUpEngine(&engine);
		auto *provider = static_cast<QQuickImageProvider *>(engine.imageProvider("screen"));
		QVERIFY(provider);
		QCOMPARE(QGuiApplication::screens().size(), 1);
		struct Loader {
			std::atomic<bool> stop{false};
			std::thread thread;
			~Loader() {
				stop = true;
				if (thread.joinable()) thread.join();
			}
		} loader;
		loader.thread = std::thread([&]() {
			while (!loader.stop) {
				QSize size;
				provider->requestImage("1", &size, QSize(64, 64));
				provider->requestImage("0", &size, QSize(64, 64));
			}
		});
		const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> connection(xcb_connect(nullptr, nullptr),
		                                                                                 xcb_disconnect);
		xcb_connection_t *x = connection.get();
		QVERIFY(!xcb_connection_has_error(x));
		const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
		const char name[] = "ORVIA-TEST";
		const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void *)> atom(
		    xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr), free);
		QVERIFY(atom);
		xcb_randr_monitor_info_t monitor{};
		monitor.name = atom->atom;
		monitor.width = 320;
		monitor.height = 240;
		monitor.width_in_millimeters = 80;
		monitor.height_in_millimeters = 60;
		setMonitor(x, root, monitor);
		xcb_flush(x);
		QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 10000);
		QSize size;
		QTRY_COMPARE_WITH_TIMEOUT((provider->requestImage("1", &size, QSize(64, 64)), size), QSize(64, 48), 10000);
		xcb_randr_delete_monitor(x, root, atom->atom);
		xcb_flush(x);
		QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, 10000);
		QTRY_COMPARE_WITH_TIMEOUT((provider->requestImage("1", &size, QSize(64, 64)), size), QSize(10, 10), 10000);
	}

	// A screen grabbed again is read again where the server drew and where the cursor was: after
	// drawing at odd places and moving the cursor, it holds what a first grab of the screen holds.
	void screenReadAgainWhereDrawnMatchesAWholeGrab() {
		const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> connection(xcb_connect(nullptr, nullptr),
		                                                                                 xcb_disconnect);
		xcb_connection_t *x = connection.get();
		QVERIFY(!xcb_connection_has_error(x));
		const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
		// A window of its own, mapped last and so above the others: what is drawn in it shows.
		const QPoint origin(700, 500);
		const xcb_window_t window = xcb_generate_id(x);
		const uint32_t attributes[] = {screen->white_pixel, 1};
		xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(origin.x()), int16_t(origin.y()), 120,
		                  90, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
		                  XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, attributes);
		xcb_map_window(x, window);
		const xcb_gcontext_t pen = xcb_generate_id(x);
		xcb_create_gc(x, pen, window, 0, nullptr);
		free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
		const VideoSourceDescriptor::ScreenSharing source{Type::Display, VideoSourceDescriptor::displayPayload(0)};
		vantrope::internal::X11Grabber grabber;
		vantrope::internal::X11Grabber::Picture picture;
		QVERIFY(grabber.grab(source, picture));
		QVERIFY(picture.whole);
		const struct {
			xcb_rectangle_t drawn; // in the window
			uint32_t colour;
			QPoint cursor;
		} steps[] = {{{31, 17, 33, 9}, 0x123456, origin + QPoint(40, 20)},
		             {{0, 0, 5, 3}, 0xfedcba, origin + QPoint(43, 22)},
		             {{51, 33, 1, 1}, 0x00ff00, {20, 20}}};
		for (const auto &step : steps) {
			xcb_change_gc(x, pen, XCB_GC_FOREGROUND, &step.colour);
			xcb_poly_fill_rectangle(x, window, pen, 1, &step.drawn);
			xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0, int16_t(step.cursor.x()), int16_t(step.cursor.y()));
			free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
			QVERIFY(grabber.grab(source, picture));
			QVERIFY(!picture.whole);
			QRegion changed;
			for (const auto &area : picture.changed)
				changed += QRect(area.x, area.y, area.width, area.height);
			const QRect drawn =
			    QRect(step.drawn.x, step.drawn.y, step.drawn.width, step.drawn.height).translated(origin);
			QVERIFY2(QRegion(drawn).subtracted(changed).isEmpty(), qPrintable(QDebug::toString(changed)));
			vantrope::internal::X11Grabber fresh;
			vantrope::internal::X11Grabber::Picture whole;
			QVERIFY(fresh.grab(source, whole));
			QCOMPARE(QSize(picture.width, picture.height), QSize(whole.width, whole.height));
			const size_t bytes = size_t(whole.width) * size_t(whole.height) * 4;
			QVERIFY(std::equal(picture.bgra, picture.bgra + bytes, whole.bgra));
		}
		xcb_free_gc(x, pen);
		xcb_destroy_window(x, window);
		xcb_flush(x);
	}

	// A frame that comes back holding an older picture, or none, is converted where it must be: it
	// always ends as a whole conversion of the screen, and says what changed since the frame before.
	void framesGivenBackAreConvertedWhereTheyDiffer() {
		constexpr int kWidth = 67, kHeight = 41;
		std::vector<uint8_t> screen(size_t(kWidth) * kHeight * 4);
		std::mt19937 random(7);
		std::generate(screen.begin(), screen.end(), [&]() { return uint8_t(random()); });
		vantrope::internal::X11Grabber::Picture picture{kWidth, kHeight, screen.data(), true, {}};
		vantrope::internal::ScreenConversion conversion;
		std::vector<ScreenFrame> frames(3);
		uint64_t before = 0;
		// Frames in the order a call may give them back; -1: one with nothing in it.
		for (const int given : {0, 1, 2, 0, 2, -1, 1, 0, 1, 2}) {
			ScreenFrame empty;
			ScreenFrame &frame = given < 0 ? empty : frames[size_t(given)];
			if (before) {
				picture.whole = false;
				picture.changed.clear();
				for (int i = 0; i < 2; ++i) {
					const int left = int(random() % kWidth), top = int(random() % kHeight);
					const int width = 1 + int(random() % uint32_t(kWidth - left));
					const int height = 1 + int(random() % uint32_t(kHeight - top));
					for (int y = top; y < top + height; ++y)
						std::generate_n(screen.begin() + (ptrdiff_t(y) * kWidth + left) * 4, width * 4,
						                [&]() { return uint8_t(random()); });
					picture.changed.push_back({left, top, width, height});
				}
			}
			conversion.convert(picture, frame);
			ScreenFrame expected;
			ScreenCapture::convert(screen.data(), kWidth, kHeight, expected);
			QVERIFY(frame.y == expected.y && frame.u == expected.u && frame.v == expected.v);
			QCOMPARE(frame.changedSince, before);
			QCOMPARE(frame.changed.size(), picture.whole ? size_t(0) : picture.changed.size());
			QVERIFY(frame.number > before);
			before = frame.number;
		}
	}

	// The sender sometimes still holds a picture when the next is captured, sometimes has given it
	// back: once a few pictures exist, the capture always has one to write into (a new one is a
	// screen converted whole, and 3 MB made anew).
	void feedKeepsItsPicturesGoingRound() {
		vantrope::internal::ScreenFeed feed;
		ScreenFrame frame;
		std::optional<vantrope::media::VideoPicture> held;
		int made = 0;
		for (int round = 0; round < 24; ++round) {
			const bool stillHeld = round % 2 == 1;
			if (held && !stillHeld) feed.giveBack(*std::exchange(held, std::nullopt));
			if (frame.y.empty()) {
				++made;
				frame.width = frame.height = 2;
				frame.y.assign(4, 0);
				frame.u.assign(1, 0);
				frame.v.assign(1, 0);
			}
			frame.number = uint64_t(round + 1);
			feed.onScreenFrame(frame);
			if (held) feed.giveBack(*std::exchange(held, std::nullopt));
			held = feed.take();
			QCOMPARE(held->number, uint64_t(round + 1));
		}
		QVERIFY2(made <= 3, qPrintable(QString("%1 pictures made").arg(made)));
	}
};

int main(int argc, char *argv[]) {
	QGuiApplication app(argc, argv);
	TestScreenSharing test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_sharing.moc"
