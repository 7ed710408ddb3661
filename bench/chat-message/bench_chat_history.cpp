// A conversation of 10 000 messages in the history list: its first page after the
// conversation is opened, one page further back, a search through the whole history,
// and a MESSAGE from a peer core on the loopback up to its new row in the GUI thread.
#include "../../tests/common/FreePort.h"
#include "../BenchChats.h"
#include "../BenchCore.h"
#include "app/App.h"
#include "bench/BenchSmoke.h"
#include "core/chat/ChatCore.h"
#include "core/chat/EventLogCore.h"
#include "core/chat/EventLogList.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/internal/Store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using bench::drain;
using bench::inSipThread;

constexpr int kMessages = 10000;
constexpr int kPage = 20;
QString gPeerAddress;
QString gAppAddress;
QSharedPointer<ChatCore> gChat;
// The peer's core, in this thread, iterated by a timer as the application iterates its own.
std::shared_ptr<vantrope::Core> gPeer;

// Runs `start`, then the event loop until `signal` of `sender` comes.
template <class Sender, class Signal, class Start> double timeUntil(Sender *sender, Signal signal, Start start) {
	QEventLoop loop;
	bool came = false;
	auto connection = QObject::connect(sender, signal, &loop, [&loop, &came]() {
		came = true;
		loop.quit();
	});
	QElapsedTimer wall;
	wall.start();
	start();
	// The signal may come at once, inside start().
	if (!came) loop.exec();
	const double seconds = double(wall.nsecsElapsed()) / 1e9;
	QObject::disconnect(connection);
	return seconds;
}

void fillRoom() {
	inSipThread([]() {
		auto room = bench::basicRoom(CoreModel::getInstance()->getCore(), gPeerAddress);
		auto *store = CoreModel::getInstance()->getCore()->store();
		const int64_t roomId = store->rooms().back().id;
		for (int i = 0; i < kMessages; ++i) {
			vantrope::internal::Store::Message row;
			row.room = roomId;
			row.from = gPeerAddress.toStdString();
			row.to = "sip:me@127.0.0.1";
			row.time = 1700000000 + i;
			row.read = true;
			row.state = int(vantrope::ChatMessage::State::Displayed);
			row.contentType = "text/plain";
			row.body = "message number " + std::to_string(i) + " about the weekly plans";
			row.text = row.body;
			row.messageId = "id" + std::to_string(i);
			store->insertMessage(row);
		}
		gChat = ChatCore::create(room);
	});
}

void BM_OpenConversation(benchmark::State &state) {
	auto list = EventLogList::create();
	list->setDisplayItemsStep(kPage);
	for (auto _ : state) {
		state.SetIterationTime(timeUntil(list.get(), &EventLogList::modelUpdated, [&]() { list->setChatCore(gChat); }));
		timeUntil(list.get(), &EventLogList::modelUpdated, [&]() { list->setChatCore(nullptr); });
		drain();
	}
	state.counters["rows"] = benchmark::Counter(list->rowCount());
}
BENCHMARK(BM_OpenConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

void BM_PageBack(benchmark::State &state) {
	auto list = EventLogList::create();
	list->setDisplayItemsStep(kPage);
	timeUntil(list.get(), &EventLogList::modelUpdated, [&]() { list->setChatCore(gChat); });
	for (auto _ : state)
		state.SetIterationTime(
		    timeUntil(list.get(), &QAbstractItemModel::rowsInserted, [&]() { list->displayMore(); }));
	state.counters["rows"] = benchmark::Counter(list->rowCount());
	list->setChatCore(nullptr);
	drain();
}
BENCHMARK(BM_PageBack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(50));

// A text found in no message: every message of the history is looked at, with the fallbacks
// of a first search.
void BM_SearchWholeHistory(benchmark::State &state) {
	auto list = EventLogList::create();
	list->setDisplayItemsStep(kPage);
	timeUntil(list.get(), &EventLogList::modelUpdated, [&]() { list->setChatCore(gChat); });
	for (auto _ : state)
		state.SetIterationTime(timeUntil(list.get(), &EventLogList::messageWithFilterFound,
		                                 [&]() { list->findIndexCorrespondingToFilter("nowhere", 0, true, true); }));
	list->setChatCore(nullptr);
	drain();
}
BENCHMARK(BM_SearchWholeHistory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(20));

// A MESSAGE from the peer core up to its row, through the conversation the list is bound to.
void BM_MessageToRow(benchmark::State &state) {
	auto list = EventLogList::create();
	list->setDisplayItemsStep(kPage);
	timeUntil(list.get(), &EventLogList::modelUpdated, [&]() { list->setChatCore(gChat); });
	auto room = gPeer->getChatRooms().empty() ? nullptr : gPeer->getChatRooms().front();
	if (!room) room = bench::basicRoom(gPeer, gAppAddress);
	int sent = 0;
	std::vector<double> times;
	for (auto _ : state) {
		times.push_back(timeUntil(list.get(), &QAbstractItemModel::rowsInserted,
		                          [&]() { room->createMessageFromUtf8("live " + std::to_string(++sent))->send(); }));
		state.SetIterationTime(times.back());
	}
	if (list->getEventAt(0) == nullptr) state.SkipWithError("no row came");
	// The mean hides what one message costs when a busy machine holds up a few: the median and the
	// slowest tenth are told apart.
	std::sort(times.begin(), times.end());
	if (!times.empty()) {
		state.counters["median_ms"] = times[times.size() / 2] * 1e3;
		state.counters["p90_ms"] = times[times.size() * 9 / 10] * 1e3;
	}
	list->setChatCore(nullptr);
	drain();
}
BENCHMARK(BM_MessageToRow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(50));

} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	bench::isolate(home);
	App app(argc, argv);
	const quint16 appPort = testpeers::freePort(), peerPort = testpeers::freePort();
	gAppAddress = QString("sip:me@127.0.0.1:%1").arg(appPort);
	gPeerAddress = QString("sip:peer@127.0.0.1:%1").arg(peerPort);
	if (!bench::startCore(bench::loopbackCore(appPort, gAppAddress, home.path() + "/chat.db"))) return 1;
	QFile peerRc(home.path() + "/peerrc");
	if (!peerRc.open(QIODevice::WriteOnly)) return 1;
	peerRc.write(bench::loopbackCore(peerPort, gPeerAddress, home.path() + "/peer.db"));
	peerRc.close();
	gPeer = vantrope::Factory::get()->createCore((home.path() + "/peerrc").toStdString(), "");
	gPeer->start();
	QTimer peerTimer;
	QObject::connect(&peerTimer, &QTimer::timeout, []() { gPeer->iterate(); });
	peerTimer.start(5);
	fillRoom();
	drain();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	drain();
	gChat.reset();
	drain();
	inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	gPeer->stop();
	drain();
	return 0;
}
