#include "core/conference/ConferenceInfoCore.h"

#include "base/StringConversion.h"
#include "base/text/DateFormat.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantInfo.h"

#include <QJSEngine>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoCore)

namespace {
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

QVariantMap participantEntry(const QString &address, VantropeEnums::ParticipantRole role) {
	return {{"address", address}, {"role", int(role)}};
}

QVariantMap participantEntry(const std::shared_ptr<vantrope::ParticipantInfo> &info) {
	const auto role = VantropeEnums::participantRoleFromSip(vantrope::Participant::Role(int(info->getRole())));
	return participantEntry(uriOnly(info->getAddress()), role);
}

// Instants, whatever their zones; an invalid date-time equals only another one.
bool sameInstant(const QDateTime &a, const QDateTime &b) {
	if (a.isValid() != b.isValid()) return false;
	return !a.isValid() || a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch();
}

bool sameZone(const TimeZoneModel &a, const TimeZoneModel &b) {
	return a.getDisplayName() == b.getDisplayName() && a.getCountryName() == b.getCountryName() &&
	       a.getOffsetFromUtc() == b.getOffsetFromUtc() && a.getStandardTimeOffset() == b.getStandardTimeOffset() &&
	       a.getTimeZone() == b.getTimeZone();
}

template <class T> bool changeTo(T &field, const T &value) {
	if (field == value) return false;
	field = value;
	return true;
}

// The organizer of a new meeting: the default account's identity without its parameters, as a
// bare URI (its contact when it has no identity); empty without an account.
QString cleanOrganizerAddress() {
	auto core = CoreModel::getInstance()->getCore();
	auto organizer = ToolModel::organizerOf(core ? core->getDefaultAccount() : nullptr);
	return organizer ? uriOnly(organizer) : QString();
}
} // namespace

ConferenceInfoCore::ConferenceInfoCore(std::shared_ptr<vantrope::ConferenceInfo> conferenceInfo, QObject *parent,
                                       Wiring wiring) :
    QObject(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	connectSelfSignals();
	if (conferenceInfo) {
		Thread::checkSipThread(getClassName());
		// A listed record's zone is looked up once for the whole list.
		if (wiring == Wiring::AtOnce) TimeZoneModel::refreshSystem();
		mTimeZoneModel = TimeZoneModel::system();
		mHaveModel = true;
		readMeeting(*conferenceInfo, wiring == Wiring::AtOnce);
		if (wiring == Wiring::WhenShown) {
			mUnwiredInfo = std::move(conferenceInfo);
			// Asked for before the model is wired: done once it is.
			connect(this, &ConferenceInfoCore::lCancelCreation, this,
			        [this]() { deferUntilWired([this]() { emit lCancelCreation(); }); });
			connect(this, &ConferenceInfoCore::lCancelConferenceInfo, this,
			        [this]() { deferUntilWired([this]() { emit lCancelConferenceInfo(); }); });
			connect(this, &ConferenceInfoCore::lDeleteConferenceInfo, this,
			        [this]() { deferUntilWired([this]() { emit lDeleteConferenceInfo(); }); });
			return;
		}
		mConferenceInfoModel = makeModel(conferenceInfo);
		return;
	}
	// A new meeting is in the system's zone of now.
	TimeZoneModel::refreshSystem();
	mTimeZoneModel = TimeZoneModel::system();
	mDateTime = QDateTime::currentDateTime();
	mIsScheduled = true;
	mDuration = 60;
	mEndDateTime = mDateTime.addSecs(3600);
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	QPointer<ConferenceInfoCore> guarded(this);
	auto findOrganizer = [guarded]() {
		const QString organizer = cleanOrganizerAddress();
		if (organizer.isEmpty()) return;
		GuiThread::post([guarded, organizer]() {
			if (guarded) guarded->setOrganizerAddress(organizer);
		});
	};
	QMetaObject::invokeMethod(coreModel.get(), ThreadSanitizer::handOver(coreModel.get(), std::move(findOrganizer)),
	                          Qt::AutoConnection);
}

