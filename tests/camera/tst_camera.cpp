// The video item over the application's real core: which source it shows,
// the renderer the library gives for the preview reaching the preview and
// drawing its frames, the placeholder and its request for a new item, and a
// real call reaching Connected, and a window that draws on while the SIP thread is held.
#include "../call/CallFixture.h"
#include "../vantrope/Kamailio.h"

#include "../common/MediaFiles.h"
#include "core/camera/CameraGui.h"
#include "core/camera/CameraGuiBridge.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/sound-player/SoundPlayerCore.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "model/core/SipJobs.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/video/VideoPreview.h"
#include "vantrope/video/VideoRenderer.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace callfixture;

namespace {
int tableSize() {
	QMutexLocker locker(&CameraGui::rendererTableMutex);
	return CameraGui::rendererTable.size();
}

bool tableHas(const CameraGui *item) {
	QMutexLocker locker(&CameraGui::rendererTableMutex);
	return CameraGui::rendererTable.contains(item);
}

void *rendererOf(const CameraGui *item) {
	QMutexLocker locker(&CameraGui::rendererTableMutex);
	return CameraGui::rendererTable.value(item);
}

// Holds the SIP thread in a job of its own, from begin() until it goes (or a minute, should the
// test end without it).
class SipThreadHeld {
public:
	bool begin() {
		SipJobs::post([state = mState]() {
			std::unique_lock<std::mutex> lock(state->mutex);
			state->entered = true;
			state->changed.notify_all();
			state->changed.wait_for(lock, std::chrono::minutes(1), [&]() { return state->released; });
		});
		std::unique_lock<std::mutex> lock(mState->mutex);
		return mState->changed.wait_for(lock, std::chrono::seconds(10), [this]() { return mState->entered; });
	}
	~SipThreadHeld() {
		std::lock_guard<std::mutex> lock(mState->mutex);
		mState->released = true;
		mState->changed.notify_all();
	}

private:
	struct State {
		std::mutex mutex;
		std::condition_variable changed;
		bool entered = false;
		bool released = false;
	};
	std::shared_ptr<State> mState = std::make_shared<State>();
};

void *previewWindowId() {
	return fromSipThread([]() { return core()->videoPreview().windowId(); });
}

bool previewRunning() {
	return fromSipThread([]() { return core()->videoPreview().isRunning(); });
}

// A device of a conference, as the participant lists hand it to QML.
ParticipantDeviceGui *deviceGui(const QString &address) {
	auto device = fromSipThread([address]() {
		return ParticipantDeviceCore::create(
		    std::make_shared<vantrope::ParticipantDevice>(callfixture::address(address), "device"));
	});
	return new ParticipantDeviceGui(device);
}

// A red frame, 64 x 48.
QVideoFrame redFrame() {
	QVideoFrame frame(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_RGBA8888));
	frame.map(QVideoFrame::WriteOnly);
	for (int y = 0; y < 48; ++y)
		for (int x = 0; x < 64; ++x)
			memcpy(frame.bits(0) + y * frame.bytesPerLine(0) + x * 4, "\xff\x00\x00\xff", 4);
	frame.unmap();
	return frame;
}
} // namespace

class TestCamera : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void itemWithoutSourceShowsThePlaceholderAndAsksAgain();
	void previewGetsTheLibraryRendererAndLetsItGo();
	void sourceFollowsTheHandles();
	void anotherDeviceTakesTheRendererAtOnce();
	void connectedCallAsksForARendererOnlyOfAnUnreadyPreview();
	void playerShowsARecordedVideo();
	void aDeviceShownAgainKeepsItsNewerItem();
	void aRendererGoneBeforeItsHandOverLeavesTheDeviceDrawn_data();
	void aRendererGoneBeforeItsHandOverLeavesTheDeviceDrawn();
	void previewStaysWithTheLatestItemThatShowsIt();
	void drawsOnlyWhenItsRendererHasANewPicture();
	void previewSwitchedWhileTheSipThreadIsHeldLeavesTheWindowDrawing();

