/*
 * Holds one meeting for the GUI, either read from a library object or new with default times. The
 * setters keep start, end and duration in step, and edits stay local until save() sends a snapshot
 * of them to the bridge in the SIP thread. connectCore() makes the road and the bridge;
 * connectModel() then needs that bridge to wire a model. A listed record puts its model off:
 * ensureModel() asks for it, requests made meanwhile wait in a queue, and takeModel() runs them. A
 * new meeting gets its model at its first save.
 */
#include "core/conference/ConferenceInfoCore.h"

#include "base/text/DateFormat.h"
#include "base/thread/Bridge.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/conference/ConferenceInfoCoreBridge.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/ConferenceInfo.h"

#include <QJSEngine>
#include <QLocale>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoCore)

namespace {
// Instants, whatever their zones; an invalid date-time equals only another one.
bool sameInstant(const QDateTime &a, const QDateTime &b) {
	// 12:00 at UTC+2 and 10:00 UTC are equal here, so setting one over the other signals nothing.
	if (a.isValid() != b.isValid()) return false;
	return !a.isValid() || a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch();
}

// Two zones can share today's offset and still be different choices, so the names, both offsets
// and the zone itself must all agree.
bool sameZone(const TimeZoneModel &a, const TimeZoneModel &b) {
	return a.getDisplayName() == b.getDisplayName() && a.getCountryName() == b.getCountryName() &&
	       a.getOffsetFromUtc() == b.getOffsetFromUtc() && a.getStandardTimeOffset() == b.getStandardTimeOffset() &&
	       a.getTimeZone() == b.getTimeZone();
}

// The setters emit only when this returns true. That also ends the round between setDuration() and
// setEndDateTime(), which call each other.
template <class T> bool changeTo(T &field, const T &value) {
	if (field == value) return false;
	field = value;
	return true;
}
} // namespace

QSharedPointer<ConferenceInfoCore> ConferenceInfoCore::create(const std::shared_ptr<vantrope::ConferenceInfo> &info,
                                                              Wiring wiring) {
	// As the destructor checks for the main thread, the last share must not delete the record
	// wherever it happens to be dropped.
	QSharedPointer<ConferenceInfoCore> record(new ConferenceInfoCore(info, nullptr, wiring),
	                                          &ThreadSanitizer::deleteLater);
	// Connections are made from a shared pointer, and the first one exists only now, after
	// construction.
	record->setSelf(record);
	// A record can also be built outside the SIP thread; it then stays where it is.
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(record.get());
	return record;
}

