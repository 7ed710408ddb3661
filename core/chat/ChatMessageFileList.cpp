/*
 * Keeps the rows of a conversation's shared files in the main thread and has a bridge read them in
 * the SIP thread. A new conversation emits lUpdate, whose handler runs reload; that numbers the
 * request and posts it, and showFiles later swaps the rows if the number still matches. setSelf
 * has to come before the first conversation is set, as it makes the connection, the bridge and the
 * link from lUpdate.
 */
#include "core/chat/ChatMessageFileList.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageFileListBridge.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageFileList)

QSharedPointer<ChatMessageFileList> ChatMessageFileList::create() {
	QSharedPointer<ChatMessageFileList> list(new ChatMessageFileList(), &ThreadSanitizer::deleteLater);
	list->setSelf(list);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

ChatMessageFileList::ChatMessageFileList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ChatMessageFileList::~ChatMessageFileList() {
	Thread::checkMainThread("~" + getClassName());
	mList.clear();
	mConnection.reset();
	mChat.reset();
}

void ChatMessageFileList::setSelf(QSharedPointer<ChatMessageFileList> me) {
	mConnection = SafeConnection<ChatMessageFileList, CoreModel>::create(me, CoreModel::getInstance());
	mBridge = makeBridge<ChatMessageFileListBridge>(mConnection.toWeakRef());
	mConnection->connectCoreSignal(&ChatMessageFileList::lUpdate, [this]() { reload(); });
}

QVariant ChatMessageFileList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role) || index.row() < 0 || index.column() < 0) return {};
	return QVariant::fromValue(mHandles.get(mList.at(index.row()).objectCast<ChatMessageContentCore>()));
}

void ChatMessageFileList::setChatCore(QSharedPointer<ChatCore> chat) {
	if (mChat == chat) return;
	mChat = std::move(chat);
	emit lUpdate();
	emit chatChanged();
}

void ChatMessageFileList::reload() {
	Thread::checkMainThread(log("reload"));
	// Counted before the null check, so that leaving a conversation also outdates its load: with
	// load 3 under way, a change to null makes mLoad 4, and the late files of 3 are dropped in
	// showFiles.
	const int load = ++mLoad;
	const auto chatModel = mChat ? mChat->getModel() : nullptr;
	if (!chatModel) {
		resetData();
		return;
	}
	toBridge(mConnection, mBridge,
	         [chatModel, load](ChatMessageFileListBridge &bridge) { bridge.load(chatModel, load); });
}

void ChatMessageFileList::showFiles(const QList<QSharedPointer<QObject>> &files, int load) {
	if (load != mLoad) return;
	beginResetModel();
	mList = files;
	// Emptied inside the reset, so a view that asks data() afterwards gets handles made for the
	// new rows.
	mHandles.clear();
	endResetModel();
}