private:
	// `item` in a window of its own, drawn.
	std::unique_ptr<QQuickWindow> show(CameraGui *item);
	QTemporaryDir mDir;
	testpeers::Kamailio mProxy;
	QString mOwnIdentity;
};

void TestCamera::initTestCase() {
	// A device is the user's own when it is the registered default account's.
	QVERIFY(mDir.isValid());
	const QString error = mProxy.start(mDir.filePath("kamailio"));
	QVERIFY2(error.isEmpty(), qPrintable(error));
	const QString registrar = mProxy.uri("udp");
	inSipThread([registrar]() {
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
		core()->setDefaultAccount(addAccount({"sip:alice@127.0.0.1", true, false, registrar}));
	});
	QTRY_VERIFY_WITH_TIMEOUT(
	    fromSipThread([]() { return core()->getDefaultAccount()->getContactAddress() != nullptr; }), 10000);
	mOwnIdentity = fromSipThread([]() {
		return Utils::cppStringToQString(core()->getDefaultAccount()->getContactAddress()->asStringUriOnly());
	});
}

std::unique_ptr<QQuickWindow> TestCamera::show(CameraGui *item) {
	auto window = std::make_unique<QQuickWindow>();
	window->resize(160, 120);
	item->setSize(QSizeF(160, 120));
	item->setParentItem(window->contentItem());
	window->show();
	if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
	return window;
}

void TestCamera::itemWithoutSourceShowsThePlaceholderAndAsksAgain() {
	const int before = tableSize();
	auto *item = new CameraGui();
	item->setQmlName("lonely");
	QSignalSpy request(item, &CameraGui::requestNewRenderer);
	QSignalSpy ready(item, &CameraGui::isReadyChanged);
	QTest::ignoreMessage(QtInfoMsg, "[CameraGui]: lonely (lonely) Setting Camera to Dummy, -1");
	auto window = show(item);
	QVERIFY(window);
	QTRY_COMPARE_WITH_TIMEOUT(request.size(), 1, 3000);
	QCOMPARE(item->getWindowIdLocation(), int(CameraGui::None));
	QVERIFY(!item->getIsReady());
	QCOMPARE(ready.size(), 0);
	QVERIFY(tableHas(item));
	delete item;
	QCOMPARE(tableSize(), before);
}

void TestCamera::previewGetsTheLibraryRendererAndLetsItGo() {
	auto *item = new CameraGui();
	item->setIsPreview(true);
	QCOMPARE(item->getWindowIdLocation(), int(CameraGui::CorePreview));
	QVERIFY(previewRunning());
	auto window = show(item);
	QVERIFY(window);
	QTRY_VERIFY(item->getIsReady());
	void *renderer = nullptr;
	{
		QMutexLocker locker(&CameraGui::rendererTableMutex);
		renderer = CameraGui::rendererTable.value(item);
	}
	QVERIFY(renderer);
	QTRY_COMPARE(previewWindowId(), renderer);
	// What the capture delivers is what the item draws. The core's test pattern delivers frames of
	// its own meanwhile, so the red one is given again before each look.
	QTRY_VERIFY((inSipThread([]() { core()->videoPreview().sink()->setVideoFrame(redFrame()); }),
	             window->grabWindow().pixelColor(80, 60) == QColor(Qt::red)));

	delete item;
	QVERIFY(!previewRunning());
	QCOMPARE(previewWindowId(), nullptr);
	QVERIFY(!tableHas(item));
}

