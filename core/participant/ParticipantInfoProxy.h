#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/chat/ChatGui.h"
#include "core/participant/ParticipantInfoList.h"

#include <QPointer>
#include <QSharedPointer>

// The participants of a conversation for QML, in the conversation's order.
class ParticipantInfoProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatGui *chat READ getChat WRITE setChat NOTIFY chatChanged)
public:
	// Every row, in the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	explicit ParticipantInfoProxy(QObject *parent = nullptr);
	~ParticipantInfoProxy() override;

	ChatGui *getChat() const { return mChat; }
	void setChat(ChatGui *chat);

signals:
	void chatChanged();

private:
	// QML owns the handle: one it deleted reads as null.
	QPointer<ChatGui> mChat;
	QSharedPointer<ParticipantInfoList> mList;

	DECLARE_ABSTRACT_OBJECT
};
