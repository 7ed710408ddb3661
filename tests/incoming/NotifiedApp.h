#pragma once

// The application object with its settings and notifications, on a private session bus whose
// notification service is the test's own; runs a test class given that service and the application.

#include "../account/AccountFixture.h"
#include "../common/DesktopBus.h"
#include "core/setting/SettingsCore.h"

#include <QTest>
#include <functional>

namespace notifiedapp {

// `startCore` starts the application's core; `setLists` gives the application its lists (true) and
// takes them back (false).
template <class Test>
int run(int argc, char *argv[], const std::function<bool()> &startCore,
        const std::function<void(App &, bool)> &setLists) {
	desktopbus::PrivateBus bus;
	if (!bus.start()) return 1;
	auto shared = QSharedPointer<App>::create(argc, argv);
	App &app = *shared;
	if (!startCore()) return 1;
	// The relays of the core's events to the application.
	app.setSelf(shared);
	desktopbus::FakeNotifications desktop;
	if (!desktop.start(bus.address)) return 1;
	QSharedPointer<SettingsCore> settings;
	accountfixture::inSipThread([&]() { settings = SettingsCore::create(); });
	app.setSettings(settings);
	setLists(app, true);
	app.initNotifications();
	Test test(&desktop, &app);
	const int result = QTest::qExec(&test, argc, argv);
	setLists(app, false);
	// As the program ends: the SIP thread stops here, marked for the thread sanitizer. Left to the
	// application's destructor, it would outlive the process whenever a job queued for the
	// application still held it as the last owner let go.
	app.clean();
	return result;
}

} // namespace notifiedapp
