#pragma once

// Scrolling as a user does, for the benchmarks that measure it.

#include "bench/BenchFigures.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace bench {

// A touchpad's wheel event of `pixels` over the middle of `item`, as a user scrolls: writing
// contentY would go through the list's animated move, which also follows the selected row.
inline void wheel(QQuickItem *item, Qt::ScrollPhase phase, int pixels) {
	const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
	QWheelEvent event(at, item->window()->mapToGlobal(at), QPoint(0, pixels), QPoint(0, pixels * 2), Qt::NoButton,
	                  Qt::NoModifier, phase, false);
	QCoreApplication::sendEvent(item->window(), &event);
}

// Scrolled down by the wheel, `pixels` a frame, for up to `most` frames or to the end of `list`
// (at its end for three frames: a list that shows more rows at its end grows meanwhile); each
// frame's times reported to `state`. A frame that finds the list at its end waits there for the
// next rows and makes fewer: frames_at_end counts them, scrolled_px the distance covered.
inline void scrollDown(benchmark::State &state, QQuickWindow *window, QQuickItem *list, int most = 600,
                       int pixels = 60) {
	FrameTimes frames;
	int atEnd = 0, framesAtEnd = 0;
	const qreal startY = list->property("contentY").toReal();
	wheel(list, Qt::ScrollBegin, 0);
	frames.run(window, most, [&]() {
		atEnd = list->property("atYEnd").toBool() ? atEnd + 1 : 0;
		if (atEnd) ++framesAtEnd;
		if (atEnd == 3) return false;
		wheel(list, Qt::ScrollUpdate, -pixels);
		return true;
	});
	wheel(list, Qt::ScrollEnd, 0);
	frames.report(state);
	state.counters["frames_at_end"] = framesAtEnd;
	state.counters["scrolled_px"] = list->property("contentY").toReal() - startY;
}

} // namespace bench
