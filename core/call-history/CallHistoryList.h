#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/AbstractListProxy.h"
#include "base/proxy/HandleCache.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryEntry.h"
#include "core/call-history/CallHistoryGui.h"

#include <QSharedPointer>
#include <memory>
#include <unordered_map>

class CallHistoryListBridge;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class CallLog;
} // namespace vantrope

// The call history of the default account, one entry per call log, oldest
// first (the proxies show it the other way round). Every update rebuilds the
// whole content in the SIP thread; the GUI thread takes it in row by row, by
// call id, so views keep their place. Clearing drops every row at once and deletes
// the logs in the SIP thread; a correspondent's rows, and the row of an entry
// removed alone, go once their logs are deleted.
// Rows are plain entries: a row's object and handle are made when it is asked for.
class CallHistoryList : public AbstractListProxy<CallHistoryEntry>, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<CallHistoryList> create();
	explicit CallHistoryList(QObject *parent = nullptr);
	~CallHistoryList() override;
	void setSelf(QSharedPointer<CallHistoryList> me);

	// Besides the handle ($modelData), a row's values as roles: a view that shows thousands of rows reads
	// them without a handle per row, each of which the script engine would keep and walk at every collection.
	enum Role {
		DisplayNameRole = Qt::UserRole + 1,
		RemoteAddressRole,
		IsOutgoingRole,
		IsConferenceRole,
		DateRole,
		StatusRole,
		DurationRole
	};
	QHash<int, QByteArray> roleNames() const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// GUI thread: `entry` shows another name; its row, if it has one, takes it and says so.
	void entryNameChanged(const CallHistoryCore *entry);
	// GUI thread: the log of `entry` is deleted; its row, if it has one, goes.
	void entryRemoved(const CallHistoryCore *entry);
	// GUI thread: the rows of `contact` are named `name` (`always`: announced even when unchanged).
	void applyContactName(const CallHistoryContact *contact, const QString &name, bool always, bool announceFriend);

	const CallHistoryEntry &entryAt(int row) const { return mList.at(row); }
	// The object of a row, made at the first request; null for a row out of range.
	QSharedPointer<CallHistoryCore> coreAt(int row) const;
	// The row whose object `core` is, or -1.
	int rowOf(const CallHistoryCore *core) const;

	// Every row goes in one reset; the default account's logs are deleted in one go.
	void removeAllEntries();
	// The entries with the correspondent `address` (compared as SIP addresses, not as text) go, row by
	// row, with the default account's logs with that correspondent. Refused for an empty address.
	bool removeEntriesWithFilter(const QString &address);

	// What the bridge's jobs hand over, in this thread.
	// A reload's entries: an unchanged log keeps its row.
	void apply(const QList<CallHistoryEntry> &entries);
	// The rows of these logs go, if they are still there.
	void dropRows(const QSet<const vantrope::CallLog *> &logs);

signals:
	void lUpdate(bool signalReset = true);
	void lRemoveEntriesForAddress(QString address);
	void lRemoveAllEntries();
	// A reload announced with signalReset has started; its rows follow.
	void listAboutToBeReset();
	// A reload's rows are in.
	void listReloaded();

private:
	using CoreConnection = SafeConnection<CallHistoryList, CoreModel>;
	void forget(const vantrope::CallLog *log);
	void forgetAll();

	QWeakPointer<CallHistoryList> mSelf;
	// The objects made for rows, by their log, and the handle data() gave for each: a row reads the same
	// each time while it stays.
	mutable std::unordered_map<const vantrope::CallLog *, QSharedPointer<CallHistoryCore>> mCores;
	HandleCache<CallHistoryCore, CallHistoryGui> mHandles;
	QSharedPointer<CoreConnection> mCoreModelConnection;
	std::shared_ptr<CallHistoryListBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
