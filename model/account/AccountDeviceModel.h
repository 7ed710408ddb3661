#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <memory>

namespace vantrope {
class AccountDevice;
}

// One device of an account as the account-manager service listed it, kept in
// the SIP thread so that a deletion names exactly that device.
class AccountDeviceModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccountDeviceModel(const std::shared_ptr<vantrope::AccountDevice> &device, QObject *parent = nullptr);

	std::shared_ptr<vantrope::AccountDevice> getDevice() const { return mDevice; }

private:
	const std::shared_ptr<vantrope::AccountDevice> mDevice;

	DECLARE_ABSTRACT_OBJECT
};
