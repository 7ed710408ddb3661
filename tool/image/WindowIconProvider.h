#pragma once

#include "tool/image/WindowImageProvider.h"

// "image://window_icon/HANDLE": the icon the window offers, smoothly scaled.
class WindowIconProvider : public WindowImageProvider {
public:
	static const QString ProviderId;

protected:
	QImage windowImage(quint64 windowId) const override;
	Qt::TransformationMode scaling() const override { return Qt::SmoothTransformation; }
};
