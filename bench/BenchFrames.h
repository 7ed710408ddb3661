#pragma once

// Frames of a window that a benchmark measures up to.

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>

namespace bench {

// Now on the monotonic clock, in nanoseconds.
inline qint64 nowNs() {
	return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

// Waits in the event loop for the next frame the window swaps and gives the
// moment of the swap (nowNs()), taken in the thread that swapped; -1 after
// 5 s. Polling with sleeps in between would add up to 10 ms to each figure.
inline qint64 nextFrameAt(QQuickWindow *window) {
	std::atomic<qint64> swappedAt{-1};
	QEventLoop loop;
	auto connection = QObject::connect(
	    window, &QQuickWindow::frameSwapped, window,
	    [&swappedAt, &loop]() {
		    qint64 unset = -1;
		    if (swappedAt.compare_exchange_strong(unset, nowNs()))
			    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	QTimer::singleShot(5000, &loop, &QEventLoop::quit);
	window->update();
	loop.exec();
	QObject::disconnect(connection);
	return swappedAt.load();
}

inline bool nextFrame(QQuickWindow *window) {
	return nextFrameAt(window) >= 0;
}

// How long after its start (a nowNs() moment) a view is waited for, over as many frames as it takes.
constexpr qint64 kViewWithinNs = 120'000'000'000LL;

// The moment of the first frame swapped from now on, as nextFrameAt gives it; -1 when none
// came by two minutes after `start`.
inline qint64 frameAfter(QQuickWindow *window, qint64 start) {
	qint64 frame = nextFrameAt(window);
	while (frame < 0 && nowNs() - start < kViewWithinNs)
		frame = nextFrameAt(window);
	return frame;
}

// Runs the window's frames until `done`, at most two minutes after `start`; false when it never came.
template <class Done> bool framesUntil(QQuickWindow *window, qint64 start, Done done) {
	while (!done())
		if (nextFrameAt(window) < 0 && nowNs() - start > kViewWithinNs) return false;
	return true;
}

// The moment (nowNs()) of the swap of the first frame made once `done` holds, at most two minutes
// after `start`; -1 when none came. `done` is read in each frame as the GUI thread starts it, before
// the items are polished: the frame then draws what `done` saw. A frame the render thread draws on
// its own, for an animator, shows the items of an earlier frame and does not count.
template <class Done> qint64 firstFrameWhen(QQuickWindow *window, qint64 start, Done done) {
	std::atomic<bool> ready{false}, synced{false};
	std::atomic<qint64> swappedAt{-1};
	// Whether frames are still asked for; read by calls queued before the wait ends.
	const auto asking = std::make_shared<std::atomic<bool>>(true);
	QEventLoop loop;
	const auto starting = QObject::connect(window, &QQuickWindow::afterAnimating, window, [&]() {
		if (ready || !done()) return;
		ready = true;
		*asking = false;
	});
	const auto syncing = QObject::connect(
	    window, &QQuickWindow::afterSynchronizing, window, [&]() { synced = ready.load(); }, Qt::DirectConnection);
	const auto swapping = QObject::connect(
	    window, &QQuickWindow::frameSwapped, window,
	    [&]() {
		    qint64 unset = -1;
		    if (synced && swappedAt.compare_exchange_strong(unset, nowNs()))
			    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	// Frames go on until then: the view may wait for another thread between two of them. None is
	// asked for once the frame that ends the wait has started: drawn while the caller goes on, it
	// only delayed what the caller measured next.
	const auto again = QObject::connect(
	    window, &QQuickWindow::afterAnimating, window,
	    [window, asking]() {
		    if (*asking) window->update();
	    },
	    Qt::QueuedConnection);
	QTimer::singleShot(std::max<qint64>(0, (start + kViewWithinNs - nowNs()) / 1'000'000), &loop, &QEventLoop::quit);
	window->update();
	loop.exec();
	*asking = false;
	for (const auto &connection : {starting, syncing, swapping, again})
		QObject::disconnect(connection);
	return swappedAt.load();
}

// CPU time of the calling thread: what the GUI thread spent itself, less
// sensitive to the machine's load than the wall clock.
inline double threadCpuMs() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace bench
