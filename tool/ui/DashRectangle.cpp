#include "DashRectangle.h"

#include "base/ProgramState.h"

#include <QPainter>
#include <cmath>

DashRectangle::DashRectangle(QQuickItem *parent) : QQuickPaintedItem(parent) {
	connect(this, &DashRectangle::radiusChanged, this, [this]() { update(); });
	connect(this, &DashRectangle::colorChanged, this, [this]() { update(); });
}

void DashRectangle::setRadius(float radius) {
	// NaN never equals itself: it always counts as a change.
	if (radius == mRadius) return;
	mRadius = radius;
	emit radiusChanged();
}

void DashRectangle::setColor(const QColor &color) {
	if (color == mColor) return;
	mColor = color;
	emit colorChanged();
}

void DashRectangle::paint(QPainter *painter) {
	const auto state = ProgramState::getInstance();
	const float ratio = state ? state->getScreenRatio() : 1.0f;
	QPen pen(Qt::DotLine);
	pen.setColor(mColor);
	pen.setWidthF(4.0f * ratio);
	painter->setPen(pen);
	// The frame follows the item's own rectangle, wherever the item stands in its parent.
	painter->drawRoundedRect(QRect(0, 0, int(width()), int(height())), mRadius, mRadius);
}
