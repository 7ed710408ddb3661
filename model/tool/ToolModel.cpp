#include "model/tool/ToolModel.h"

#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"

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
