#include "core/call-history/CallHistoryEntry.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/conference/ConferenceInfoCore.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"

#include <QTimeZone>

namespace {
// The system's zone read once: local time re-reads the zone file for every date, and a
// reload dates thousands of entries.
QDateTime localDate(qint64 seconds) {
	static const QTimeZone zone = QTimeZone::systemTimeZone();
	return QDateTime::fromSecsSinceEpoch(seconds, zone);
}
} // namespace

CallHistoryEntry CallHistoryEntry::read(const std::shared_ptr<vantrope::CallLog> &callLog,
                                        CallHistoryContact::ByAddress *contacts) {
	Thread::checkSipThread(QStringLiteral("CallHistoryEntry::read"));
	CallHistoryEntry entry;
	entry.mCallLog = callLog;
	if (!callLog) return entry;
	if (callLog->wasConference()) {
		// A meeting no longer kept still shows: by the call's address, without a subject.
		const auto info = callLog->getConferenceInfo();
		auto meeting = std::make_shared<Meeting>();
		if (info) meeting->info = ConferenceInfoCore::create(info);
		meeting->hasChat = callLog->getChatRoom() != nullptr;
		entry.mMeeting = std::move(meeting);
		const auto uri = info ? info->getUri() : nullptr;
		entry.mContact =
		    std::make_shared<CallHistoryContact>(CallHistoryContact::uriText(uri ? uri : callLog->getRemoteAddress()));
		entry.mDisplayName = info ? StringConversion::cppStringToQString(info->getSubject()) : QString();
	} else {
		entry.mContact = CallHistoryContact::of(callLog->getRemoteAddress(), contacts);
		entry.mDisplayName = entry.mContact->name();
	}
	return entry;
}

bool CallHistoryEntry::waitsForAContact() const {
	if (!mContact) return false;
	// A meeting looks its address up now; another entry looked when it was read.
	return isConference() ? !ToolModel::findFriendByAddressText(mContact->remoteAddress()) : !mContact->hasContact();
}

QByteArrayView CallHistoryEntry::callIdKey() const {
	if (!mCallLog) return {};
	const std::string &id = mCallLog->getCallId();
	return QByteArrayView(id.data(), qsizetype(id.size()));
}

QString CallHistoryEntry::getCallId() const {
	return mCallLog ? StringConversion::cppStringToQString(mCallLog->getCallId()) : QString();
}

bool CallHistoryEntry::isOutgoing() const {
	return mCallLog && mCallLog->getDir() == vantrope::Call::Dir::Outgoing;
}

bool CallHistoryEntry::isConference() const {
	return mCallLog && mCallLog->wasConference();
}

const QSharedPointer<ConferenceInfoCore> &CallHistoryEntry::conferenceInfo() const {
	static const QSharedPointer<ConferenceInfoCore> none;
	return mMeeting ? mMeeting->info : none;
}

QDateTime CallHistoryEntry::getDate() const {
	return localDate(mCallLog ? qint64(mCallLog->getStartDate()) : 0);
}

VantropeEnums::CallStatus CallHistoryEntry::getStatus() const {
	return mCallLog ? VantropeEnums::callStatusFromSip(mCallLog->getStatus()) : VantropeEnums::CallStatus::Success;
}

int CallHistoryEntry::getDuration() const {
	return mCallLog ? mCallLog->getDuration() : 0;
}

bool CallHistoryEntry::showsTheSameAs(const CallHistoryEntry &other) const {
	// One object per stored log: another object is another read, compared value by value.
	const auto start = [](const CallHistoryEntry &entry) {
		return entry.mCallLog ? entry.mCallLog->getStartDate() : time_t(0);
	};
	const bool sameLog =
	    mCallLog == other.mCallLog || (callIdKey() == other.callIdKey() && isOutgoing() == other.isOutgoing() &&
	                                   isConference() == other.isConference() && start(*this) == start(other) &&
	                                   getStatus() == other.getStatus() && getDuration() == other.getDuration());
	// A conference's name is its meeting's subject, read with the log; other names follow the contacts.
	return sameLog && getRemoteAddress() == other.getRemoteAddress() && hasChat() == other.hasChat() &&
	       (!isConference() || mDisplayName == other.mDisplayName) &&
	       conferenceInfo().isNull() == other.conferenceInfo().isNull();
}
