#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>
#include <QStringList>
#include <memory>

class ChatMessageContentCore;
class ChatMessageContentGui;
class ChatMessageContentListBridge;
class ChatMessageCore;
class ChatMessageGui;
class CoreModel;
template <class A, class B> class SafeConnection;

// The contents of one message, or, bound to no message, the composer's attachments
// made from local files (at most 12, each at most 500 MiB, each with a MIME type).
class ChatMessageContentList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static constexpr int kMaxFiles = 12;
	static constexpr qint64 kMaxFileSize = 524288000;

	static QSharedPointer<ChatMessageContentList> create();
	explicit ChatMessageContentList(QObject *parent = nullptr);
	~ChatMessageContentList() override;
	void setSelf(QSharedPointer<ChatMessageContentList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	void addFiles(const QStringList &paths);
	void setChatMessageCore(QSharedPointer<ChatMessageCore> message);
	void setChatMessageGui(ChatMessageGui *message);
	ChatMessageGui *getChatMessageGui() const;
	// The row handle of `content`, the one data() gives.
	ChatMessageContentGui *getHandle(const QSharedPointer<ChatMessageContentCore> &content) const;

	// What the bridge's jobs hand over, in this thread: the attachments made of the `checked` files.
	void addChecked(const QList<QSharedPointer<ChatMessageContentCore>> &contents, int checked);

signals:
	void lAddFiles(QStringList paths);
	void isFileChanged();
	void lUpdate();
	void chatMessageChanged();

private:
	void load();
	// Texts row for row in place of other texts: false, and nothing done, otherwise.
	bool replaceTextsInPlace(const QList<QSharedPointer<QObject>> &rows);

	QSharedPointer<ChatMessageCore> mMessage;
	HandleCache<ChatMessageContentCore, ChatMessageContentGui> mHandles;
	HandleCache<ChatMessageCore, ChatMessageGui> mMessageHandle;
	QSharedPointer<SafeConnection<ChatMessageContentList, CoreModel>> mConnection;
	std::shared_ptr<ChatMessageContentListBridge> mBridge;
	// Files accepted but still being checked in the SIP thread: they count towards the limit.
	int mPendingFiles = 0;

	DECLARE_ABSTRACT_OBJECT
};
