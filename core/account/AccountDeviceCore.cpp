#include "core/account/AccountDeviceCore.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/account/AccountDeviceModel.h"
#include "vantrope/AccountDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(AccountDeviceCore)

QSharedPointer<AccountDeviceCore> AccountDeviceCore::create(const std::shared_ptr<vantrope::AccountDevice> &device) {
	Thread::checkSipThread(QStringLiteral("[AccountDeviceCore]: %1").arg(Q_FUNC_INFO));
	return handOver(new AccountDeviceCore(device));
}

QSharedPointer<AccountDeviceCore> AccountDeviceCore::create(QString deviceName, QString userAgent,
                                                            QDateTime lastUpdateTimestamp) {
	return handOver(new AccountDeviceCore(std::move(deviceName), std::move(userAgent), std::move(lastUpdateTimestamp)));
}

// A GUI-thread object: the last holder may be in either thread, so the deletion
// is left to the GUI thread's event loop.
QSharedPointer<AccountDeviceCore> AccountDeviceCore::handOver(AccountDeviceCore *device) {
	QSharedPointer<AccountDeviceCore> shared(device, &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(shared.get());
	return shared;
}

AccountDeviceCore::AccountDeviceCore(const std::shared_ptr<vantrope::AccountDevice> &device) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mModel = makeQObject_ptr<AccountDeviceModel>(device);
	mDeviceName = StringConversion::cppStringToQString(device->getName());
	mUserAgent = StringConversion::cppStringToQString(device->getUserAgent());
	mLastUpdateTimestamp = QDateTime::fromSecsSinceEpoch(device->getLastUpdateTimestamp()).toLocalTime();
}

AccountDeviceCore::AccountDeviceCore(QString deviceName, QString userAgent, QDateTime lastUpdateTimestamp) :
    mDeviceName(std::move(deviceName)), mUserAgent(std::move(userAgent)),
    mLastUpdateTimestamp(std::move(lastUpdateTimestamp)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
}

AccountDeviceCore::~AccountDeviceCore() {
	Thread::checkMainThread("~" + getClassName());
}
