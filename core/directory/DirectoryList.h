#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/ListProxy.h"

#include <QList>
#include <QSharedPointer>

class CoreModel;
template <class A, class B> class SafeConnection;

// The configured directories of one kind (LDAP servers, CardDAV address
// books) in the GUI thread: rebuilt as a whole in the SIP thread on each
// lUpdate and swapped in with one model reset, never changed row by row.
// Role 0 gives one QML handle over the row's object while the row stays.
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
	// Asks for a rebuild; may be emitted in either thread.
	void lUpdate();

protected:
	explicit DirectoryList(QObject *parent = nullptr);
	// SIP thread: one object per directory of the core, in the core's order.
	virtual QList<QSharedPointer<QObject>> buildItems() const = 0;
	// The row's handle, owned by the QML engine, made at its first read.
	virtual QVariant makeGui(const QSharedPointer<QObject> &item) const = 0;

	QSharedPointer<SafeConnection<DirectoryList, CoreModel>> mConnection;
};