// A device list rebuilt under a drawn item hands it new device objects: the renderer moves to the
// new device at once and leaves the old one.
void TestCamera::anotherDeviceTakesTheRendererAtOnce() {
	std::unique_ptr<ParticipantDeviceGui> first(deviceGui("sip:ann@127.0.0.1"));
	std::unique_ptr<ParticipantDeviceGui> second(deviceGui("sip:ann@127.0.0.1"));
	const auto windowIdOf = [](ParticipantDeviceGui *gui) {
		const auto model = gui->getCore()->getModel();
		return fromSipThread([model]() { return model->getMonitor()->getNativeVideoWindowId(); });
	};
	auto *item = new CameraGui();
	item->setParticipantDeviceGui(first.get());
	QCOMPARE(item->getWindowIdLocation(), int(CameraGui::DeviceVideo));
	auto window = show(item);
	QVERIFY(window);
	QTRY_VERIFY(item->getIsReady());
	QTRY_VERIFY(windowIdOf(first.get()) != nullptr);
	void *renderer = windowIdOf(first.get());
	QSignalSpy request(item, &CameraGui::requestNewRenderer);

	item->setParticipantDeviceGui(second.get());
	QTRY_COMPARE(windowIdOf(second.get()), renderer);
	QCOMPARE(windowIdOf(first.get()), nullptr);
	QVERIFY(item->getIsReady());
	QCOMPARE(request.size(), 0);
	delete item;
	QTRY_COMPARE(windowIdOf(second.get()), nullptr);
}

void TestCamera::sourceFollowsTheHandles() {
	QTemporaryDir dir;
	callfixtures::Peer ann;
	QVERIFY(ann.start(dir.path(), "ann"));
	auto list = CallList::create();
	App::getInstance()->setCallList(list);
	auto call = answeredCallFrom(*list, ann);
	QVERIFY(call);
	auto *callGui = new CallGui(call);
	auto *remote = deviceGui("sip:bob@127.0.0.1");
	auto *local = deviceGui(mOwnIdentity);
	QVERIFY(!remote->getCore()->isLocal());
	QVERIFY(local->getCore()->isLocal());

	CameraGui item;
	QSignalSpy callChanged(&item, &CameraGui::callGuiChanged);
	item.setCallGui(callGui);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CallVideo));
	item.setCallGui(callGui);
	QCOMPARE(callChanged.size(), 1);
	// The call wins over a device; the preview over both.
	item.setParticipantDeviceGui(remote);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CallVideo));
	item.setIsPreview(true);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CorePreview));
	item.setIsPreview(false);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CallVideo));
	item.setCallGui(nullptr);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::DeviceVideo));
	item.setParticipantDeviceGui(local);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CorePreview));
	item.setParticipantDeviceGui(nullptr);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CorePreview));

	// A destroyed device makes the item choose again; a destroyed call leaves it without a source.
	item.setParticipantDeviceGui(remote);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::DeviceVideo));
	delete remote;
	QCOMPARE(item.getParticipantDeviceGui(), nullptr);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::CorePreview));
	item.setCallGui(callGui);
	delete callGui;
	QCOMPARE(item.getCallGui(), nullptr);
	QCOMPARE(item.getWindowIdLocation(), int(CameraGui::None));
	delete local;

	// A call gives a renderer of its own, which the peer's video is drawn into: the item shows it.
	auto *shown = new CameraGui();
	shown->setQmlName("call");
	auto *secondGui = new CallGui(call);
	shown->setCallGui(secondGui);
	auto window = show(shown);
	QVERIFY(window);
	QTRY_VERIFY_WITH_TIMEOUT(shown->getIsReady(), 3000);
	{
		QMutexLocker locker(&CameraGui::rendererTableMutex);
		QVERIFY(CameraGui::rendererTable.value(shown));
	}
	delete shown;
	window.reset();
	delete secondGui;
	emit call->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
	App::getInstance()->setCallList(nullptr);
}

