#include "model/tool/ToolModel.h"

#include "app/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/Address.h"

QString ToolModel::computeUserAgent(const std::shared_ptr<vantrope::Config> &config) {
	QString device = SettingsModel::getDeviceName(config);
	device.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
	return QStringLiteral("%1 (%2) %3 Qt/%4 VantropeSDK")
	    .arg(Utils::getApplicationProduct())
	    .arg(device)
	    .arg(Utils::getOsProduct())
	    .arg(qVersion())
	    .remove('\'');
}

std::shared_ptr<vantrope::Address> ToolModel::interpretUrl(const QString &address) {
	Thread::checkSipThread(QStringLiteral("[ToolModel]: %1").arg(Q_FUNC_INFO));
	auto core = CoreModel::getInstance() ? CoreModel::getInstance()->getCore() : nullptr;
	return core ? core->interpretUrl(Utils::qStringToCppString(address), false) : nullptr;
}
