// The timeline of one conversation of 10 000 messages, drawn under Xvfb:
//   tests/run-test xvfb build/bench/bench_chat_timeline [messages [loaded]]
// Opening it, to the first frame that shows its first page; a MESSAGE from a peer core on the
// loopback, to the frame that draws its bubble; scrolling through 1 000 messages, frame by frame,
// with the GUI thread's own time per frame; and the memory that the loaded messages take (1 000
// unless `loaded` says; its figures stay per 1 000, so two counts show what grows with the rows).
#include "../../tests/common/FreePort.h"
#include "QmlTestEnvironment.h"
#include "bench/BenchChats.h"
#include "bench/BenchFigures.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessUsage.h"

#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/internal/Store.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kPage = 20;
constexpr int kScrolled = 1000;
constexpr qint64 kLimitNs = 120'000'000'000LL;
int gMessages = 10000;
// How many messages the memory figure loads before scrolling through them.
int gLoaded = kScrolled;
QString gAppAddress, gPeerAddress;
std::unique_ptr<ChatGui> gChat;
// The peer's core, in this thread, iterated by a timer as the application iterates its own.
std::shared_ptr<vantrope::Core> gPeer;
std::shared_ptr<vantrope::ChatRoom> gPeerRoom;
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
QQuickItem *gView = nullptr;

const char *const kView = R"(
import QtQuick
import Vantrope
ChatMessagesListView { width: 600; height: 700 }
)";
// The program opens a conversation in a window that has drawn text already (the conversation list,
// the header): a strip below the timeline says a line too, so the first opening does not pay for the
// window's first text.
const char *const kSurround = R"(
import QtQuick
Text { x: 8; y: 708; text: "Conversations 0123456789 abcdefghijklmnopqrstuvwxyz"; font.pixelSize: 14 }
)";

int rows() {
	return gView->property("count").toInt();
}
bool loading() {
	return gView->property("loading").toBool();
}

// The swap time of the first frame whose scene shows what `shown` tells: read in the GUI thread
// after the frame's polish, before its scene is synchronised. Frames follow each other until then;
// -1 when none showed it within the limit. (A swap taken before the check would count a frame
// drawn before the work that the check waits for.)
template <class Shown> qint64 firstFrameShowing(qint64 start, Shown shown, qint64 limitNs = kLimitNs) {
	std::atomic<bool> held{false};
	std::atomic<qint64> at{-1};
	QEventLoop loop;
	const auto animated = QObject::connect(
	    gWindow, &QQuickWindow::afterAnimating, gWindow,
	    [&held, &shown]() {
		    if (!held && shown()) held = true;
	    },
	    Qt::DirectConnection);
	const auto swapped = QObject::connect(
	    gWindow, &QQuickWindow::frameSwapped, gWindow,
	    [&held, &at, &loop]() {
		    qint64 unset = -1;
		    if (!held)
			    QMetaObject::invokeMethod(gWindow, &QQuickWindow::update, Qt::QueuedConnection);
		    else if (at.compare_exchange_strong(unset, bench::nowNs()))
			    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	QTimer::singleShot(int(std::max<qint64>(0, limitNs - (bench::nowNs() - start)) / 1'000'000), &loop,
	                   &QEventLoop::quit);
	gWindow->update();
	loop.exec();
	QObject::disconnect(animated);
	QObject::disconnect(swapped);
	return at.load();
}

// The timeline, made once in the benchmarks' window, which deletes it before the engine goes.
bool makeView(benchmark::State &state) {
	if (gView) return true;
	QQmlComponent component(gEngine);
	component.setData(kView, QUrl("qrc:/bench/ChatTimeline.qml"));
	gView = qobject_cast<QQuickItem *>(component.create());
	if (!gView) {
		state.SkipWithError(qPrintable(component.errorString()));
		return false;
	}
	gView->setParent(gWindow->contentItem());
	gView->setParentItem(gWindow->contentItem());
	QQmlComponent surround(gEngine);
	surround.setData(kSurround, QUrl("qrc:/bench/Surround.qml"));
	if (auto *item = qobject_cast<QQuickItem *>(surround.create())) {
		item->setParent(gWindow->contentItem());
		item->setParentItem(gWindow->contentItem());
	}
	return true;
}

void openChat(ChatGui *chat) {
	gView->setProperty("chat", QVariant::fromValue(chat));
}

// The view on no conversation, every frame of the last one drawn and its objects deleted.
void closeChat() {
	openChat(nullptr);
	firstFrameShowing(bench::nowNs(), []() { return rows() == 0; });
	bench::drain();
}

// From the conversation set on the view to the first frame that shows its newest page laid out.
void BM_OpenConversation(benchmark::State &state) {
	if (!makeView(state)) return;
	const int page = std::min(kPage, gMessages);
	bench::Figures ms;
	for (auto _ : state) {
		closeChat();
		const qint64 start = bench::nowNs();
		openChat(gChat.get());
		const qint64 frame = firstFrameShowing(start, [page]() { return !loading() && rows() >= page; });
		if (!ms.addFrame(state, start, frame, "the timeline never came")) return;
	}
	ms.report(state, "first_frame_ms");
	state.counters["messages"] = gMessages;
}
BENCHMARK(BM_OpenConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(12));

// From the peer's send() to the first frame that draws the new bubble at the bottom of the open
// conversation: the MESSAGE, the store, the SIP thread, the row and its delegate.
void BM_MessageToBubble(benchmark::State &state) {
	if (!makeView(state)) return;
	closeChat();
	openChat(gChat.get());
	if (firstFrameShowing(bench::nowNs(), []() { return !loading() && rows() > 0; }) < 0) {
		state.SkipWithError("the timeline never came");
		return;
	}
	int sent = 0;
	bench::Figures ms;
	for (auto _ : state) {
		const int before = rows();
		const qint64 start = bench::nowNs();
		gPeerRoom->createMessageFromUtf8("live " + std::to_string(++sent))->send();
		const qint64 frame = firstFrameShowing(start, [before]() {
			QQuickItem *newest = nullptr;
			QMetaObject::invokeMethod(gView, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, newest), Q_ARG(int, 0));
			return rows() > before && newest && newest->height() > 0;
		});
		if (!ms.addFrame(state, start, frame, "no bubble came")) return;
	}
	ms.report(state, "to_bubble_ms");
}
BENCHMARK(BM_MessageToBubble)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(30));

