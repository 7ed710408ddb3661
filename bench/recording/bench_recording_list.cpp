// The recordings list over a folder of recordings, under Xvfb:
//   tests/run-test xvfb build/bench/bench_recording_list [files]
// From the creation of the list view to its first frame (the busy indicator),
// and to the frame after every row is in place (loading false): the folder
// scanned and each file probed in the SIP thread, the rows handed over.
#include "QmlTestEnvironment.h"
#include "bench/BenchItemLoad.h"
#include "bench/BenchSipThread.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchWindow.h"
#include "tests/common/MediaFiles.h"

#include "app/App.h"

#include <QDir>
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
int gFiles = 1000;

const char *const kList = R"(
import QtQuick
import Vantrope
RecordListView { width: 600; height: 700 }
)";

void BM_RecordingList(benchmark::State &state) {
	QQmlComponent component(gEngine);
	component.setData(kList, QUrl("qrc:/bench/RecordList.qml"));
	if (component.isError()) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	// Every row in place: the folder scanned and each file probed.
	const auto listed = [](QQuickItem *list) {
		return !list->property("loading").toBool() && list->property("count").toInt() > 0;
	};
	bench::measureItemLoad(state, component, gWindow, listed, 10000, true, "worst_all_rows_ms");
	state.counters["files"] = gFiles;
}
BENCHMARK(BM_RecordingList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

} // namespace

int main(int argc, char **argv) {
	if (argc > 1 && argv[argc - 1][0] != '-') gFiles = std::max(1, std::atoi(argv[--argc]));
	QTemporaryDir home;
	bench::isolate(home);
	int appArgc = 1;
	App app(appArgc, argv);
	const QString folder = home.filePath("recordings");
	QDir().mkpath(folder);
	// Calls of a quarter of a second, a minute apart, with some voice messages among them.
	const QDateTime first(QDate(2026, 1, 1), QTime(9, 0));
	for (int i = 0; i < gFiles; ++i) {
		const QString stamp = first.addSecs(60 * i).toString("yyyy-MM-dd_hh-mm-ss");
		const QString name = i % 10 ? QString("%1_peer%2_.mkv").arg(stamp).arg(i % 300) : "vocal_" + stamp + "-000.mka";
		if (!mediafiles::writeMka(QDir(folder).filePath(name), 250, 8000)) return 1;
	}
	QmlTestEnvironment environment;
	const QByteArray configuration = QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\n"
	                                         "sip_tls_port=0\n[ui]\nsaved_calls_folder=%1\n")
	                                     .arg(folder)
	                                     .toUtf8();
	if (!environment.start(configuration)) {
		std::fprintf(stderr, "bench_recording_list: the SIP core did not start\n");
		return 1;
	}
	return bench::runInWindow(environment, argc, argv, gEngine, gWindow);
}
