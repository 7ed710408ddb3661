// The screen or window a call shares: the SIP-thread model over the library's
// descriptor, and the GUI-thread object whose writes travel to the model and back.
#include "../thread/ThreadTestSupport.h"

#include "core/video-source/VideoSourceDescriptorCore.h"
#include "core/video-source/VideoSourceDescriptorGui.h"
#include "model/video-source/VideoSourceDescriptorModel.h"
#include "vantrope/Factory.h"
#include "vantrope/VideoSourceDescriptor.h"

#include <QSignalSpy>

using vantrope::VideoSourceDescriptor;
using Type = vantrope::VideoSourceScreenSharingType;

namespace {
std::shared_ptr<VideoSourceDescriptor> descriptor(Type type, qint64 payload) {
	auto made = vantrope::Factory::get()->createVideoSourceDescriptor();
	made->setScreenSharing(type, reinterpret_cast<void *>(static_cast<intptr_t>(payload)));
	return made;
}

// In the SIP thread: the core made there, as the call object makes it.
QSharedPointer<VideoSourceDescriptorCore> coreOver(std::shared_ptr<VideoSourceDescriptor> source) {
	QSharedPointer<VideoSourceDescriptorCore> core;
	if (!runInSipThread([&]() { core = VideoSourceDescriptorCore::create(std::move(source)); })) return {};
	return core;
}
} // namespace

class TestScreenSource : public QObject {
	Q_OBJECT
private slots:
	void modelStartsFromItsDescriptor_data() {
		QTest::addColumn<bool>("hasDescriptor");
		QTest::addColumn<int>("type");
		QTest::addColumn<qint64>("payload");
		QTest::addColumn<int>("screenIndex");
		QTest::addColumn<quint64>("windowId");
		QTest::newRow("none") << false << 0 << qint64(0) << -1 << quint64(0);
		QTest::newRow("display 2") << true << int(Type::Display) << qint64(2) << 2 << quint64(2);
		QTest::newRow("window") << true << int(Type::Window) << qint64(0x2a00007) << -1 << quint64(0x2a00007);
		// The index cut to 32 bits, with its sign.
		QTest::newRow("display -1") << true << int(Type::Display) << qint64(-1) << -1 << quint64(-1);
	}
	void modelStartsFromItsDescriptor() {
		QFETCH(bool, hasDescriptor);
		QFETCH(int, type);
		QFETCH(qint64, payload);
		QFETCH(int, screenIndex);
		QFETCH(quint64, windowId);
		VideoSourceDescriptorModel model(hasDescriptor ? descriptor(Type(type), payload) : nullptr);
		QCOMPARE(model.getScreenIndex(), screenIndex);
		QCOMPARE(model.getWindowId(), windowId);
		QCOMPARE(int(model.getVideoSourceType()), hasDescriptor ? type : int(Type::Display));
		QCOMPARE(model.getDescriptor() != nullptr, hasDescriptor);
	}

	void modelChoicesAndTheirSignals() {
		VideoSourceDescriptorModel model;
		QSignalSpy changes(&model, &VideoSourceDescriptorModel::videoDescriptorChanged);
		// A window on a model without descriptor makes one, whatever the handle.
		model.setWindowId(0);
		QVERIFY(model.getDescriptor());
		QCOMPARE(changes.count(), 1);
		const auto made = model.getDescriptor();

		model.setScreenSharingDisplay(1);
		model.setScreenSharingDisplay(1);
		QCOMPARE(changes.count(), 3); // the same display twice: twice
		QCOMPARE(model.getScreenIndex(), 1);
		QCOMPARE(made->getScreenSharingType(), Type::Display);

		model.setWindowId(77);
		model.setWindowId(77);
		QCOMPARE(changes.count(), 4); // the same window twice: once
		QCOMPARE(model.getScreenIndex(), -1);
		QCOMPARE(model.getWindowId(), quint64(77));
		QCOMPARE(reinterpret_cast<quintptr>(made->getScreenSharing()), quintptr(77));

		model.setScreenSharingDisplay(1);
		QCOMPARE(model.getScreenIndex(), 1);
		// The descriptor is made once and kept: the call holds this very object.
		QCOMPARE(model.getDescriptor(), made);
	}

