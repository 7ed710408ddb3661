#pragma once

// Frames of a window that a benchmark measures up to.

#include <QObject>
#include <QQuickWindow>
#include <QTest>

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

} // namespace bench
