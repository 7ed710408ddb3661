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
	mCallId = StringConversion::cppStringToQString(callLog->getCallId());
	mStatus = VantropeEnums::callStatusFromSip(callLog->getStatus());
	mStartSeconds = qint64(callLog->getStartDate());
	mIsOutgoing = callLog->getDir() == vantrope::Call::Dir::Outgoing;
	mDuration = callLog->getDuration();
	mIsConference = callLog->wasConference();
	if (mIsConference) {
		// A meeting without its information still shows: by the call's address, without a subject.
		auto info = callLog->getConferenceInfo();
		// The log may not carry the meeting: the one stored under the call's address stands in.
		if (!info && callLog->getRemoteAddress())
			info = CoreModel::getInstance()->getCore()->findConferenceInformationFromUri(callLog->getRemoteAddress());
		if (info) {
			mConferenceInfo = ConferenceInfoCore::create(info);
			mConferenceInfoHandle = std::make_unique<HandleCache<ConferenceInfoCore, ConferenceInfoGui>>();
		}
		const auto uri = info ? info->getUri() : nullptr;
		mRemoteAddress = CallHistoryContact::uriText(uri ? uri : callLog->getRemoteAddress());
		mDisplayName = info ? StringConversion::cppStringToQString(info->getSubject()) : QString();
		mHasChat = callLog->getChatRoom() != nullptr;
		mContact = std::make_shared<CallHistoryContact>(nullptr);
	} else {
		mContact = CallHistoryContact::of(callLog->getRemoteAddress(), contacts);
		mRemoteAddress = mContact->remoteAddress();
		mDisplayName = mContact->name();
	}
}

bool CallHistoryCore::showsTheSameAs(const CallHistoryCore &other) const {
	// A conference's name is its meeting's subject, read with the log; other names follow the contacts.
	return mCallId == other.mCallId && mRemoteAddress == other.mRemoteAddress && mIsOutgoing == other.mIsOutgoing &&
	       mIsConference == other.mIsConference && mHasChat == other.mHasChat && mStartSeconds == other.mStartSeconds &&
	       mStatus == other.mStatus && mDuration == other.mDuration &&
	       (!mIsConference || mDisplayName == other.mDisplayName) &&
	       (mConferenceInfo != nullptr) == (other.mConferenceInfo != nullptr);
}

CallHistoryCore::~CallHistoryCore() {
	Thread::checkMainThread("~" + getClassName());
	mModelConnection.reset();
	mContact.reset();
	mConferenceInfo.reset();
}

void CallHistoryCore::setSelf(QSharedPointer<CallHistoryCore> me) {
	mSelf = me;
	// A meeting looks its address up now; another entry looked when it was built.
	const bool noContact =
	    mIsConference ? !ToolModel::findFriendByAddressText(mRemoteAddress) : !mContact->hasContact();
	mContact->follow(me, mRemoteAddress, noContact);
}

QDateTime CallHistoryCore::getDate() const {
	return localDate(mStartSeconds);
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
	if (!mModelConnection) {
		const auto me = mSelf.toStrongRef();
		if (!me) return;
		mModelConnection = SafeConnection<CallHistoryCore, CoreModel>::create(me, CoreModel::getInstance());
	}
	mModelConnection->postToModel([this, callLog = mCallLog]() {
		CallHistoryModel(callLog).removeCallHistory();
		emit removed();
	});
}