double residentMiB() {
	bench::drain();
	malloc_trim(0);
	return bench::ProcessUsage::of(getpid()).residentMiB;
}

// 1 000 messages loaded page by page, then scrolled through from the newest to the oldest, 60 px a
// frame (3 600 px a second at 60 frames a second): each frame's GUI-thread time (its own processor
// time, which waiting does not count) and the time between frames; the resident memory the loaded
// rows, then the bubbles made on the way, added to the view on no conversation.
void BM_ScrollThrough(benchmark::State &state) {
	if (!makeView(state)) return;
	const int wanted = std::min(gLoaded, gMessages);
	for (auto _ : state) {
		// The views' code compiled and its caches filled once, before the baseline.
		openChat(gChat.get());
		firstFrameShowing(bench::nowNs(), []() { return !loading() && rows() > 0; });
		closeChat();
		const double emptyMiB = residentMiB();
		openChat(gChat.get());
		if (firstFrameShowing(bench::nowNs(), []() { return !loading() && rows() > 0; }) < 0) {
			state.SkipWithError("the timeline never came");
			return;
		}
		auto *model = gView->property("model").value<QAbstractItemModel *>();
		const qint64 loadStart = bench::nowNs();
		while (rows() < wanted && bench::nowNs() - loadStart < kLimitNs) {
			const int had = rows();
			QMetaObject::invokeMethod(model, "displayMore");
			if (firstFrameShowing(
			        bench::nowNs(), [had]() { return rows() > had; }, 10'000'000'000LL) < 0)
				break;
		}
		const int loaded = rows();
		const double loadedMiB = residentMiB();
		QMetaObject::invokeMethod(gView, "positionViewAtBeginning");
		bench::nextFrameAt(gWindow);
		// What a frame costs the GUI thread when nothing moves: drawing alone.
		bench::Figures idleCpuMs;
		for (int frame = 0; frame < 30; ++frame) {
			const double cpu = bench::threadCpuMs();
			bench::nextFrameAt(gWindow);
			idleCpuMs.add(bench::threadCpuMs() - cpu);
		}
		idleCpuMs.report(state, "idle_gui_cpu_ms");
		bench::FrameTimes frames;
		// Until the oldest loaded row is at the top; the rows' estimated heights move the origin meanwhile.
		frames.run(gWindow, 20 * wanted, []() {
			const qreal top = gView->property("originY").toReal();
			const qreal y = gView->property("contentY").toReal();
			if (y <= top + 0.5 || gView->property("atYBeginning").toBool()) return false;
			gView->setProperty("contentY", std::max(top, y - 60));
			return true;
		});
		const double scrolledMiB = residentMiB();
		frames.report(state);
		state.counters["loaded"] = loaded;
		state.counters["MiB_per_1000_loaded"] = (loadedMiB - emptyMiB) * 1000 / std::max(1, loaded);
		state.counters["MiB_per_1000_scrolled"] = (scrolledMiB - emptyMiB) * 1000 / std::max(1, loaded);
	}
	closeChat();
}
BENCHMARK(BM_ScrollThrough)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(1));

// The conversation with the peer, `gMessages` read text messages written straight to the store,
// some long enough to wrap.
bool fillConversation() {
	QSharedPointer<ChatCore> core;
	bench::inSipThread([&core]() {
		auto sip = CoreModel::getInstance()->getCore();
		auto room = bench::basicRoom(sip, gPeerAddress);
		auto *store = sip->store();
		if (!room || !store) return;
		const int64_t roomId = store->rooms().back().id;
		for (int i = 0; i < gMessages; ++i) {
			vantrope::internal::Store::Message row;
			row.room = roomId;
			const bool mine = i % 3 == 0;
			row.from = mine ? gAppAddress.toStdString() : gPeerAddress.toStdString();
			row.to = mine ? gPeerAddress.toStdString() : gAppAddress.toStdString();
			row.outgoing = mine;
			row.time = 1700000000 + i * 60;
			row.read = true;
			row.state =
			    int(mine ? vantrope::ChatMessage::State::DeliveredToUser : vantrope::ChatMessage::State::Displayed);
			row.contentType = "text/plain";
			row.body = "message number " + std::to_string(i) + " about the weekly plans";
			if (i % 7 == 0)
				row.body += ", with a longer remark that wraps over a few lines of the bubble to see how "
				            "the timeline lays out text of several lines among the short ones";
			row.text = row.body;
			row.messageId = "id" + std::to_string(i);
			store->insertMessage(row);
		}
		core = ChatCore::create(room);
	});
	if (!core) return false;
	gChat = std::make_unique<ChatGui>(core);
	// A handle gives itself to the JS engine; this one is the benchmark's.
	QQmlEngine::setObjectOwnership(gChat.get(), QQmlEngine::CppOwnership);
	return true;
}

bool startPeer(const QTemporaryDir &home, quint16 port) {
	QFile rc(home.filePath("peerrc"));
	if (!rc.open(QIODevice::WriteOnly)) return false;
	rc.write(bench::loopbackCore(port, gPeerAddress, home.filePath("peer.db")));
	rc.close();
	gPeer = vantrope::Factory::get()->createCore(home.filePath("peerrc").toStdString(), "");
	gPeer->start();
	gPeerRoom = bench::basicRoom(gPeer, gAppAddress);
	return gPeerRoom != nullptr;
}
} // namespace

