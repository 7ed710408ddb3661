// The input controls' costs, under Xvfb:
//   tests/run-test xvfb build/bench/bench_inputs
// - the month calendar (61 pages) and the time picker with its 48 rows open:
//   from the start of the creation to the first frame that shows them;
// - a key typed in the search bar with a contact search over 10 000 contacts
//   bound to its text: the key's own handling, and the longest stretch the GUI
//   thread is held while the text is published, searched and the rows arrive.
#include "QmlTestEnvironment.h"
#include "bench/BenchContacts.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"

#include "app/App.h"
#include "core/search/MagicSearchProxy.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {
// Both are handed to bench::runInWindow by main and are null until then, so only code run from
// there may use them.
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;

const char *const kCalendar = R"(
import QtQuick
import Vantrope
Calendar { width: 281; height: 221 }
)";
// The popup is opened in onCompleted so that the first frame already has to show the rows.
// JavaScript months start at 0, so the date is 12 June.
const char *const kTimePicker = R"(
import QtQuick
import Vantrope
TimeComboBox {
	width: 120; height: 49
	Component.onCompleted: { selectedDateTime = new Date(2030, 5, 12, 9, 30); popup.open() }
}
)";
// An empty bar searches for "*", so clearing the text starts a search of its own, which
// BM_SearchBarKey has to wait for. The objectName is what lets findChild reach the proxy.
const char *const kSearchPage = R"(
import QtQuick
import Vantrope
Column {
	width: 400
	property alias bar: bar
	property alias proxy: proxy
	SearchBar { id: bar; width: 400; placeholderText: "Search contacts" }
	ListView {
		width: 400; height: 500
		model: MagicSearchProxy { id: proxy; objectName: "proxy"; searchText: bar.text.length === 0 ? "*" : bar.text }
		delegate: Text { required property var modelData; text: modelData.core.displayName; height: 20 }
	}
}
)";

bool nextFrame() {
	return bench::nextFrame(gWindow);
}

// The caller owns the item: setParentItem only places it in the window's scene so that it is
// drawn. Null when the creation fails.
std::unique_ptr<QQuickItem> create(QQmlComponent &component) {
	std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
	if (item) item->setParentItem(gWindow->contentItem());
	return item;
}

void createAndDraw(benchmark::State &state, const char *source, const char *name) {
	QQmlComponent component(gEngine);
	// ORVIA_BENCH_PAGE=page.qml measures another page the same way.
	const QByteArray custom = qgetenv("ORVIA_BENCH_PAGE");
	if (!custom.isEmpty())
		component.loadUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(custom)));
	else
		component.setData(source, QUrl(QString("qrc:/bench/%1.qml").arg(name)));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	// Types compiled and images loaded once, outside the measure.
	create(component).reset();
	nextFrame();
	double guiCpu = 0;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		const double cpuStart = bench::threadCpuMs();
		auto item = create(component);
		// A failed creation and a frame that never came both end up negative, so one check covers
		// them.
		const qint64 end = item ? bench::nextFrameAt(gWindow) : -1;
		if (end < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		// The time stops at the frame itself; destroying the item and drawing the window without
		// it come later and are not counted.
		state.SetIterationTime(double(end - start) / 1e9);
		guiCpu += bench::threadCpuMs() - cpuStart;
		item.reset();
		nextFrame();
	}
	// The sum is divided by the iterations when reported: 40 ms over 8 iterations shows as 5.
	state.counters["gui_cpu_ms"] = benchmark::Counter(guiCpu, benchmark::Counter::kAvgIterations);
}

void BM_MonthCalendar(benchmark::State &state) {
	createAndDraw(state, kCalendar, "Calendar");
}
void BM_TimePickerOpen(benchmark::State &state) {
	createAndDraw(state, kTimePicker, "TimePicker");
}
BENCHMARK(BM_MonthCalendar)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));
BENCHMARK(BM_TimePickerOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));

