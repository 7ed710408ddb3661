#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"

#include <QSharedPointer>
#include <memory>

class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class CallLog;
class Core;
} // namespace vantrope

// The call history of the default account, one entry per call log, oldest
// first (the proxies show it the other way round). Every update rebuilds the
// whole content in the SIP thread; the GUI thread takes it in row by row, by
// call id, so views keep their place. Deletions drop rows at once and delete
// the logs in the SIP thread; a correspondent's rows go as their logs are deleted.
class CallHistoryList : public ListProxy, public AbstractObject {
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
	// GUI thread: `entry` shows another name; its row, if it has one, says so.
	void entryNameChanged(const CallHistoryCore *entry);

	// Every row goes in one reset; the default account's logs are deleted in one go.
	void removeAllEntries();
	// The entries with the correspondent `address` (compared as SIP addresses, not as text) go, row by
	// row, with the default account's logs with that correspondent. Refused for an empty address.
	bool removeEntriesWithFilter(const QString &address);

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
	// SIP thread.
	void load();
	static bool isOfDefaultAccount(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::CallLog> &callLog);
	void removeCorrespondent(const QString &address, const QList<QSharedPointer<CallHistoryCore>> &entries);
	// GUI thread.
	void apply(const QList<QSharedPointer<QObject>> &entries);
	// Connected at the removal the list asks for, not for each of thousands of entries at a load.
	void dropWhenRemoved(CallHistoryCore *entry);

	// The handle data() gave for each row, while it lives: a row reads the same each time.
	HandleCache<CallHistoryCore, CallHistoryGui> mHandles;
	QSharedPointer<CoreConnection> mCoreModelConnection;

	DECLARE_ABSTRACT_OBJECT
};
