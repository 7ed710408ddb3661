#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>
#include <memory>

class ChatCore;
class ChatMessageContentCore;
class ChatMessageContentGui;
class ChatMessageFileListBridge;
class ChatModel;
class CoreModel;
template <class A, class B> class SafeConnection;

// The files shared in one conversation (media first, then documents, voice messages left
// out), read once each time the conversation changes, in the SIP thread (ChatMessageFileListBridge).
class ChatMessageFileList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ChatMessageFileList> create();
	explicit ChatMessageFileList(QObject *parent = nullptr);
	~ChatMessageFileList() override;
	void setSelf(QSharedPointer<ChatMessageFileList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// The conversation whose files are listed, null for none.
	void setChatCore(QSharedPointer<ChatCore> chat);
	QSharedPointer<ChatCore> getChatCore() const { return mChat; }

	// What the bridge's jobs hand over, in this thread: the files of load number `load`, in place of
	// the rows unless another load was asked since.
	void showFiles(const QList<QSharedPointer<QObject>> &files, int load);

signals:
	void chatChanged();
	void lUpdate();

private:
	void reload();

	QSharedPointer<ChatCore> mChat;
	QSharedPointer<SafeConnection<ChatMessageFileList, CoreModel>> mConnection;
	std::shared_ptr<ChatMessageFileListBridge> mBridge;
	// Each load is numbered; a result for a conversation left meanwhile is dropped.
	int mLoad = 0;
	HandleCache<ChatMessageContentCore, ChatMessageContentGui> mHandles;

	DECLARE_ABSTRACT_OBJECT
};
