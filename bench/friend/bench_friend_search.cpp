// A contact search as the user types, over 10 000 local contacts: from the
// request (a search asked of the proxy a view binds to) to the new rows in the
// GUI thread (the search in the SIP thread, one record per result, the rows
// swapped, filtered and sorted), for texts from the broadest to the narrowest.
#include "../BenchContacts.h"
#include "../BenchCore.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "bench/BenchSmoke.h"
#include "core/search/MagicSearchProxy.h"
#include "model/core/CoreModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using bench::drain;
using bench::inSipThread;

// What a user may have typed, from the broadest to the narrowest, and the text each keystroke leaves:
// the broadest comes from a backspace.
const char *const kTyped[] = {"*", "a", "al", "albe", "albeca"};
const char *const kBefore[] = {"a", "*", "a", "alb", "albec"};

// A proxy as the contact list binds it: local contacts, a first page of 30 rows, its search model ready.
void prepare(MagicSearchProxy &proxy, QEventLoop &loop) {
	proxy.setSourceFlags(int(VantropeEnums::MagicSearchSource::Friends));
	proxy.setFilterType(int(MagicSearchProxy::FilteringTypes::App) | int(MagicSearchProxy::FilteringTypes::Other));
	proxy.setMaxDisplayItems(30);
	auto ready = QObject::connect(&proxy, &MagicSearchProxy::initialized, &loop, &QEventLoop::quit);
	loop.exec();
	QObject::disconnect(ready);
}

// One keystroke: from the text before it to the rows of the new text in the GUI thread.
void BM_SearchKeystroke(benchmark::State &state) {
	const QString text = kTyped[state.range(0)];
	const QString before = kBefore[state.range(0)];
	MagicSearchProxy proxy;
	QEventLoop loop;
	prepare(proxy, loop);
	QObject::connect(&proxy, &MagicSearchProxy::resultsProcessed, &loop, &QEventLoop::quit);
	QElapsedTimer wall;
	for (auto _ : state) {
		state.PauseTiming();
		proxy.setSearchText(before);
		loop.exec();
		drain();
		state.ResumeTiming();
		wall.start();
		proxy.setSearchText(text);
		loop.exec();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		// The rows let go go outside the measure, as the event loop would take them later.
		drain();
	}
	state.counters["results"] = benchmark::Counter(proxy.getList()->rowCount());
	state.SetLabel((before + " -> " + text).toStdString());
}
BENCHMARK(BM_SearchKeystroke)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(10));

// The first search of a list just opened over every contact: no record exists yet.
void BM_FirstSearch(benchmark::State &state) {
	QElapsedTimer wall;
	int results = 0;
	for (auto _ : state) {
		MagicSearchProxy proxy;
		QEventLoop loop;
		prepare(proxy, loop);
		QObject::connect(&proxy, &MagicSearchProxy::resultsProcessed, &loop, &QEventLoop::quit);
		wall.start();
		proxy.setSearchText("*");
		loop.exec();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		results = proxy.getList()->rowCount();
	}
	drain();
	state.counters["results"] = benchmark::Counter(results);
}
BENCHMARK(BM_FirstSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// A new contact list arrives whole (a directory or an address book synchronised) while a
// search list is open: from the list's announcement to its last contact shown in the list.
void BM_ListAnnounced(benchmark::State &state) {
	const int count = int(state.range(0));
	MagicSearchProxy proxy;
	QEventLoop loop;
	prepare(proxy, loop);
	int awaited = 0;
	QObject::connect(&proxy, &MagicSearchProxy::localFriendCreated, &loop, [&]() {
		if (proxy.getList()->getCount() >= awaited) loop.quit();
	});
	QElapsedTimer wall;
	int round = 0;
	for (auto _ : state) {
		awaited = proxy.getList()->getCount() + count;
		const std::string name = "announced-" + std::to_string(round++);
		// The announcement comes half a second after the list: the clock starts when it fires.
		QObject::connect(
		    CoreModel::getInstance().get(), &CoreModel::friendListCreated, &loop, [&]() { wall.start(); },
		    Qt::DirectConnection);
		bench::fillContacts(count, name);
		loop.exec();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		QObject::disconnect(CoreModel::getInstance().get(), &CoreModel::friendListCreated, &loop, nullptr);
		drain();
	}
}
BENCHMARK(BM_ListAnnounced)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(3));

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	if (!bench::startCore(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                              "[storage]\nuri=%1\n")
	                          .arg(home.path() + "/friends.db")
	                          .toUtf8()))
		return 1;
	bench::fillContacts(10000);
	// Let the new list's announcement pass before any search is measured.
	QEventLoop settle;
	QTimer::singleShot(1500, &settle, &QEventLoop::quit);
	settle.exec();
	drain();

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	drain();
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	drain();
	return 0;
}
