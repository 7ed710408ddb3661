/*
 * Runs the registered test classes one by one in a single application, or just those named in the
 * environment, and returns their failures added up, so 0 means that none failed.
 */
#include "UtilsTests.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

// ORVIA_UTILS_TESTS, when set, names the test classes to run (comma separated).
int main(int argc, char *argv[]) {
	QGuiApplication app(argc, argv);
	app.setApplicationName("orviadesk");
	QStandardPaths::setTestModeEnabled(true);
	const QStringList only = qEnvironmentVariable("ORVIA_UTILS_TESTS").split(',', Qt::SkipEmptyParts);
	int failures = 0;
	for (const auto &make : utilstests::registry()) {
		auto test = make();
		if (!only.isEmpty() && !only.contains(QLatin1String(test->metaObject()->className()))) continue;
		failures += QTest::qExec(test.get(), argc, argv);
	}
	return failures;
}
