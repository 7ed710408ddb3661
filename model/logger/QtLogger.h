#pragma once

#include "vantrope/Enums.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <mutex>
#include <string>

// The process-wide receiver of every Qt message and the one console printer.
// Qt messages are printed when verbose output was asked for, or while nothing
// takes them yet; they always go on to the library's log files through the
// logging model.
class QtLogger : public QObject {
	Q_OBJECT
public:
	explicit QtLogger(QObject *parent = nullptr);
	~QtLogger() override;

	static QtLogger *getInstance();

	static void enableVerbose(bool verbose);
	static void enableQtOnly(bool qtOnly);
	static bool isVerbose();

	// The console line of one message; placeholders in `message` stay as they are.
	static QString formatLine(const std::string &domain, vantrope::LogLevel level, const QString &message);
	static void printLog(QString *output, const std::string &domain, vantrope::LogLevel level,
	                     const std::string &message);

	static void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text);

	// Cuts every link between this logger and `model`, both ways. A message handed over meanwhile,
	// in any thread, is either queued to the model before the cut or printed after it.
	void unlink(const QObject *model);

public slots:
	void onVantropeLogReceived(const std::string &domain, vantrope::LogLevel level, const std::string &message);
	void onFatal(const QString &message);

signals:
	// The type travels as a number (a QtMsgType): the model hears this signal queued in the SIP
	// thread, and Qt copies the arguments into its event in the emitting thread, a type we
	// registered through our own copy of its code, where the sanitizer cannot see the hand-over
	// that Qt's queue makes; Qt Core copies its own types.
	void qtLogReceived(int type, QString msg);
	void requestVerboseEnabled(bool verbose);
	void requestQtOnlyEnabled(bool qtOnly);

private:
	std::atomic<bool> mVerbose{false};
	// Held across the hand-over of each message and across the cut.
	std::mutex mLinkMutex;
};
