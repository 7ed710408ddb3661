// The calls page over 10 000 call logs of the default account, under Xvfb:
//   tests/run-test xvfb build/bench/bench_call_page [logs]
// From the page's creation (the tab's click) to the first frame that shows the
// list's rows; the whole list scrolled by wheel events, every page of it loaded on
// the way, with each frame's GUI-thread time and the time between frames; and the
// resident size above the same page over an empty history.
#include "QmlTestEnvironment.h"
#include "bench/BenchCallLogs.h"
#include "bench/BenchFigures.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWheel.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessUsage.h"

#include "app/App.h"
#include "core/call-history/CallHistoryList.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {
// What the program's allocations hold, every thread's arena: steadier than the resident size, which
// keeps freed pages (the renderer's per-frame buffers among them) for a while.
double heapInUseMiB() {
	return double(mallinfo2().uordblks) / (1024 * 1024);
}

QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;
int gLogs = 10000;
const char *kFull = "sip:me@127.0.0.1";
const char *kEmpty = "sip:nobody@127.0.0.1";

const char *const kPage = R"(
import QtQuick
import Vantrope
CallPage {
	width: 1100; height: 700
	readonly property var list: _historyPanel ? _historyPanel.listView : null
}
)";

void useAccount(const char *identity, int rows) {
	bench::inSipThread([identity]() {
		auto core = CoreModel::getInstance()->getCore();
		for (const auto &account : core->getAccountList())
			if (account->getParams()->getIdentityAddress()->asStringUriOnly() == identity)
				core->setDefaultAccount(account);
	});
	// The first page makes the list; a list already there reloads for the new account.
	if (auto list = App::getInstance()->getCallHistoryList())
		if (!QTest::qWaitFor([&]() { return list->rowCount() == rows; }, 30000))
			std::fprintf(stderr, "bench_call_page: the history did not reload\n");
	bench::drain();
}

QQuickItem *listOf(QQuickItem *page) {
	return page ? page->property("list").value<QQuickItem *>() : nullptr;
}

std::unique_ptr<QQuickItem> makePage(QQmlComponent &component) {
	std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
	if (page) page->setParentItem(gWindow->contentItem());
	return page;
}

bool shown(QQuickItem *page, bool withRows) {
	return QTest::qWaitFor(
	    [&]() {
		    auto *list = listOf(page);
		    return list && !list->property("loading").toBool() && (list->property("count").toInt() > 0) == withRows;
	    },
	    10000);
}

void settle() {
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	bench::nextFrame(gWindow);
}

void BM_CallPage(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kPage, QUrl("qrc:/bench/CallPage.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	// The same page over no history: types compiled, images loaded, the resident size to compare with.
	useAccount(kEmpty, 0);
	double emptyMiB = 0, emptyHeapMiB = 0;
	{
		auto page = makePage(component);
		if (!shown(page.get(), false)) {
			state.SkipWithError("the empty page never settled");
			return;
		}
		bench::nextFrame(gWindow);
		emptyMiB = bench::ProcessUsage::of(getpid()).residentMiB;
		emptyHeapMiB = heapInUseMiB();
	}
	settle();
	useAccount(kFull, gLogs);
	double firstMs = 0, worstFirstMs = 0;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		auto page = makePage(component);
		qint64 frame = -1;
		while (listOf(page.get()) == nullptr || listOf(page.get())->property("count").toInt() == 0 ||
		       listOf(page.get())->property("loading").toBool()) {
			frame = bench::nextFrameAt(gWindow);
			if (frame < 0) break;
		}
		frame = bench::nextFrameAt(gWindow);
		if (frame < 0) {
			state.SkipWithError("no rows drawn");
			return;
		}
		const double ms = double(frame - start) / 1e6;
		state.SetIterationTime(ms / 1e3);
		firstMs += ms;
		worstFirstMs = std::max(worstFirstMs, ms);
		page.reset();
		settle();
	}
	// The whole list scrolled by the wheel, its pages loading as its end comes. A wheel moves a list no
	// faster than its flick speed limit, some 35 px a frame: about 19 000 frames for 10 000 rows.
	auto page = makePage(component);
	if (!shown(page.get(), true)) {
		state.SkipWithError("the full page never settled");
		return;
	}
	bench::nextFrame(gWindow);
	const double fullMiB = bench::ProcessUsage::of(getpid()).residentMiB;
	const double fullHeapMiB = heapInUseMiB();
	QQuickItem *list = listOf(page.get());
	bench::FrameTimes frames;
	bench::wheel(list, Qt::ScrollBegin, 0);
	frames.run(gWindow, 100000, [&]() {
		if (list->property("atYEnd").toBool() && list->property("count").toInt() >= gLogs) return false;
		bench::wheel(list, Qt::ScrollUpdate, -280);
		return true;
	});
	bench::wheel(list, Qt::ScrollEnd, 0);
	frames.report(state);
	state.counters["first_frame_ms"] = benchmark::Counter(firstMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstFirstMs;
	state.counters["rows_at_end"] = list->property("count").toInt();
	state.counters["resident_above_empty_MiB"] = fullMiB - emptyMiB;
	state.counters["heap_above_empty_MiB"] = fullHeapMiB - emptyHeapMiB;
	state.counters["logs"] = gLogs;
}
BENCHMARK(BM_CallPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gLogs = std::max(1, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	const QString store = home.filePath("history.db");
	if (!bench::fillCallLogs(store, kFull, gLogs)) return 1;
	QmlTestEnvironment environment;
	if (!bench::startPortlessCore(environment, store)) {
		std::fprintf(stderr, "bench_call_page: the SIP core did not start\n");
		return 1;
	}
	bench::inSipThread([]() {
		auto core = CoreModel::getInstance()->getCore();
		for (const char *identity : {kFull, kEmpty}) {
			auto params = core->createAccountParams();
			params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity));
			params->enableRegister(false);
			core->addAccount(core->createAccount(params));
		}
	});
	// The window's size is set by the run; the page wants the main window's width.
	QTimer::singleShot(0, [] {
		if (gWindow) gWindow->resize(1100, 700);
	});
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
