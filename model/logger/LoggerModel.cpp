/*
 * Carries log lines both ways between the library's logging service and QtLogger. Qt messages
 * arrive queued at onQtLog, which writes them to the service; the service's lines come back
 * through LoggerListener to onLogReceived, which forwards some of them to QtLogger's console. The
 * constructor only makes the Qt links; init must follow to attach the listener and set up the log
 * files, and applyConfig then brings in the user's settings. unlink cuts both sides before the
 * thread ends.
 */
#include "model/logger/LoggerModel.h"

#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "model/logger/LoggerListener.h"
#include "model/logger/QtLogger.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/LoggingService.h"

#include <QCoreApplication>
#include <QLoggingCategory>

LoggerModel::LoggerModel(QObject *parent) : QObject(parent) {
	qRegisterMetaType<std::string>("std::string");
	qRegisterMetaType<vantrope::LogLevel>("vantrope::LogLevel");
	qRegisterMetaType<std::shared_ptr<vantrope::LoggingService>>("std::shared_ptr<vantrope::LoggingService>");
	auto logger = QtLogger::getInstance();
	// Queued because QtLogger emits this in whichever thread logged, with its mutex held.
	connect(logger, &QtLogger::qtLogReceived, this, &LoggerModel::onQtLog, Qt::QueuedConnection);
	connect(logger, &QtLogger::requestVerboseEnabled, this, &LoggerModel::enableVerbose, Qt::QueuedConnection);
	connect(logger, &QtLogger::requestQtOnlyEnabled, this, &LoggerModel::enableQtOnly, Qt::QueuedConnection);
	connect(this, &LoggerModel::vantropeLogReceived, logger, &QtLogger::onVantropeLogReceived, Qt::QueuedConnection);
}

LoggerModel::~LoggerModel() {
	if (auto service = vantrope::LoggingService::get(); service && mListener) service->removeListener(mListener);
	mService.reset();
	mListener.reset();
}

void LoggerModel::init() {
	QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections.warning=false"));
	// With the model as receiver, lines the library writes in other threads reach onLogReceived in
	// the model's thread.
	mListener = std::make_shared<LoggerListener>(this);
	connect(mListener.get(), &LoggerListener::logReceived, this, &LoggerModel::onLogReceived);
	mService = vantrope::LoggingService::get();
	if (mService) {
		mService->setDomain("app");
		mService->setLogLevel(vantrope::LogLevel::Debug);
		mService->addListener(mListener);
		mService->enableStackTraceDumps(true);
	}
	vantrope::Core::setLogCollectionPath(StringConversion::qStringToCppString(AppPaths::getLogsDirPath()));
	vantrope::Core::setLogCollectionPrefix("orviadesk");
	vantrope::Core::setLogCollectionMaxFileSize(52428800);
	// The user may have switched logs off: honour it from the first line on,
	// before the core and the settings exist.
	enableLogCollection(SettingsModel::getLogsEnabled(SettingsModel::readUserConfig()));
}

void LoggerModel::unlink() {
	// The order matters: the sources are cut first, so that no new Qt message can be queued, and
	// only then are the waiting ones delivered. Delivered first, a message queued before the cut
	// could be left behind.
	if (mService && mListener) mService->removeListener(mListener);
	if (mListener) disconnect(mListener.get(), nullptr, this, nullptr);
	QtLogger::getInstance()->unlink(this);
	QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Call it after init, which would set the folder and the level back to its own values.
void LoggerModel::applyConfig(const std::shared_ptr<vantrope::Config> &config) {
	vantrope::Core::setLogCollectionPath(StringConversion::qStringToCppString(SettingsModel::getLogsFolder(config)));
	setVerbose(SettingsModel::getFullLogsEnabled(config));
	enableLogCollection(SettingsModel::getLogsEnabled(config));
}

// Sets how much the library's service logs; mVerbose, the console switch, is changed by
// enableVerbose alone.
void LoggerModel::setVerbose(bool verbose) {
	if (auto service = vantrope::LoggingService::get())
		service->setLogLevel(verbose ? vantrope::LogLevel::Debug : vantrope::LogLevel::Message);
}

void LoggerModel::enableLogCollection(bool enabled) {
	vantrope::Core::enableLogCollection(enabled ? vantrope::LogCollectionState::Enabled
	                                            : vantrope::LogCollectionState::Disabled);
}

void LoggerModel::enableVerbose(bool verbose) {
	if (mVerbose == verbose) return;
	mVerbose = verbose;
	emit verboseEnabledChanged();
}

void LoggerModel::enableQtOnly(bool qtOnly) {
	if (mQtOnly == qtOnly) return;
	mQtOnly = qtOnly;
	if (auto service = vantrope::LoggingService::get()) service->setDomain(qtOnly ? "app" : "");
	emit qtOnlyEnabledChanged();
}

// Nothing is logged here: a Qt message would come back through the queue.
void LoggerModel::onQtLog(int type, const QString &msg) {
	auto service = vantrope::LoggingService::get();
	if (!service) return;
	const std::string text = StringConversion::qStringToCppString(msg);
	// QtMsgType values do not rise with severity (QtInfoMsg is 4, QtFatalMsg 3), so each is
	// matched by name; an unknown number writes nothing.
	switch (type) {
	case QtDebugMsg:
		service->debug(text);
		break;
	case QtInfoMsg:
		service->message(text);
		break;
	case QtWarningMsg:
		service->warning(text);
		break;
	case QtCriticalMsg:
		service->error(text);
		break;
	case QtFatalMsg:
		service->fatal(text);
		break;
	}
}

void LoggerModel::onLogReceived(const std::shared_ptr<vantrope::LoggingService> &, const std::string &domain,
                                vantrope::LogLevel level, const std::string &message) {
	// Lines under "app" include the Qt messages onQtLog wrote. In verbose mode QtLogger has
	// printed those itself, so forwarding them would show them twice.
	if (domain != "app" && mVerbose && !mQtOnly) emit vantropeLogReceived(domain, level, message);
}
