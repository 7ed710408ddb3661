#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <functional>
#include <limits>
#include <memory>

class ConferenceInfoCoreBridge;
class ConferenceInfoModel;
class CoreModel;
class TimeZoneModel;
Q_MOC_INCLUDE("core/timezone/TimeZoneModel.h")

namespace vantrope {
class ConferenceInfo;
} // namespace vantrope

// The GUI-thread record of one scheduled meeting, as the meeting form edits it and the lists show
// it. Its SIP-thread model exists once the meeting does; the two meet only through posts, and the
// record's SIP-thread half is its bridge (ConferenceInfoCoreBridge).
class ConferenceInfoCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(TimeZoneModel *timeZoneModel READ getTimeZoneModel WRITE setTimeZoneModel NOTIFY timeZoneModelChanged)
	Q_PROPERTY(QDateTime dateTime READ getDateTime WRITE setDateTime NOTIFY dateTimeChanged)
	Q_PROPERTY(QDateTime endDateTime READ getEndDateTime WRITE setEndDateTime NOTIFY endDateTimeChanged)
	Q_PROPERTY(QDateTime dateTimeUtc READ getDateTimeUtc NOTIFY dateTimeChanged)
	Q_PROPERTY(QString startEndDateString READ getStartEndDateString NOTIFY dateTimeChanged)
	Q_PROPERTY(int duration READ getDuration WRITE setDuration NOTIFY durationChanged)
	Q_PROPERTY(
	    QString organizerAddress READ getOrganizerAddress WRITE setOrganizerAddress NOTIFY organizerAddressChanged)
	Q_PROPERTY(QString organizerName READ getOrganizerName WRITE setOrganizerName NOTIFY organizerNameChanged)
	Q_PROPERTY(QString subject READ getSubject WRITE setSubject NOTIFY subjectChanged)
	Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY descriptionChanged)
	Q_PROPERTY(QString uri READ getUri NOTIFY uriChanged)
	Q_PROPERTY(bool haveModel READ getHaveModel NOTIFY haveModelChanged)
	Q_PROPERTY(bool isScheduled READ isScheduled WRITE setIsScheduled NOTIFY isScheduledChanged)
	Q_PROPERTY(bool isEnded READ isEnded WRITE setIsEnded NOTIFY isEndedChanged)
	Q_PROPERTY(bool inviteEnabled READ inviteEnabled WRITE enableInvite NOTIFY inviteEnabledChanged)
	Q_PROPERTY(int participantCount READ getParticipantCount NOTIFY participantsChanged)
	Q_PROPERTY(QVariantList participants READ getParticipants NOTIFY participantsChanged)
	Q_PROPERTY(VantropeEnums::ConferenceInfoState state READ getConferenceInfoState NOTIFY conferenceInfoStateChanged)
	Q_PROPERTY(VantropeEnums::ConferenceSchedulerState schedulerState READ getConferenceSchedulerState NOTIFY
	               conferenceSchedulerStateChanged)
