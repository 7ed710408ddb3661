/*
 * Sets or clears App's main window; without an App it does nothing.
 */
#include "MainWindowStandIn.h"

#include "app/App.h"

MainWindowStandIn::~MainWindowStandIn() {
	use(nullptr);
}

void MainWindowStandIn::use(QQuickWindow *window) {
	if (auto app = App::getInstance()) app->setMainWindow(window);
}
