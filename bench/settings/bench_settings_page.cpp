// The application settings page under Xvfb:
//   tests/run-test xvfb build/bench/bench_settings_page
// From the creation of the page to its first frame (its families listed, the
// first family's layout in the right panel), and from choosing another family
// to the frame that shows its layout.
#include "QmlTestEnvironment.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchWindow.h"

#include "app/App.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;

const char *const kPage = R"(
import QtQuick
import Vantrope
SettingsPage { width: 600; height: 700 }
)";

std::unique_ptr<QQuickItem> makePage(QQmlComponent &component) {
	std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
	if (page) page->setParentItem(gWindow->contentItem());
	return page;
}

void dropPage(std::unique_ptr<QQuickItem> &page) {
	page.reset();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	bench::nextFrame(gWindow);
}

// Types compiled and images loaded once, outside the measure.
bool prepare(QQmlComponent &component, benchmark::State &state) {
	component.setData(kPage, QUrl("qrc:/bench/SettingsPage.qml"));
	auto warm = component.isError() ? nullptr : makePage(component);
	if (!warm) {
		state.SkipWithError(qPrintable(component.errorString()));
		return false;
	}
	for (int family : {5, 6, 3, 0})
		QMetaObject::invokeMethod(warm.get(), "openFamily", Q_ARG(QVariant, family));
	bench::nextFrame(gWindow);
	dropPage(warm);
	return true;
}

void recordFirstFrame(benchmark::State &state, qint64 start, qint64 frame, double &totalMs, double &worstMs) {
	const double ms = double(frame - start) / 1e6;
	state.SetIterationTime(ms / 1e3);
	totalMs += ms;
	worstMs = std::max(worstMs, ms);
}

void BM_OpenSettings(benchmark::State &state) {
	QQmlComponent component(gEngine);
	if (!prepare(component, state)) return;
	double totalMs = 0, worstMs = 0;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		auto page = makePage(component);
		const qint64 frame = bench::nextFrameAt(gWindow);
		if (!page || frame < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		recordFirstFrame(state, start, frame, totalMs, worstMs);
		dropPage(page);
	}
	state.counters["first_frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstMs;
}
BENCHMARK(BM_OpenSettings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Appearance and network in turn: each choice destroys one layout and builds the other.
void BM_SwitchFamily(benchmark::State &state) {
	QQmlComponent component(gEngine);
	if (!prepare(component, state)) return;
	auto page = makePage(component);
	bench::nextFrame(gWindow);
	double totalMs = 0, worstMs = 0;
	int family = 5;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		QMetaObject::invokeMethod(page.get(), "openFamily", Q_ARG(QVariant, family));
		const qint64 frame = bench::nextFrameAt(gWindow);
		if (frame < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		recordFirstFrame(state, start, frame, totalMs, worstMs);
		family = family == 5 ? 6 : 5;
	}
	state.counters["first_frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstMs;
	dropPage(page);
}
BENCHMARK(BM_SwitchFamily)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv) {
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!environment.start("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n")) {
		std::fprintf(stderr, "bench_settings_page: the SIP core did not start\n");
		return 1;
	}
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
