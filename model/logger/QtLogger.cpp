/*
 * Catches Qt's messages through the installed handler and prints console lines for Qt and the
 * library alike. onQtMessage runs in whichever thread logged and works on the one static object,
 * emitting each message for the logging model and printing it when verbose or when nothing is
 * connected. Library lines come in through onVantropeLogReceived and share printLog. mLinkMutex
 * orders hand-overs against unlink, while mVerbose is atomic because any thread may read it.
 */
#include "model/logger/QtLogger.h"

#include "base/enums/VantropeEnums.h"
#include "base/thread/ObjectJobs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QMetaMethod>
#include <cstdio>
#include <exception>

// Built during static initialisation, so the first message of the process
// already goes through it.
static QtLogger gQtLogger;

QtLogger::QtLogger(QObject *parent) : QObject(parent) {
	qRegisterMetaType<QtMsgType>("QtMsgType");
	qInstallMessageHandler(&QtLogger::onQtMessage);
}

QtLogger::~QtLogger() {
	// Null restores Qt's default handler, so a message logged later in shutdown does not reach a
	// destroyed object.
	qInstallMessageHandler(nullptr);
}

QtLogger *QtLogger::getInstance() {
	return &gQtLogger;
}

void QtLogger::enableVerbose(bool verbose) {
	// Stored here at once, so printing follows even before a model is connected; the signal
	// reaches only a model already connected.
	gQtLogger.mVerbose.store(verbose);
	emit gQtLogger.requestVerboseEnabled(verbose);
}

void QtLogger::enableQtOnly(bool qtOnly) {
	emit gQtLogger.requestQtOnlyEnabled(qtOnly);
}

void QtLogger::unlink(const QObject *model) {
	std::lock_guard<std::mutex> lock(mLinkMutex);
	disconnect(this, nullptr, model, nullptr);
	disconnect(model, nullptr, this, nullptr);
}

bool QtLogger::isVerbose() {
	return gQtLogger.mVerbose.load();
}

static const char *levelName(vantrope::LogLevel level) {
	switch (level) {
	case vantrope::LogLevel::Debug:
		return "DEBUG";
	case vantrope::LogLevel::Trace:
		return "TRACE";
	case vantrope::LogLevel::Message:
		return "MESSAGE";
	case vantrope::LogLevel::Warning:
		return "WARNING";
	case vantrope::LogLevel::Error:
		return "ERROR";
	case vantrope::LogLevel::Fatal:
		return "FATAL";
	}
	return "";
}

static bool toStandardError(vantrope::LogLevel level) {
	return level == vantrope::LogLevel::Warning || level == vantrope::LogLevel::Error ||
	       level == vantrope::LogLevel::Fatal;
}

// For domain "app", level Warning and text "50%1", the first call fills %1 to %5 and leaves %6: a
// space, the time, then " [app] WARNING %6". The second puts "50%1" there.
QString QtLogger::formatLine(const std::string &domain, vantrope::LogLevel level, const QString &message) {
	// The message is filled last and alone, so "%1" inside it is never taken for a placeholder.
	return QStringLiteral("%1 %2 %3[%4]%1 %5 %6\n")
	    .arg(QString(), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")), QString(),
	         QString::fromStdString(domain), QString::fromLatin1(levelName(level)))
	    .arg(message);
}

void QtLogger::printLog(QString *output, const std::string &domain, vantrope::LogLevel level,
                        const std::string &message) {
	*output = QString::fromStdString(message);
	const QByteArray line = formatLine(domain, level, *output).toLocal8Bit();
	FILE *stream = toStandardError(level) ? stderr : stdout;
	fprintf(stream, "%s", line.constData());
	// Flushed line by line, so the last lines before a crash are not lost in the buffer.
	fflush(stream);
}

void QtLogger::onQtMessage(QtMsgType type, const QMessageLogContext &, const QString &text) {
	static const QMetaMethod received = QMetaMethod::fromSignal(&QtLogger::qtLogReceived);
	bool linked = false;
	{
		// Cut between the look and the emission, the message would be neither queued nor printed.
		std::lock_guard<std::mutex> lock(gQtLogger.mLinkMutex);
		linked = gQtLogger.isSignalConnected(received);
		// Emitted under the lock, so receivers must be connected queued: a direct slot that logged
		// would lock this non-recursive mutex again in the same thread.
		emit gQtLogger.qtLogReceived(type, text);
	}
	// Not linked means no model is connected yet or unlink has run: the console is then the only
	// place left for the message.
	if (gQtLogger.mVerbose.load() || !linked) {
		QString output;
		printLog(&output, "app", VantropeEnums::qtMsgTypeToLogLevel(type), text.toStdString());
	}
}

void QtLogger::onVantropeLogReceived(const std::string &domain, vantrope::LogLevel level, const std::string &message) {
	QString output;
	printLog(&output, domain, level, message);
	// The box is the application's: shown at once in its thread, queued there from another.
	if (level == vantrope::LogLevel::Fatal)
		ObjectJobs::post(QCoreApplication::instance(), [this, output]() { onFatal(output); });
}

void QtLogger::onFatal(const QString &message) {
	QMessageBox::critical(nullptr, QStringLiteral("orviadesk will crash"), message, QMessageBox::Ok);
	// Reached only once the box is closed, as critical blocks until then, so the user can read the
	// message first.
	std::terminate();
}