ConferenceInfoCore::ConferenceInfoCore(std::shared_ptr<vantrope::ConferenceInfo> conferenceInfo, QObject *parent,
                                       Wiring wiring) :
    QObject(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	if (conferenceInfo) {
		// Only reading a library object ties construction to the SIP thread; a new meeting has no
		// such check.
		Thread::checkSipThread(getClassName());
		// A listed record's zone is looked up once for the whole list.
		if (wiring == Wiring::AtOnce) TimeZoneModel::refreshSystem();
		// Set before snapshot(), which reads the zone through this pointer.
		mTimeZoneModel = TimeZoneModel::system();
		mHaveModel = true;
		// Starts from the members' defaults, so a value that readMeeting() leaves alone keeps its
		// default.
		Snapshot read = snapshot();
		ConferenceInfoCoreBridge::readMeeting(read, *conferenceInfo, wiring == Wiring::AtOnce);
		take(std::move(read));
		if (wiring == Wiring::WhenShown) {
			// Holding the info is what marks a record as unwired: setSelf(), ensureModel() and
			// deferUntilWired() all test this pointer.
			mUnwiredInfo = std::move(conferenceInfo);
			// Asked for before the model is wired: done once it is.
			connect(this, &ConferenceInfoCore::lCancelCreation, this,
			        [this]() { deferUntilWired([this]() { emit lCancelCreation(); }); });
			// The queued job emits the same signal again. By then mUnwiredInfo is empty, so this
			// handler lets it pass and the connection made in connectModel() carries it to the
			// bridge.
			connect(this, &ConferenceInfoCore::lCancelConferenceInfo, this,
			        [this]() { deferUntilWired([this]() { emit lCancelConferenceInfo(); }); });
			connect(this, &ConferenceInfoCore::lDeleteConferenceInfo, this,
			        [this]() { deferUntilWired([this]() { emit lDeleteConferenceInfo(); }); });
			return;
		}
		// Wired afterwards by setSelf(), as there is no shared pointer to this record yet.
		mConferenceInfoModel = ConferenceInfoCoreBridge::makeModel(conferenceInfo);
		return;
	}
	// A new meeting is in the system's zone of now.
	TimeZoneModel::refreshSystem();
	mTimeZoneModel = TimeZoneModel::system();
	keepStart(QDateTime::currentDateTime());
	mIsScheduled = true;
	mDuration = 60;
	// 3600 seconds agree with the 60 minutes above. The fields are written directly here, so
	// nothing else would bring them into step.
	mEndDateTime = mDateTime.addSecs(3600);
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	// The account is read in the SIP thread, so the organizer arrives some time after
	// construction. An empty answer is dropped and does not overwrite anything.
	requestInThread(coreModel.get(), this, &ConferenceInfoCoreBridge::organizerOfDefaultAccount,
	                [](ConferenceInfoCore *record, const QString &organizer) {
		                if (!organizer.isEmpty()) record->setOrganizerAddress(organizer);
	                });
}

// Fills the fields without a signal, for a record under construction that nobody listens to;
// reset() is the counterpart that goes through the setters. The zone among the values is not used,
// because the constructor has already set the zone model.
void ConferenceInfoCore::take(Snapshot values) {
	keepStart(std::move(values.dateTime));
	mEndDateTime = std::move(values.endDateTime);
	mDuration = values.duration;
	mOrganizerAddress = std::move(values.organizerAddress);
	mOrganizerName = std::move(values.organizerName);
	mSubject = std::move(values.subject);
	mDescription = std::move(values.description);
	mUri = std::move(values.uri);
	mParticipants = std::move(values.participants);
	mIsScheduled = values.isScheduled;
	mIsEnded = values.isEnded;
	mInviteEnabled = values.inviteEnabled;
	mConferenceInfoState = values.state;
}

// Writes the start together with its UTC milliseconds, or kNoStart for an invalid one. Changing
// mDateTime alone would leave getDateTimeUtc() on the old start.
void ConferenceInfoCore::keepStart(QDateTime start) {
	mDateTime = std::move(start);
	mStartUtcMs = mDateTime.isValid() ? mDateTime.toMSecsSinceEpoch() : kNoStart;
}

// Copies the record into plain values that can go to the SIP thread while the record itself stays
// in the GUI thread. The zone goes as a value, not as the shared model object. The list is filled
// by position and must follow the order of Snapshot's fields: two neighbouring strings swapped
// would still compile.
ConferenceInfoCore::Snapshot ConferenceInfoCore::snapshot() const {
	return {mDateTime,    mEndDateTime, mDuration,      mOrganizerAddress,   mOrganizerName,
	        mSubject,     mDescription, mUri,           mParticipants,       mTimeZoneModel->getTimeZone(),
	        mIsScheduled, mIsEnded,     mInviteEnabled, mConferenceInfoState};
}

// The lookups by address and by index read the "address" key, so an entry built elsewhere needs it
// too. The role is stored as its number.
QVariantMap ConferenceInfoCore::participantEntry(const QString &address, VantropeEnums::ParticipantRole role) {
	return {{"address", address}, {"role", int(role)}};
}

