#include "model/setting/SettingsModel.h"

#include "app/paths/AppPaths.h"
#include "app/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/logger/LoggerModel.h"
#include "tool/Utils.h"
#include "vantrope/Config.h"

#include <QSysInfo>

DEFINE_ABSTRACT_OBJECT(SettingsModel)

namespace {
std::shared_ptr<SettingsModel> gInstance;
// The provider's SIP domain: the accounts on it get the provider's migrations.
const char *kDefaultDomain = "sip.orviadesk.org";
} // namespace

SettingsModel::SettingsModel() {
	if (auto coreModel = CoreModel::getInstance()) coreModel->getLogger()->applyConfig(getConfig());
}

std::shared_ptr<SettingsModel> SettingsModel::create() {
	if (!gInstance) gInstance = std::make_shared<SettingsModel>();
	return gInstance;
}

std::shared_ptr<SettingsModel> SettingsModel::getInstance() {
	return gInstance;
}

std::shared_ptr<vantrope::Config> SettingsModel::getConfig() const {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core ? core->getConfig() : nullptr;
}

QString SettingsModel::getDownloadFolder() const {
	auto config = getConfig();
	return config ? Utils::cppStringToQString(config->getString("ui", "download_folder", "")) : QString();
}

bool SettingsModel::getAutoStart() const {
	auto config = getConfig();
	return config && config->getBool("ui", "auto_start", false);
}

bool SettingsModel::getExitOnClose() const {
	auto config = getConfig();
	return config && config->getBool("ui", "exit_on_close", false);
}

QString SettingsModel::getConfigLocale() const {
	auto config = getConfig();
	return config ? Utils::cppStringToQString(config->getString("ui", "locale", "")) : QString();
}

bool SettingsModel::getLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	return config && config->getInt("ui", "logs_enabled", 0);
}

bool SettingsModel::getFullLogsEnabled(const std::shared_ptr<vantrope::Config> &config) {
	return config && config->getInt("ui", "full_logs_enabled", 0);
}

QString SettingsModel::getLogsFolder(const std::shared_ptr<vantrope::Config> &config) {
	const std::string folder = Utils::qStringToCppString(AppPaths::getLogsDirPath());
	return Utils::cppStringToQString(config ? config->getString("ui", "logs_folder", folder) : folder);
}

QString SettingsModel::getDeviceName(const std::shared_ptr<vantrope::Config> &config) {
	const std::string host = Utils::qStringToCppString(QSysInfo::machineHostName());
	return Utils::cppStringToQString(config ? config->getString("ui", "device_name", host) : host);
}

QString SettingsModel::getDefaultDomain(const std::shared_ptr<vantrope::Config> &config) {
	return Utils::cppStringToQString(config ? config->getString("app", "default_domain", kDefaultDomain)
	                                        : kDefaultDomain);
}

std::shared_ptr<vantrope::Config> SettingsModel::readUserConfig() {
	return std::make_shared<vantrope::Config>(Utils::qStringToCppString(AppPaths::getConfigFilePath("", false)), "");
}
