/*
 * Mirrors a conversation's participants as rows. setChatCore switches the conversation: it drops
 * the old connection, clears the rows, then fills them and has refill run on each later change.
 * refill rereads all participants and lets updateItems match them to the present rows by SIP
 * address.
 */
#include "core/participant/ParticipantInfoList.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/chat/ChatCore.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantInfoList)

QSharedPointer<ParticipantInfoList> ParticipantInfoList::create() {
	QSharedPointer<ParticipantInfoList> list(new ParticipantInfoList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

ParticipantInfoList::ParticipantInfoList(QObject *parent) : ListProxy(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

void ParticipantInfoList::setChatCore(QSharedPointer<ChatCore> chat) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	disconnect(mChatConnection);
	mChat = chat;
	qCDebug(lcChat) << "[ParticipantInfoList] : set Chat " << chat.get();
	// Cleared before the fill, so that rows of the former conversation are not matched by address
	// with those of the next.
	clearData();
	if (!chat) return;
	mChatConnection = connect(chat.get(), &ChatCore::participantsChanged, this, &ParticipantInfoList::refill);
	refill();
}

// Uses the conversation unchecked: it runs only once setChatCore has found one, and the connection
// is dropped before that pointer changes.
void ParticipantInfoList::refill() {
	QList<QSharedPointer<QObject>> rows;
	for (const auto &participant : mChat->getParticipants())
		rows << participant.objectCast<QObject>();
	updateItems(rows, [](const QSharedPointer<QObject> &item) {
		const auto *participant = qobject_cast<const ParticipantCore *>(item.get());
		return participant ? participant->getSipAddress() : QString();
	});
}

QVariant ParticipantInfoList::data(const QModelIndex &index, int role) const {
	// Role 0 is Qt::DisplayRole, the only one answered.
	if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount() || role != 0)
		return QVariant();
	return QVariant::fromValue(mHandles.get(getAt(index.row()).objectCast<ParticipantCore>()));
}
