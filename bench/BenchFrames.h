#pragma once

// Frames of a window that a benchmark measures up to.

#include <QObject>
#include <QQuickWindow>
#include <QTest>
#include <ctime>

namespace bench {

// Waits for the next frame the window swaps; false after 5 s.
inline bool nextFrame(QQuickWindow *window) {
	bool swapped = false;
	auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped]() { swapped = true; });
	window->update();
	const bool ok = QTest::qWaitFor([&swapped]() { return swapped; }, 5000);
	QObject::disconnect(connection);
	return ok;
}

// CPU time of the calling thread: what the GUI thread spent itself, less
// sensitive to the machine's load than the wall clock.
inline double threadCpuMs() {
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace bench
