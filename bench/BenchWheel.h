#pragma once

// Scrolling as a user does, by wheel events: writing a list's contentY goes through its
// animated moves and the moves that follow its selected row.

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace bench {

// A touchpad's wheel event of `pixels` (negative: down the list) over the middle of `item`.
inline void wheel(QQuickItem *item, Qt::ScrollPhase phase, int pixels) {
	const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
	QWheelEvent event(at, item->window()->mapToGlobal(at), QPoint(0, pixels), QPoint(0, pixels * 2), Qt::NoButton,
	                  Qt::NoModifier, phase, false);
	QCoreApplication::sendEvent(item->window(), &event);
}

} // namespace bench
