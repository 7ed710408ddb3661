#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "core/call-history/CallHistoryContact.h"
#include "core/call-history/CallHistoryEntry.h"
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

// One call log as QML sees it, in the GUI thread: a handle's view of an entry. The history's rows
// are plain entries; this object is made for a row a view or a caller asks a handle of, and for a
// log read alone (create()), whose entry then follows its contact itself.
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
	// GUI thread: the handle's object for a row of `list`, which it tells of its new names and of its
	// log's deletion (its row goes, then `removed`).
	static QSharedPointer<CallHistoryCore> ofRow(const CallHistoryEntry &entry, CallHistoryList *list);
	explicit CallHistoryCore(CallHistoryEntry entry);
	~CallHistoryCore() override;

	const CallHistoryEntry &entry() const { return mEntry; }
	QString getCallId() const { return mEntry.getCallId(); }
	QByteArrayView callIdKey() const { return mEntry.callIdKey(); }
	QString getDisplayName() const { return mEntry.getDisplayName(); }
	void setDisplayName(const QString &name);
	QString getRemoteAddress() const { return mEntry.getRemoteAddress(); }
	bool isOutgoing() const { return mEntry.isOutgoing(); }
	bool isConference() const { return mEntry.isConference(); }
	QObject *getConferenceInfoGui() const;
	bool hasChat() const { return mEntry.hasChat(); }
	QDateTime getDate() const { return mEntry.getDate(); }
	VantropeEnums::CallStatus getStatus() const { return mEntry.getStatus(); }
	int getDuration() const { return mEntry.getDuration(); }

	// Returns at once; the log is deleted in the SIP thread, then `removed` comes, in this thread, and
	// the entry's row of the history goes with it.
	Q_INVOKABLE void remove();
	// For use in the SIP thread: the log, for a CallHistoryModel made when there is work for one.
	const std::shared_ptr<vantrope::CallLog> &getCallLog() const { return mEntry.callLog(); }

	// GUI thread: a name the contact side worked out, for this entry or, through the list, its row.
	// `always` emits even an unchanged name.
	void applyContactName(const QString &name, bool always, bool announceFriend);

signals:
	void displayNameChanged();
	// A contact update or removal has been applied to the entry.
	void friendUpdated();
	// The log is deleted.
	void removed();
	// Declared for the property; the duration never changes.
	void durationChanged(int duration);

private:
	CallHistoryEntry mEntry;
	// The list whose row this shows, if any.
	QPointer<CallHistoryList> mList;
	// The stored meeting's one handle while QML keeps it.
	HandleCache<ConferenceInfoCore, ConferenceInfoGui> mConferenceInfoHandle;

	DECLARE_ABSTRACT_OBJECT
};
