/*
 * Reads and writes the log settings held in the kUi section of the configuration and drives the
 * core's log collection: its upload address, the upload and the reset. The two switch setters
 * share one path: write the entry, read it back through the getter, then pass the value read to
 * the logger and to the change signal. The getters for the switches and the folder delegate to
 * overloads that take a configuration, so a lookup made without a settings object uses the same
 * entry names and defaults.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "model/core/CoreModel.h"
#include "model/logger/LoggerModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

namespace {
// Where the provider asks users to send their logs.
const char *kDefaultLogsEmail = "support@orviadesk.org";
} // namespace

//--------------------------------------------------------------------------------------------------
// Logs

bool SettingsModel::getLogsEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return getLogsEnabled(mConfig);
}

void SettingsModel::setLogsEnabled(bool value) {
	checkSipThread(Q_FUNC_INFO);
	writeIntSwitch(kUi, "logs_enabled", value);
	// Read back rather than reusing the argument, so the logger and the listeners follow what the
	// configuration now yields.
	const bool enabled = getLogsEnabled();
	CoreModel::getInstance()->getLogger()->enableLogCollection(enabled);
	emit logsEnabledChanged(enabled);
}

bool SettingsModel::getFullLogsEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return getFullLogsEnabled(mConfig);
}

void SettingsModel::setFullLogsEnabled(bool value) {
	checkSipThread(Q_FUNC_INFO);
	writeIntSwitch(kUi, "full_logs_enabled", value);
	const bool enabled = getFullLogsEnabled();
	CoreModel::getInstance()->getLogger()->setVerbose(enabled);
	emit fullLogsEnabledChanged(enabled);
}

QString SettingsModel::getLogsFolder() const {
	checkSipThread(Q_FUNC_INFO);
	return getLogsFolder(mConfig);
}

QString SettingsModel::getLogsEmail() const {
	checkSipThread(Q_FUNC_INFO);
	return readString(kUi, "logs_email", kDefaultLogsEmail);
}

bool SettingsModel::getLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	// The null test must come first because entryName dereferences the configuration. A null
	// configuration gives false, the same as a missing entry.
	return config && config->getBool(kUi, entryName(*config, kUi, "logs_enabled"), false);
}

bool SettingsModel::getFullLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	return config && config->getBool(kUi, entryName(*config, kUi, "full_logs_enabled"), false);
}

QString SettingsModel::getLogsFolder(const std::shared_ptr<vantrope::Config> &config) {
	// The application's own log directory serves twice: as the default for a missing entry and as
	// the whole answer when the configuration is null.
	const std::string folder = StringConversion::qStringToCppString(AppPaths::getLogsDirPath());
	return StringConversion::cppStringToQString(
	    config ? config->getString(kUi, entryName(*config, kUi, "logs_folder"), folder) : folder);
}

// Builds a new object on each call, separate from mConfig. The result can be passed to the
// overloads above that take a configuration.
std::shared_ptr<vantrope::Config> SettingsModel::readUserConfig() {
	return std::make_shared<vantrope::Config>(
	    StringConversion::qStringToCppString(AppPaths::getConfigFilePath("", false)), "");
}

QString SettingsModel::getLogsUploadUrl() const {
	checkSipThread(Q_FUNC_INFO);
	return StringConversion::cppStringToQString(core()->getLogCollectionUploadServerUrl());
}

void SettingsModel::setLogsUploadUrl(const QString &url) {
	checkSipThread(Q_FUNC_INFO);
	// Compares with the address the core holds now, so setting the same value again neither writes
	// nor signals. A listener that sets the value back therefore cannot loop.
	if (url == getLogsUploadUrl()) return;
	core()->setLogCollectionUploadServerUrl(StringConversion::qStringToCppString(url));
	emit logsUploadUrlChanged();
}

void SettingsModel::sendLogs() {
	checkSipThread(Q_FUNC_INFO);
	auto current = core();
	qCInfo(lcSettings).noquote()
	    << QStringLiteral("Send logs to: `%1` from `%2`.")
	           .arg(StringConversion::cppStringToQString(current->getLogCollectionUploadServerUrl()),
	                StringConversion::cppStringToQString(vantrope::Core::getLogCollectionPath()));
	current->uploadLogCollection();
}

void SettingsModel::cleanLogs() {
	checkSipThread(Q_FUNC_INFO);
	// A static call, so it needs no core instance.
	vantrope::Core::resetLogCollection();
}
