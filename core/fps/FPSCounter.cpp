/*
 * Each paint stamps the current time and requests the next one, so becoming visible again has to
 * restart the chain.
 */
#include "core/fps/FPSCounter.h"

#include <QDateTime>

FPSCounter::FPSCounter(QQuickItem *parent) : QQuickPaintedItem(parent) {
	setFlag(QQuickItem::ItemHasContents, true);
	connect(this, &QQuickItem::visibleChanged, this, [this]() { update(); });
}

void FPSCounter::paint(QPainter *) {
	if (!isVisible()) return;
	recalculateFps();
	update();
}

void FPSCounter::recalculateFps() {
	const qint64 now = QDateTime::currentDateTime().toMSecsSinceEpoch();
	mFrameTimes.append(now);
	// The time just appended is never older than the limit, so the list cannot run empty here.
	while (mFrameTimes.first() < now - 1000)
		mFrameTimes.removeFirst();
	const int count = static_cast<int>(mFrameTimes.size());
	mFps = (count + mPreviousFrameCount) / 2;
	if (count != mPreviousFrameCount) emit fpsChanged(mFps);
	mPreviousFrameCount = count;
}
