#pragma once

// The application's core for a benchmark's main(): the user's folders moved into
// a temporary one, the SIP thread started, and the core model and the settings
// model running in it on the configuration given.

#include "BenchSipThread.h"
#include "base/paths/AppPaths.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <QFile>
#include <QTemporaryDir>

namespace bench {

// After the application object; false when the core cannot start.
inline bool startCore(const QByteArray &configuration) {
	if (!startSipThread()) return false;
	QFile rc(AppPaths::getConfigFilePath("", true));
	if (!rc.open(QIODevice::WriteOnly) || rc.write(configuration) != configuration.size()) return false;
	rc.close();
	CoreModel::create("", App::getSipThread());
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), []() {
		CoreModel::getInstance()->start();
		SettingsModel::create();
	});
	return true;
}

} // namespace bench