void TestCamera::connectedCallAsksForARendererOnlyOfAnUnreadyPreview() {
	QTemporaryDir dir;
	callfixtures::Peer ann;
	QVERIFY(ann.start(dir.path(), "ann"));
	auto list = CallList::create();
	App::getInstance()->setCallList(list);
	auto call = incomingCallFrom(*list, ann);
	QVERIFY(call);
	CallGui callGui(call);
	CameraGui preview;
	preview.setCallGui(&callGui);
	preview.setIsPreview(true);
	CameraGui remote;
	remote.setCallGui(&callGui);
	QSignalSpy previewAsks(&preview, &CameraGui::requestNewRenderer);
	QSignalSpy remoteAsks(&remote, &CameraGui::requestNewRenderer);
	emit call->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	QCOMPARE(previewAsks.size(), 1);
	QCOMPARE(remoteAsks.size(), 0);
	emit call->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
	App::getInstance()->setCallList(nullptr);
}

// A recording with video, as the recordings page plays it: the item gets the player's renderer
// once the file is open, and draws the file's pictures.
void TestCamera::playerShowsARecordedVideo() {
	const QString file = mDir.filePath("2024-03-05_14-07-09_bob.mkv");
	QVERIFY(mediafiles::writeMkv(file, 1500, Qt::red));
	SoundPlayerGui player;
	QSignalSpy rebuilt(player.getCore(), &SoundPlayerCore::modelRebuilt);
	QVERIFY(rebuilt.wait(5000));
	player.setSource(file);
	emit player.getCore()->lOpen();
	QTRY_VERIFY_WITH_TIMEOUT(player.getCore()->hasVideo(), 5000);

	auto *item = new CameraGui();
	item->setQmlName("recordPlayer");
	item->setPlayerGui(&player);
	QCOMPARE(item->getWindowIdLocation(), int(CameraGui::PlayerVideo));
	auto window = show(item);
	QVERIFY(window);
	QTRY_VERIFY_WITH_TIMEOUT(item->getIsReady(), 3000);
	// The first picture shows before it plays; then it plays to the end.
	QTRY_COMPARE_WITH_TIMEOUT(window->grabWindow().pixelColor(80, 60).red() > 200, true, 5000);
	QSignalSpy ended(&player, &SoundPlayerGui::eofReached);
	emit player.getCore()->lPlay();
	QVERIFY(ended.wait(5000));
	delete item;
}

// A list's reset gives a device a new object and a new tile before its old tile goes, in no set
// order: the new tile has the library's renderer at once, the old one's going leaves it in place,
// and the going of the tile that holds it hands it back to the one before.
void TestCamera::aDeviceShownAgainKeepsItsNewerItem() {
	auto library = std::make_shared<std::shared_ptr<vantrope::ParticipantDevice>>(fromSipThread(
	    []() { return std::make_shared<vantrope::ParticipantDevice>(address("sip:bob@127.0.0.1"), "device"); }));
	const auto windowIdOfDevice = [library]() {
		return fromSipThread([library]() { return (*library)->getNativeVideoWindowId(); });
	};
	std::vector<std::unique_ptr<QQuickWindow>> windows;
	// A tile over a new object for the device, drawn and ready.
	const auto shownTile = [&]() -> CameraGui * {
		auto *item = new CameraGui();
		item->setParticipantDeviceGui(
		    new ParticipantDeviceGui(fromSipThread([library]() { return ParticipantDeviceCore::create(*library); })));
		windows.push_back(show(item));
		return windows.back() && QTest::qWaitFor([item]() { return item->getIsReady(); }) ? item : nullptr;
	};
	// The tile and its handle go; their detach, if any were sent, comes before the next answer.
	const auto drop = [](CameraGui *item) {
		auto *handle = item->getParticipantDeviceGui();
		delete item;
		delete handle;
		settle();
	};
	auto *before = shownTile();
	QVERIFY(before);
	QTRY_VERIFY(windowIdOfDevice() != nullptr);
	void *old = windowIdOfDevice();

	auto *after = shownTile();
	QVERIFY(after);
	QSignalSpy asks(after, &CameraGui::requestNewRenderer);
	QTRY_VERIFY(windowIdOfDevice() != old && windowIdOfDevice() != nullptr);
	void *shown = windowIdOfDevice();
	drop(before);
	QCOMPARE(windowIdOfDevice(), shown);
	QCOMPARE(asks.size(), 0);
	// A later tile takes it; its going hands it back to the one before, which shows it on.
	auto *latest = shownTile();
	QVERIFY(latest);
	QTRY_VERIFY(windowIdOfDevice() != shown && windowIdOfDevice() != nullptr);
	drop(latest);
	QCOMPARE(windowIdOfDevice(), shown);
	drop(after);
	QCOMPARE(windowIdOfDevice(), nullptr);
	inSipThread([library]() { library->reset(); });
}

