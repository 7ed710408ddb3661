// The account list rebuilt over 20 accounts: what it costs the GUI thread
// (installing the rows, the default account, the presence requests, dropping
// the previous account objects), and the whole round trip through the SIP thread.
#include "../BenchCore.h"
#include "../BenchSipThread.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

double threadCpuSeconds() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

using bench::inSipThread;

// Rebuilds once and returns when the new rows are installed and the old objects gone: the SIP
// thread has built the rows and their job has run here.
void rebuild(AccountList &list) {
	emit list.lUpdate(false);
	bench::drain();
}

void BM_AccountListRebuild(benchmark::State &state) {
	const int accounts = int(state.range(0));
	inSipThread([accounts]() {
		auto core = CoreModel::getInstance()->getCore();
		for (const auto &account : core->getAccountList())
			core->removeAccount(account);
		auto factory = vantrope::Factory::get();
		for (int i = 0; i < accounts; ++i) {
			auto params = core->createAccountParams();
			params->setIdentityAddress(factory->createAddress(QString("sip:user%1@127.0.0.1").arg(i).toStdString()));
			params->enableRegister(false);
			auto account = core->createAccount(params);
			core->addAccount(account);
			if (i == 0) core->setDefaultAccount(account);
		}
	});
	auto list = AccountList::create();
	rebuild(*list);
	double gui = 0;
	qint64 wallNs = 0;
	QElapsedTimer wall;
	for (auto _ : state) {
		wall.start();
		const double start = threadCpuSeconds();
		rebuild(*list);
		const double spent = threadCpuSeconds() - start;
		wallNs += wall.nsecsElapsed();
		gui += spent;
		state.SetIterationTime(spent);
	}
	if (list->rowCount() != accounts) state.SkipWithError("the list does not hold every account");
	state.counters["gui_ms"] = benchmark::Counter(gui * 1000 / double(state.iterations()));
	state.counters["round_trip_ms"] = benchmark::Counter(double(wallNs) / 1e6 / double(state.iterations()));
}
BENCHMARK(BM_AccountListRebuild)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	if (!bench::startCore("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n")) return 1;

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	return 0;
}
