#pragma once

#include "tool/image/WindowImageProvider.h"

// "image://window/HANDLE": the window's current content.
class WindowProvider : public WindowImageProvider {
public:
	static const QString ProviderId;

protected:
	QImage windowImage(quint64 windowId) const override;
	Qt::TransformationMode scaling() const override { return Qt::FastTransformation; }
};