public:
	using ModelConnection = SafeConnection<ConferenceInfoCore, ConferenceInfoModel>;
	using CoreConnection = SafeConnection<ConferenceInfoCore, CoreModel>;

	// A record of a list of thousands is made with its values alone: its model, scheduler and
	// their wiring come once it is shown or used (ensureModel()).
	enum class Wiring { AtOnce, WhenShown };

	// The values a save, an undo or a reload carries to the SIP thread and back: what the record
	// holds, detached from it.
	struct Snapshot {
		QDateTime dateTime;
		QDateTime endDateTime;
		int duration = 0;
		QString organizerAddress;
		QString organizerName;
		QString subject;
		QString description;
		QString uri;
		QVariantList participants;
		QTimeZone timeZone;
		bool isScheduled = false;
		bool isEnded = false;
		bool inviteEnabled = true;
		VantropeEnums::ConferenceInfoState state = VantropeEnums::ConferenceInfoState::New;
	};

	// Either thread; a record made in the SIP thread is handed to the GUI thread.
	static QSharedPointer<ConferenceInfoCore> create(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo,
	                                                 Wiring wiring = Wiring::AtOnce);
	explicit ConferenceInfoCore(std::shared_ptr<vantrope::ConferenceInfo> conferenceInfo, QObject *parent = nullptr,
	                            Wiring wiring = Wiring::AtOnce);
	// A detached copy of the values: no model, no wiring.
	ConferenceInfoCore(const ConferenceInfoCore &other);
	~ConferenceInfoCore() override;

	void setSelf(QSharedPointer<ConferenceInfoCore> me);
	void reset(const ConferenceInfoCore &other);
	// Takes the values through the setters, each telling its change.
	void reset(const Snapshot &values);
	Snapshot snapshot() const;
	// One entry of the participants.
	static QVariantMap participantEntry(const QString &address, VantropeEnums::ParticipantRole role);

	TimeZoneModel *getTimeZoneModel() const { return mTimeZoneModel.get(); }
	QDateTime getDateTime() const { return mDateTime; }
	QDateTime getEndDateTime() const;
	QDateTime getDateTimeUtc() const;
	QDateTime getEndDateTimeUtc() const { return getDateTimeUtc().addSecs(qint64(mDuration) * 60); }
	// The start as a sort key: its instant in UTC milliseconds, below every start when it has none
	// (as an invalid date orders before every other).
	static constexpr qint64 kNoStart = std::numeric_limits<qint64>::min();
	qint64 getStartUtcMs() const { return mStartUtcMs; }
	int getDuration() const { return mDuration; }
	QString getOrganizerAddress() const { return mOrganizerAddress; }
	QString getOrganizerName() const { return mOrganizerName; }
	QString getSubject() const { return mSubject; }
	QString getDescription() const { return mDescription; }
	QString getUri() const { return mUri; }
	bool getHaveModel() const { return mHaveModel; }
	bool isScheduled() const { return mIsScheduled; }
	bool isEnded() const { return mIsEnded; }
	bool inviteEnabled() const { return mInviteEnabled; }
	int getParticipantCount() const { return int(mParticipants.size()); }
	QVariantList getParticipants() const { return mParticipants; }
	VantropeEnums::ConferenceInfoState getConferenceInfoState() const { return mConferenceInfoState; }
	VantropeEnums::ConferenceSchedulerState getConferenceSchedulerState() const { return mConferenceSchedulerState; }
	std::shared_ptr<ConferenceInfoModel> getModel() const { return mConferenceInfoModel; }
	bool computeIsEnded() const;

	void setTimeZoneModel(TimeZoneModel *model);
	void setDateTime(const QDateTime &date);
	void setEndDateTime(const QDateTime &date);
	void setDuration(int duration);
	void setOrganizerAddress(const QString &address);
	void setOrganizerName(const QString &name);
	void setSubject(const QString &subject);
	void setDescription(const QString &description);
	void setUri(const QString &uri);
	void setIsScheduled(bool scheduled);
	void setIsEnded(bool ended);
	void enableInvite(bool enable);
	void setHaveModel(bool haveModel);
	void setConferenceInfoState(VantropeEnums::ConferenceInfoState state);
	void setConferenceSchedulerState(VantropeEnums::ConferenceSchedulerState state);

	// GUI thread: the model of a record made WhenShown, made in the SIP thread and wired here.
	void ensureModel();
	// Has its model, or has asked for it: it follows its meeting's later versions itself.
	bool isWired() const { return !mUnwiredInfo || mWiring; }

	// What the bridge's jobs hand over, in this thread.
	// The model of a record made WhenShown, with the people of its meeting.
	void takeModel(const std::shared_ptr<ConferenceInfoModel> &model, const QString &organizerName,
	               const QVariantList &participants);
	// The model of a meeting being created: wired here, then the scheduler is asked.
	void takeCreatedModel(const Snapshot &snapshot, const std::shared_ptr<ConferenceInfoModel> &model,
	                      const std::shared_ptr<vantrope::ConferenceInfo> &info);
	// The meeting's values again, once a later version of it came.
	void followModel();
	// The creation flow, also for a model that lost its scheduler.
	void saveNew(const Snapshot &snapshot);

	Q_INVOKABLE void addParticipant(const QString &address);
	Q_INVOKABLE void addParticipants(const QStringList &addresses);
	Q_INVOKABLE void removeParticipant(const QString &address);
	Q_INVOKABLE void removeParticipant(int index);
	Q_INVOKABLE QString getParticipantAddressAt(int index);
	Q_INVOKABLE void clearParticipants();
	Q_INVOKABLE void resetParticipants(const QStringList &adresses);
	Q_INVOKABLE int getParticipantIndex(const QString &address);
	Q_INVOKABLE QString getStartEndDateString();
	Q_INVOKABLE void save();
	Q_INVOKABLE void undo();
	Q_INVOKABLE bool isAllDayConf() const;
	Q_INVOKABLE void exportConferenceToICS();

	virtual void onInvitationsSent();

