#pragma once

#include "base/abstract/AbstractObject.h"

#include <QPointer>
#include <QSharedPointer>
#include <QSortFilterProxyModel>

class ChatGui;
class ChatMessageGui;
class EventLogGui;
class EventLogList;
class RowGroups;
Q_MOC_INCLUDE("core/chat/ChatGui.h")
Q_MOC_INCLUDE("core/chat/EventLogGui.h")
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")

// The message list's model of the selected conversation: every row of its own history
// list, with search, jump to a quoted message, first unread message and mark-as-read. Besides its
// list's roles, a row tells whether its message opens a run of one sender's messages (startsGroup):
// the row below, older, is no message or another sender's.
class EventLogProxy : public QSortFilterProxyModel, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(ChatGui *chatGui READ getChatGui WRITE setChatGui NOTIFY chatGuiChanged)
	Q_PROPERTY(int initialDisplayItems READ getInitialDisplayItems WRITE setInitialDisplayItems NOTIFY
	               initialDisplayItemsChanged)
	Q_PROPERTY(int maxDisplayItems READ getMaxDisplayItems WRITE setMaxDisplayItems NOTIFY maxDisplayItemsChanged)
	Q_PROPERTY(int displayItemsStep READ getDisplayItemsStep WRITE setDisplayItemsStep NOTIFY displayItemsStepChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
public:
	enum Roles { StartsGroupRole = Qt::UserRole };

	explicit EventLogProxy(QObject *parent = nullptr);
	~EventLogProxy() override;
	void setSourceModel(QAbstractItemModel *model) override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	virtual int getCount() const;
	ChatGui *getChatGui() const;
	void setChatGui(ChatGui *chat);
	int getInitialDisplayItems() const { return mInitialDisplayItems; }
	void setInitialDisplayItems(int value);
	int getMaxDisplayItems() const { return mMaxDisplayItems; }
	void setMaxDisplayItems(int value);
	int getDisplayItemsStep() const { return mDisplayItemsStep; }
	void setDisplayItemsStep(int value);
	QString getFilterText() const { return mFilterText; }
	void setFilterText(const QString &text);
	EventLogList *getList() const { return mList.get(); }

	Q_INVOKABLE void displayMore();
	Q_INVOKABLE void loadUntil(int index);
	Q_INVOKABLE EventLogGui *getEventAtIndex(int i) const;
	// A neighbour's message, without a handle of its row.
	Q_INVOKABLE ChatMessageGui *getChatMessageAtIndex(int i) const;
	// A delegate that lets its row go: the row's handles are made again when it shows.
	Q_INVOKABLE void releaseHandles(EventLogGui *event);
	Q_INVOKABLE int findFirstUnreadIndex();
	Q_INVOKABLE void markIndexAsRead(int proxyIndex);
	Q_INVOKABLE void findIndexCorrespondingToFilter(int startIndex, bool forward = true, bool isFirstResearch = true);
	Q_INVOKABLE void findChatMessageById(const QString &messageId);

signals:
	void eventInsertedByUser(int index);
	void indexWithFilterFound(int index);
	void foundMessagById(int index);
	void chatGuiChanged();
	void chatAboutToChange();
	void countChanged();
	void initialDisplayItemsChanged();
	void maxDisplayItemsChanged();
	void displayItemsStepChanged();
	void filterTextChanged();
	void modelUpdated();

private:
	EventLogList *sourceList() const;
	int toSourceRow(int proxyRow) const;
	int toProxyRow(int sourceRow) const;

	// The sender of a row's message, null for a notice.
	QVariant senderAt(int row) const;

	QSharedPointer<EventLogList> mList;
	RowGroups *mSenders = nullptr;
	int mInitialDisplayItems = -1;
	int mMaxDisplayItems = -1;
	int mDisplayItemsStep = 5;
	QString mFilterText;

	DECLARE_ABSTRACT_OBJECT
};
