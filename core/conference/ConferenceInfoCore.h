#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class ConferenceInfoModel;
class CoreModel;
class TimeZoneModel;
Q_MOC_INCLUDE("core/timezone/TimeZoneModel.h")

namespace vantrope {
class ConferenceInfo;
} // namespace vantrope

// The GUI-thread record of one scheduled meeting, as the meeting form edits it and the lists show
// it. Its SIP-thread model exists once the meeting does; the two meet only through posts.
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

	// Either thread; a record made in the SIP thread is handed to the GUI thread.
	static QSharedPointer<ConferenceInfoCore> create(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo,
	                                                 Wiring wiring = Wiring::AtOnce);
	explicit ConferenceInfoCore(std::shared_ptr<vantrope::ConferenceInfo> conferenceInfo, QObject *parent = nullptr,
	                            Wiring wiring = Wiring::AtOnce);
	// A detached snapshot of the values, for the work posted by save and undo.
	ConferenceInfoCore(const ConferenceInfoCore &other);
	~ConferenceInfoCore() override;

	void setSelf(QSharedPointer<ConferenceInfoCore> me);
	void reset(const ConferenceInfoCore &other);

	TimeZoneModel *getTimeZoneModel() const { return mTimeZoneModel.get(); }
	QDateTime getDateTime() const { return mDateTime; }
	QDateTime getEndDateTime() const;
	QDateTime getDateTimeUtc() const;
	QDateTime getEndDateTimeUtc() const { return getDateTimeUtc().addSecs(qint64(mDuration) * 60); }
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

	// SIP thread, on a private copy.
	void writeIntoModel(const std::shared_ptr<ConferenceInfoModel> &model);
	void writeFromModel(const std::shared_ptr<ConferenceInfoModel> &model);
	// SIP thread, on a record no other thread sees: every value as the meeting holds it; the
	// organizer's name and the participants only `withPeople` (a listed record has them with its model).
	void readMeeting(const vantrope::ConferenceInfo &conferenceInfo, bool withPeople = true);
	// GUI thread: the model of a record made WhenShown, made in the SIP thread and wired here.
	void ensureModel();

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
	void connectSelfSignals();
	// SIP thread: the meeting's model, with a scheduler of the default account.
	static QVariantList participantsOf(const vantrope::ConferenceInfo &conferenceInfo);
	static std::shared_ptr<ConferenceInfoModel> makeModel(const std::shared_ptr<vantrope::ConferenceInfo> &info);
	// Whole minutes from the start to the stored end; 60 without a start.
	int durationToStoredEnd() const;
	void setParticipantList(const QVariantList &participants);
	void connectModel(const QSharedPointer<ConferenceInfoCore> &me);
	// The meeting's values again, once a later version of it came.
	void followModel();
	void saveNew(const QSharedPointer<ConferenceInfoCore> &snapshot);
	void saveExisting(const QSharedPointer<ConferenceInfoCore> &snapshot);
	// False once the model is wired; before, `job` waits for it (and the model is asked for).
	bool deferUntilWired(std::function<void()> job);

	std::shared_ptr<ConferenceInfoModel> mConferenceInfoModel;
	// The meeting of a record whose model is not made yet; dereferenced only in the SIP thread.
	std::shared_ptr<vantrope::ConferenceInfo> mUnwiredInfo;
	bool mWiring = false;
	QList<std::function<void()>> mWhenWired;
	QSharedPointer<ModelConnection> mModelConnection;
	QSharedPointer<CoreConnection> mCoreConnection;
	QWeakPointer<ConferenceInfoCore> mSelf;
	QDateTime mDateTime;
	// The start in UTC, for the start's wall-clock reading it was made from: a list sorts by it
	// many times over, and each conversion from local time reads the zone database.
	struct UtcStart {
		QDate date;
		QTime time;
		Qt::TimeSpec spec = Qt::LocalTime;
		QByteArray zone;
		int offset = 0;
		QDateTime utc;
		bool made = false;
	};
	mutable UtcStart mUtcStart;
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
