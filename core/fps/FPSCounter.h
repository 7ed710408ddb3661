#pragma once

#include <QList>
#include <QQuickPaintedItem>

// How many frames a second the window that holds it renders: it draws nothing
// and repaints itself continuously while visible, each paint counting one frame.
class FPSCounter : public QQuickPaintedItem {
	Q_OBJECT
	Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
public:
	explicit FPSCounter(QQuickItem *parent = nullptr);

	void paint(QPainter *painter) override;
	// One paint: counts it and derives the rate from the last second's paints.
	void recalculateFps();
	Q_INVOKABLE int fps() const { return mFps; }

signals:
	void fpsChanged(int fps);

private:
	int mFps = 0;
	int mPreviousFrameCount = 0;
	QList<qint64> mFrameTimes;
};
