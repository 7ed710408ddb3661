// The conversation list over 1 000 conversations of the default account, under Xvfb:
//   tests/run-test xvfb build/bench/bench_chat_list [conversations]
// From the list's creation to the first frame that shows its first rows, and to the first frame
// with every conversation listed: over the application's list, loaded at start, as the chats page
// shows it; and over a list of its own, as the forwarding panel does.
#include "QmlTestEnvironment.h"
#include "bench/BenchChats.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "app/App.h"
#include "core/chat/ChatList.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
double median(std::vector<double> values) {
	std::sort(values.begin(), values.end());
	const size_t middle = values.size() / 2;
	return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gChats = 1000;

// What the window has drawn before the chats page is clicked: text, framed shapes and avatars. The
// first frame of a process compiles every drawing pipeline it uses, which the software renderer of
// the test display takes most of a second for; the program's window has drawn its other pages by then.
const char *const kWarmUp = R"(
import QtQuick
import Vantrope
Column {
	Repeater {
		model: 3
		Avatar { width: 40; height: 40; displayNameVal: "Ann Bee" }
	}
	Text { text: "Conversations" }
	Rectangle { width: 100; height: 20; radius: 10; border.width: 1; color: "grey" }
}
)";

const char *const kPageList = R"(
import QtQuick
import Vantrope
ChatListView { width: 400; height: 700; chatProxy.model: AppCpp.chats }
)";

const char *const kOwnList = R"(
import QtQuick
import Vantrope
ChatListView { width: 400; height: 700 }
)";

bool warmUp(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kWarmUp, QUrl("qrc:/bench/ChatListWarmUp.qml"));
	std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
	if (!scene) {
		state.SkipWithError(qPrintable(component.errorString()));
		return false;
	}
	scene->setParentItem(gWindow->contentItem());
	// The avatars are made asynchronously.
	for (int frame = 0; frame < 20; ++frame)
		bench::nextFrame(gWindow);
	scene.reset();
	bench::nextFrame(gWindow);
	return true;
}

void firstFrames(benchmark::State &state, const char *qml) {
	QQmlComponent component(gEngine);
	component.setData(qml, QUrl("qrc:/bench/ChatList.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	// The list made, to the frames that show its first rows and then every conversation, in ms from
	// the start; the list deleted after. False when the rows never came.
	const auto open = [&component](double &firstRowsMs, double &allMs) {
		const qint64 start = bench::nowNs();
		std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem *>(component.create()));
		list->setParentItem(gWindow->contentItem());
		// The conversations arrive from the SIP thread over several frames, the newest first: the
		// first frame drawn once `rows` of them are listed, -1 when none came.
		const auto frameWith = [&list, start](int rows) -> qint64 {
			const auto listed = [&list, rows]() {
				return list->property("count").toInt() >= rows && !list->property("loading").toBool();
			};
			return bench::framesUntil(gWindow, start, listed) ? bench::frameAfter(gWindow, start) : -1;
		};
		const qint64 firstRows = frameWith(1);
		const qint64 frame = firstRows < 0 ? -1 : frameWith(gChats);
		firstRowsMs = double(firstRows - start) / 1e6;
		allMs = double(frame - start) / 1e6;
		list.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		bench::nextFrame(gWindow);
		return frame >= 0;
	};
	if (!warmUp(state)) return;
	double totalMs = 0, worstMs = 0;
	std::vector<double> times, firstRowsTimes;
	for (auto _ : state) {
		double firstRowsMs = 0, ms = 0;
		if (!open(firstRowsMs, ms)) {
			state.SkipWithError("the rows never came");
			return;
		}
		firstRowsTimes.push_back(firstRowsMs);
		state.SetIterationTime(ms / 1e3);
		totalMs += ms;
		worstMs = std::max(worstMs, ms);
		times.push_back(ms);
	}
	state.counters["first_frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstMs;
	if (!times.empty()) {
		state.counters["median_first_frame_ms"] = median(times);
		state.counters["median_first_rows_frame_ms"] = median(firstRowsTimes);
		state.counters["worst_first_rows_frame_ms"] = *std::max_element(firstRowsTimes.begin(), firstRowsTimes.end());
	}
	state.counters["conversations"] = gChats;
}

void BM_ChatListFirstFrame(benchmark::State &state) {
	firstFrames(state, kPageList);
}
BENCHMARK(BM_ChatListFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_OwnChatListFirstFrame(benchmark::State &state) {
	firstFrames(state, kOwnList);
}
BENCHMARK(BM_OwnChatListFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gChats = std::max(1, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!bench::startPortlessCore(environment, home.filePath("chats.db"))) {
		std::fprintf(stderr, "bench_chat_list: the SIP core did not start\n");
		return 1;
	}
	// The list's rows alone.
	bench::makeChats(gChats);
	// The application's list, loaded before the page is first opened, as at start.
	if (!app.getChatList()) app.setChatList(ChatList::create());
	if (!QTest::qWaitFor([&app]() { return app.getChatList()->rowCount() >= gChats; }, 60000)) {
		std::fprintf(stderr, "bench_chat_list: the application's list did not load\n");
		return 1;
	}
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
