#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class ChatMessageContentGui;
class ChatMessageContentList;
class ChatMessageGui;
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")
Q_MOC_INCLUDE("core/chat/ChatMessageContentGui.h")

// The contents of one kind of a message, or the composer's attachments.
class ChatMessageContentProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatMessageGui *chatMessageGui READ getChatMessageGui WRITE setChatMessageGui NOTIFY chatChanged)
public:
	enum class FilterContentType { Unknown = 0, File = 1, Text = 2, Voice = 3, Conference = 4, All = 5 };
	Q_ENUM(FilterContentType)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {}

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit ChatMessageContentProxy(QObject *parent = nullptr);
	~ChatMessageContentProxy() override;
	void setSourceModel(QAbstractItemModel *list) override;

	ChatMessageGui *getChatMessageGui() const;
	void setChatMessageGui(ChatMessageGui *message);
	int getFilterType() const override;
	void setFilterType(int type) override;

	Q_INVOKABLE ChatMessageContentGui *getChatMessageContentAtIndex(int i) const;
	Q_INVOKABLE void addFiles(const QStringList &paths);
	Q_INVOKABLE void removeContent(ChatMessageContentGui *contentGui);
	Q_INVOKABLE void clear();

	ChatMessageContentList *getList() { return &list(); }

signals:
	void chatChanged();

private:
	// The list and its filter, made once there is something to show: a bubble has a proxy for
	// each kind of content, and most messages hold texts alone.
	ChatMessageContentList &list();
	bool showsKindOf(const ChatMessageGui *message) const;

	QSharedPointer<ChatMessageContentList> mList;
	// The message, while it holds nothing of the kind shown.
	QPointer<ChatMessageGui> mMessage;
	int mFilterType = 0;

	DECLARE_ABSTRACT_OBJECT
};
