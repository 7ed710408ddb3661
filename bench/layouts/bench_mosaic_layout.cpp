// The mosaic's best grid for 1 to 25 tiles in a 1600x900 area, computed by the script the
// call grid imports, called through the QML engine as the grid calls it on every resize.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
const char *const kCaller = R"(
import QtQml
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/mosaic.js" as MosaicGrid
QtObject {
	function best(count, width, height) {
		const grid = MosaicGrid.getBestLayout(count, width, height)
		return grid.rows * 100 + grid.columns
	}
}
)";

void bestLayout(benchmark::State &state) {
	QQmlEngine engine;
	QQmlComponent component(&engine);
	component.setData(kCaller, QUrl("qrc:/bench/MosaicCaller.qml"));
	std::unique_ptr<QObject> caller(component.create());
	if (!caller) {
		state.SkipWithError(qPrintable(component.errorString()));
		return;
	}
	const int count = static_cast<int>(state.range(0));
	QVariant result;
	for (auto _ : state) {
		QMetaObject::invokeMethod(caller.get(), "best", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, count),
		                          Q_ARG(QVariant, 1600.0), Q_ARG(QVariant, 900.0));
		benchmark::DoNotOptimize(result);
	}
	state.counters["rows x 100 + columns"] = result.toInt();
}
BENCHMARK(bestLayout)->DenseRange(1, 25)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv) {
	QGuiApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
