#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class ChatGui;
class ChatList;

// The conversation list as the views show it: newest first while no search runs; a search
// text goes to the list, which reloads through the library's filter.
class ChatProxy : public SortFilterProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QAbstractItemModel *model READ sourceModel WRITE setSourceModel NOTIFY modelChanged)
public:
	ChatProxy();
	~ChatProxy() override;

	void setSourceModel(QAbstractItemModel *model) override;
	Q_INVOKABLE int findChatIndex(ChatGui *chatGui) const;
	Q_INVOKABLE bool addChatInList(ChatGui *chatGui);

signals:
	void chatAdded(ChatGui *chat);
	void modelChanged();
	// A reload of the list starts, and ends with its rows in: the list changes its rows
	// exactly, so views learn of a finished search here rather than from a model reset.
	void listAboutToBeReset();
	void listReloaded();

protected:
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
	void useList(ChatList *list, bool reload);

	QSharedPointer<ChatList> mList;

	DECLARE_ABSTRACT_OBJECT
};
