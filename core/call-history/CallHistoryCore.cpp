#include "core/call-history/CallHistoryCore.h"

#include "base/StringConversion.h"
#include "base/thread/BulkDeletion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"
#include "core/call-history/CallHistoryContact.h"
#include "core/call-history/CallHistoryList.h"
#include "core/conference/ConferenceInfoCore.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"

#include <QTimeZone>

DEFINE_ABSTRACT_OBJECT(CallHistoryCore)

namespace {
// The system's zone read once: local time re-reads the zone file for every date, and a
// reload dates thousands of entries.
QDateTime localDate(qint64 seconds) {
	static const QTimeZone zone = QTimeZone::systemTimeZone();
	return QDateTime::fromSecsSinceEpoch(seconds, zone);
}
} // namespace

QSharedPointer<CallHistoryCore> CallHistoryCore::create(const std::shared_ptr<vantrope::CallLog> &callLog,
                                                        CallHistoryContact::ByAddress *contacts) {
	// A reload lets thousands go at once.
	QSharedPointer<CallHistoryCore> entry(new CallHistoryCore(callLog, contacts), &deleteLaterInBulk);
	entry->setSelf(entry);
	GuiThread::moveToGuiThread(entry.get());
	return entry;
}

// QML's ownership is settled by the entry's handle (CallHistoryGui): marking each entry here would
// give every one of thousands the engine's data.
CallHistoryCore::CallHistoryCore(const std::shared_ptr<vantrope::CallLog> &callLog,
                                 CallHistoryContact::ByAddress *contacts) :
    mCallLog(callLog) {
	Thread::checkSipThread(getClassName());
	if (!callLog) return;
	if (callLog->wasConference()) {
		// A meeting without its information still shows: by the call's address, without a subject.
		auto info = callLog->getConferenceInfo();
		// The log may not carry the meeting: the one stored under the call's address stands in.
		if (!info && callLog->getRemoteAddress())
			info = CoreModel::getInstance()->getCore()->findConferenceInformationFromUri(callLog->getRemoteAddress());
		if (info) rare().conferenceInfo = ConferenceInfoCore::create(info);
		const auto uri = info ? info->getUri() : nullptr;
		mContact =
		    std::make_shared<CallHistoryContact>(CallHistoryContact::uriText(uri ? uri : callLog->getRemoteAddress()));
		mDisplayName = info ? StringConversion::cppStringToQString(info->getSubject()) : QString();
		if (callLog->getChatRoom()) rare().hasChat = true;
	} else {
		mContact = CallHistoryContact::of(callLog->getRemoteAddress(), contacts);
		mDisplayName = mContact->name();
	}
}

CallHistoryCore::Rare &CallHistoryCore::rare() {
	if (!mRare) mRare = std::make_unique<Rare>();
	return *mRare;
}

QString CallHistoryCore::getCallId() const {
	return mCallLog ? StringConversion::cppStringToQString(mCallLog->getCallId()) : QString();
}

QByteArrayView CallHistoryCore::callIdKey() const {
	if (!mCallLog) return {};
	const std::string &id = mCallLog->getCallId();
	return QByteArrayView(id.data(), qsizetype(id.size()));
}

bool CallHistoryCore::isOutgoing() const {
	return mCallLog && mCallLog->getDir() == vantrope::Call::Dir::Outgoing;
}

bool CallHistoryCore::isConference() const {
	return mCallLog && mCallLog->wasConference();
}

QObject *CallHistoryCore::getConferenceInfoGui() const {
	return mRare ? mRare->conferenceInfoHandle.get(mRare->conferenceInfo) : nullptr;
}

VantropeEnums::CallStatus CallHistoryCore::getStatus() const {
	return mCallLog ? VantropeEnums::callStatusFromSip(mCallLog->getStatus()) : VantropeEnums::CallStatus::Success;
}

int CallHistoryCore::getDuration() const {
	return mCallLog ? mCallLog->getDuration() : 0;
}

bool CallHistoryCore::showsTheSameAs(const CallHistoryCore &other) const {
	// One object per stored log: another object is another read, compared value by value.
	const auto start = [](const CallHistoryCore &entry) {
		return entry.mCallLog ? entry.mCallLog->getStartDate() : time_t(0);
	};
	const bool sameLog =
	    mCallLog == other.mCallLog || (callIdKey() == other.callIdKey() && isOutgoing() == other.isOutgoing() &&
	                                   isConference() == other.isConference() && start(*this) == start(other) &&
	                                   getStatus() == other.getStatus() && getDuration() == other.getDuration());
	const bool hasInfo = mRare && mRare->conferenceInfo;
	const bool otherHasInfo = other.mRare && other.mRare->conferenceInfo;
	// A conference's name is its meeting's subject, read with the log; other names follow the contacts.
	return sameLog && getRemoteAddress() == other.getRemoteAddress() && hasChat() == other.hasChat() &&
	       (!isConference() || mDisplayName == other.mDisplayName) && hasInfo == otherHasInfo;
}

CallHistoryCore::~CallHistoryCore() {
	Thread::checkMainThread("~" + getClassName());
	mRare.reset();
	mContact.reset();
}

void CallHistoryCore::setSelf(QSharedPointer<CallHistoryCore> me) {
	mSelf = me;
	if (!mContact) return;
	// A meeting looks its address up now; another entry looked when it was built.
	const bool noContact =
	    isConference() ? !ToolModel::findFriendByAddressText(mContact->remoteAddress()) : !mContact->hasContact();
	mContact->follow(me, noContact);
}

// Dated when read: a reload builds thousands of entries, a view reads a page.
QDateTime CallHistoryCore::getDate() const {
	return localDate(mCallLog ? qint64(mCallLog->getStartDate()) : 0);
}

void CallHistoryCore::setList(CallHistoryList *list) {
	mList = list;
}

void CallHistoryCore::setDisplayName(const QString &name) {
	if (mDisplayName == name) return;
	mDisplayName = name;
	emit displayNameChanged();
	if (mList) mList->entryNameChanged(this);
}

void CallHistoryCore::applyContactName(const QString &name, bool always, bool announceFriend) {
	if (always || mDisplayName != name) {
		mDisplayName = name;
		emit displayNameChanged();
		if (mList) mList->entryNameChanged(this);
	}
	if (announceFriend) emit friendUpdated();
}

void CallHistoryCore::remove() {
	auto &connection = rare().modelConnection;
	if (!connection) {
		const auto me = mSelf.toStrongRef();
		if (!me) return;
		connection = SafeConnection<CallHistoryCore, CoreModel>::create(me, CoreModel::getInstance());
	}
	connection->postToModel([this, callLog = mCallLog]() {
		CallHistoryModel(callLog).removeCallHistory();
		emit removed();
	});
}
