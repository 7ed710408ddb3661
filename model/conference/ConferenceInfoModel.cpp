/*
 * Wraps one meeting description of the SIP library for Qt: getters convert its values to Qt types,
 * setters write into it and signal the change. Setters send nothing by themselves;
 * updateConferenceInfo hands the description to the scheduler, so setConferenceScheduler has to
 * come first. The held description is renewed in two ways: by a copy of the scheduler's when that
 * becomes Ready, and by a version the core announces for the same URI. The methods belong to the
 * SIP thread.
 */
#include "model/conference/ConferenceInfoModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/conference/ConferenceSchedulerModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/ParticipantInfo.h"

DEFINE_ABSTRACT_OBJECT(ConferenceInfoModel)

ConferenceInfoModel::ConferenceInfoModel(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo,
                                         QObject *parent) :
    QObject(parent),
    mConferenceInfo(conferenceInfo) {
	// The description must not be null: the getters and setters use it without a check.
	Thread::checkSipThread(getClassName());
	// The core announces each meeting it receives here, so the slot has to pick out its own by
	// URI. With `this` as the context object, Qt drops the connection when the model is destroyed.
	if (const auto coreModel = CoreModel::getInstance())
		connect(
		    coreModel.get(), &CoreModel::conferenceInfoReceived, this,
		    [this](const std::shared_ptr<vantrope::Core> &,
		           const std::shared_ptr<const vantrope::ConferenceInfo> &info) { onConferenceInfoReceived(info); });
}

// Needs no disconnect as in detachScheduler, since the QObject destructor removes this object's
// connections; only the listener has to be given up explicitly.
ConferenceInfoModel::~ConferenceInfoModel() {
	Thread::checkSipThread("~" + getClassName());
	if (mSchedulerModel) emit mSchedulerModel->removeListener();
}

QDateTime ConferenceInfoModel::getDateTime() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// -1 is the library's "no start": an unscheduled meeting is not one of 1969.
	const time_t seconds = mConferenceInfo->getDateTime();
	// The widening to 64 bits comes before the multiplication, so the milliseconds cannot overflow
	// a 32-bit type. A start of 0 is still valid; only negative values give an invalid date.
	return seconds < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(qint64(seconds) * 1000);
}

// In minutes, which is how getEndTime counts it.
int ConferenceInfoModel::getDuration() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return static_cast<int>(mConferenceInfo->getDuration());
}

// Derived, not stored: a start at 14:00 with a duration of 90 adds 5400 seconds and gives 15:30.
// Without a start there is no end either, whatever the duration.
QDateTime ConferenceInfoModel::getEndTime() const {
	const QDateTime start = getDateTime();
	return start.isValid() ? start.addSecs(qint64(getDuration()) * 60) : QDateTime();
}

QString ConferenceInfoModel::getSubject() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mConferenceInfo->getSubject());
}

QString ConferenceInfoModel::getDescription() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mConferenceInfo->getDescription());
}

QString ConferenceInfoModel::getOrganizerName() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return organizerNameOf(*mConferenceInfo);
}

// Static, so that a caller holding only a library description gets the name without building a
// model. Without an organizer the name is empty.
QString ConferenceInfoModel::organizerNameOf(const vantrope::ConferenceInfo &info) {
	const auto organizer = info.getOrganizer();
	return organizer ? ToolModel::getDisplayNameOfAddress(organizer) : QString();
}

QString ConferenceInfoModel::getOrganizerAddress() const {
	const auto organizer = mConferenceInfo->getOrganizer();
	return organizer ? StringConversion::cppStringToQString(organizer->asStringUriOnly()) : QString();
}

// Empty as long as the meeting has no URI. onConferenceInfoReceived recognises the meeting by this
// same text, so until then it takes no announcements.
QString ConferenceInfoModel::getUri() const {
	const auto uri = mConferenceInfo->getUri();
	return uri ? StringConversion::cppStringToQString(uri->asStringUriOnly()) : QString();
}

std::list<std::shared_ptr<vantrope::ParticipantInfo>> ConferenceInfoModel::getParticipantInfos() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mConferenceInfo->getParticipantInfos();
}

vantrope::ConferenceInfo::State ConferenceInfoModel::getState() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mConferenceInfo->getState();
}

// The reverse of getDateTime: an invalid date is stored as -1 and reads back as invalid. Division
// drops the milliseconds, so 10:00:00.900 is stored as 10:00:00, while the signal still carries
// the date as it was given.
void ConferenceInfoModel::setDateTime(const QDateTime &date) {
	const time_t seconds = date.isValid() ? static_cast<time_t>(date.toUTC().toMSecsSinceEpoch() / 1000) : -1;
	mConferenceInfo->setDateTime(seconds);
	emit dateTimeChanged(date);
}

void ConferenceInfoModel::setDuration(int duration) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mConferenceInfo->setDuration(static_cast<unsigned int>(duration));
	emit durationChanged(duration);
}

void ConferenceInfoModel::setSubject(const QString &subject) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mConferenceInfo->setSubject(StringConversion::qStringToCppString(subject));
	emit subjectChanged(subject);
}

void ConferenceInfoModel::setDescription(const QString &description) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mConferenceInfo->setDescription(StringConversion::qStringToCppString(description));
	emit descriptionChanged(description);
}

// Text that cannot be read as an address leaves the old organizer in place and emits nothing. On
// success the signal carries the text as passed in, not the interpreted address.
void ConferenceInfoModel::setOrganizer(const QString &address) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto organizer = ToolModel::interpretUrl(address);
	if (!organizer) return;
	mConferenceInfo->setOrganizer(organizer);
	emit organizerChanged(address);
}

