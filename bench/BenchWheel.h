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

// Scrolled down by the wheel, `pixels` a frame, over `most` frames' worth of distance or to the
// end of `list` (at its end for three frames: a list that shows more rows at its end grows
// meanwhile); each frame's times reported to `state`. The view eases each wheel move over later
// frames, so a frame covers more or less than `pixels` by the timing: a fixed distance, not a fixed
// count of frames, makes each run build the same rows. frames_at_end counts the frames that found
// the list at its end, waiting for rows; scrolled_px is the distance covered.
inline void scrollDown(benchmark::State &state, QQuickWindow *window, QQuickItem *list, int most = 600,
                       int pixels = 60) {
	FrameTimes frames;
	int atEnd = 0, framesAtEnd = 0;
	// From the top of the content: a list's origin moves as it measures rows it had guessed.
	auto position = [list]() { return list->property("contentY").toReal() - list->property("originY").toReal(); };
	const qreal start = position();
	const qreal distance = qreal(most) * pixels;
	wheel(list, Qt::ScrollBegin, 0);
	frames.run(window, 3 * most, [&]() {
		if (position() - start >= distance) return false;
		atEnd = list->property("atYEnd").toBool() ? atEnd + 1 : 0;
		if (atEnd) ++framesAtEnd;
		if (atEnd == 3) return false;
		wheel(list, Qt::ScrollUpdate, -pixels);
		return true;
	});
	wheel(list, Qt::ScrollEnd, 0);
	frames.report(state);
	state.counters["frames_at_end"] = framesAtEnd;
	state.counters["scrolled_px"] = position() - start;
}

} // namespace bench