void TestCamera::aRendererGoneBeforeItsHandOverLeavesTheDeviceDrawn_data() {
	QTest::addColumn<bool>("goneFirst");
	QTest::newRow("made after the one that stays") << false;
	QTest::newRow("made before the one that stays") << true;
}

// Two tiles of a device made at once, one of them leaving the scene at once: Qt Quick deletes its
// renderer, and that tile's hand-over of it reaches the SIP thread only afterwards. The device draws
// into the tile that stays, whichever was made first.
void TestCamera::aRendererGoneBeforeItsHandOverLeavesTheDeviceDrawn() {
	QFETCH(bool, goneFirst);
	const auto device = fromSipThread([]() {
		return ParticipantDeviceCore::create(
		    std::make_shared<vantrope::ParticipantDevice>(address("sip:dan@127.0.0.1"), "device"));
	});
	const auto model = device->getModel();
	const bool drawn = fromSipThread([model, goneFirst]() {
		CameraGuiBridge stays, goes;
		// Each renderer is handed to the device as it is made, then again once its item has it.
		void *gone = goneFirst ? goes.createDeviceVideo(model, "goes") : nullptr;
		void *drawing = stays.createDeviceVideo(model, "stays");
		if (!goneFirst) gone = goes.createDeviceVideo(model, "goes");
		delete static_cast<vantrope::internal::VideoRenderer *>(gone);
		stays.attachDeviceVideo(model, "stays", drawing);
		goes.attachDeviceVideo(model, "goes", gone);
		const bool drawn = model->getMonitor()->getNativeVideoWindowId() == drawing;
		stays.attachDeviceVideo(model, "stays", nullptr);
		delete static_cast<vantrope::internal::VideoRenderer *>(drawing);
		return drawn;
	});
	QVERIFY(drawn);
}

// A list's reset makes our own tile anew before the old one goes, and another view may show the
// preview meanwhile: the preview runs on while any item shows it, in the latest item's renderer,
// and an item that goes hands it back to the one before.
void TestCamera::previewStaysWithTheLatestItemThatShowsIt() {
	std::vector<std::unique_ptr<QQuickWindow>> windows;
	const auto shown = [&]() -> CameraGui * {
		auto *item = new CameraGui();
		item->setIsPreview(true);
		windows.push_back(show(item));
		return windows.back() && QTest::qWaitFor([item]() { return item->getIsReady(); }) ? item : nullptr;
	};
	auto *older = shown();
	auto *newer = shown();
	QVERIFY(older && newer);
	QTRY_COMPARE(previewWindowId(), rendererOf(newer));
	delete older;
	// A detach of the old item, if any were sent, comes before this answer.
	settle();
	QVERIFY(previewRunning());
	QCOMPARE(previewWindowId(), rendererOf(newer));

	auto *latest = shown();
	QVERIFY(latest);
	QTRY_COMPARE(previewWindowId(), rendererOf(latest));
	delete latest;
	settle();
	QVERIFY(previewRunning());
	QCOMPARE(previewWindowId(), rendererOf(newer));
	delete newer;
	settle();
	QVERIFY(!previewRunning());
	QCOMPARE(previewWindowId(), nullptr);
}

