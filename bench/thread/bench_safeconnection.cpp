// Round trips GUI thread -> SIP thread -> GUI thread through a SafeConnection.
#include "../BenchSipThread.h"
#include "app/App.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"

#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class BenchCore : public QObject {};
class BenchModel : public QObject {};
using Connection = SafeConnection<BenchCore, BenchModel>;

struct Pair {
	Pair() {
		model->moveToThread(App::getSipThread());
		connection = Connection::create(core, model);
	}
	QSharedPointer<BenchCore> core{new BenchCore(), &QObject::deleteLater};
	std::shared_ptr<BenchModel> model = makeQObject_ptr<BenchModel>();
	QSharedPointer<Connection> connection;
};

// Posts `count` round trips and runs the GUI loop until all have come back.
void roundTrips(Pair &pair, QEventLoop &loop, int count) {
	auto pending = std::make_shared<int>(count); // touched in the GUI thread only
	for (int i = 0; i < count; ++i)
		pair.connection->postToModel([connection = pair.connection, pending, &loop]() {
			connection->postToCore([pending, &loop]() {
				if (--*pending == 0) loop.quit();
			});
		});
	loop.exec();
}

// One job in flight at a time: the latency of a round trip.
void BM_RoundTrip(benchmark::State &state) {
	Pair pair;
	QEventLoop loop;
	for (auto _ : state)
		roundTrips(pair, loop, 1);
	state.counters["round_trips/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundTrip)->UseRealTime();

// A burst of jobs in flight, as when a list reports many changes at once.
void BM_RoundTripBurst(benchmark::State &state) {
	Pair pair;
	QEventLoop loop;
	const int burst = int(state.range(0));
	for (auto _ : state)
		roundTrips(pair, loop, burst);
	state.counters["round_trips/s"] =
	    benchmark::Counter(double(state.iterations()) * burst, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundTripBurst)->Arg(100)->UseRealTime();

// The same round trip with bare queued calls: the floor the event loops set.
void BM_RoundTripBareQt(benchmark::State &state) {
	Pair pair;
	QEventLoop loop;
	QObject *model = pair.model.get();
	QObject *core = pair.core.data();
	for (auto _ : state) {
		QMetaObject::invokeMethod(model,
		                          [core, &loop]() { QMetaObject::invokeMethod(core, [&loop]() { loop.quit(); }); });
		loop.exec();
	}
	state.counters["round_trips/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundTripBareQt)->UseRealTime();

} // namespace

int main(int argc, char *argv[]) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
	App app(argc, argv);
	if (!bench::startSipThread()) return 1;

	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
