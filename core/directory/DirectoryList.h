#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/ListProxy.h"

#include <QList>
#include <QSharedPointer>
#include <memory>

class CoreModel;
class DirectoryListBridge;
template <class A, class B> class SafeConnection;

// The configured directories of one kind (LDAP servers, CardDAV address
// books) in the GUI thread: rebuilt as a whole in the SIP thread (by the
// kind's DirectoryListBridge) on each lUpdate and swapped in with one model
// reset, never changed row by row. Role 0 gives one QML handle over the row's
// object while the row stays.
class DirectoryList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	~DirectoryList() override;
	// Joins the list to the core model and loads the first content.
	virtual void setSelf(QSharedPointer<DirectoryList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// Deletes every listed directory from the core and empties the list at once.
	void removeAllEntries();
	// Deletes one listed directory from the core; its row stays until the next update.
	virtual void removeFromCore(QObject *item) = 0;

signals:
	// Asks for a rebuild.
	void lUpdate();

protected:
	using Connection = SafeConnection<DirectoryList, CoreModel>;

	explicit DirectoryList(QObject *parent = nullptr);
	// The SIP-thread half of this kind of list.
	virtual std::shared_ptr<DirectoryListBridge> createBridge(QWeakPointer<Connection> connection) const = 0;
	// The row's handle, owned by the QML engine, made at its first read.
	virtual QVariant makeGui(const QSharedPointer<QObject> &item) const = 0;

	QSharedPointer<Connection> mConnection;
	std::shared_ptr<DirectoryListBridge> mBridge;
};
