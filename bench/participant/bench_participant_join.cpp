// A participant joining a conference of eight as the call views see it: from the conference's
// device-added event in the SIP thread to the new row of a call's device list in the GUI thread
// (the event relayed by the conference objects, the device object built in the SIP thread with
// its model, the hand-over and the row inserted). The conference is merged here from calls to
// peer cores of our library on the loopback; the ninth peer is invited, then removed, each round.
#include "../BenchCore.h"
#include "CallFixtures.h"
#include "app/App.h"
#include "bench/BenchSmoke.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantDeviceList.h"
#include "core/participant/ParticipantDeviceProxy.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Measures how long a new conference device takes to reach the GUI's list, then reports the
// median, 90th percentile and maximum. main starts the SIP core, default account and call list
// before the benchmark runs, since it reaches them through singletons. Setup goes through calls,
// merge and device list in that order, each wait confirming a step before the next. SIP work is
// passed to bench::inSipThread, while the GUI thread keeps its event loop turning in waitFor; two
// time stamps, one from each thread, give every delay.
constexpr int kMembers = 8;

struct AutoAnswer : vantrope::CoreListener {
	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &) override {
		if (state == vantrope::Call::State::IncomingReceived) call->accept();
	}
};

// Runs the event loop (and so the peers' cores) until `condition` holds or the time is out.
template <class Condition> bool waitFor(Condition condition, int timeoutMs = 10000) {
	QElapsedTimer timer;
	timer.start();
	// The condition is tested first, so one that already holds returns without running events.
	// processEvents does not sleep when nothing is pending, so this polls and notices a change
	// quickly.
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
	}
	return true;
}

// Called here only from work passed to bench::inSipThread.
std::shared_ptr<vantrope::Core> core() {
	return CoreModel::getInstance()->getCore();
}

std::shared_ptr<vantrope::Address> address(const QString &text) {
	return vantrope::Factory::get()->createAddress(text.toStdString());
}

quint16 gPort = 0;
QString gFolder;

