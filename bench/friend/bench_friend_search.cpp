// A contact search as the user types, over 10 000 local contacts: from the
// request (the search text set on the proxy a view binds to) to the new rows
// in the GUI thread (the search in the SIP thread, one record per result, the
// rows swapped, filtered and sorted).
#include "../BenchSipThread.h"
#include "app/App.h"
#include "app/paths/AppPaths.h"
#include "app/thread/Thread.h"
#include "app/thread/ThreadSanitizer.h"
#include "core/search/MagicSearchProxy.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

void drain() {
	for (int round = 0; round < 3; ++round) {
		inSipThread([]() {});
		QCoreApplication::sendPostedEvents();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}

const char *const kSyllables[] = {"al", "be", "ca", "do", "el", "fa", "gi", "ho", "is", "ju",
                                  "ka", "lo", "ma", "ne", "or", "pa", "qu", "ri", "so", "tu"};

// 10 000 contacts with two-syllable given and family names, an address and a number each.
void fillContacts(int count) {
	inSipThread([count]() {
		auto core = CoreModel::getInstance()->getCore();
		auto list = core->createFriendList();
		list->setDisplayName("app_friends");
		list->enableDatabaseStorage(false);
		core->addFriendList(list);
		for (int i = 0; i < count; ++i) {
			const std::string given = std::string(kSyllables[i % 20]) + kSyllables[(i / 20) % 20];
			const std::string family = std::string(kSyllables[(i / 400) % 20]) + kSyllables[(i / 7) % 20];
			auto contact = core->createFriend();
			contact->setName(given + " " + family);
			contact->addAddress(
			    vantrope::Factory::get()->createAddress("sip:" + given + std::to_string(i) + "@example.org"));
			contact->addPhoneNumber("+3361" + std::to_string(1000000 + i));
			list->addFriend(contact);
		}
	});
}

void BM_SearchKeystroke(benchmark::State &state) {
	MagicSearchProxy proxy;
	proxy.setSourceFlags(int(VantropeEnums::MagicSearchSource::Friends));
	proxy.setFilterType(int(MagicSearchProxy::FilteringTypes::App) | int(MagicSearchProxy::FilteringTypes::Other));
	proxy.setMaxDisplayItems(30);
	QEventLoop loop;
	QObject::connect(&proxy, &MagicSearchProxy::initialized, &loop, &QEventLoop::quit);
	loop.exec();
	QObject::connect(&proxy, &MagicSearchProxy::resultsProcessed, &loop, &QEventLoop::quit);
	// What a user types, one keystroke a round: narrowing, then starting over.
	const QStringList typed = {"a", "al", "alb", "albe", "b", "be", "bec", "m", "ma", "mar", "*"};
	int round = 0;
	int rows = 0;
	QElapsedTimer wall;
	for (auto _ : state) {
		const QString text = typed[round++ % typed.size()];
		wall.start();
		proxy.setSearchText(text);
		loop.exec();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		rows = std::max(rows, proxy.getList()->rowCount());
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
	state.counters["max_results"] = benchmark::Counter(rows);
	if (rows < 10000) state.SkipWithError("the empty search did not list every contact");
}
BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(22);

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	if (!bench::startSipThread()) return 1;
	QFile rc(AppPaths::getConfigFilePath("", true));
	if (!rc.open(QIODevice::WriteOnly)) return 1;
	rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                 "[storage]\nuri=%1\n")
	             .arg(home.path() + "/friends.db")
	             .toUtf8());
	rc.close();
	CoreModel::create("", App::getSipThread());
	inSipThread([]() {
		CoreModel::getInstance()->start();
		SettingsModel::create();
	});
	fillContacts(10000);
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
