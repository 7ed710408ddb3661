// The views as a screen reader reaches them on a private accessibility bus: what it hears
// announced, and which texts it can read.
#include "../../common/TestPaths.h"
#include "AccessibilityBus.h"
#include "QmlTestSetup.h"
#include "ScreenReader.h"

#include "app/App.h"

#include <QTranslator>
#include <QtQuickTest>

int main(int argc, char **argv) {
	AccessibilityBus bus;
	if (!bus.start()) {
		qCritical("The session bus did not start");
		return 1;
	}
	// As on a desktop whose screen reader runs: Qt's bridge serves the accessibility bus.
	qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
	int appArgc = 1;
	App app(appArgc, argv);
	// ORVIA_TEST_LANGUAGE=fr or de: the views as a screen reader reads them under that language.
	if (const QString language = qEnvironmentVariable("ORVIA_TEST_LANGUAGE");
	    !language.isEmpty() && !app.installLocaleTranslator(new QTranslator(&app), QLocale(language))) {
		qCritical("No catalogue for %s", qPrintable(language));
		return 1;
	}
	QmlTestEnvironment environment;
	if (!environment.start()) {
		qCritical("The SIP core did not start");
		return 1;
	}
	ScreenReader reader;
	if (!reader.start(testpaths::sourcePath("tests/ui/screenreader/screen_reader.py"))) {
		qCritical("The screen reader did not start listening");
		return 1;
	}
	qmlRegisterSingletonInstance<ScreenReader>("OrviaTest", 1, 0, "ScreenReader", &reader);
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", nullptr, &setup);
	return WarningGuard::finish(result);
}
