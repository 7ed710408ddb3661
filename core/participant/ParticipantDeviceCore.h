#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "vantrope/Enums.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <ctime>
#include <memory>

namespace vantrope {
class ParticipantDevice;
}
class ParticipantDeviceCoreBridge;
class ParticipantDeviceModel;
template <class A, class B> class SafeConnection;

// One device of a conference participant for QML, in the GUI thread: copied from the library's
// device in the SIP thread when built, then kept up to date from its model's events by its bridge
// (ParticipantDeviceCoreBridge). Over an
// empty device every text is empty and there is no model. Two objects of one device have the
// same uniqueAddress.
class ParticipantDeviceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString displayName READ getDisplayName CONSTANT)
	Q_PROPERTY(QString name READ getName CONSTANT)
	Q_PROPERTY(QString address READ getAddress CONSTANT)
	Q_PROPERTY(QString uniqueAddress READ getUniqueAddress CONSTANT)
	Q_PROPERTY(int securityLevel READ getSecurityLevel NOTIFY securityLevelChanged)
	Q_PROPERTY(time_t timeOfJoining READ getTimeOfJoining CONSTANT)
	Q_PROPERTY(bool videoEnabled READ isVideoEnabled NOTIFY videoEnabledChanged)
	Q_PROPERTY(bool isMe READ isMe CONSTANT)
	Q_PROPERTY(bool isLocal READ isLocal WRITE setIsLocal NOTIFY isLocalChanged)
	Q_PROPERTY(bool isPaused READ isPaused WRITE setPaused NOTIFY isPausedChanged)
	Q_PROPERTY(bool isSpeaking READ isSpeaking WRITE setIsSpeaking NOTIFY isSpeakingChanged)
	Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)
	Q_PROPERTY(VantropeEnums::ParticipantDeviceState state READ getState WRITE setState NOTIFY stateChanged)
public:
	// SIP thread: builds, wires and moves the object to the GUI thread. Never null.
	static QSharedPointer<ParticipantDeviceCore> create(const std::shared_ptr<vantrope::ParticipantDevice> &device,
	                                                    QObject *parent = nullptr);
	// SIP thread.
	explicit ParticipantDeviceCore(const std::shared_ptr<vantrope::ParticipantDevice> &device,
	                               QObject *parent = nullptr);
	~ParticipantDeviceCore() override;
	void setSelf(QSharedPointer<ParticipantDeviceCore> me);

	QString getDisplayName() const { return mDisplayName; }
	QString getName() const { return mName; }
	// The URI without parameters or display name.
	QString getAddress() const { return mAddress; }
	// The whole address with its parameters.
	QString getUniqueAddress() const { return mUniqueAddress; }
	// The library's own numbering, not converted.
	int getSecurityLevel() const { return mSecurityLevel; }
	time_t getTimeOfJoining() const { return mTimeOfJoining; }
	bool isVideoEnabled() const { return mVideoEnabled; }
	// The default account's contact address (any account's, without a default one).
	bool isMe() const { return mIsMe; }
	// The identity of one of the local accounts.
	bool isLocal() const { return mIsLocal; }
	bool isPaused() const { return mIsPaused; }
	bool isSpeaking() const { return mIsSpeaking; }
	bool isMuted() const { return mIsMuted; }
	VantropeEnums::ParticipantDeviceState getState() const { return mState; }
	// Lives in the SIP thread: used there only. Empty without a device.
	std::shared_ptr<ParticipantDeviceModel> getModel() const { return mParticipantDeviceModel; }

	// GUI thread; each tells a change only.
	void setIsSpeaking(bool speaking);
	void setIsMuted(bool muted);
	void setPaused(bool paused);
	void setIsLocal(bool local);
	void setState(VantropeEnums::ParticipantDeviceState state);
	void setIsVideoEnabled(bool enabled);

	virtual void onIsSpeakingChanged(bool speaking);
	virtual void onIsMutedChanged(bool muted);
	// On hold pauses, present resumes; then the state.
	virtual void onStateChanged(VantropeEnums::ParticipantDeviceState state);
	virtual void onStreamCapabilityChanged(vantrope::StreamType streamType);
	virtual void onStreamAvailabilityChanged(vantrope::StreamType streamType);

signals:
	void securityLevelChanged();
	void videoEnabledChanged();
	void isPausedChanged();
	void isSpeakingChanged();
	void isMutedChanged();
	void isLocalChanged();
	void stateChanged();

private:
	using ModelConnection = SafeConnection<ParticipantDeviceCore, ParticipantDeviceModel>;
	template <class T> void store(T &field, const T &value, void (ParticipantDeviceCore::*changed)());

	QString mName;
	QString mDisplayName;
	QString mUniqueAddress;
	QString mAddress;
	bool mIsMe = false;
	bool mIsLocal = false;
	bool mVideoEnabled = false;
	bool mIsMuted = false;
	bool mIsPaused = false;
	bool mIsSpeaking = false;
	VantropeEnums::ParticipantDeviceState mState = VantropeEnums::ParticipantDeviceState::Joining;
	int mSecurityLevel = 0;
	time_t mTimeOfJoining = 0;
	std::shared_ptr<ParticipantDeviceModel> mParticipantDeviceModel;
	QSharedPointer<ModelConnection> mParticipantDeviceConnection;
	std::shared_ptr<ParticipantDeviceCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
