#pragma once

#include "base/abstract/AbstractObject.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class AccountDeviceModel;
namespace vantrope {
class AccountDevice;
}

// One device registered on an account, as QML reads it: built once in the SIP
// thread from the library's device, then read-only in the GUI thread. Its
// model keeps the library's device for a later deletion.
class AccountDeviceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString deviceName READ getDeviceName CONSTANT)
	Q_PROPERTY(QString userAgent READ getUserAgent CONSTANT)
	Q_PROPERTY(QDateTime lastUpdateTimestamp READ getLastUpdateTimestamp CONSTANT)
public:
	// SIP thread; the object is handed to the GUI thread before it is returned.
	static QSharedPointer<AccountDeviceCore> create(const std::shared_ptr<vantrope::AccountDevice> &device);
	static QSharedPointer<AccountDeviceCore> create(QString deviceName, QString userAgent,
	                                                QDateTime lastUpdateTimestamp);
	explicit AccountDeviceCore(const std::shared_ptr<vantrope::AccountDevice> &device);
	AccountDeviceCore(QString deviceName, QString userAgent, QDateTime lastUpdateTimestamp);
	~AccountDeviceCore() override;

	QString getDeviceName() const { return mDeviceName; }
	QString getUserAgent() const { return mUserAgent; }
	QDateTime getLastUpdateTimestamp() const { return mLastUpdateTimestamp; }
	// Null for a device built from plain values.
	const std::shared_ptr<AccountDeviceModel> &getModel() const { return mModel; }

private:
	static QSharedPointer<AccountDeviceCore> handOver(AccountDeviceCore *device);

	QString mDeviceName;
	QString mUserAgent;
	QDateTime mLastUpdateTimestamp;
	std::shared_ptr<AccountDeviceModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
