#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// A dotted rounded frame (the chat composer's drop area while a file is
// dragged over it). The line is 4 pixels times the application's screen ratio.
class DashRectangle : public QQuickPaintedItem {
	Q_OBJECT
	Q_PROPERTY(float radius READ getRadius WRITE setRadius NOTIFY radiusChanged)
	Q_PROPERTY(QColor color READ getColor WRITE setColor NOTIFY colorChanged)
public:
	explicit DashRectangle(QQuickItem *parent = nullptr);

	float getRadius() const { return mRadius; }
	void setRadius(float radius);
	QColor getColor() const { return mColor; }
	void setColor(const QColor &color);

	void paint(QPainter *painter) override;

signals:
	void radiusChanged();
	void colorChanged();

private:
	float mRadius = 0;
	QColor mColor;
};
