#pragma once

#include "base/enums/VantropeEnums.h"
#include "core/call-history/CallHistoryContact.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class CallLog;
}
class ConferenceInfoCore;

// One call log as plain values: what a history row shows. Read in the SIP thread, then only read
// (and renamed) in the GUI thread. A history holds thousands of them by value: no object of its
// own, a copy shares everything.
class CallHistoryEntry {
public:
	CallHistoryEntry() = default;
	// SIP thread. Entries read with one `contacts` share the contact, and its texts, of logs with one
	// remote address.
	static CallHistoryEntry read(const std::shared_ptr<vantrope::CallLog> &callLog,
	                             CallHistoryContact::ByAddress *contacts = nullptr);
	// SIP thread: whether contacts created later may name the entry (it had no contact when read).
	bool waitsForAContact() const;

	bool isNull() const { return !mCallLog; }
	const std::shared_ptr<vantrope::CallLog> &callLog() const { return mCallLog; }
	const std::shared_ptr<CallHistoryContact> &contact() const { return mContact; }
	// What identifies the entry's log across reloads, without a copy: valid while the entry lives.
	QByteArrayView callIdKey() const;
	QString getCallId() const;
	const QString &getDisplayName() const { return mDisplayName; }
	void setDisplayName(const QString &name) { mDisplayName = name; }
	QString getRemoteAddress() const { return mContact ? mContact->remoteAddress() : QString(); }
	bool isOutgoing() const;
	bool isConference() const;
	bool hasChat() const { return mMeeting && mMeeting->hasChat; }
	const QSharedPointer<ConferenceInfoCore> &conferenceInfo() const;
	// Dated when read: a reload reads thousands of entries, a view shows a page.
	QDateTime getDate() const;
	VantropeEnums::CallStatus getStatus() const;
	int getDuration() const;

	// Whether `other`, from a later read of the store, shows what this entry shows.
	bool showsTheSameAs(const CallHistoryEntry &other) const;
	// The same log object: a row kept across a reload.
	bool operator==(const CallHistoryEntry &other) const { return mCallLog == other.mCallLog; }

private:
	// Only meetings have one.
	struct Meeting {
		QSharedPointer<ConferenceInfoCore> info;
		bool hasChat = false;
	};

	std::shared_ptr<vantrope::CallLog> mCallLog;
	// Also holds the address the entry shows.
	std::shared_ptr<CallHistoryContact> mContact;
	QString mDisplayName;
	std::shared_ptr<const Meeting> mMeeting;
};
