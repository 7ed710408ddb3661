/*
 * Holds a borrowed pointer to the program's window host, without owning it.
 */
#include "core/WindowHost.h"

namespace {
WindowHost *gWindowHost = nullptr;
} // namespace

WindowHost *WindowHost::getInstance() {
	return gWindowHost;
}

void WindowHost::setInstance(WindowHost *host) {
	gWindowHost = host;
}
