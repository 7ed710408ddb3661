#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <memory>

namespace vantrope {
class Participant;
} // namespace vantrope
class CoreModel;
class ParticipantCoreBridge;
class ParticipantModel;
template <class A, class B> class SafeConnection;

// One participant of a conference or chat room for QML, in the GUI thread: copied from the
// library's participant in the SIP thread when built, then kept up to date from contacts by its
// bridge (ParticipantCoreBridge). One made by the constructor alone (a list's placeholder for an
// invited address) has no wiring.
class ParticipantCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString sipAddress READ getSipAddress WRITE setSipAddress NOTIFY sipAddressChanged)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QString username READ getUsername WRITE setUsername NOTIFY usernameChanged)
	Q_PROPERTY(bool isAdmin READ isAdmin WRITE setIsAdmin NOTIFY isAdminChanged)
	Q_PROPERTY(bool isMe READ isMe NOTIFY isMeChanged)
	Q_PROPERTY(QDateTime creationTime READ getCreationTime CONSTANT)
	Q_PROPERTY(bool focus READ isFocus CONSTANT)
	Q_PROPERTY(VantropeEnums::SecurityLevel securityLevel READ getSecurityLevel NOTIFY securityLevelChanged)
	Q_PROPERTY(int deviceCount READ getDeviceCount NOTIFY deviceCountChanged)
	Q_PROPERTY(QVariantList devices READ getDevices NOTIFY deviceChanged)
public:
	// SIP thread for a library participant; the GUI thread for an empty one. Never null.
	static QSharedPointer<ParticipantCore> create(const std::shared_ptr<vantrope::Participant> &participant);
	explicit ParticipantCore(const std::shared_ptr<vantrope::Participant> &participant = nullptr);
	~ParticipantCore() override;
	void setSelf(QSharedPointer<ParticipantCore> me);

	QString getSipAddress() const { return mSipAddress; }
	QString getDisplayName() const { return mDisplayName; }
	QString getUsername() const { return mUsername; }
	bool isAdmin() const { return mIsAdmin; }
	bool isMe() const { return mIsMe; }
	QDateTime getCreationTime() const { return mCreationTime; }
	bool isFocus() const { return mFocus; }
	VantropeEnums::SecurityLevel getSecurityLevel() const { return mSecurityLevel; }
	int getDeviceCount() const { return static_cast<int>(mDevices.size()); }
	QVariantList getDevices() const { return mDevices; }
	// Lives in the SIP thread: used there only. Never null.
	std::shared_ptr<ParticipantModel> getModel() const { return mParticipantModel; }

	// GUI thread; each tells a change only. setIsAdmin changes this object alone.
	void setSipAddress(const QString &address);
	void setDisplayName(const QString &name);
	void setUsername(const QString &name);
	void setIsAdmin(bool status);
	void setIsMe(bool isMe);

signals:
	void securityLevelChanged();
	void deviceSecurityLevelChanged(std::shared_ptr<const vantrope::Address> device);
	void sipAddressChanged();
	void isAdminChanged();
	void isFocusChanged();
	void isMeChanged();
	void deviceCountChanged();
	void invitingChanged();
	void creationTimeChanged();
	void displayNameChanged();
	void usernameChanged();
	// Arms a one-shot timer of `secs` seconds, at whose end invitationTimeout is emitted.
	void lStartInvitation(int secs);
	void lStartInvitation();
	void lSetIsAdmin(bool status);
	void invitationTimeout(ParticipantCore *participant);
	void deviceChanged();

public slots:
	void onSecurityLevelChanged();
	void onDeviceSecurityLevelChanged(std::shared_ptr<const vantrope::Address> device);
	void onEndOfInvitation();

private:
	using ModelConnection = SafeConnection<ParticipantCore, ParticipantModel>;
	using CoreModelConnection = SafeConnection<ParticipantCore, CoreModel>;
	template <class T> void store(T &field, const T &value, void (ParticipantCore::*changed)());

	std::shared_ptr<ParticipantModel> mParticipantModel;
	QSharedPointer<ModelConnection> mParticipantConnection;
	QSharedPointer<CoreModelConnection> mCoreModelConnection;
	std::shared_ptr<ParticipantCoreBridge> mBridge;
	QVariantList mDevices;
	QString mDisplayName;
	QString mUsername;
	QString mSipAddress;
	QDateTime mCreationTime;
	bool mIsAdmin = false;
	bool mFocus = false;
	VantropeEnums::SecurityLevel mSecurityLevel = VantropeEnums::SecurityLevel::None;
	bool mIsMe = false;

	DECLARE_ABSTRACT_OBJECT
};
