#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "app/thread/ThreadSanitizer.h"
#include "vantrope/internal/Reachability.h"

#include <QNetworkInformation>
#include <QThread>

using namespace vantrope;

namespace {
// Records the global states and configuring statuses it is told about, and
// whether each came from inside iterate() in the test's thread.
class EventRecorder : public CoreListener {
public:
	std::vector<GlobalState> states;
	std::vector<ConfiguringState> configuring;
	bool *insideIterate = nullptr;
	bool outsideIterate = false;
	std::thread::id thread = std::this_thread::get_id();
	bool wrongThread = false;

	void check() {
		if (!insideIterate || !*insideIterate) outsideIterate = true;
		if (std::this_thread::get_id() != thread) wrongThread = true;
	}
	void onGlobalStateChanged(const std::shared_ptr<Core> &, GlobalState state, const std::string &) override {
		check();
		states.push_back(state);
	}
	void onConfiguringStatus(const std::shared_ptr<Core> &, ConfiguringState status, const std::string &) override {
		check();
		configuring.push_back(status);
	}
};

// Iterates the way the application's timer does, and says when it is inside.
struct Driver {
	std::shared_ptr<Core> core;
	bool inside = false;
	void iterate() {
		inside = true;
		core->iterate();
		inside = false;
	}
};
} // namespace

class TestCore : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	// First: the network information backend is loaded once per process.
	void reachabilityLoadsItsBackendAfterTheWaitingWork();
	void lifecycleReportsEveryStateInsideIterate();
	void coreCanBeCreatedAgainAfterStop();
	void listenerIsHeldUntilRemoved();
	void configurationIsWrittenByIterate();

private:
	QTemporaryDir mDir;
};

// A core started in another thread has the application's thread load the backend, behind what
// that thread already has to do, and then follows it in its own thread.
void TestCore::reachabilityLoadsItsBackendAfterTheWaitingWork() {
	QVERIFY(!QNetworkInformation::instance());
	QThread coreThread;
	QObject inCoreThread;
	inCoreThread.moveToThread(&coreThread);
	coreThread.start();
	std::unique_ptr<internal::Reachability> reachability;
	ThreadSanitizer::blockingCall(&inCoreThread, [&reachability]() {
		reachability = std::make_unique<internal::Reachability>([](bool) {});
	});
	bool loadedBeforeWaitingWork = true;
	QMetaObject::invokeMethod(
	    QCoreApplication::instance(),
	    [&loadedBeforeWaitingWork]() { loadedBeforeWaitingWork = QNetworkInformation::instance() != nullptr; },
	    Qt::QueuedConnection);
	QTRY_VERIFY(QNetworkInformation::instance());
	QVERIFY(!loadedBeforeWaitingWork);
	QCOMPARE(QNetworkInformation::instance()->thread(), QCoreApplication::instance()->thread());
	ThreadSanitizer::blockingCall(&inCoreThread, [&reachability]() { reachability.reset(); });
	coreThread.quit();
	coreThread.wait();
}

void TestCore::lifecycleReportsEveryStateInsideIterate() {
	Driver driver{Factory::get()->createCore(mDir.filePath("a.rc").toStdString(), "")};
	auto recorder = std::make_shared<EventRecorder>();
	recorder->insideIterate = &driver.inside;
	driver.core->addListener(recorder);

	QCOMPARE(driver.core->getGlobalState(), GlobalState::Off);
	QCOMPARE(driver.core->start(), 0);
	QCOMPARE(driver.core->getGlobalState(), GlobalState::On);
	QVERIFY(recorder->states.empty());
	driver.iterate();
	QCOMPARE(recorder->states, (std::vector<GlobalState>{GlobalState::Startup, GlobalState::On}));
	QCOMPARE(recorder->configuring, (std::vector<ConfiguringState>{ConfiguringState::Skipped}));
	QVERIFY(driver.core->start() != 0);

	driver.core->stop();
	QCOMPARE(driver.core->getGlobalState(), GlobalState::Off);
	driver.iterate();
	QCOMPARE(recorder->states, (std::vector<GlobalState>{GlobalState::Startup, GlobalState::On, GlobalState::Shutdown,
	                                                     GlobalState::Off}));
	QVERIFY(!recorder->outsideIterate);
	QVERIFY(!recorder->wrongThread);
}

void TestCore::coreCanBeCreatedAgainAfterStop() {
	const std::string path = mDir.filePath("b.rc").toStdString();
	for (int round = 0; round < 3; ++round) {
		Driver driver{Factory::get()->createCore(path, "")};
		auto recorder = std::make_shared<EventRecorder>();
		recorder->insideIterate = &driver.inside;
		driver.core->addListener(recorder);
		QCOMPARE(driver.core->getConfig()->getInt("test", "round", -1), round - 1);
		driver.core->getConfig()->setInt("test", "round", round);
		driver.core->start();
		driver.iterate();
		QCOMPARE(recorder->states.back(), GlobalState::On);
		driver.core->stop();
	}
}

void TestCore::listenerIsHeldUntilRemoved() {
	Driver driver{Factory::get()->createCore("", "")};
	std::weak_ptr<EventRecorder> weak;
	{
		auto recorder = std::make_shared<EventRecorder>();
		recorder->insideIterate = &driver.inside;
		driver.core->addListener(recorder);
		weak = recorder;
	}
	driver.core->start();
	driver.iterate();
	QVERIFY(!weak.expired());
	QCOMPARE(weak.lock()->states.size(), size_t(2));
	driver.core->removeListener(weak.lock());
	QVERIFY(weak.expired());
	driver.core->stop();
}

void TestCore::configurationIsWrittenByIterate() {
	const QString path = mDir.filePath("c.rc");
	Driver driver{Factory::get()->createCore(path.toStdString(), "")};
	driver.core->start();
	driver.core->getConfig()->setString("misc", "k", "v");
	driver.iterate();
	QFile file(path);
	QVERIFY(file.open(QIODevice::ReadOnly));
	QVERIFY(file.readAll().contains("k=v"));
	driver.core->stop();
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_vantrope_core.moc"
