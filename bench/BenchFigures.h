#pragma once

// Figures a benchmark gathers: times of iterations or of frames, reported as median, mean and worst.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include <QtGlobal>

namespace bench {

struct Figures {
	std::vector<double> values;
	void add(double value) { values.push_back(value); }
	// One iteration's time, from `start` to `frame`; false, with the benchmark told why, without a frame.
	bool addFrame(benchmark::State &state, qint64 start, qint64 frame, const char *missing) {
		if (frame < 0) {
			state.SkipWithError(missing);
			return false;
		}
		add(double(frame - start) / 1e6);
		state.SetIterationTime(values.back() / 1e3);
		return true;
	}
	void report(benchmark::State &state, const std::string &name) {
		if (values.empty()) return;
		std::sort(values.begin(), values.end());
		double sum = 0;
		for (double value : values)
			sum += value;
		state.counters[name + "_median"] = values[values.size() / 2];
		state.counters[name + "_mean"] = sum / double(values.size());
		state.counters[name + "_worst"] = values.back();
	}
};

} // namespace bench