// A still video costs no frames: the window redraws when its renderer was given a picture (or a
// blank), not on every tick of the item's refresh.
void TestCamera::drawsOnlyWhenItsRendererHasANewPicture() {
	auto library = fromSipThread(
	    []() { return std::make_shared<vantrope::ParticipantDevice>(address("sip:carol@127.0.0.1"), "device"); });
	auto *item = new CameraGui();
	auto *handle =
	    new ParticipantDeviceGui(fromSipThread([library]() { return ParticipantDeviceCore::create(library); }));
	item->setParticipantDeviceGui(handle);
	auto window = show(item);
	QVERIFY(window);
	QTRY_VERIFY(item->getIsReady());
	void *windowId = nullptr;
	QTRY_VERIFY((windowId = fromSipThread([library]() { return library->getNativeVideoWindowId(); })) != nullptr);
	const auto output = vantrope::internal::VideoRenderer::outputOf(windowId);
	QVERIFY(output);
	QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
	QImage picture(64, 48, QImage::Format_RGB32);
	const auto presentAndDraw = [&](const QColor &colour) {
		picture.fill(colour);
		frames.clear();
		output->present(picture.copy());
		return QTest::qWaitFor([&]() { return frames.size() > 0; }, 3000);
	};
	QVERIFY(presentAndDraw(Qt::red));
	// Ten refresh periods with nothing new; a frame in flight at the start may still land.
	frames.clear();
	QTimer periods;
	QSignalSpy ticks(&periods, &QTimer::timeout);
	periods.start(1000 / 30);
	QTRY_VERIFY(ticks.size() >= 10);
	QVERIFY2(frames.size() <= 1, qPrintable(QString::number(frames.size())));
	QVERIFY(presentAndDraw(Qt::blue));
	QCOMPARE(window->grabWindow().pixelColor(80, 60), QColor(Qt::blue));
	// A blank is news too: the picture goes.
	frames.clear();
	output->present(QImage());
	QVERIFY(QTest::qWaitFor([&]() { return frames.size() > 0; }, 3000));
	delete item;
	delete handle;
	settle();
}

// The window waits on the SIP thread for a renderer alone: with that thread held, it draws on while
// the preview is switched off, on again and let go, and once the thread runs again the switches
// reach the core in the order they were made.
void TestCamera::previewSwitchedWhileTheSipThreadIsHeldLeavesTheWindowDrawing() {
	QTest::failOnWarning(QRegularExpression("did not answer in time"));
	std::unique_ptr<ParticipantDeviceGui> remote(deviceGui("sip:bob@127.0.0.1"));
	auto *item = new CameraGui();
	item->setParticipantDeviceGui(remote.get());
	item->setIsPreview(true);
	auto window = show(item);
	QVERIFY(window);
	QTRY_VERIFY(item->getIsReady());
	void *renderer = rendererOf(item);
	QTRY_COMPARE(previewWindowId(), renderer);
	// Perhaps counted in the render thread.
	std::atomic<int> frames = 0;
	connect(
	    window.get(), &QQuickWindow::frameSwapped, this, [&frames]() { ++frames; }, Qt::DirectConnection);
	const auto drawsFrames = [&]() {
		frames = 0;
		return QTest::qWaitFor(
		    [&]() {
			    window->update();
			    return frames >= 3;
		    },
		    10000);
	};

	{
		SipThreadHeld held;
		QVERIFY(held.begin());
		item->setIsPreview(false);
		QCOMPARE(item->getWindowIdLocation(), int(CameraGui::DeviceVideo));
		QVERIFY(drawsFrames());
		item->setIsPreview(true);
		QCOMPARE(item->getWindowIdLocation(), int(CameraGui::CorePreview));
		QVERIFY(drawsFrames());
	}
	settle();
	QVERIFY(previewRunning());
	QCOMPARE(previewWindowId(), renderer);

	{
		SipThreadHeld held;
		QVERIFY(held.begin());
		delete item;
		QVERIFY(drawsFrames());
	}
	settle();
	QVERIFY(!previewRunning());
	QCOMPARE(previewWindowId(), nullptr);
}

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!callfixture::startCore()) return 1;
	TestCamera test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_camera.moc"
