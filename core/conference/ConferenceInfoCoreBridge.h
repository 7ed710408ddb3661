#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "core/conference/ConferenceInfoCore.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <memory>

class ConferenceInfoModel;
class CoreModel;

// The meeting record's SIP-thread half, reached through the record's road to the core: it makes
// the meeting's model (at once, or once a listed record is shown), hears the model's news, and
// carries the saves, the reloads and the requests there. The model each request concerns comes
// with it, as the record knew it; the record's values come as a Snapshot.
class ConferenceInfoCoreBridge : public Bridge<ConferenceInfoCore, CoreModel>, public AbstractObject {
public:
	using Snapshot = ConferenceInfoCore::Snapshot;
	using Model = std::shared_ptr<ConferenceInfoModel>;

	explicit ConferenceInfoCoreBridge(Road road);
	~ConferenceInfoCoreBridge() override;

	// The meeting's model, with a scheduler of the default account.
	static Model makeModel(const std::shared_ptr<vantrope::ConferenceInfo> &info);
	// Every value as the meeting holds it, into `into`; the organizer's name and the participants
	// only `withPeople` (a listed record has them with its model).
	static void readMeeting(Snapshot &into, const vantrope::ConferenceInfo &conferenceInfo, bool withPeople = true);
	// The organizer of a new meeting: the default account's identity without its parameters, as a
	// bare URI (its contact when it has no identity); empty without an account.
	static QString organizerOfDefaultAccount();
	// Writes the calendar file of the meeting and opens it.
	static void exportMeeting(const Snapshot &snapshot);

	void writeIntoModel(const Snapshot &snapshot, ConferenceInfoModel &model) const;
	void writeFromModel(Snapshot &snapshot, const ConferenceInfoModel &model) const;

	// The model of a record made WhenShown, with the people of its meeting.
	void wire(const std::shared_ptr<vantrope::ConferenceInfo> &info);

	// The model's news.
	void onDateTimeChanged(const QDateTime &date);
	void onDurationChanged(int duration);
	void onInfoStateChanged(vantrope::ConferenceInfo::State state);
	void onSchedulerStateChanged(ConferenceInfoModel &model, vantrope::ConferenceScheduler::State state);
	void onMeetingUpdated();
	void onMeetingDeleted();

	// The record's requests.
	void cancelCreation(const Model &model);
	void cancelMeeting(const Model &model, const QString &organizer);
	void deleteMeeting(const Model &model);
	void undo(Snapshot snapshot, const Model &model);
	void follow(Snapshot snapshot, const Model &model);
	void saveExisting(const Snapshot &snapshot, const Model &model);
	void createMeeting(const Snapshot &snapshot);
	// Once the record is wired to the new model: the scheduler is asked to create the meeting.
	void scheduleMeeting(const Snapshot &snapshot, const Model &model,
	                     const std::shared_ptr<vantrope::ConferenceInfo> &info);

private:
	static QVariantList participantsOf(const vantrope::ConferenceInfo &conferenceInfo);

	DECLARE_ABSTRACT_OBJECT
};
