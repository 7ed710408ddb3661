// Switching the conversation view between conversations of an account holding 1 000, under Xvfb:
//   tests/run-test xvfb build/bench/bench_conversation_view [conversations]
// From the change of conversation to the first frame that shows the other timeline, every
// message of its first page laid out.
#include "QmlTestEnvironment.h"
#include "bench/BenchChats.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gChats = 1000;
// The conversations switched between hold a page of messages each; the others are empty.
constexpr int kWithTimeline = 8;
constexpr int kMessages = 20;
std::vector<std::shared_ptr<vantrope::ChatRoom>> gRooms;

const char *const kView = R"(
import QtQuick
import Vantrope
SelectedChatView { width: 600; height: 700 }
)";

QQuickItem *timelineOf(QQuickItem *view) {
	return view->findChild<QQuickItem *>("chatMessagesListView");
}

void BM_SwitchConversation(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kView, QUrl("qrc:/bench/ConversationView.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	if (gRooms.size() < 2) {
		state.SkipWithError("the conversations were not made");
		return;
	}
	std::vector<std::unique_ptr<ChatGui>> chats;
	for (const auto &room : gRooms) {
		QSharedPointer<ChatCore> core;
		bench::inSipThread([&core, room]() { core = ChatCore::create(room); });
		chats.push_back(std::make_unique<ChatGui>(core));
		// A handle gives itself to the JS engine; these are the benchmark's.
		QQmlEngine::setObjectOwnership(chats.back().get(), QQmlEngine::CppOwnership);
	}
	std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
	view->setParentItem(gWindow->contentItem());
	QQuickItem *timeline = timelineOf(view.get());
	const auto shown = [timeline]() {
		return !timeline->property("loading").toBool() && timeline->property("count").toInt() >= kMessages;
	};
	view->setProperty("chat", QVariant::fromValue(chats.front().get()));
	if (!bench::framesUntil(gWindow, bench::nowNs(), shown)) {
		state.SkipWithError("the first timeline never came");
		return;
	}
	double totalMs = 0, worstMs = 0, firstMs = -1;
	size_t next = 1;
	for (auto _ : state) {
		ChatGui *chat = chats[next].get();
		next = (next + 1) % chats.size();
		const qint64 start = bench::nowNs();
		view->setProperty("chat", QVariant::fromValue(chat));
		// The timeline of the conversation left may still count as shown until the change reaches it.
		const qint64 frame = bench::firstFrameWhen(
		    gWindow, start, [&]() { return timeline->property("chat").value<ChatGui *>() == chat && shown(); });
		if (frame < 0) {
			state.SkipWithError("the timeline never came");
			return;
		}
		const double ms = double(frame - start) / 1e6;
		state.SetIterationTime(ms / 1e3);
		if (firstMs < 0) firstMs = ms;
		totalMs += ms;
		worstMs = std::max(worstMs, ms);
	}
	state.counters["switch_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_switch_ms"] = worstMs;
	// The first after the view opens, when it has pooled nothing yet.
	state.counters["first_switch_ms"] = firstMs;
	state.counters["conversations"] = gChats;
	view.reset();
	chats.clear();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SwitchConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(16));

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gChats = std::max(kWithTimeline, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!bench::startPortlessCore(environment, home.filePath("chats.db"))) {
		std::fprintf(stderr, "bench_conversation_view: the SIP core did not start\n");
		return 1;
	}
	// The first few hold a page of messages each, sent nowhere: the core has no transports.
	bench::makeChats(gChats, [](int i, const std::shared_ptr<vantrope::ChatRoom> &room) {
		if (i >= kWithTimeline) return;
		for (int m = 0; m < kMessages; ++m)
			room->createMessageFromUtf8(QString("message %1 of conversation %2").arg(m).arg(i).toStdString())->send();
		gRooms.push_back(room);
	});
	const int result = bench::runInWindow(environment, argc, argv, gEngine, gWindow);
	bench::inSipThread([]() { gRooms.clear(); });
	return result;
}
