// ZRTP from the first Hello to both sides secure, two sessions in one process
// joined in memory: the cryptography and the message handling, without network
// delay, for each key agreement; with the secrets files saved (synced to disk)
// at the end as in a call, and with caches held in memory only.
// Usage: bench_vantrope_zrtp [Google Benchmark options]

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "ZrtpPair.h"
#include "vantrope/LoggingService.h"

using namespace vantrope;
using namespace vantrope::zrtp;

static void exchange(benchmark::State &state) {
	const auto keyAgreement = KeyAgreement(state.range(0));
	const bool files = state.range(1);
	LoggingService::get()->setLogLevel(LogLevel::Warning);
	QTemporaryDir dir;
	const std::string pathA = files ? dir.filePath("a").toStdString() : "";
	const std::string pathB = files ? dir.filePath("b").toStdString() : "";
	for (auto _ : state) {
		state.PauseTiming();
		ZrtpSession::Options options[2] = {ZrtpPair::defaults(1), ZrtpPair::defaults(2)};
		for (auto &option : options)
			option.keyAgreements = {keyAgreement};
		ZrtpPair pair(pathA, pathB, options[0], options[1]);
		state.ResumeTiming();
		pair.run();
		if (!pair.a().isSecure() || !pair.b().isSecure()) {
			state.SkipWithError("the exchange did not complete");
			break;
		}
	}
	state.SetLabel(wireName(keyAgreement) + (files ? " secrets file" : " cache in memory"));
}
BENCHMARK(exchange)
    ->ArgsProduct({{int(KeyAgreement::X255), int(KeyAgreement::EC25), int(KeyAgreement::DH3k)}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