// Takes over values only: the self reference, connections, bridge, model and queued jobs are left
// out, so the copy has to be wired by its own setSelf(). The zone model is shared, which does no
// harm because setTimeZoneModel() replaces the pointer and does not alter the object.
ConferenceInfoCore::ConferenceInfoCore(const ConferenceInfoCore &other) :
    QObject(nullptr), AbstractObject(), mDateTime(other.mDateTime), mStartUtcMs(other.mStartUtcMs),
    mEndDateTime(other.mEndDateTime), mDuration(other.mDuration), mOrganizerAddress(other.mOrganizerAddress),
    mOrganizerName(other.mOrganizerName), mSubject(other.mSubject), mDescription(other.mDescription), mUri(other.mUri),
    mParticipants(other.mParticipants), mTimeZoneModel(other.mTimeZoneModel),
    mConferenceInfoState(other.mConferenceInfoState), mHaveModel(other.mHaveModel), mIsScheduled(other.mIsScheduled),
    mIsEnded(other.mIsEnded), mInviteEnabled(other.mInviteEnabled) {}

ConferenceInfoCore::~ConferenceInfoCore() {
	Thread::checkMainThread("~" + getClassName());
	if (mModelConnection) mModelConnection->invalidate();
}

// Whole minutes from the start to the stored end, cut towards zero: 10:00:00 to 11:30:59 is 5459
// seconds and gives 90. An end before the start gives a negative number, and a record without a
// start gives 60.
int ConferenceInfoCore::durationToStoredEnd() const {
	if (!mDateTime.isValid()) return 60;
	return int(double(mDateTime.secsTo(mEndDateTime)) / 60.0);
}

// Derived from start and duration, not from the stored end: 10:00 and 90 minutes give 11:30. The
// product is taken in 64 bits, so a long duration cannot overflow an int.
QDateTime ConferenceInfoCore::getEndDateTime() const {
	return mDateTime.addSecs(qint64(mDuration) * 60);
}

bool ConferenceInfoCore::computeIsEnded() const {
	// An invalid end orders before every instant: a meeting without a start is over.
	const QDateTime end = getEndDateTimeUtc();
	// The comparison is strict: a meeting that ends at this very instant is not over yet.
	return !end.isValid() || end < QDateTime::currentDateTimeUtc();
}

QDateTime ConferenceInfoCore::getDateTimeUtc() const {
	// Built from the milliseconds that keepStart() stored, so no zone conversion is needed at each
	// read.
	return mStartUtcMs == kNoStart ? QDateTime() : QDateTime::fromMSecsSinceEpoch(mStartUtcMs, Qt::UTC);
}

void ConferenceInfoCore::setTimeZoneModel(TimeZoneModel *model) {
	if (!model || sameZone(*model, *mTimeZoneModel)) return;
	// A new object is made from the zone, and the caller keeps its own. reset() depends on this,
	// as it passes a model that lives on its stack.
	mTimeZoneModel = QSharedPointer<TimeZoneModel>::create(model->getTimeZone());
	emit timeZoneModelChanged();
}

// Moving the start keeps the stored end and changes the duration. With 10:00 to 11:30, a start of
// 10:30 gives 60 minutes; setDuration() then works out 11:30 again, finds the end unchanged and
// stops.
void ConferenceInfoCore::setDateTime(const QDateTime &date) {
	if (sameInstant(date, mDateTime)) return;
	keepStart(date);
	// Start, end and duration follow each other in the setters, not through connections of their
	// own: a list makes thousands of records. The followers' signals come first, as they did.
	setDuration(durationToStoredEnd());
	// Without a valid start the meeting counts as unscheduled; the duration has then just become
	// 60, while the stored end is left as it was.
	setIsScheduled(mDateTime.isValid());
	emit dateTimeChanged();
}

void ConferenceInfoCore::setEndDateTime(const QDateTime &date) {
	if (sameInstant(date, mEndDateTime)) return;
	mEndDateTime = date;
	// An end with odd seconds can come round once more. From 10:00 with 60 minutes, an end of
	// 11:30:30 gives 90 minutes, setDuration() sets the end to 11:30:00, and the same 90 then
	// stops the round.
	setDuration(durationToStoredEnd());
	emit endDateTimeChanged();
}

