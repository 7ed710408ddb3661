#include "model/account/AccountDeviceModel.h"

#include "base/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountDeviceModel)

AccountDeviceModel::AccountDeviceModel(const std::shared_ptr<vantrope::AccountDevice> &device, QObject *parent) :
    mDevice(device) {
	Q_UNUSED(parent) // models have no Qt parent: their holder's deleter defers the deletion
	Thread::checkSipThread(getClassName());
}
