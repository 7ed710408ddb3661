#pragma once

#include "tool/image/WindowImageProvider.h"

// "image://window/HANDLE": the window's current content.
class WindowProvider : public WindowImageProvider {
public:
	WindowProvider();

	static const QString ProviderId;
};
