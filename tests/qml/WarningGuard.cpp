#include "WarningGuard.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QTest>
#include <QThread>
#include <QtTest/private/qabstracttestlogger_p.h>
#include <QtTest/private/qtestlog_p.h>
#include <QtTest/private/qtestresult_p.h>
#include <cstdio>

QStringList WarningGuard::sStray;

namespace {
QtMessageHandler gPrevious = nullptr;
bool gAttached = false;

bool isWarning(QtMsgType type) {
	return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

// Active while Qt Test does not log (before the first test case starts, after the last ends).
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
	if (gPrevious) gPrevious(type, context, message);
	if (isWarning(type)) WarningGuard::report(type, message);
}

// Qt Test hands its loggers only the messages no test expects.
class GuardLogger : public QAbstractTestLogger {
public:
	GuardLogger() : QAbstractTestLogger(nullptr) {}
	void enterTestFunction(const char *) override {}
	void leaveTestFunction() override {}
	void addIncident(IncidentTypes, const char *, const char *, int) override {}
	void addBenchmarkResult(const QBenchmarkResult &) override {}
	void addMessage(MessageTypes, const QString &, const char *, int) override {}
	void addMessage(QtMsgType type, const QMessageLogContext &, const QString &message) override {
		if (isWarning(type)) WarningGuard::report(type, message);
	}
};
} // namespace

void WarningGuard::install() {
	gPrevious = qInstallMessageHandler(handler);
}

void WarningGuard::attachToTestLog() {
	if (gAttached) return;
	gAttached = true;
	QTestLog::addLogger(new GuardLogger);
}

// Only what the views' thread prints: the SIP thread's own warnings belong to the core's tests.
void WarningGuard::report(int, const QString &message) {
	if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
	// Qt 6.4's own slip, not the views': it stops the animation driver itself while only pauses
	// run (Qt Quick Controls' scroll bars fade out after one), then warns when it stops it again.
	if (message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running")) return;
	static bool reporting = false;
	if (reporting) return;
	reporting = true;
	const QByteArray text = "warning printed during the test: " + message.toUtf8();
	if (QTestResult::currentTestFunction() && !QTestResult::currentTestFailed())
		QTest::qFail(text.constData(), __FILE__, __LINE__);
	else if (!QTestResult::currentTestFunction())
		sStray.append(message);
	reporting = false;
}

int WarningGuard::finish(int result) {
	if (sStray.isEmpty()) return result;
	std::fprintf(stderr, "FAIL: %lld warning(s) printed outside any test function:\n",
	             static_cast<long long>(sStray.size()));
	for (const QString &message : std::as_const(sStray))
		std::fprintf(stderr, "  %s\n", qPrintable(message));
	return result ? result : 1;
}
