// A contact search as the user types, over 10 000 local contacts: from the
// request (a search asked of the proxy a view binds to) to the new rows in the
// GUI thread (the search in the SIP thread, one record per result, the rows
// swapped, filtered and sorted), for texts from the broadest to the narrowest.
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

using bench::drain;
using bench::inSipThread;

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

// What a user may have typed, from the broadest to the narrowest.
const char *const kTyped[] = {"*", "a", "al", "albe", "albeca"};

// One keystroke is one search of the text, the rows of the answer in the GUI thread.
void BM_SearchKeystroke(benchmark::State &state) {
	const QString text = kTyped[state.range(0)];
	MagicSearchProxy proxy;
	proxy.setSourceFlags(int(VantropeEnums::MagicSearchSource::Friends));
	proxy.setFilterType(int(MagicSearchProxy::FilteringTypes::App) | int(MagicSearchProxy::FilteringTypes::Other));
	proxy.setMaxDisplayItems(30);
	QEventLoop loop;
	QObject::connect(&proxy, &MagicSearchProxy::initialized, &loop, &QEventLoop::quit);
	loop.exec();
	QObject::connect(&proxy, &MagicSearchProxy::resultsProcessed, &loop, &QEventLoop::quit);
	proxy.setSearchText(text);
	loop.exec();
	QElapsedTimer wall;
	for (auto _ : state) {
		wall.start();
		emit proxy.forceUpdate();
		loop.exec();
		state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
		// The previous rows go outside the measure, as the event loop would take them later.
		drain();
	}
	state.counters["results"] = benchmark::Counter(proxy.getList()->rowCount());
	state.SetLabel(text.toStdString());
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