void ConferenceInfoCore::setDuration(int value) {
	if (!changeTo(mDuration, value)) return;
	// The end follows the duration. setEndDateTime() works out the same number of minutes, which
	// changeTo() turns down, so the two do not call each other forever. Without a valid start
	// there is nothing to count from and only the duration is kept.
	if (mDateTime.isValid()) setEndDateTime(mDateTime.addSecs(qint64(mDuration) * 60));
	emit durationChanged();
}

void ConferenceInfoCore::setIsScheduled(bool value) {
	if (changeTo(mIsScheduled, value)) emit isScheduledChanged();
}

void ConferenceInfoCore::setIsEnded(bool value) {
	if (changeTo(mIsEnded, value)) emit isEndedChanged();
}

void ConferenceInfoCore::enableInvite(bool value) {
	if (changeTo(mInviteEnabled, value)) emit inviteEnabledChanged();
}

void ConferenceInfoCore::setHaveModel(bool value) {
	if (changeTo(mHaveModel, value)) emit haveModelChanged();
}

void ConferenceInfoCore::setConferenceInfoState(VantropeEnums::ConferenceInfoState value) {
	if (changeTo(mConferenceInfoState, value)) emit conferenceInfoStateChanged();
}

void ConferenceInfoCore::setConferenceSchedulerState(VantropeEnums::ConferenceSchedulerState value) {
	if (changeTo(mConferenceSchedulerState, value)) emit conferenceSchedulerStateChanged();
}

void ConferenceInfoCore::setOrganizerAddress(const QString &value) {
	if (changeTo(mOrganizerAddress, value)) emit organizerAddressChanged();
}

void ConferenceInfoCore::setOrganizerName(const QString &value) {
	if (changeTo(mOrganizerName, value)) emit organizerNameChanged();
}

void ConferenceInfoCore::setSubject(const QString &value) {
	if (changeTo(mSubject, value)) emit subjectChanged();
}

void ConferenceInfoCore::setDescription(const QString &value) {
	if (changeTo(mDescription, value)) emit descriptionChanged();
}

void ConferenceInfoCore::setUri(const QString &value) {
	if (changeTo(mUri, value)) emit uriChanged();
}

void ConferenceInfoCore::addParticipant(const QString &address) {
	Thread::checkMainThread(getClassName() + "::addParticipant()");
	if (getParticipantIndex(address) >= 0) return;
	mParticipants.append(participantEntry(address, VantropeEnums::ParticipantRole::Listener));
	emit participantsChanged();
}

void ConferenceInfoCore::addParticipants(const QStringList &addresses) {
	Thread::checkMainThread(getClassName() + "::addParticipants()");
	bool added = false;
	for (const auto &address : addresses) {
		// Each address is appended before the next is looked up, so repeats within the batch are
		// caught too: a, a, b on an empty list adds a and b, with one signal at the end.
		if (getParticipantIndex(address) >= 0) continue;
		mParticipants.append(participantEntry(address, VantropeEnums::ParticipantRole::Listener));
		added = true;
	}
	if (added) emit participantsChanged();
}

void ConferenceInfoCore::removeParticipant(const QString &address) {
	// An unknown address gives -1, which the overload by index ignores.
	removeParticipant(getParticipantIndex(address));
}

void ConferenceInfoCore::removeParticipant(int index) {
	if (index < 0 || index >= mParticipants.size()) return;
	mParticipants.removeAt(index);
	emit participantsChanged();
}

QString ConferenceInfoCore::getParticipantAddressAt(int index) {
	if (index < 0 || index >= mParticipants.size()) return QString();
	return mParticipants[index].toMap()["address"].toString();
}

void ConferenceInfoCore::clearParticipants() {
	setParticipantList({});
}

// Takes the addresses as they come, without the duplicate check of addParticipants(): a, a gives
// two entries. Earlier roles are lost, as everyone becomes a Listener.
void ConferenceInfoCore::resetParticipants(const QStringList &adresses) {
	Thread::checkMainThread(getClassName() + "::resetParticipants()");
	QVariantList participants;
	for (const auto &address : adresses)
		participants.append(participantEntry(address, VantropeEnums::ParticipantRole::Listener));
	setParticipantList(participants);
}

