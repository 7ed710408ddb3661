// The conversation list over 1 000 conversations of the default account, under Xvfb:
//   tests/run-test xvfb build/bench/bench_chat_list [conversations]
// From the list's creation to the first frame that shows its rows, every conversation listed.
#include "QmlTestEnvironment.h"
#include "bench/BenchChats.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "app/App.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gChats = 1000;

const char *const kList = R"(
import QtQuick
import Vantrope
ChatListView { width: 400; height: 700 }
)";

void BM_ChatListFirstFrame(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kList, QUrl("qrc:/bench/ChatList.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	double totalMs = 0, worstMs = 0;
	std::vector<double> times;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		std::unique_ptr<QQuickItem> list(qobject_cast<QQuickItem *>(component.create()));
		list->setParentItem(gWindow->contentItem());
		// The conversations arrive from the SIP thread over several frames.
		const auto listed = [&list]() {
			return list->property("count").toInt() >= gChats && !list->property("loading").toBool();
		};
		if (!bench::framesUntil(gWindow, start, listed)) {
			state.SkipWithError("the rows never came");
			return;
		}
		const qint64 frame = bench::frameAfter(gWindow, start);
		if (frame < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		const double ms = double(frame - start) / 1e6;
		state.SetIterationTime(ms / 1e3);
		totalMs += ms;
		worstMs = std::max(worstMs, ms);
		times.push_back(ms);
		list.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		bench::nextFrame(gWindow);
	}
	state.counters["first_frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstMs;
	if (!times.empty()) {
		std::sort(times.begin(), times.end());
		const size_t middle = times.size() / 2;
		state.counters["median_first_frame_ms"] =
		    times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
	}
	state.counters["conversations"] = gChats;
}
BENCHMARK(BM_ChatListFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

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
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
