#pragma once

// How long a view takes to show: its item made from a component, as its page or tab makes it.

#include "bench/BenchFrames.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace bench {

// The item of `component`, in `window`: made once outside the measure (types compiled, images
// loaded), then once an iteration, from its creation to its first frame and to the frame after
// `ready(item)` holds (within `readyTimeoutMs`). An iteration takes the time to that later frame
// when `timedToReady`, else to the first. Counters: first_frame_ms, worst_first_frame_ms and
// `worstReadyCounter`. `beforeEach`, outside the measure, puts back what a first showing finds.
inline void measureItemLoad(benchmark::State &state, QQmlComponent &component, QQuickWindow *window,
                            const std::function<bool(QQuickItem *)> &ready, int readyTimeoutMs, bool timedToReady,
                            const char *worstReadyCounter, const std::function<void()> &beforeEach = {}) {
	{
		std::unique_ptr<QQuickItem> warm(qobject_cast<QQuickItem *>(component.create()));
		if (warm) warm->setParentItem(window->contentItem());
		if (!QTest::qWaitFor([&]() { return warm && ready(warm.get()); }, readyTimeoutMs)) {
			state.SkipWithError("the rows never came");
			return;
		}
		nextFrame(window);
	}
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	double firstFrameMs = 0, worstFirstMs = 0, worstReadyMs = 0;
	for (auto _ : state) {
		if (beforeEach) {
			state.PauseTiming();
			beforeEach();
			state.ResumeTiming();
		}
		const qint64 start = nowNs();
		std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
		if (!item) {
			state.SkipWithError("no item");
			return;
		}
		item->setParentItem(window->contentItem());
		const qint64 first = nextFrameAt(window);
		if (!QTest::qWaitFor([&]() { return ready(item.get()); }, readyTimeoutMs)) {
			state.SkipWithError("the rows never came");
			return;
		}
		const qint64 all = nextFrameAt(window);
		if (first < 0 || all < 0) {
			state.SkipWithError("nothing drawn");
			return;
		}
		state.SetIterationTime(double((timedToReady ? all : first) - start) / 1e9);
		firstFrameMs += double(first - start) / 1e6;
		worstFirstMs = std::max(worstFirstMs, double(first - start) / 1e6);
		worstReadyMs = std::max(worstReadyMs, double(all - start) / 1e6);
		item.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		nextFrame(window);
	}
	state.counters["first_frame_ms"] = benchmark::Counter(firstFrameMs, benchmark::Counter::kAvgIterations);
	state.counters["worst_first_frame_ms"] = worstFirstMs;
	state.counters[worstReadyCounter] = worstReadyMs;
}

} // namespace bench
