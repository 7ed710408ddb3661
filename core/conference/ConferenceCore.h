#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "vantrope/Conference.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class ConferenceCoreBridge;
class ConferenceModel;
class ParticipantCore;
class ParticipantDeviceCore;
class ParticipantDeviceGui;
class ParticipantGui;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/participant/ParticipantGui.h")
Q_MOC_INCLUDE("core/participant/ParticipantDeviceGui.h")

// The conference of a running call as QML sees it, in the GUI thread: subject,
// address, device count, active speaker, screen share, recording and the local
// participant. Built in the SIP thread from the library's conference and fed by
// its ConferenceModel through its bridge (ConferenceCoreBridge).
class ConferenceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QDateTime startDate READ getStartDate CONSTANT)
	Q_PROPERTY(bool isChatEnabled READ getIsChatEnabled CONSTANT)
	Q_PROPERTY(bool isReady READ getIsReady WRITE setIsReady NOTIFY isReadyChanged)
	Q_PROPERTY(bool isRecording READ getIsRecording WRITE setIsRecording NOTIFY isRecordingChanged)
	Q_PROPERTY(QString subject READ getSubject WRITE setSubject NOTIFY subjectChanged)
	Q_PROPERTY(QString uri MEMBER mUri NOTIFY conferenceUriChanged)
	Q_PROPERTY(bool isLocalScreenSharing READ getIsLocalScreenSharing WRITE setIsLocalScreenSharing NOTIFY
	               isLocalScreenSharingChanged)
	Q_PROPERTY(bool isScreenSharingEnabled READ getIsScreenSharingEnabled WRITE setIsScreenSharingEnabled NOTIFY
	               isScreenSharingEnabledChanged)
	Q_PROPERTY(int participantDeviceCount READ getParticipantDeviceCount NOTIFY participantDeviceCountChanged)
	Q_PROPERTY(
	    ParticipantDeviceGui *activeSpeakerDevice READ getActiveSpeakerDeviceGui NOTIFY activeSpeakerDeviceChanged)
	Q_PROPERTY(ParticipantGui *me READ getMeGui CONSTANT)
public:
	// SIP thread: builds the core and its model, wires them and moves the core to the GUI thread.
	static QSharedPointer<ConferenceCore> create(const std::shared_ptr<vantrope::Conference> &conference);
	// SIP thread, with a conference that is not empty.
	explicit ConferenceCore(const std::shared_ptr<vantrope::Conference> &conference);
	~ConferenceCore() override;
	void setSelf(QSharedPointer<ConferenceCore> me);

	QDateTime getStartDate() const { return mStartDate; }
	QString getSubject() const { return mSubject; }
	int getParticipantDeviceCount() const { return mParticipantDeviceCount; }
	bool getIsRecording() const { return mIsRecording; }
	bool getIsReady() const { return mIsReady; }
	bool getIsLocalScreenSharing() const { return mIsLocalScreenSharing; }
	bool getIsScreenSharingEnabled() const { return mIsScreenSharingEnabled; }
	bool getIsChatEnabled() const { return mIsChatEnabled; }
	QString getUri() const { return mUri; }
	// Whether both stand for one conference of the library: the calls of a local conference each
	// have their own object.
	bool isSameConference(const ConferenceCore &other) const { return mIdentity == other.mIdentity; }
	QSharedPointer<ParticipantDeviceCore> getActiveSpeakerDevice() const { return mActiveSpeakerDevice; }
	// New handles at every read, owned by the JavaScript engine.
	ParticipantDeviceGui *getActiveSpeakerDeviceGui() const;
	ParticipantGui *getMeGui() const;
	// Empty when the conference has no local participant.
	QSharedPointer<ParticipantCore> getMe() const { return mMe; }
	// Lives in the SIP thread: used there only.
	std::shared_ptr<ConferenceModel> getModel() const { return mConferenceModel; }
	// Seconds since this core was built.
	Q_INVOKABLE qlonglong getElapsedSeconds() const;

	// GUI thread: each stores and tells only a change.
	void setActiveSpeakerDevice(const QSharedPointer<ParticipantDeviceCore> &device);
	void setParticipantDeviceCount(int count);
	void setIsLocalScreenSharing(bool state);
	void setIsScreenSharingEnabled(bool state);
	void setIsReady(bool state);
	void setIsRecording(bool state);
	void setSubject(const QString &subject);
	// Stores the conference's address and tells it, also when it is the same.
	void setConferenceUri(const QString &uri);

signals:
	void isReadyChanged();
	void isLocalScreenSharingChanged();
	void isScreenSharingEnabledChanged();
	void participantDeviceCountChanged();
	void activeSpeakerDeviceChanged();
	void subjectChanged();
	void isRecordingChanged();
	void conferenceUriChanged();
	void participantAdminStatusChanged();
	void participantAdded();
	void participantRemoved();
	// With the device's object, made in the SIP thread as the event came: a list adds its row at once.
	void participantDeviceAdded(const std::shared_ptr<vantrope::ParticipantDevice> &device,
	                            const QSharedPointer<ParticipantDeviceCore> &core);
	void participantDeviceRemoved(const std::shared_ptr<const vantrope::ParticipantDevice> &device);
	void conferenceStateChanged(vantrope::Conference::State state);
	// From QML: start or stop sharing the local screen.
	void lToggleScreenSharing();

private:
	using ModelConnection = SafeConnection<ConferenceCore, ConferenceModel>;
	// Stores `value` and emits `changed`, on a change only.
	template <class T> void store(T &field, const T &value, void (ConferenceCore::*changed)());

	QSharedPointer<ModelConnection> mConferenceModelConnection;
	std::shared_ptr<ConferenceModel> mConferenceModel;
	std::shared_ptr<ConferenceCoreBridge> mBridge;
	QSharedPointer<ParticipantDeviceCore> mActiveSpeakerDevice;
	QSharedPointer<ParticipantCore> mMe;
	HandleCache<ParticipantDeviceCore, ParticipantDeviceGui> mActiveSpeakerHandle;
	HandleCache<ParticipantCore, ParticipantGui> mMeHandle;
	int mParticipantDeviceCount = 0;
	bool mIsReady = false;
	bool mIsRecording = false;
	bool mIsLocalScreenSharing = false;
	bool mIsScreenSharingEnabled = false;
	bool mIsChatEnabled = false;
	QString mSubject;
	QString mUri;
	// Which conference of the library this is: compared, never followed (it lives in the SIP thread).
	const void *mIdentity = nullptr;
	QDateTime mStartDate;

	DECLARE_ABSTRACT_OBJECT
};
