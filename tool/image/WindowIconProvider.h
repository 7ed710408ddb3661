#pragma once

#include "tool/image/WindowImageProvider.h"

// "image://window_icon/HANDLE": the icon the window offers, smoothly scaled.
class WindowIconProvider : public WindowImageProvider {
public:
	WindowIconProvider();

	static const QString ProviderId;
};
