#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"

#include <QMetaObject>
#include <QSharedPointer>

class ChatCore;

// The participants of the conversation it follows, in the conversation's order, the local user
// among them. Refilled on every change of the conversation's participants, row by row by
// address, so a view keeps the rows that stay.
class ParticipantInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantInfoList> create();
	explicit ParticipantInfoList(QObject *parent = nullptr);

	void setChatCore(QSharedPointer<ChatCore> chat);

	// One handle per row object while QML keeps it.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
	void refill();

	QSharedPointer<ChatCore> mChat;
	QMetaObject::Connection mChatConnection;
	HandleCache<ParticipantCore, ParticipantGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