void ConferenceInfoCore::readMeeting(const vantrope::ConferenceInfo &conferenceInfo, bool withPeople) {
	Thread::checkSipThread(getClassName() + "::readMeeting()");
	auto uri = conferenceInfo.getUri();
	mUri = uri && uri->isValid() && !uri->getDomain().empty() ? uriOnly(uri) : QString();
	// A meeting without a start has none, not one of 1970. Its times are in the system's zone as Qt
	// holds it: each conversion of a local time would read the zone database.
	const QTimeZone zone = TimeZoneModel::system()->getTimeZone();
	const qint64 start = conferenceInfo.getDateTime();
	mDuration = int(conferenceInfo.getDuration());
	mDateTime = start < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(start, zone);
	mEndDateTime = start < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(start + qint64(mDuration) * 60, zone);
	if (start >= 0)
		mUtcStart = {mDateTime.date(),
		             mDateTime.time(),
		             Qt::TimeZone,
		             zone.id(),
		             0,
		             QDateTime::fromSecsSinceEpoch(start, Qt::UTC),
		             true};
	mIsScheduled = mDateTime.isValid();
	mOrganizerAddress = uriOnly(conferenceInfo.getOrganizer());
	mSubject = StringConversion::cppStringToQString(conferenceInfo.getSubject());
	mDescription = StringConversion::cppStringToQString(conferenceInfo.getDescription());
	mIsEnded = computeIsEnded();
	if (withPeople) {
		mOrganizerName = ConferenceInfoModel::organizerNameOf(conferenceInfo);
		mParticipants = participantsOf(conferenceInfo);
	}
	mConferenceInfoState = VantropeEnums::conferenceInfoStateFromSip(conferenceInfo.getState());
}

QVariantList ConferenceInfoCore::participantsOf(const vantrope::ConferenceInfo &conferenceInfo) {
	QVariantList participants;
	for (const auto &info : conferenceInfo.getParticipantInfos())
		if (info) participants.append(participantEntry(info));
	if (auto organizer = conferenceInfo.getOrganizerInfo(); organizer && organizer->getAddress())
		participants.append(participantEntry(organizer));
	return participants;
}

ConferenceInfoCore::ConferenceInfoCore(const ConferenceInfoCore &other) :
    QObject(nullptr), AbstractObject(), mDateTime(other.mDateTime), mEndDateTime(other.mEndDateTime),
    mDuration(other.mDuration), mOrganizerAddress(other.mOrganizerAddress), mOrganizerName(other.mOrganizerName),
    mSubject(other.mSubject), mDescription(other.mDescription), mUri(other.mUri), mParticipants(other.mParticipants),
    mTimeZoneModel(other.mTimeZoneModel), mConferenceInfoState(other.mConferenceInfoState),
    mHaveModel(other.mHaveModel), mIsScheduled(other.mIsScheduled), mIsEnded(other.mIsEnded),
    mInviteEnabled(other.mInviteEnabled) {}

ConferenceInfoCore::~ConferenceInfoCore() {
	Thread::checkMainThread("~" + getClassName());
}

void ConferenceInfoCore::connectSelfSignals() {
	connect(
	    this, &ConferenceInfoCore::dateTimeChanged, this,
	    [this]() {
		    setDuration(durationToStoredEnd());
		    setIsScheduled(mDateTime.isValid());
	    },
	    Qt::DirectConnection);
	connect(
	    this, &ConferenceInfoCore::endDateTimeChanged, this, [this]() { setDuration(durationToStoredEnd()); },
	    Qt::DirectConnection);
	connect(
	    this, &ConferenceInfoCore::durationChanged, this,
	    [this]() {
		    if (mDateTime.isValid()) setEndDateTime(mDateTime.addSecs(qint64(mDuration) * 60));
	    },
	    Qt::DirectConnection);
}

int ConferenceInfoCore::durationToStoredEnd() const {
	if (!mDateTime.isValid()) return 60;
	return int(double(mDateTime.secsTo(mEndDateTime)) / 60.0);
}

QDateTime ConferenceInfoCore::getEndDateTime() const {
	return mDateTime.addSecs(qint64(mDuration) * 60);
}

bool ConferenceInfoCore::computeIsEnded() const {
	// An invalid end orders before every instant: a meeting without a start is over.
	const QDateTime end = getEndDateTimeUtc();
	return !end.isValid() || end < QDateTime::currentDateTimeUtc();
}

