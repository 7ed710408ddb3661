// Runs the tst_*.qml files of one folder (Qt Quick Test) inside the program's
// environment; a warning printed during a test fails it.
#include "QmlTestSetup.h"

#include "app/App.h"

#include <QQmlEngine>
#include <QtQuickTest>

int main(int argc, char **argv) {
	// The application reads its own command line: the test's options are not for it.
	int appArgc = 1;
	App app(appArgc, argv);
	QmlTestEnvironment environment;
	if (!environment.start()) {
		qCritical("The SIP core did not start");
		return 1;
	}
	// What the set-up printed belongs to the machine, not to the views.
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", QUICK_TEST_SOURCE_DIR, &setup);
	return WarningGuard::finish(result);
}
