#include "core/WindowHost.h"

namespace {
WindowHost *gInstance = nullptr;
} // namespace

WindowHost *WindowHost::getInstance() {
	return gInstance;
}

void WindowHost::setInstance(WindowHost *host) {
	gInstance = host;
}