QDateTime ConferenceInfoCore::getDateTimeUtc() const {
	const Qt::TimeSpec spec = mDateTime.timeSpec();
	const QByteArray zone = spec == Qt::TimeZone ? mDateTime.timeZone().id() : QByteArray();
	const int offset = spec == Qt::OffsetFromUTC ? mDateTime.offsetFromUtc() : 0;
	UtcStart &kept = mUtcStart;
	if (!kept.made || kept.date != mDateTime.date() || kept.time != mDateTime.time() || kept.spec != spec ||
	    kept.zone != zone || kept.offset != offset)
		kept = {mDateTime.date(), mDateTime.time(), spec, zone, offset, mDateTime.toUTC(), true};
	return kept.utc;
}

void ConferenceInfoCore::setTimeZoneModel(TimeZoneModel *model) {
	if (!model || sameZone(*model, *mTimeZoneModel)) return;
	mTimeZoneModel = QSharedPointer<TimeZoneModel>::create(model->getTimeZone());
	emit timeZoneModelChanged();
}

void ConferenceInfoCore::setDateTime(const QDateTime &date) {
	if (sameInstant(date, mDateTime)) return;
	mDateTime = date;
	emit dateTimeChanged();
}

void ConferenceInfoCore::setEndDateTime(const QDateTime &date) {
	if (sameInstant(date, mEndDateTime)) return;
	mEndDateTime = date;
	emit endDateTimeChanged();
}

void ConferenceInfoCore::setDuration(int value) {
	if (changeTo(mDuration, value)) emit durationChanged();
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
		if (getParticipantIndex(address) >= 0) continue;
		mParticipants.append(participantEntry(address, VantropeEnums::ParticipantRole::Listener));
		added = true;
	}
	if (added) emit participantsChanged();
}

void ConferenceInfoCore::removeParticipant(const QString &address) {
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

void ConferenceInfoCore::resetParticipants(const QStringList &adresses) {
	Thread::checkMainThread(getClassName() + "::resetParticipants()");
	QVariantList participants;
	for (const auto &address : adresses)
		participants.append(participantEntry(address, VantropeEnums::ParticipantRole::Listener));
	setParticipantList(participants);
}

void ConferenceInfoCore::setParticipantList(const QVariantList &participants) {
	mParticipants = participants;
	emit participantsChanged();
}

int ConferenceInfoCore::getParticipantIndex(const QString &address) {
	for (int i = 0; i < mParticipants.size(); ++i)
		if (mParticipants[i].toMap()["address"].toString() == address) return i;
	return -1;
}

QString ConferenceInfoCore::getStartEndDateString() {
	const QLocale locale;
	const QString start = locale.toString(mDateTime, "ddd d MMM - hh") + "h - ";
	const bool sameDay = DateFormat::datesAreEqual(mDateTime.date(), mEndDateTime.date());
	return start + locale.toString(mEndDateTime, sameDay ? "hh" : "ddd d MMM - hh") + "h";
}

bool ConferenceInfoCore::isAllDayConf() const {
	const QTime start = mDateTime.time();
	const QTime end = mEndDateTime.time();
	return start.hour() == 0 && start.minute() == 0 && end.hour() == 23 && end.minute() == 59;
}

void ConferenceInfoCore::reset(const ConferenceInfoCore &other) {
	setDateTime(other.mDateTime);
	setDuration(other.mDuration);
	setOrganizerAddress(other.mOrganizerAddress);
	setOrganizerName(other.mOrganizerName);
	setSubject(other.mSubject);
	setDescription(other.mDescription);
	setUri(other.mUri);
	setParticipantList(other.mParticipants);
	setTimeZoneModel(other.mTimeZoneModel.get());
	setIsScheduled(other.mIsScheduled);
	setIsEnded(other.mIsEnded);
	enableInvite(other.mInviteEnabled);
	setConferenceInfoState(other.mConferenceInfoState);
}

void ConferenceInfoCore::onInvitationsSent() {
	qDebug() << "ConferenceInfoCore::onInvitationsSent";
	emit invitationsSent();
}