// Events processed one batch at a time until `done`: the longest batch is the longest the GUI thread was held.
template <class Done> double longestStall(Done done, int timeoutMs) {
	QElapsedTimer total, batch;
	total.start();
	double longest = 0;
	// The condition is looked at only between batches, so a long batch can overrun the limit.
	// Batches of 2, 14 and 3 ms give 14; a timeout returns the longest so far, with no sign of it.
	while (!done() && total.elapsed() < timeoutMs) {
		batch.start();
		QCoreApplication::processEvents(QEventLoop::AllEvents);
		longest = std::max(longest, batch.nsecsElapsed() / 1e6);
		// The pause lies outside the timed batch: it leaves the processor to other threads without
		// counting as a stall.
		QThread::usleep(200);
	}
	return longest;
}

// Waits for the proxy to be initialized, then for a first result, before any key is typed. Each
// key then gives two figures: its synchronous handling is the iteration's time, and the wait for
// its rows feeds the stall counter.
void BM_SearchBarKey(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kSearchPage, QUrl("qrc:/bench/SearchPage.qml"));
	auto page = create(component);
	if (!page) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	auto *proxy = page->findChild<MagicSearchProxy *>("proxy");
	bool initialized = false;
	QObject::connect(proxy, &MagicSearchProxy::initialized, [&initialized]() { initialized = true; });
	int processed = 0;
	QObject::connect(proxy, &MagicSearchProxy::resultsProcessed, [&processed]() { ++processed; });
	if (!QTest::qWaitFor([&initialized]() { return initialized; }, 10000)) {
		state.SkipWithError("the search never started");
		return;
	}
	proxy->setSourceFlags(int(VantropeEnums::MagicSearchSource::Friends));
	proxy->setMaxDisplayItems(30);
	emit proxy->forceUpdate();
	// Without this wait, the first listing could be taken for the answer to the first key.
	if (!QTest::qWaitFor([&processed]() { return processed > 0; }, 10000)) {
		state.SkipWithError("the contacts were never listed");
		return;
	}
	auto *bar = page->property("bar").value<QQuickItem *>();
	bar->forceActiveFocus();
	// Key events go to the item that really holds the focus, which may be one inside the bar.
	QQuickItem *field = gWindow->activeFocusItem();
	const QString keys = "albeca";
	int typed = 0;
	double worstStall = 0;
	for (auto _ : state) {
		// The letters build up one text, "a", "al", "alb" and so on. After the sixth the bar is
		// cleared, and the rows for "*" are awaited so that they are not counted for the next key.
		if (typed == keys.size()) {
			state.PauseTiming();
			QMetaObject::invokeMethod(bar, "clearText");
			typed = 0;
			const int before = processed;
			if (!QTest::qWaitFor([&]() { return processed > before; }, 10000)) state.SkipWithError("no rows");
			state.ResumeTiming();
		}
		const QString key = keys.mid(typed++, 1);
		// Read before the key is sent, so that results arriving while it is handled count too.
		const int before = processed;
		QElapsedTimer timer;
		timer.start();
		// The key code is an offset from A, 'b' giving Key_A + 1, so the keys must be lower-case
		// letters from a to z.
		QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key[0].unicode() - 'a'), Qt::NoModifier, key);
		QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (key[0].unicode() - 'a'), Qt::NoModifier, key);
		QCoreApplication::sendEvent(field, &press);
		QCoreApplication::sendEvent(field, &release);
		state.SetIterationTime(timer.nsecsElapsed() / 1e9);
		// The worst over all keys is kept, not an average.
		worstStall = std::max(worstStall, longestStall([&]() { return processed > before; }, 10000));
		nextFrame();
	}
	state.counters["longest_gui_stall_ms"] = worstStall;
	state.counters["contacts"] = 10000;
}
BENCHMARK(BM_SearchBarKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(24));

} // namespace

int main(int argc, char **argv) {
	QTemporaryDir home;
	bench::isolate(home);
	// App is given a count of 1, so it sees the program name alone and the benchmark options stay
	// in argc for runInWindow.
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!bench::startPortlessCore(environment, home.filePath("friends.db"))) {
		std::fprintf(stderr, "bench_inputs: the SIP core did not start\n");
		return 1;
	}
	// The contacts are made before any page exists, and the work they leave queued is drained so
	// that it does not fall into a measure.
	bench::fillContacts(10000);
	bench::drain();
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
