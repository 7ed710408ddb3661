/*
 * Does a meeting record's work on the SIP thread: it reads the SIP library's meeting into a
 * Snapshot, writes a Snapshot back through the model, and passes the model's news on. Requests
 * come in with a Snapshot or a model, and results go back through toCore(), whose jobs receive the
 * record. Creating a meeting takes two visits here: createMeeting() prepares the meeting and its
 * model and hands them to the record, then scheduleMeeting() fills the model and starts the
 * scheduler. A save of an existing meeting goes to saveExisting(), which turns back to the
 * creation flow when the model has no scheduler.
 */
#include "core/conference/ConferenceInfoCoreBridge.h"

#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/InformationPopup.h"
#include "core/conference/MeetingCalendar.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/conference/ConferenceSchedulerModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Enums.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantInfo.h"

#include <QTimeZone>

namespace {
std::shared_ptr<ConferenceSchedulerModel> newScheduler(const std::shared_ptr<vantrope::Core> &core,
                                                       const std::shared_ptr<vantrope::Account> &account) {
	return makeQObject_ptr<ConferenceSchedulerModel>(core->createConferenceScheduler(account));
}

// The bare URI, without a display name; a null address gives an empty string, which callers take
// as "no address".
QString uriText(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// The library has two role types, so the role crosses by its number: this holds as long as both
// number their roles alike. The info must not be null, but its address may be, which gives an
// entry with an empty address.
QVariantMap participantEntryOf(const std::shared_ptr<vantrope::ParticipantInfo> &info) {
	const auto role = VantropeEnums::participantRoleFromSip(vantrope::Participant::Role(int(info->getRole())));
	return ConferenceInfoCore::participantEntry(uriText(info->getAddress()), role);
}
} // namespace

// Its lines are the record's: they keep the record's name.
QString ConferenceInfoCoreBridge::getClassName() const {
	return QStringLiteral("ConferenceInfoCore");
}

ConferenceInfoCoreBridge::ConferenceInfoCoreBridge(Road road) : Bridge(std::move(road)) {}

ConferenceInfoCoreBridge::~ConferenceInfoCoreBridge() = default;

//--------------------------------------------------------------------------------------------------
// Reading and writing the meeting

ConferenceInfoCoreBridge::Model
ConferenceInfoCoreBridge::makeModel(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	Thread::checkSipThread("ConferenceInfoCore::makeModel()");
	auto model = makeQObject_ptr<ConferenceInfoModel>(info);
	// A scheduler the model already has is kept; otherwise one is made for the account that is the
	// default at this moment.
	if (!model->getConferenceSchedulerModel()) {
		auto core = CoreModel::getInstance()->getCore();
		model->setConferenceScheduler(newScheduler(core, core->getDefaultAccount()));
	}
	return model;
}

// Overwrites what the meeting itself knows and leaves the rest of `into` as the caller filled it:
// the time zone, the invite switch and, without `withPeople`, the organizer's name and the
// participants.
void ConferenceInfoCoreBridge::readMeeting(Snapshot &into, const vantrope::ConferenceInfo &conferenceInfo,
                                           bool withPeople) {
	Thread::checkSipThread("ConferenceInfoCore::readMeeting()");
	auto uri = conferenceInfo.getUri();
	// A URI that is invalid or has no domain counts as none. createMeeting() looks up an existing
	// meeting by this text, so an empty one makes it start a new meeting.
	into.uri = uri && uri->isValid() && !uri->getDomain().empty() ? uriText(uri) : QString();
	// A meeting without a start has none, not one of 1970. Its times are in the system's zone as Qt
	// holds it: each conversion of a local time would read the zone database.
	const QTimeZone zone = TimeZoneModel::system()->getTimeZone();
	// Seconds since the epoch, negative when the meeting has no start; 0 is still a real start.
	const qint64 start = conferenceInfo.getDateTime();
	into.duration = int(conferenceInfo.getDuration());
	// The duration is in minutes and is widened before the multiplication, so a long one can't
	// overflow an int. A start of 1700000000 with 90 minutes ends 5400 seconds later, at
	// 1700005400.
	const qint64 end = start + qint64(into.duration) * 60;
	into.dateTime = start < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(start, zone);
	into.endDateTime = start < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(end, zone);
	into.isScheduled = into.dateTime.isValid();
	into.organizerAddress = uriText(conferenceInfo.getOrganizer());
	into.subject = StringConversion::cppStringToQString(conferenceInfo.getSubject());
	into.description = StringConversion::cppStringToQString(conferenceInfo.getDescription());
	// Without a start the meeting is over.
	into.isEnded = start < 0 || QDateTime::fromSecsSinceEpoch(end, Qt::UTC) < QDateTime::currentDateTimeUtc();
	// A caller that leaves the people out can have them brought later by wire(), which reads them
	// together with the model.
	if (withPeople) {
		into.organizerName = ConferenceInfoModel::organizerNameOf(conferenceInfo);
		into.participants = participantsOf(conferenceInfo);
	}
	into.state = VantropeEnums::conferenceInfoStateFromSip(conferenceInfo.getState());
}

QVariantList ConferenceInfoCoreBridge::participantsOf(const vantrope::ConferenceInfo &conferenceInfo) {
	QVariantList participants;
	for (const auto &info : conferenceInfo.getParticipantInfos())
		if (info) participants.append(participantEntryOf(info));
	// The organizer is kept apart from the participants in the meeting, so it is added here, at
	// the end of the list, and only if it has an address.
	if (auto organizer = conferenceInfo.getOrganizerInfo(); organizer && organizer->getAddress())
		participants.append(participantEntryOf(organizer));
	return participants;
}

// Empty when there is no core or no organizer address for its default account.
QString ConferenceInfoCoreBridge::organizerOfDefaultAccount() {
	auto core = CoreModel::getInstance()->getCore();
	auto organizer = ToolModel::organizerOf(core ? core->getDefaultAccount() : nullptr);
	return organizer ? uriText(organizer) : QString();
}

void ConferenceInfoCoreBridge::writeIntoModel(const Snapshot &snapshot, ConferenceInfoModel &model) const {
	Thread::checkSipThread(getClassName() + "::writeIntoModel()");
	// The wall-clock time the user chose, in the zone they chose.
	QDateTime start = snapshot.dateTime;
	// setTimeZone() keeps the clock time and moves the instant. A January start of 10:00 held in
	// Paris time is 09:00 UTC; with New York chosen it stays 10:00 and becomes 15:00 UTC.
	// toTimeZone() would keep the instant and change the hour the user typed.
	start.setTimeZone(snapshot.timeZone);
	// An unscheduled meeting gets an invalid date, whatever start the snapshot still holds.
	model.setDateTime(snapshot.isScheduled ? start : QDateTime());
	model.setDuration(snapshot.duration);
	model.setSubject(snapshot.subject);
	model.enableInvite(snapshot.inviteEnabled);
	// An empty address leaves the model's organizer as it is. createMeeting() counts on this: it
	// puts the organizer on the meeting itself and passes on a snapshot whose address may still be
	// empty.
	if (!snapshot.organizerAddress.isEmpty()) {
		model.setOrganizer(snapshot.organizerAddress);
		qDebug() << log(QString("Use of %1").arg(snapshot.organizerAddress));
	} else {
		qDebug() << log(QString("Use of %1").arg(model.getOrganizerAddress()));
	}
	// The participants are rebuilt from the address of each entry; an entry that interpretUrl()
	// can't turn into an address is left out.
	model.setDescription(snapshot.description);
	std::list<std::shared_ptr<vantrope::ParticipantInfo>> infos;
	for (const auto &participant : snapshot.participants)
		if (auto address = ToolModel::interpretUrl(participant.toMap()["address"].toString()))
			infos.push_back(std::make_shared<vantrope::ParticipantInfo>(address));
	model.setParticipantInfos(infos);
}

// The reverse of writeIntoModel(), as far as the model's getters go: fields not set here, such as
// the URI, the state and the time zone, keep what the caller's snapshot holds.
void ConferenceInfoCoreBridge::writeFromModel(Snapshot &snapshot, const ConferenceInfoModel &model) const {
	Thread::checkSipThread(getClassName() + "::writeFromModel()");
	snapshot.dateTime = model.getDateTime();
	snapshot.duration = model.getDuration();
	snapshot.subject = model.getSubject();
	snapshot.organizerName = model.getOrganizerName();
	snapshot.organizerAddress = model.getOrganizerAddress();
	snapshot.description = model.getDescription();
	snapshot.participants.clear();
	for (const auto &info : model.getParticipantInfos())
		snapshot.participants.append(ConferenceInfoCore::participantEntry(uriText(info ? info->getAddress() : nullptr),
		                                                                  VantropeEnums::ParticipantRole::Listener));
}

void ConferenceInfoCoreBridge::exportMeeting(const Snapshot &snapshot) {
	// The values go in by position, and the first five are all strings, so swapping two of them
	// would still compile. The attendees start empty and are filled below, without the entries
	// that have no address.
	MeetingCalendar::Meeting meeting{
	    snapshot.uri,         snapshot.organizerAddress, snapshot.organizerName, snapshot.subject,
	    snapshot.description, snapshot.dateTime,         snapshot.endDateTime,   {}};
	for (const auto &participant : snapshot.participants)
		if (auto address = participant.toMap()["address"].toString(); !address.isEmpty())
			meeting.attendees.append({address, ToolModel::getDisplayName(address)});
	MeetingCalendar::exportAndOpen(AppPaths::getAppLocalDataDirPath() + "conference.ics",
	                               MeetingCalendar::text(meeting, QDateTime::currentDateTimeUtc()));
}

//--------------------------------------------------------------------------------------------------
// The wiring: a listed record's model, and the model's news

void ConferenceInfoCoreBridge::wire(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	// `info` must not be null. The meeting is read here, before the post, so that the job carries
	// plain values and the model pointer and the record's thread never reads the meeting.
	auto model = makeModel(info);
	QString organizerName = ConferenceInfoModel::organizerNameOf(*info);
	QVariantList participants = participantsOf(*info);
	toCore([model, organizerName, participants](ConferenceInfoCore &record) {
		record.takeModel(model, organizerName, participants);
	});
}

void ConferenceInfoCoreBridge::onDateTimeChanged(const QDateTime &date) {
	toCore([date](ConferenceInfoCore &record) {
		// The date goes in first, since computeIsEnded() judges the record by the values it holds
		// at that moment. The duration below follows the same order.
		record.setDateTime(date);
		record.setIsEnded(record.computeIsEnded());
	});
}

void ConferenceInfoCoreBridge::onDurationChanged(int duration) {
	toCore([duration](ConferenceInfoCore &record) {
		record.setDuration(duration);
		record.setIsEnded(record.computeIsEnded());
	});
}

void ConferenceInfoCoreBridge::onInfoStateChanged(vantrope::ConferenceInfo::State state) {
	toCore([state](ConferenceInfoCore &record) {
		record.setConferenceInfoState(VantropeEnums::conferenceInfoStateFromSip(state));
	});
}

void ConferenceInfoCoreBridge::onSchedulerStateChanged(ConferenceInfoModel &model,
                                                       vantrope::ConferenceScheduler::State state) {
	// Read now and carried in the job, so the record gets the two states as they stood together,
	// not what the model has become by the time the job runs.
	const auto infoState = model.getState();
	// Only a meeting just created is news to the lists; an update or a cancellation is not.
	if (state == vantrope::ConferenceScheduler::State::Ready && infoState == vantrope::ConferenceInfo::State::New) {
		auto coreModel = CoreModel::getInstance();
		emit coreModel->conferenceInfoReceived(coreModel->getCore(), model.getConferenceInfo());
	}
	toCore([state, infoState](ConferenceInfoCore &record) {
		record.setConferenceSchedulerState(VantropeEnums::conferenceSchedulerStateFromSip(state));
		record.setConferenceInfoState(VantropeEnums::conferenceInfoStateFromSip(infoState));
	});
}

void ConferenceInfoCoreBridge::onMeetingUpdated() {
	toCore([](ConferenceInfoCore &record) { record.followModel(); });
}

void ConferenceInfoCoreBridge::onMeetingDeleted() {
	// Emitted from the record's thread; the bridge itself neither deletes the record nor takes it
	// out of a list.
	toCore([](ConferenceInfoCore &record) { emit record.removed(&record); });
}

//--------------------------------------------------------------------------------------------------
// Requests, reloads and saves

void ConferenceInfoCoreBridge::cancelCreation(const Model &model) {
	// The model may not exist yet when a creation is cancelled. Without its scheduler, a later
	// saveExisting() on this model goes through the creation flow again.
	if (model) model->setConferenceScheduler(nullptr);
}

void ConferenceInfoCoreBridge::cancelMeeting(const Model &model, const QString &organizer) {
	// A meeting organized by someone else is left alone, and nothing is reported back. The model
	// must exist, unlike in cancelCreation().
	if (ToolModel::isLocal(organizer)) model->cancelConference();
}

void ConferenceInfoCoreBridge::deleteMeeting(const Model &model) {
	model->deleteConferenceInfo();
}

void ConferenceInfoCoreBridge::undo(Snapshot snapshot, const Model &model) {
	writeFromModel(snapshot, *model);
	toCore([snapshot](ConferenceInfoCore &record) mutable {
		// writeFromModel() leaves the zone untouched, so the system's replaces the one chosen in
		// the form. writeIntoModel() reads the start's clock time in the snapshot's zone, so a
		// leftover choice would shift the restored meeting at the next save. The lambda is mutable
		// because it changes its own copy.
		snapshot.timeZone = TimeZoneModel::system()->getTimeZone();
		record.reset(snapshot);
	});
}

void ConferenceInfoCoreBridge::follow(Snapshot snapshot, const Model &model) {
	// Reads the meeting rather than the model's getters, which also refreshes the URI, the state
	// and whether the meeting is over; what readMeeting() doesn't fill comes from the snapshot
	// passed in.
	readMeeting(snapshot, *model->getConferenceInfo());
	toCore([snapshot](ConferenceInfoCore &record) { record.reset(snapshot); });
}

void ConferenceInfoCoreBridge::saveExisting(const Snapshot &snapshot, const Model &model) {
	Thread::checkSipThread(getClassName() + "::save()");
	// Whether the model still has its scheduler is the SIP thread's to tell: without one, the
	// meeting is created anew.
	if (!model->getConferenceSchedulerModel()) {
		toCore([snapshot](ConferenceInfoCore &record) { record.saveNew(snapshot); });
		return;
	}
	// The values must be in the model before the update is asked for, as updateConferenceInfo()
	// takes no values of its own.
	writeIntoModel(snapshot, *model);
	model->updateConferenceInfo();
	// The record reloads from the model, to show what was really written. dataSaved doesn't wait
	// for the scheduler's outcome, which arrives through onSchedulerStateChanged().
	toCore([](ConferenceInfoCore &record) {
		record.undo();
		emit record.dataSaved();
	});
}

void ConferenceInfoCoreBridge::createMeeting(const Snapshot &snapshot) {
	auto core = CoreModel::getInstance()->getCore();
	auto account = core->getDefaultAccount();
	// Nothing is created without a registered default account: the user is told, and the record
	// emits saveFailed.
	if (!account || account->getState() != vantrope::RegistrationState::Ok) {
		InformationPopup::show(ConferenceInfoCore::tr("information_popup_error_title"),
		                       ConferenceInfoCore::tr("information_popup_disconnected_account_message"), false);
		toCore([](ConferenceInfoCore &record) { emit record.saveFailed(); });
		return;
	}
	// A snapshot with a URI may belong to a meeting the core already knows, as when its model lost
	// its scheduler; that meeting is then reused. With no URI, or none found, a new one is made.
	auto uri = snapshot.uri.isEmpty() ? nullptr : ToolModel::interpretUrl(snapshot.uri);
	auto info = uri ? core->findConferenceInformationFromUri(uri) : nullptr;
	if (!info) info = std::make_shared<vantrope::ConferenceInfo>();
	account = core->getDefaultAccount();
	if (!account) {
		qCritical() << log("No default account");
	} else if (auto organizer = ToolModel::organizerOf(account)) {
		// The identity, which invitees see in the invitations' From and accept from it alone.
		if (!info->getOrganizer()) info->setOrganizer(organizer);
		// Shows the organizer in the record when it had none. The snapshot is a constant copy and
		// keeps its empty address.
		if (snapshot.organizerAddress.isEmpty())
			toCore([text = uriText(organizer)](ConferenceInfoCore &record) { record.setOrganizerAddress(text); });
	} else {
		qCritical() << log("No address for the organizer");
	}
	info->setCapability(int(vantrope::StreamType::Text), true);
	// Also set on a meeting found by its URI, which so takes the level the setting asks for now.
	info->setSecurityLevel(SettingsModel::getInstance()->getCreateEndToEndEncryptedMeetingsAndGroupCalls()
	                           ? vantrope::Conference::SecurityLevel::EndToEnd
	                           : vantrope::Conference::SecurityLevel::PointToPoint);
	auto model = makeQObject_ptr<ConferenceInfoModel>(info);
	if (!model->getConferenceSchedulerModel()) model->setConferenceScheduler(newScheduler(core, account));
	// Nothing is scheduled yet: the record first wires itself to the model, so that the
	// scheduler's first news already has a listener.
	toCore([snapshot, model, info](ConferenceInfoCore &record) { record.takeCreatedModel(snapshot, model, info); });
}

void ConferenceInfoCoreBridge::scheduleMeeting(const Snapshot &snapshot, const Model &model,
                                               const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	// The model was made over `info`, so this fills the meeting that the scheduler receives next;
	// in the other order the scheduler would be given it before the user's values were in.
	writeIntoModel(snapshot, *model);
	model->getConferenceSchedulerModel()->setInfo(info);
	toCore([](ConferenceInfoCore &record) { emit record.dataSaved(); });
}
