// The call history reloaded over 10 000 call logs of the default account:
// from the request to the new rows in the GUI thread (the logs read from the
// store, one entry built per log in the SIP thread, the rows swapped and
// sorted), then the previous entries let go. A view sees the first page only.
#include "../BenchCallLogs.h"
#include "../BenchContacts.h"
#include "../BenchCore.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "bench/BenchSmoke.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call-history/CallHistoryProxy.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using bench::drain;
using bench::inSipThread;

const char *kIdentity = "sip:me@127.0.0.1";
constexpr int kPage = 30;

void BM_CallHistoryReload(benchmark::State &state) {
	const int logs = int(state.range(0));
	// The address book, made once for the runs that ask for one; none of its contacts called.
	// Its announcements (one per contact, to every entry) pass before the measured rounds.
	static bool contactsMade = false;
	if (state.range(1) > 0 && !contactsMade) {
		bench::fillContacts(int(state.range(1)));
		QEventLoop announced;
		QTimer::singleShot(1500, &announced, &QEventLoop::quit);
		announced.exec();
		drain();
		contactsMade = true;
	}
	auto list = App::getInstance()->getCallHistoryList();
	CallHistoryProxy proxy;
	proxy.setMaxDisplayItems(kPage);
	qint64 teardownNs = 0;
	QElapsedTimer wall;
	for (auto _ : state) {
		wall.start();
		emit list->lUpdate(false);
		// The reload's rows are in once the SIP thread has built them and their job has run here.
		drain();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		wall.start();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QCoreApplication::sendPostedEvents();
		teardownNs += wall.nsecsElapsed();
	}
	if (list->rowCount() != logs) state.SkipWithError("the list does not hold every log");
	if (proxy.rowCount() != kPage) state.SkipWithError("the first page is not what the view sees");
	state.counters["teardown_ms"] = benchmark::Counter(double(teardownNs) / 1e6 / double(state.iterations()));
	state.counters["page_rows"] = benchmark::Counter(proxy.rowCount());
}
// Logs, then contacts in the address book (looked up for each entry's name).
BENCHMARK(BM_CallHistoryReload)
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(10));

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	const QString storePath = home.path() + "/history.db";
	if (!bench::fillCallLogs(storePath, kIdentity, 10000)) return 1;
	if (!bench::startCore(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                              "[storage]\nuri=%1\n")
	                          .arg(storePath)
	                          .toUtf8()))
		return 1;
	inSipThread([]() {
		auto core = CoreModel::getInstance()->getCore();
		auto params = core->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(kIdentity));
		params->enableRegister(false);
		auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
	});
	// The first proxy makes the list and its first load.
	auto first = std::make_unique<CallHistoryProxy>();
	{
		auto list = App::getInstance()->getCallHistoryList();
		for (int round = 0; round < 20 && list->rowCount() == 0; ++round)
			drain();
	}
	// The reload for the default account set above lands now, not inside a measured round.
	drain();

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	drain();
	first.reset();
	App::getInstance()->setCallHistoryList(nullptr);
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	drain();
	return 0;
}