void ConferenceInfoCore::setParticipantList(const QVariantList &participants) {
	// Signals even when the new list equals the old one, unlike the setters that compare first.
	mParticipants = participants;
	emit participantsChanged();
}

// Compares the text exactly, so two spellings of one address count as two participants. The first
// match wins; -1 means none.
int ConferenceInfoCore::getParticipantIndex(const QString &address) {
	for (int i = 0; i < mParticipants.size(); ++i)
		if (mParticipants[i].toMap()["address"].toString() == address) return i;
	return -1;
}

// Shows hours without minutes, and the end's date only when it differs. With English names, 10:00
// to 11:00 on one day reads "Mon 3 Mar - 10h - 11h"; past midnight it reads "Mon 3 Mar - 23h - Tue
// 4 Mar - 01h".
QString ConferenceInfoCore::getStartEndDateString() {
	const QLocale locale;
	const QString start = locale.toString(mDateTime, "ddd d MMM - hh") + "h - ";
	const bool sameDay = DateFormat::datesAreEqual(mDateTime.date(), mEndDateTime.date());
	return start + locale.toString(mEndDateTime, sameDay ? "hh" : "ddd d MMM - hh") + "h";
}

bool ConferenceInfoCore::isAllDayConf() const {
	const QTime start = mDateTime.time();
	const QTime end = mEndDateTime.time();
	// Looks at hours and minutes only, not at the dates: 00:00 to 23:59 two days later counts as
	// well.
	return start.hour() == 0 && start.minute() == 0 && end.hour() == 23 && end.minute() == 59;
}

void ConferenceInfoCore::reset(const ConferenceInfoCore &other) {
	reset(other.snapshot());
}

void ConferenceInfoCore::reset(const Snapshot &values) {
	// The start goes before the duration, which sets the end from it. Taking 14:00 and 30 minutes
	// into a record of 10:00 to 11:00 first gives -180 minutes up to the old end, then 30 minutes
	// and an end of 14:30. Listeners can see the value in between. The end among the values is not
	// used.
	setDateTime(values.dateTime);
	setDuration(values.duration);
	setOrganizerAddress(values.organizerAddress);
	setOrganizerName(values.organizerName);
	setSubject(values.subject);
	setDescription(values.description);
	setUri(values.uri);
	setParticipantList(values.participants);
	TimeZoneModel zone(values.timeZone);
	setTimeZoneModel(&zone);
	// Comes after setDateTime(), which sets this flag from the validity of the start; the given
	// value has the last word.
	setIsScheduled(values.isScheduled);
	setIsEnded(values.isEnded);
	enableInvite(values.inviteEnabled);
	setConferenceInfoState(values.state);
}

void ConferenceInfoCore::onInvitationsSent() {
	qDebug() << "ConferenceInfoCore::onInvitationsSent";
	emit invitationsSent();
}

//--------------------------------------------------------------------------------------------------
// The wiring: what runs in the SIP thread is the bridge's; this side posts to it through the road
// to the core and takes what it hands back.

void ConferenceInfoCore::setSelf(QSharedPointer<ConferenceInfoCore> me) {
	if (!me) return;
	// Held weakly: a record with a strong share of itself would never be freed. Later wiring takes
	// its shared pointer from here.
	mSelf = me;
	// A listed record's road to the core is made with its model.
	if (mUnwiredInfo) return;
	connectCore(me);
	if (mConferenceInfoModel) connectModel(me);
}

void ConferenceInfoCore::connectCore(const QSharedPointer<ConferenceInfoCore> &me) {
	auto coreModel = CoreModel::getInstance();
	// May be called repeatedly, as an existing connection is kept. Without a core model it leaves
	// the connection empty; ensureModel() and saveNew() test for that, and a later call can still
	// succeed.
	if (mCoreConnection || !me || !coreModel) return;
	mCoreConnection = CoreConnection::create(me, coreModel);
	mBridge = makeBridge<ConferenceInfoCoreBridge>(mCoreConnection.toWeakRef());
}

