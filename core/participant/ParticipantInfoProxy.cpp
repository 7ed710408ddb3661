#include "core/participant/ParticipantInfoProxy.h"

#include "base/LogCategories.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"

DEFINE_ABSTRACT_OBJECT(ParticipantInfoProxy)

ParticipantInfoProxy::ParticipantInfoProxy(QObject *parent) : LimitProxy(parent), mList(ParticipantInfoList::create()) {
	setSourceProxy(new SortFilterList(mList.get(), Qt::AscendingOrder));
}

ParticipantInfoProxy::~ParticipantInfoProxy() {
	// The nested model is the list's child; the list itself goes later, through the event loop.
	delete getSourceProxy();
}

void ParticipantInfoProxy::setChat(ChatGui *chat) {
	qCDebug(lcChat) << "[ParticipantInfoProxy] set current chat " << chat
	                << (chat && chat->getCore() ? chat->getCore()->getTitle() : QStringLiteral("NULL"));
	if (chat == mChat) return;
	mChat = chat;
	mList->setChatCore(chat ? chat->getSharedCore() : nullptr);
	emit chatChanged();
}

bool ParticipantInfoProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

// The list's own order: rows that arrive later take their place in it, not the end.
bool ParticipantInfoProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft,
                                                    const QModelIndex &sourceRight) const {
	return sourceLeft.row() < sourceRight.row();
}
