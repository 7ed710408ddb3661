#pragma once

#include <QString>
#include <QStringList>

class QQmlEngine;

// Turns every warning printed while QML tests run into a failure: the running
// test function fails with the message; a warning outside any test function
// (while a file loads, for instance) makes the run exit non-zero. Messages a
// test expects through ignoreWarning() / QTest::ignoreMessage() pass.
class WarningGuard {
public:
	// Before the tests start: catches what is printed until Qt Test logs.
	static void install();
	// Once the test library has parsed its arguments: joins its loggers.
	static void attachToTestLog();
	// The test run's result, made a failure when a warning escaped every test function.
	static int finish(int result);

	// Called for each message that reached no expectation.
	static void report(int type, const QString &message);

private:
	static QStringList sStray;
};