void ConferenceInfoModel::setParticipantInfos(const std::list<std::shared_ptr<vantrope::ParticipantInfo>> &infos) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mConferenceInfo->setParticipantInfos(infos);
	emit participantsChanged();
}

// A flag of this model only, not written to the description. It is read when the scheduler becomes
// Ready, so it must be set before then to hold back the invitations.
void ConferenceInfoModel::enableInvite(bool enable) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mInviteEnabled == enable) return;
	mInviteEnabled = enable;
	emit inviteEnabledChanged(enable);
}

// Disconnects first, so that nothing the old scheduler emits while it gives up its listener
// reaches this model. The pointer stays set; the caller replaces it.
void ConferenceInfoModel::detachScheduler() {
	if (!mSchedulerModel) return;
	disconnect(mSchedulerModel.get(), nullptr, this, nullptr);
	emit mSchedulerModel->removeListener();
}

void ConferenceInfoModel::setConferenceScheduler(const std::shared_ptr<ConferenceSchedulerModel> &model) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// This also covers null on a model that has no scheduler: it returns here, and nothing is
	// deleted.
	if (model == mSchedulerModel) return;
	detachScheduler();
	mSchedulerModel = model;
	if (!mSchedulerModel) {
		deleteConferenceInfo();
		return;
	}
	// Both connections are made before listen, so that no event is missed once the scheduler
	// starts reporting. The direct connection runs the slot inside the scheduler's own emission.
	connect(mSchedulerModel.get(), &ConferenceSchedulerModel::stateChanged, this,
	        &ConferenceInfoModel::onSchedulerStateChanged, Qt::DirectConnection);
	connect(mSchedulerModel.get(), &ConferenceSchedulerModel::invitationsSent, this,
	        &ConferenceInfoModel::invitationsSent);
	ConferenceSchedulerModel::listen(mSchedulerModel);
}

// Keeps a clone, so that later edits through the setters do not change the scheduler's own object.
// The renewed description is in place before schedulerStateChanged goes out, so receivers already
// read the accepted values.
void ConferenceInfoModel::onSchedulerStateChanged(vantrope::ConferenceScheduler::State state) {
	// The scheduler holds the meeting as the server last accepted it: taken before then, it would
	// undo the edits on their way.
	if (const auto info = mSchedulerModel ? mSchedulerModel->getInfo() : nullptr;
	    info && state == vantrope::ConferenceScheduler::State::Ready)
		mConferenceInfo = info->clone();
	// Runs at every Ready, not just the first, as long as invitations are enabled. The chat uses
	// the scheduler's account, so the invitations come from the account that schedules the
	// meeting.
	if (state == vantrope::ConferenceScheduler::State::Ready && mInviteEnabled) {
		const auto coreModel = CoreModel::getInstance();
		const auto core = coreModel ? coreModel->getCore() : nullptr;
		const auto scheduler = mSchedulerModel->getMonitor();
		auto params = core ? core->createConferenceParams(nullptr) : nullptr;
		if (!params || !scheduler) return;
		params->enableChat(true);
		params->enableGroup(false);
		params->setAccount(scheduler->getAccount());
		params->setSubject("Meeting invitation");
		const auto chatParams = params->getChatParams();
		if (!chatParams) return;
		chatParams->deactivateEphemeral();
		chatParams->setBackend(vantrope::ChatParams::Backend::ServerBased);
		params->setSecurityLevel(vantrope::Conference::SecurityLevel::EndToEnd);
		scheduler->sendInvitations(params);
	}
	emit schedulerStateChanged(state);
}

// Ignores announcements of other meetings, and all of them while this one has no URI. The lookup
// in the core compares pointers: if the held object is the stored one, it already has the new
// values and only the signal is needed.
void ConferenceInfoModel::onConferenceInfoReceived(const std::shared_ptr<const vantrope::ConferenceInfo> &info) {
	const auto mine = mConferenceInfo ? mConferenceInfo->getUri() : nullptr;
	if (!info || !mine || !info->getUri() || info->getUri()->asStringUriOnly() != mine->asStringUriOnly()) return;
	const auto coreModel = CoreModel::getInstance();
	const auto core = coreModel ? coreModel->getCore() : nullptr;
	// The core changes its stored meeting in place. A copy (one message's calendar, the scheduler's
	// answer) takes a newer version that came, but not its own announcement.
	if (!core || core->findConferenceInformationFromUri(mine) != mConferenceInfo) {
		// With sequence 3 held, version 2 is dropped, while 3 and 4 are taken. The values are
		// assigned into the existing object, so those who hold the pointer from getConferenceInfo
		// see them too.
		if (info == mConferenceInfo || info->getIcsSequence() < mConferenceInfo->getIcsSequence()) return;
		*mConferenceInfo = *info;
	}
	emit conferenceInfoUpdated();
}

// The outcome is not known on return; it arrives through onSchedulerStateChanged. Without a
// scheduler nothing happens.
void ConferenceInfoModel::updateConferenceInfo() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mSchedulerModel) mSchedulerModel->setInfo(mConferenceInfo);
}

// The signal follows the request at once and does not wait for the scheduler's answer. Without a
// scheduler there is neither request nor signal.
void ConferenceInfoModel::cancelConference() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!mSchedulerModel) return;
	mSchedulerModel->cancelConference(mConferenceInfo);
	emit conferenceInfoCanceled();
}

// Also reached from setConferenceScheduler when the scheduler is taken away. The signal goes out
// even if there is no core to delete from.
void ConferenceInfoModel::deleteConferenceInfo() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto coreModel = CoreModel::getInstance();
	if (const auto core = coreModel ? coreModel->getCore() : nullptr)
		core->deleteConferenceInformation(mConferenceInfo);
	emit conferenceInfoDeleted();
}
