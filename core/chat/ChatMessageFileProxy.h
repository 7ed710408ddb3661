#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class ChatCore;
class ChatGui;
class ChatMessageFileList;
Q_MOC_INCLUDE("core/chat/ChatGui.h")

// The files shared in a conversation: all, only pictures and videos, or only documents.
class ChatMessageFileProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatGui *chat READ getChatGui WRITE setChatGui NOTIFY chatGuiChanged)
public:
	enum class FilterContentType { All = 0, Medias = 1, Documents = 2 };
	Q_ENUM(FilterContentType)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {}

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit ChatMessageFileProxy(QObject *parent = nullptr);
	~ChatMessageFileProxy() override;

	ChatMessageFileList *getList() const { return mList.get(); }
	// A new handle, owned by the script engine, at each read; null without a conversation.
	ChatGui *getChatGui() const;
	void setChatGui(ChatGui *chat);

signals:
	void chatGuiChanged();

private:
	QSharedPointer<ChatMessageFileList> mList;
	HandleCache<ChatCore, ChatGui> mChatHandle;

	DECLARE_ABSTRACT_OBJECT
};
