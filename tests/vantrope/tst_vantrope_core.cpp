#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/internal/Reachability.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>

using namespace vantrope;

namespace {
// Records the global states and configuring statuses it is told about, and
// whether each came from inside iterate() in the test's thread.
class CoreEvents : public CoreListener {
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
	void reachabilityReadsDefaultRoutes_data();
	void reachabilityReadsDefaultRoutes();
	void reachabilityAgreesWithTheKernel();
	void reachabilityIsReadWhenTheKernelWrites();
	void lifecycleReportsEveryStateInsideIterate();
	void coreCanBeCreatedAgainAfterStop();
	void coreRunInAThreadIsLetGoFromAnother();
	void listenerIsHeldUntilRemoved();
	void configurationIsWrittenByIterate();
	void wakeupIsToldOncePerBatchInThePostingThread();

private:
	QTemporaryDir mDir;
};

namespace {
// One netlink route message: a route of `table` whose destination is `prefix` bits long.
// Our dump request went out as sequence 7 from port 42.
QByteArray routeMessage(quint16 type, quint32 sequence, unsigned char prefix, unsigned char table,
                        unsigned char kind = RTN_UNICAST, quint32 port = 42) {
	QByteArray message(NLMSG_SPACE(sizeof(rtmsg)), '\0');
	auto *header = reinterpret_cast<nlmsghdr *>(message.data());
	header->nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
	header->nlmsg_type = type;
	header->nlmsg_seq = sequence;
	header->nlmsg_pid = port;
	auto *route = static_cast<rtmsg *>(NLMSG_DATA(header));
	route->rtm_family = AF_INET;
	route->rtm_dst_len = prefix;
	route->rtm_table = table;
	route->rtm_type = kind;
	return message;
}

QByteArray doneMessage(quint32 sequence) {
	QByteArray message(NLMSG_SPACE(sizeof(int)), '\0');
	auto *header = reinterpret_cast<nlmsghdr *>(message.data());
	header->nlmsg_len = NLMSG_LENGTH(sizeof(int));
	header->nlmsg_type = NLMSG_DONE;
	header->nlmsg_seq = sequence;
	header->nlmsg_pid = 42;
	return message;
}

// Whether the kernel's own listings show a usable default route: IPv4's main table, or an
// IPv6 one that is up, not a reject route and not on the loopback.
bool kernelListsDefaultRoute() {
	QFile ipv4("/proc/net/route");
	if (ipv4.open(QIODevice::ReadOnly))
		for (const auto &line : ipv4.readAll().split('\n').mid(1)) {
			const auto fields = line.simplified().split(' ');
			if (fields.size() > 7 && fields[1] == "00000000" && fields[7] == "00000000") return true;
		}
	QFile ipv6("/proc/net/ipv6_route");
	if (ipv6.open(QIODevice::ReadOnly))
		for (const auto &line : ipv6.readAll().split('\n')) {
			const auto fields = line.simplified().split(' ');
			if (fields.size() < 10 || fields[0] != QByteArray(32, '0') || fields[1] != "00") continue;
			const uint flags = fields[8].toUInt(nullptr, 16);
			if ((flags & 0x1) && !(flags & 0x200) && fields[9] != "lo") return true;
		}
	return false;
}
} // namespace

// A default route of the main table makes the network reachable; other routes, other tables,
// other kinds do not; an announcement asks for the table again; the end of a dump ends it.
void TestCore::reachabilityReadsDefaultRoutes_data() {
	QTest::addColumn<QByteArray>("messages");
	QTest::addColumn<bool>("defaultRoute");
	QTest::addColumn<bool>("done");
	QTest::addColumn<bool>("changed");
	QTest::newRow("default route") << routeMessage(RTM_NEWROUTE, 7, 0, RT_TABLE_MAIN) + doneMessage(7) << true << true
	                               << false;
	QTest::newRow("only a subnet") << routeMessage(RTM_NEWROUTE, 7, 24, RT_TABLE_MAIN) << false << false << false;
	QTest::newRow("default of the local table")
	    << routeMessage(RTM_NEWROUTE, 7, 0, RT_TABLE_LOCAL) << false << false << false;
	QTest::newRow("unreachable default") << routeMessage(RTM_NEWROUTE, 7, 0, RT_TABLE_MAIN, RTN_UNREACHABLE) << false
	                                     << false << false;
	QTest::newRow("announced removal") << routeMessage(RTM_DELROUTE, 0, 0, RT_TABLE_MAIN) << false << false << true;
	// Another program's change, announced with its own request's number.
	QTest::newRow("announced addition") << routeMessage(RTM_NEWROUTE, 7, 0, RT_TABLE_MAIN, RTN_UNICAST, 900) << false
	                                    << false << true;
	QTest::newRow("another dump's end") << doneMessage(8) << false << false << false;
	QTest::newRow("truncated") << routeMessage(RTM_NEWROUTE, 7, 0, RT_TABLE_MAIN).left(12) << false << false << false;
}

void TestCore::reachabilityReadsDefaultRoutes() {
	QFETCH(QByteArray, messages);
	internal::Reachability::Dump dump;
	internal::Reachability::readMessages(messages.constData(), size_t(messages.size()), 7, 42, dump);
	QTEST(dump.defaultRoute, "defaultRoute");
	QTEST(dump.done, "done");
	QTEST(dump.changed, "changed");
}

// The live table, read through the kernel's route socket, says what its text listings say.
void TestCore::reachabilityAgreesWithTheKernel() {
	QList<bool> reported;
	internal::Reachability reachability([&reported](bool reachable) { reported << reachable; });
	QTRY_VERIFY_WITH_TIMEOUT((reachability.poll(), reachability.dumpsRead() > 0), 5000);
	// Reachable is the starting point: only a difference is reported.
	QCOMPARE(reported, kernelListsDefaultRoute() ? QList<bool>{} : QList<bool>{false});
}

// The event loop hears the kernel's answer to the dump asked at the start: the socket is read then.
void TestCore::reachabilityIsReadWhenTheKernelWrites() {
	int told = 0;
	internal::Reachability reachability([](bool) {}, [&told]() { ++told; });
	QTRY_COMPARE_WITH_TIMEOUT(told, 1, 5000);
	reachability.poll();
	QCOMPARE(reachability.dumpsRead(), 1);
}

void TestCore::lifecycleReportsEveryStateInsideIterate() {
	Driver driver{Factory::get()->createCore(mDir.filePath("a.rc").toStdString(), "")};
	auto recorder = std::make_shared<CoreEvents>();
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
		auto recorder = std::make_shared<CoreEvents>();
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

// The application runs the core in a thread of its own, and the last of its holders may be
// elsewhere: what the core's thread listens with goes with stop(), in that thread.
void TestCore::coreRunInAThreadIsLetGoFromAnother() {
	QTest::failOnWarning(QRegularExpression(".*"));
	// Shared with the thread, which may end after this function returns.
	struct Handover {
		std::mutex mutex;
		std::condition_variable changed;
		std::shared_ptr<Core> core;
		bool stopped = false;
		bool letGo = false;
	};
	auto handover = std::make_shared<Handover>();
	const std::string path = mDir.filePath("c.rc").toStdString();
	std::unique_ptr<QThread> running(QThread::create([handover, path]() {
		auto made = Factory::get()->createCore(path, "");
		made->start();
		made->iterate();
		made->stop();
		std::unique_lock<std::mutex> lock(handover->mutex);
		handover->core = std::move(made);
		handover->stopped = true;
		handover->changed.notify_all();
		// The thread goes on, as the application's does, while the core is let go elsewhere.
		handover->changed.wait_for(lock, std::chrono::seconds(10), [&]() { return handover->letGo; });
	}));
	running->start();
	bool off = false;
	{
		std::unique_lock<std::mutex> lock(handover->mutex);
		if (handover->changed.wait_for(lock, std::chrono::seconds(10), [&]() { return handover->stopped; }))
			off = handover->core->getGlobalState() == GlobalState::Off;
		handover->core.reset();
		handover->letGo = true;
		handover->changed.notify_all();
	}
	QVERIFY(running->wait(10000));
	QVERIFY(off);
}

void TestCore::listenerIsHeldUntilRemoved() {
	Driver driver{Factory::get()->createCore("", "")};
	std::weak_ptr<CoreEvents> weak;
	{
		auto recorder = std::make_shared<CoreEvents>();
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

// Work handed to the core in another thread tells the wake-up there, once for the work that waits
// together: after iterate() ran it, the next work tells it again; an empty wake-up tells nobody.
void TestCore::wakeupIsToldOncePerBatchInThePostingThread() {
	Driver driver{Factory::get()->createCore("", "")};
	std::atomic_int told{0};
	std::atomic_bool toldHere{false};
	const auto here = std::this_thread::get_id();
	driver.core->setIterateWakeup([&]() {
		++told;
		if (std::this_thread::get_id() == here) toldHere = true;
	});
	int ran = 0;
	const auto postTwiceElsewhere = [&]() {
		std::thread poster([&]() {
			for (int i = 0; i < 2; ++i)
				driver.core->post([&ran]() { ++ran; });
		});
		poster.join();
	};
	postTwiceElsewhere();
	QCOMPARE(told.load(), 1);
	driver.iterate();
	QCOMPARE(ran, 2);
	postTwiceElsewhere();
	QCOMPARE(told.load(), 2);
	QVERIFY(!toldHere);
	driver.iterate();
	driver.core->setIterateWakeup(nullptr);
	postTwiceElsewhere();
	driver.iterate();
	QCOMPARE(ran, 6);
	QCOMPARE(told.load(), 2);
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_vantrope_core.moc"
