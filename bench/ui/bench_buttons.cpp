// A page of 50 buttons of the family (text, icon, icon and text, variants,
// menu buttons) created and drawn: the time from the start of its creation to
// the first frame that shows it, and the creation alone. Run under Xvfb:
//   tests/run-test xvfb build/bench/bench_buttons
// ORVIA_BENCH_PAGE=page.qml measures another page the same way (one control
// repeated, to see what each costs).
#include "QmlTestEnvironment.h"
#include "bench/BenchFrames.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"

#include "app/App.h"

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
QQmlEngine *gEngine = nullptr;
QQuickWindow *gWindow = nullptr;

const char *const kPage = R"(
import QtQuick
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle
Flow {
	width: 1000
	spacing: 6
	Repeater {
		model: 10
		Button { text: "Button " + index; style: ButtonStyle.main }
	}
	Repeater {
		model: 10
		Button { text: "Call"; icon.source: AppIcons.phone; icon.width: 20; icon.height: 20; style: ButtonStyle.secondary }
	}
	Repeater {
		model: 10
		IconButton { width: 40; height: 40; icon.source: AppIcons.info }
	}
	Repeater {
		model: 5
		MediumButton { text: "Medium"; style: ButtonStyle.tertiary }
	}
	Repeater {
		model: 5
		CheckableButton { width: 55; iconUrl: AppIcons.microphone }
	}
	Repeater {
		model: 5
		IconLabelButton { width: 160; text: "Entry"; icon.source: AppIcons.phone }
	}
	Repeater {
		model: 5
		PopupButton {}
	}
}
)";

const char *const kPlainPage = R"(
import QtQuick
Rectangle {
	width: 1000; height: 600
	color: "#f0f0f0"
	Text { text: "A page without buttons" }
}
)";

bool nextFrame() {
	return bench::nextFrame(gWindow);
}

void pageOfButtons(benchmark::State &state, bool untilFrame) {
	QQmlComponent component(gEngine);
	const QByteArray custom = qgetenv("ORVIA_BENCH_PAGE");
	if (!custom.isEmpty())
		component.loadUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(custom)));
	else
		component.setData(kPage, QUrl("qrc:/bench/ButtonPage.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	double guiCpu = 0;
	for (auto _ : state) {
		const qint64 start = bench::nowNs();
		const double cpuStart = bench::threadCpuMs();
		std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
		if (!page) {
			state.SkipWithError("the page was not created");
			return;
		}
		page->setParentItem(gWindow->contentItem());
		const qint64 end = untilFrame ? bench::nextFrameAt(gWindow) : bench::nowNs();
		if (end < 0) {
			state.SkipWithError("no frame");
			return;
		}
		state.SetIterationTime(double(end - start) / 1e9);
		guiCpu += bench::threadCpuMs() - cpuStart;
		page.reset();
		nextFrame(); // the empty window again, outside the measure
	}
	state.counters["buttons"] = 50;
	state.counters["gui_cpu_ms"] = benchmark::Counter(guiCpu, benchmark::Counter::kAvgIterations);
}

void createPage(benchmark::State &state) {
	pageOfButtons(state, false);
}
void firstFrame(benchmark::State &state) {
	pageOfButtons(state, true);
}
BENCHMARK(createPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));
BENCHMARK(firstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));
} // namespace

int main(int argc, char **argv) {
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!environment.start()) {
		std::fprintf(stderr, "bench_buttons: the SIP core did not start\n");
		return 1;
	}
	QQmlEngine engine;
	environment.setUpEngine(&engine);
	QQuickWindow window;
	window.resize(1000, 600);
	window.show();
	if (!QTest::qWaitForWindowExposed(&window, 10000)) return 1;
	gEngine = &engine;
	gWindow = &window;
	// Costs paid once, measured apart from the page the user opens again: the
	// process's first frame (a plain page), then the first page of buttons
	// (types compiled, style and icons loaded, their shaders made).
	const auto firstFrame = [&](const char *source, const char *name) {
		const qint64 start = bench::nowNs();
		QQmlComponent component(&engine);
		component.setData(source, QUrl(QString("qrc:/bench/%1.qml").arg(name)));
		std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
		if (!page) return -1.0;
		page->setParentItem(window.contentItem());
		const qint64 end = bench::nextFrameAt(&window);
		page.reset();
		nextFrame();
		return end < 0 ? -1.0 : double(end - start) / 1e6;
	};
	const double plain = firstFrame(kPlainPage, "PlainPage");
	const double buttons = firstFrame(kPage, "ButtonPage");
	if (plain < 0 || buttons < 0) return 1;
	std::printf("first frame of the process (a plain page): %.1f ms\n", plain);
	std::printf("first page of buttons after it: %.1f ms\n", buttons);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