void ConferenceInfoCore::ensureModel() {
	Thread::checkMainThread(getClassName() + "::ensureModel()");
	// mWiring stops a second request while the first model is on its way; takeModel() clears it.
	if (!mUnwiredInfo || mWiring) return;
	connectCore(mSelf.toStrongRef());
	// Nothing is marked as under way here, so a later call tries again and the queued jobs go on
	// waiting.
	if (!mCoreConnection) return;
	mWiring = true;
	toBridge(mCoreConnection, mBridge, [info = mUnwiredInfo](ConferenceInfoCoreBridge &bridge) { bridge.wire(info); });
}

void ConferenceInfoCore::takeModel(const std::shared_ptr<ConferenceInfoModel> &model, const QString &organizerName,
                                   const QVariantList &participants) {
	mConferenceInfoModel = model;
	// Emptied before the jobs run: they go through deferUntilWired() again and would otherwise be
	// queued anew.
	mUnwiredInfo.reset();
	mWiring = false;
	// For a listed record the organizer's name and the participants come with the model and
	// replace what the constructor took.
	setOrganizerName(organizerName);
	setParticipantList(participants);
	connectModel(mSelf.toStrongRef());
	// Run after connectModel(), whose handlers the jobs need, and in the order they were asked
	// for. The queue is emptied first, so a job that queues another does not change the list being
	// walked.
	for (const auto &job : std::exchange(mWhenWired, {}))
		job();
}

// True means the job is queued and the model has been asked for, so the caller must return. False
// means the record is not waiting for a model and the caller carries on itself.
bool ConferenceInfoCore::deferUntilWired(std::function<void()> job) {
	if (!mUnwiredInfo) return false;
	mWhenWired.append(std::move(job));
	ensureModel();
	return true;
}

void ConferenceInfoCore::connectModel(const QSharedPointer<ConferenceInfoCore> &me) {
	// A record can be given another model; the former connection is cut so that the old model's
	// signals no longer reach it.
	if (mModelConnection) mModelConnection->invalidate();
	mModelConnection = ModelConnection::create(me, mConferenceInfoModel);
	const auto bridge = mBridge;
	if (!bridge) return;
	// The model's signals are handled by the bridge, in the SIP thread; the model emitting is alive.
	ConferenceInfoModel *model = mConferenceInfoModel.get();
	auto &connection = *mModelConnection;
	using Bridge = ConferenceInfoCoreBridge;
	connection.connectModelSignal(&ConferenceInfoModel::dateTimeChanged, onBridge(bridge, &Bridge::onDateTimeChanged));
	connection.connectModelSignal(&ConferenceInfoModel::durationChanged, onBridge(bridge, &Bridge::onDurationChanged));
	connection.connectModelSignal(&ConferenceInfoModel::infoStateChanged,
	                              onBridge(bridge, &Bridge::onInfoStateChanged));
	connection.connectModelSignal(&ConferenceInfoModel::schedulerStateChanged,
	                              onBridge(bridge, [model](Bridge &bridge, vantrope::ConferenceScheduler::State state) {
		                              bridge.onSchedulerStateChanged(*model, state);
	                              }));
	connection.connectModelSignal(&ConferenceInfoModel::conferenceInfoUpdated,
	                              onBridge(bridge, &Bridge::onMeetingUpdated));
	connection.connectModelSignal(&ConferenceInfoModel::conferenceInfoDeleted,
	                              onBridge(bridge, &Bridge::onMeetingDeleted));
	// The requests go with the model they concern, and the organizer as it is now.
	connection.connectCoreSignal(&ConferenceInfoCore::lCancelCreation, [this]() {
		toBridge(mCoreConnection, mBridge,
		         [model = mConferenceInfoModel](ConferenceInfoCoreBridge &bridge) { bridge.cancelCreation(model); });
	});
	// Model and organizer are copied when the signal is emitted, because the bridge runs in the
	// SIP thread and must not read this record's fields there.
	connection.connectCoreSignal(&ConferenceInfoCore::lCancelConferenceInfo, [this]() {
		toBridge(mCoreConnection, mBridge,
		         [model = mConferenceInfoModel, organizer = mOrganizerAddress](ConferenceInfoCoreBridge &bridge) {
			         bridge.cancelMeeting(model, organizer);
		         });
	});
	connection.connectCoreSignal(&ConferenceInfoCore::lDeleteConferenceInfo, [this]() {
		toBridge(mCoreConnection, mBridge,
		         [model = mConferenceInfoModel](ConferenceInfoCoreBridge &bridge) { bridge.deleteMeeting(model); });
	});
}