int main(int argc, char **argv) {
	std::vector<int> counts;
	while (argc > 1 && argv[argc - 1][0] != '-')
		counts.insert(counts.begin(), std::atoi(argv[--argc]));
	if (!counts.empty()) gMessages = std::max(kPage, counts[0]);
	if (counts.size() > 1) gLoaded = std::max(kPage, counts[1]);
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	const quint16 appPort = testpeers::freePort(), peerPort = testpeers::freePort();
	gAppAddress = QString("sip:me@127.0.0.1:%1").arg(appPort);
	gPeerAddress = QString("sip:peer@127.0.0.1:%1").arg(peerPort);
	QmlTestEnvironment environment;
	if (!environment.start(bench::loopbackCore(appPort, gAppAddress, home.filePath("chat.db"))) ||
	    !startPeer(home, peerPort) || !fillConversation()) {
		std::fprintf(stderr, "bench_chat_timeline: the cores or the conversation did not start\n");
		return 1;
	}
	QTimer peerTimer;
	QObject::connect(&peerTimer, &QTimer::timeout, []() { gPeer->iterate(); });
	peerTimer.start(5);

	const int result = bench::runInWindow(environment, argc, argv, gEngine, gWindow, QSize(600, 730));
	peerTimer.stop();
	gChat.reset();
	bench::drain();
	bench::inSipThread([]() { CoreModel::getInstance()->getCore()->stop(); });
	gPeerRoom.reset();
	gPeer->stop();
	bench::drain();
	return result;
}
