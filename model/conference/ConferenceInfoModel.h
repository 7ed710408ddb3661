#pragma once

#include "base/abstract/AbstractObject.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Address;
class ParticipantInfo;
} // namespace vantrope

class ConferenceSchedulerModel;

// One scheduled meeting in the SIP thread: the library's description of it, and the scheduler
// through which it is created, changed and cancelled. When the server has allocated it, the
// invitations go out by chat, unless they are switched off.
class ConferenceInfoModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit ConferenceInfoModel(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo,
	                             QObject *parent = nullptr);
	~ConferenceInfoModel() override;

	std::shared_ptr<vantrope::ConferenceInfo> getConferenceInfo() const { return mConferenceInfo; }
	std::shared_ptr<ConferenceSchedulerModel> getConferenceSchedulerModel() const { return mSchedulerModel; }
	// Invalid for a meeting without a start.
	QDateTime getDateTime() const;
	static QString organizerNameOf(const vantrope::ConferenceInfo &info);
	int getDuration() const;
	QDateTime getEndTime() const;
	QString getSubject() const;
	QString getDescription() const;
	QString getOrganizerName() const;
	QString getOrganizerAddress() const;
	QString getUri() const;
	std::list<std::shared_ptr<vantrope::ParticipantInfo>> getParticipantInfos() const;
	vantrope::ConferenceInfo::State getState() const;
	bool isInviteEnabled() const { return mInviteEnabled; }

	void setDateTime(const QDateTime &date);
	void setDuration(int duration);
	void setSubject(const QString &subject);
	void setDescription(const QString &description);
	void setOrganizer(const QString &address);
	void setParticipantInfos(const std::list<std::shared_ptr<vantrope::ParticipantInfo>> &infos);
	void enableInvite(bool enable);

	// An empty scheduler deletes the meeting.
	void setConferenceScheduler(const std::shared_ptr<ConferenceSchedulerModel> &model);
	void updateConferenceInfo();
	void cancelConference();
	void deleteConferenceInfo();

signals:
	void dateTimeChanged(const QDateTime &date);
	void durationChanged(int duration);
	void organizerChanged(const QString &organizer);
	void subjectChanged(const QString &subject);
	void descriptionChanged(const QString &description);
	void participantsChanged();
	void conferenceInfoDeleted();
	void conferenceInfoCanceled();
	void schedulerStateChanged(vantrope::ConferenceScheduler::State state);
	void infoStateChanged(vantrope::ConferenceInfo::State state);
	void invitationsSent(const std::list<std::shared_ptr<vantrope::Address>> &failedInvitations);
	void inviteEnabledChanged(bool enable);
	// A version of this meeting reached the core (an update or a cancellation from its organizer):
	// any of its values may have changed.
	void conferenceInfoUpdated();

private:
	void onSchedulerStateChanged(vantrope::ConferenceScheduler::State state);
	void onConferenceInfoReceived(const std::shared_ptr<const vantrope::ConferenceInfo> &info);
	void detachScheduler();

	std::shared_ptr<vantrope::ConferenceInfo> mConferenceInfo;
	std::shared_ptr<ConferenceSchedulerModel> mSchedulerModel;
	bool mInviteEnabled = true;
	DECLARE_ABSTRACT_OBJECT
};