	void coreStartsFromTheCallsSource() {
		struct Case {
			std::shared_ptr<VideoSourceDescriptor> source;
			int screenIndex;
			quint64 windowId;
		};
		for (const auto &[source, screenIndex, windowId] :
		     {Case{nullptr, -1, 0}, Case{descriptor(Type::Display, 2), 2, 0},
		      Case{descriptor(Type::Window, 0x400001), -1, 0x400001}}) {
			auto core = coreOver(source);
			QVERIFY(core);
			QCOMPARE(core->thread(), QThread::currentThread());
			QCOMPARE(core->getScreenIndex(), screenIndex);
			QCOMPARE(core->getWindowId(), windowId);
			QCOMPARE(core->getModel()->getDescriptor(), source);
		}
	}

	// Each write leaves the property as it was until the model's change comes back.
	void writesGoThroughTheModel() {
		auto core = coreOver(nullptr);
		QVERIFY(core);
		QStringList order;
		connect(core.get(), &VideoSourceDescriptorCore::screenIndexChanged, this, [&]() { order << "screen"; });
		connect(core.get(), &VideoSourceDescriptorCore::windowIdChanged, this, [&]() { order << "window"; });

		QVERIFY(core->setProperty("screenSharingIndex", 1));
		QCOMPARE(core->getScreenIndex(), -1);
		QTRY_COMPARE_WITH_TIMEOUT(core->getScreenIndex(), 1, 5000);
		QCOMPARE(order, QStringList{"screen"});
		QCOMPARE(core->getWindowId(), quint64(0));

		order.clear();
		core->setProperty("windowId", qulonglong(0x600003));
		QTRY_COMPARE_WITH_TIMEOUT(core->getWindowId(), quint64(0x600003), 5000);
		QCOMPARE(core->getScreenIndex(), -1);
		QCOMPARE(order, (QStringList{"screen", "window"}));

		order.clear();
		core->setProperty("screenSharingIndex", 0);
		QTRY_COMPARE_WITH_TIMEOUT(core->getScreenIndex(), 0, 5000);
		QCOMPARE(core->getWindowId(), quint64(0));
		QCOMPARE(order, (QStringList{"window", "screen"}));

		// The display already chosen: the model sets it again, the core says nothing.
		// A window choice afterwards is the later event that shows it.
		order.clear();
		core->setProperty("screenSharingIndex", 0);
		core->setProperty("windowId", qulonglong(9));
		QTRY_COMPARE_WITH_TIMEOUT(core->getWindowId(), quint64(9), 5000);
		QCOMPARE(order, (QStringList{"screen", "window"}));

		std::shared_ptr<VideoSourceDescriptor> library;
		QVERIFY(runInSipThread([&]() { library = core->getModel()->getDescriptor(); }));
		QCOMPARE(library->getScreenSharingType(), Type::Window);
		QCOMPARE(reinterpret_cast<quintptr>(library->getScreenSharing()), quintptr(9));
	}

	void settersClearTheOtherHalfOnly() {
		auto core = coreOver(descriptor(Type::Window, 5));
		QVERIFY(core);
		core->setScreenSharingDisplay(-1);
		QCOMPARE(core->getWindowId(), quint64(5));
		core->setScreenSharingDisplay(3);
		QCOMPARE(core->getWindowId(), quint64(0));
		core->setWindowId(0);
		QCOMPARE(core->getScreenIndex(), 3);
	}

	// A handle kept over a replaced core writes to that core and its model only.
	void oldHandleReachesItsOwnCore() {
		auto oldCore = coreOver(nullptr);
		auto newCore = coreOver(nullptr);
		QVERIFY(oldCore && newCore);
		auto *handle = new VideoSourceDescriptorGui(oldCore);
		handle->getCore()->setProperty("screenSharingIndex", 4);
		newCore->setProperty("screenSharingIndex", 6);
		QTRY_COMPARE_WITH_TIMEOUT(newCore->getScreenIndex(), 6, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(oldCore->getScreenIndex(), 4, 5000);
		QCOMPARE(newCore->getScreenIndex(), 6);
		delete handle;
	}

	void handleEndsInTheGuiThread() {
		auto core = coreOver(nullptr);
		VideoSourceDescriptorGui *fromSip = nullptr;
		QVERIFY(runInSipThread([&]() { fromSip = new VideoSourceDescriptorGui(core); }));
		QCOMPARE(fromSip->thread(), QThread::currentThread());
		QCOMPARE(fromSip->getCore(), core.get());
		delete fromSip;
		VideoSourceDescriptorGui fromGui(core);
		QCOMPARE(fromGui.thread(), QThread::currentThread());
	}
};

ORVIA_THREAD_TEST_MAIN(TestScreenSource)

#include "tst_screen_source.moc"