void ConferenceInfoCore::undo() {
	// On an unwired record undo() runs again from takeModel(), and the snapshot is taken then, not
	// at this call.
	if (deferUntilWired([this]() { undo(); })) return;
	// A meeting that has no model yet has nothing to go back to, so the call does nothing.
	if (!mConferenceInfoModel || !mModelConnection) return;
	toBridge(mCoreConnection, mBridge,
	         [values = snapshot(), model = mConferenceInfoModel](ConferenceInfoCoreBridge &bridge) {
		         bridge.undo(values, model);
	         });
}

void ConferenceInfoCore::followModel() {
	if (deferUntilWired([this]() { followModel(); })) return;
	if (!mConferenceInfoModel || !mModelConnection) return;
	toBridge(mCoreConnection, mBridge,
	         [values = snapshot(), model = mConferenceInfoModel](ConferenceInfoCoreBridge &bridge) {
		         bridge.follow(values, model);
	         });
}

void ConferenceInfoCore::save() {
	Thread::checkMainThread(getClassName() + "::save()");
	if (deferUntilWired([this]() { save(); })) return;
	// Past the deferral, a missing model means a new meeting and not a listed one still waiting
	// for its model.
	if (mConferenceInfoModel && mModelConnection)
		toBridge(mCoreConnection, mBridge,
		         [values = snapshot(), model = mConferenceInfoModel](ConferenceInfoCoreBridge &bridge) {
			         bridge.saveExisting(values, model);
		         });
	else
		saveNew(snapshot());
}

// Starts a save in three steps: the bridge creates the meeting in the SIP thread,
// takeCreatedModel() wires its model here, and the bridge then schedules it.
void ConferenceInfoCore::saveNew(const Snapshot &snapshot) {
	// A save never goes unanswered.
	connectCore(mSelf.toStrongRef());
	// Without a connection no bridge can answer, so the failure is told from here at once.
	if (!mCoreConnection) {
		emit saveFailed();
		return;
	}
	toBridge(mCoreConnection, mBridge,
	         [snapshot](ConferenceInfoCoreBridge &bridge) { bridge.createMeeting(snapshot); });
}

void ConferenceInfoCore::takeCreatedModel(const Snapshot &snapshot, const std::shared_ptr<ConferenceInfoModel> &model,
                                          const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	setHaveModel(true);
	mConferenceInfoModel = model;
	// Wired before the server is asked: its first answer must find the handlers.
	connectModel(mSelf.toStrongRef());
	// The snapshot is passed on as received, so edits made in the GUI since then are not part of
	// what is scheduled.
	toBridge(mCoreConnection, mBridge, [snapshot, model, info](ConferenceInfoCoreBridge &bridge) {
		bridge.scheduleMeeting(snapshot, model, info);
	});
}

void ConferenceInfoCore::exportConferenceToICS() {
	// The values are copied before posting and the job holds nothing of the record, which may be
	// gone when it runs. Neither model nor connection is needed, so an unsaved meeting can be
	// exported too.
	SipJobs::post([values = snapshot()]() { ConferenceInfoCoreBridge::exportMeeting(values); });
}