signals:
	void dateTimeChanged();
	void endDateTimeChanged();
	void durationChanged();
	void organizerAddressChanged();
	void organizerNameChanged();
	void subjectChanged();
	void descriptionChanged();
	void participantsChanged();
	void uriChanged();
	void haveModelChanged();
	void isScheduledChanged();
	void isEndedChanged();
	void inviteEnabledChanged();
	void conferenceInfoStateChanged();
	void conferenceSchedulerStateChanged();
	void timeZoneModelChanged();
	void saveFailed();
	void dataSaved();
	void invitationsSent();
	void removed(ConferenceInfoCore *confInfo);
	void lCancelCreation();
	void lCancelConferenceInfo();
	void lDeleteConferenceInfo();

private:
	// The values read from a meeting, stored without signals (construction).
	void take(Snapshot values);
	// The start and its sort key, together.
	void keepStart(QDateTime start);
	// Whole minutes from the start to the stored end; 60 without a start.
	int durationToStoredEnd() const;
	void setParticipantList(const QVariantList &participants);
	// The road to the core and the bridge over it, made once.
	void connectCore(const QSharedPointer<ConferenceInfoCore> &me);
	void connectModel(const QSharedPointer<ConferenceInfoCore> &me);
	// False once the model is wired; before, `job` waits for it (and the model is asked for).
	bool deferUntilWired(std::function<void()> job);

	std::shared_ptr<ConferenceInfoModel> mConferenceInfoModel;
	// The meeting of a record whose model is not made yet; dereferenced only in the SIP thread.
	std::shared_ptr<vantrope::ConferenceInfo> mUnwiredInfo;
	bool mWiring = false;
	QList<std::function<void()>> mWhenWired;
	QSharedPointer<ModelConnection> mModelConnection;
	QSharedPointer<CoreConnection> mCoreConnection;
	std::shared_ptr<ConferenceInfoCoreBridge> mBridge;
	QWeakPointer<ConferenceInfoCore> mSelf;
	QDateTime mDateTime;
	// The start's instant in UTC milliseconds, kept with the start itself: a list sorts by it many
	// times over, and each reading of a zoned start's local time looks at the zone database.
	qint64 mStartUtcMs = kNoStart;
	QDateTime mEndDateTime;
	int mDuration = 0;
	QString mOrganizerAddress;
	QString mOrganizerName;
	QString mSubject;
	QString mDescription;
	QString mUri;
	QVariantList mParticipants;
	QSharedPointer<TimeZoneModel> mTimeZoneModel;
	VantropeEnums::ConferenceSchedulerState mConferenceSchedulerState = VantropeEnums::ConferenceSchedulerState::Idle;
	VantropeEnums::ConferenceInfoState mConferenceInfoState = VantropeEnums::ConferenceInfoState::New;
	bool mHaveModel = false;
	bool mIsScheduled = false;
	bool mIsEnded = false;
	bool mInviteEnabled = true;

	DECLARE_ABSTRACT_OBJECT
};
