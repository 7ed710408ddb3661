#pragma once

// Figures a benchmark gathers: times of iterations or of frames, reported as median, mean and worst.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include <QQuickWindow>
#include <QtGlobal>

#include "bench/BenchFrames.h"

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

// A view moved once a frame: each frame's GUI-thread time (its own processor time, which waiting
// does not count) and the time between frames.
struct FrameTimes {
	Figures cpuMs, frameMs;
	int over16 = 0;
	// Up to `most` frames, each after `move()`, until it says nothing is left to move.
	template <class Move> void run(QQuickWindow *window, int most, Move move) {
		qint64 last = nextFrameAt(window);
		for (int i = 0; i < most; ++i) {
			const double cpu = threadCpuMs();
			if (!move()) break;
			const qint64 frame = nextFrameAt(window);
			if (frame < 0) break;
			cpuMs.add(threadCpuMs() - cpu);
			frameMs.add(double(frame - last) / 1e6);
			if (cpuMs.values.back() > 16) ++over16;
			last = frame;
		}
	}
	void report(benchmark::State &state) {
		state.counters["frames"] = double(cpuMs.values.size());
		state.counters["frames_over_16ms"] = over16;
		cpuMs.report(state, "gui_cpu_ms");
		frameMs.report(state, "frame_interval_ms");
	}
};

} // namespace bench
