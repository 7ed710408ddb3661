#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class ParticipantDevice;
}
class ParticipantDeviceModel;

// Stand-in until the participant lists land: one device of a conference
// participant for the GUI thread, its texts read once when it is made. Over an
// empty device every text is empty and there is no model.
class ParticipantDeviceCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString name READ getName CONSTANT)
	Q_PROPERTY(QString displayName READ getDisplayName CONSTANT)
	Q_PROPERTY(QString address READ getAddress CONSTANT)
	Q_PROPERTY(bool isLocal READ isLocal CONSTANT)
public:
	// SIP thread; moved to the GUI thread. Never empty.
	static QSharedPointer<ParticipantDeviceCore> create(const std::shared_ptr<vantrope::ParticipantDevice> &device,
	                                                    QObject *parent = nullptr);

	QString getName() const { return mName; }
	QString getDisplayName() const { return mDisplayName; }
	// The URI without parameters or display name.
	QString getAddress() const { return mAddress; }
	// The whole address with its parameters: equal for two objects of one device.
	QString getUniqueAddress() const { return mUniqueAddress; }
	std::shared_ptr<ParticipantDeviceModel> getModel() const { return mModel; }
	// A device of the local user's own account.
	bool isLocal() const { return mIsLocal; }

private:
	explicit ParticipantDeviceCore(QObject *parent) : QObject(parent) {}
	std::shared_ptr<ParticipantDeviceModel> mModel;
	QString mName;
	QString mDisplayName;
	QString mAddress;
	QString mUniqueAddress;
	bool mIsLocal = false;
};
