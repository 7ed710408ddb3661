#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "core/call-history/CallHistoryContact.h"
#include "core/conference/ConferenceInfoGui.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class CallLog;
}
class CallHistoryList;
class CoreModel;
template <class A, class B> class SafeConnection;

// One call log as QML sees it, in the GUI thread: the log's own values, read from
// the log it holds (set before a log is stored, never changed after), what is
// worked out when the entry is built, and a display name that follows the
// contacts. Built in the SIP thread by create(), then moved to the GUI thread.
class CallHistoryCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QString remoteAddress READ getRemoteAddress CONSTANT)
	Q_PROPERTY(bool isOutgoing READ isOutgoing CONSTANT)
	Q_PROPERTY(bool isConference READ isConference CONSTANT)
	Q_PROPERTY(QObject *conferenceInfo READ getConferenceInfoGui CONSTANT)
	Q_PROPERTY(bool hasChat READ hasChat CONSTANT)
	Q_PROPERTY(QDateTime date READ getDate CONSTANT)
	Q_PROPERTY(VantropeEnums::CallStatus status READ getStatus CONSTANT)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
public:
	// SIP thread; the entry it returns lives in the GUI thread. Entries made with one `contacts` share the
	// contact, and its texts, of logs with one remote address.
	static QSharedPointer<CallHistoryCore> create(const std::shared_ptr<vantrope::CallLog> &callLog,
	                                              CallHistoryContact::ByAddress *contacts = nullptr);
	explicit CallHistoryCore(const std::shared_ptr<vantrope::CallLog> &callLog,
	                         CallHistoryContact::ByAddress *contacts = nullptr);
	~CallHistoryCore() override;
	void setSelf(QSharedPointer<CallHistoryCore> me);

	// What identifies the entry's log across reloads.
	QString getCallId() const;
	// The same, without a copy: valid while the entry lives.
	QByteArrayView callIdKey() const;
	// Whether `other`, built from a later read of the store, shows what this entry shows: a reload
	// keeps this entry, its handle and its connections in that case.
	bool showsTheSameAs(const CallHistoryCore &other) const;
	QString getDisplayName() const { return mDisplayName; }
	void setDisplayName(const QString &name);
	QString getRemoteAddress() const { return mContact ? mContact->remoteAddress() : QString(); }
	bool isOutgoing() const;
	bool isConference() const;
	QObject *getConferenceInfoGui() const;
	bool hasChat() const { return mRare && mRare->hasChat; }
	QDateTime getDate() const;
	VantropeEnums::CallStatus getStatus() const;
	int getDuration() const;

	// GUI thread: the list whose row shows this entry hears of its new names (a connection per entry would
	// cost more than the entry).
	void setList(CallHistoryList *list);

	// Returns at once; the log is deleted in the SIP thread, then `removed` comes.
	Q_INVOKABLE void remove();
	// For use in the SIP thread: the log, for a CallHistoryModel made when there is work for one.
	const std::shared_ptr<vantrope::CallLog> &getCallLog() const { return mCallLog; }

signals:
	void displayNameChanged();
	// A contact update or removal has been applied to the entry.
	void friendUpdated();
	// Emitted in the SIP thread once the log is deleted.
	void removed();
	// Declared for the property; the duration never changes.
	void durationChanged(int duration);

private:
	friend class CallHistoryContact;
	// GUI thread: a name the contact side worked out. `always` emits even an unchanged name.
	void applyContactName(const QString &name, bool always, bool announceFriend);

	// What few entries need, made when one does: a history holds thousands of entries.
	struct Rare {
		// The stored meeting of a conference entry, if any; one handle while QML keeps it.
		QSharedPointer<ConferenceInfoCore> conferenceInfo;
		HandleCache<ConferenceInfoCore, ConferenceInfoGui> conferenceInfoHandle;
		// Made at the first removal; contact names come through the contact's own connection.
		QSharedPointer<SafeConnection<CallHistoryCore, CoreModel>> modelConnection;
		bool hasChat = false;
	};
	Rare &rare();

	QString mDisplayName;

	QWeakPointer<CallHistoryCore> mSelf;
	QPointer<CallHistoryList> mList;
	// Kept, as the list's reload finds a live log without reading it again, and its values are
	// read from it; the model of the SIP thread is made only for a removal or a look-up.
	std::shared_ptr<vantrope::CallLog> mCallLog;
	// Also holds the address the entry shows.
	std::shared_ptr<CallHistoryContact> mContact;
	std::unique_ptr<Rare> mRare;

	DECLARE_ABSTRACT_OBJECT
};
