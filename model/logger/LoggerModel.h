#pragma once

#include "vantrope/Enums.h"

#include <QObject>
#include <memory>
#include <string>

namespace vantrope {
class Config;
class LoggingService;
} // namespace vantrope
class LoggerListener;

// Joins the library's logging service and the Qt messages into one log: Qt
// messages are written into the log files under the domain "app", library
// lines go to the console when verbose output was asked for.
class LoggerModel : public QObject {
	Q_OBJECT
public:
	explicit LoggerModel(QObject *parent = nullptr);
	~LoggerModel() override;

	void init();
	// Cuts the links to Qt's message handler and to the library's log, in this model's thread, before
	// that thread ends: Qt's messages then go to the console alone, as before the model was linked,
	// and what was queued for the model before the cut still reaches the log files.
	void unlink();
	// Applies the logging keys of the user's configuration.
	void applyConfig(const std::shared_ptr<vantrope::Config> &config);
	void setVerbose(bool verbose);
	void enableLogCollection(bool enabled);

	bool isVerbose() const { return mVerbose; }
	bool isQtOnly() const { return mQtOnly; }

public slots:
	void enableVerbose(bool verbose);
	void enableQtOnly(bool qtOnly);
	// `type` is a QtMsgType.
	void onQtLog(int type, const QString &msg);
	void onLogReceived(const std::shared_ptr<vantrope::LoggingService> &service, const std::string &domain,
	                   vantrope::LogLevel level, const std::string &message);

signals:
	void vantropeLogReceived(const std::string &domain, vantrope::LogLevel level, const std::string &message);
	void verboseEnabledChanged();
	void qtOnlyEnabledChanged();

private:
	bool mVerbose = false;
	bool mQtOnly = false;
	std::shared_ptr<LoggerListener> mListener;
	std::shared_ptr<vantrope::LoggingService> mService;
};