void BM_ParticipantJoinToDeviceRow(benchmark::State &state) {
	std::vector<std::unique_ptr<callfixtures::Peer>> peers;
	// Runs to kMembers inclusive: peers 0 to 7 are called first, and peer 8 is kept for the timed
	// joins.
	for (int i = 0; i <= kMembers; ++i) {
		auto peer = std::make_unique<callfixtures::Peer>();
		if (!peer->start(gFolder, QString("peer%1").arg(i))) return state.SkipWithError("a peer did not start");
		peer->core()->addListener(std::make_shared<AutoAnswer>());
		peers.push_back(std::move(peer));
	}
	auto list = App::getInstance()->getCallList();
	for (int i = 0; i < kMembers; ++i) {
		const QString uri = peers[i]->uri();
		bench::inSipThread([uri]() { core()->inviteAddress(address(uri)); });
	}
	// The row count is checked first, so getCallAt is not asked for a row that is not there yet.
	const auto allRunning = [&]() {
		if (list->rowCount() != kMembers) return false;
		for (int row = 0; row < kMembers; ++row)
			if (list->getCallAt(row)->getState() != VantropeEnums::CallState::StreamsRunning) return false;
		return true;
	};
	if (!waitFor(allRunning)) return state.SkipWithError("the calls did not run");
	emit list->lMergeAll();
	const auto first = list->getCallAt(0);
	if (!waitFor([&]() { return first->getConferenceCore() != nullptr; })) return state.SkipWithError("no conference");
	CallGui handle(first);
	ParticipantDeviceProxy proxy;
	proxy.setCurrentCall(&handle);
	// The proxy wraps a sorting proxy, which wraps the list itself; the row is timed on that
	// innermost model.
	auto *sorted = qobject_cast<QSortFilterProxyModel *>(proxy.sourceModel());
	auto *devices = qobject_cast<ParticipantDeviceList *>(sorted->sourceModel());
	// The members and the local user.
	if (!waitFor([&]() { return devices->rowCount() == kMembers + 1; })) return state.SkipWithError("no devices");

	// Stamped in the SIP thread when the conference tells of the device.
	auto told = std::make_shared<std::atomic<qint64>>(0);
	const auto model = first->getConferenceCore()->getModel();
	QMetaObject::Connection event;
	bench::inSipThread([&]() {
		event = QObject::connect(model.get(), &ConferenceModel::participantDeviceAdded, model.get(),
		                         [told](const ConferenceModel::Device &) {
			                         told->store(std::chrono::steady_clock::now().time_since_epoch().count());
		                         });
	});
	qint64 shown = 0;
	auto rows = QObject::connect(devices, &QAbstractItemModel::rowsInserted, devices,
	                             [&]() { shown = std::chrono::steady_clock::now().time_since_epoch().count(); });
	auto &joining = *peers[kMembers];
	const QString joiningUri = joining.uri();
	std::vector<double> delays;
	for (auto _ : state) {
		// Zero means "not stamped yet". Both are cleared before the invitation, or the wait below
		// would accept the previous round's stamps.
		told->store(0);
		shown = 0;
		bench::inSipThread([model, joiningUri]() { model->addParticipant(address(joiningUri)); });
		if (!waitFor([&]() { return shown != 0 && told->load() != 0; }))
			return state.SkipWithError("no row for the new device");
		// Takes the clock's ticks as nanoseconds: a difference of 2500000 gives 0.0025 s, kept as
		// 2.5 in delays.
		const double seconds = double(shown - told->load()) / 1e9;
		state.SetIterationTime(seconds);
		delays.push_back(seconds * 1000);
		state.PauseTiming();
		bench::inSipThread([model, joiningUri]() {
			const auto conference = model->getMonitor();
			for (const auto &call : conference->getCalls())
				if (call->getRemoteAddress()->weakEqual(address(joiningUri))) conference->removeParticipant(call);
		});
		// Waits for both sides: the list back at nine rows, and the peer free of its old call
		// before it is invited again.
		if (!waitFor([&]() { return devices->rowCount() == kMembers + 1 && joining.core()->getCallsNb() == 0; }))
			return state.SkipWithError("the device did not leave");
		state.ResumeTiming();
	}
	// The slot writes to a local variable, so it is disconnected before the teardown changes the
	// list.
	QObject::disconnect(rows);
	bench::inSipThread([&]() { QObject::disconnect(event); });
	std::sort(delays.begin(), delays.end());
	if (!delays.empty()) {
		// With 20 sorted delays this takes index 10, the upper of the two middle values; p90 takes
		// index 18 and the maximum index 19.
		state.counters["median_ms"] = delays[delays.size() / 2];
		state.counters["p90_ms"] = delays[delays.size() * 9 / 10];
		state.counters["max_ms"] = delays.back();
	}
	proxy.setCurrentCall(nullptr);
	bench::inSipThread([]() { core()->terminateAllCalls(); });
	waitFor([&]() { return list->rowCount() == 0; });
	bench::drain();
}
// Manual time, because the measured span starts in one thread and ends in another.
BENCHMARK(BM_ParticipantJoinToDeviceRow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(20));

} // namespace

int main(int argc, char *argv[]) {
	// Declared before App, so the folder is removed only after App is destroyed.
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	gFolder = home.path();
	gPort = testpeers::freePort();
	// The port fills %1; the two-argument arg then fills %2 and %3 in one pass, so a percent sign
	// in the path is not taken for a marker.
	if (!bench::startCore(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	                              "[storage]\nuri=%2/calls.db\n%3")
	                          .arg(gPort)
	                          .arg(home.path(), callfixtures::kNullDevices)
	                          .toUtf8()))
		return 1;
	bench::inSipThread([]() {
		// A merge makes its conference on the default account.
		auto params = core()->createAccountParams();
		params->setIdentityAddress(address(QString("sip:me@127.0.0.1:%1").arg(gPort)));
		params->enableRegister(false);
		auto account = core()->createAccount(params);
		core()->addAccount(account);
		core()->setDefaultAccount(account);
	});
	App::getInstance()->setCallList(CallList::create());

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	App::getInstance()->setCallList(nullptr);
	bench::inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	QCoreApplication::sendPostedEvents();
	// Deferred deletions are asked for by type, as no event loop is running here to deliver them.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	return 0;
}
