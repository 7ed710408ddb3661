#include "core/chat/ChatProxy.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"

#include <QTimer>

DEFINE_ABSTRACT_OBJECT(ChatProxy)

ChatProxy::ChatProxy() {
	for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
		connect(this, signal, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxy::countChanged);
	connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxy::countChanged);
	// The own list loads on the next turn, once the view's bindings are set: a view that gives
	// its own model never pays for a load of every conversation.
	mList = ChatList::create(false);
	useList(mList.get(), false);
	QTimer::singleShot(0, this, [this]() {
		if (sourceModel() == mList.get() && !mList->wasLoaded()) emit mList->filterChanged(getFilterText());
	});
}

ChatProxy::~ChatProxy() = default;

void ChatProxy::setSourceModel(QAbstractItemModel *model) {
	useList(qobject_cast<ChatList *>(model), true);
}

void ChatProxy::useList(ChatList *list, bool reload) {
	if (auto current = qobject_cast<ChatList *>(sourceModel())) {
		disconnect(this, &SortFilterProxy::filterTextChanged, current, nullptr);
		disconnect(current, &ChatList::chatAdded, this, nullptr);
		disconnect(current, &QAbstractItemModel::dataChanged, this, nullptr);
		disconnect(current, &ListProxy::isUpdatingChanged, this, nullptr);
	}
	if (list) {
		connect(this, &SortFilterProxy::filterTextChanged, list,
		        [this, list]() { emit list->filterChanged(getFilterText()); });
		connect(list, &ChatList::chatAdded, this, [this](QSharedPointer<ChatCore> chat) {
			if (chat) emit chatAdded(new ChatGui(chat));
		});
		connect(list, &ListProxy::isUpdatingChanged, this, [this, list]() {
			if (list->isUpdating())
				emit listAboutToBeReset();
			else
				emit listReloaded();
		});
		// A list loading already tells only of its load's end: its views hear of the start here.
		if (list->isUpdating()) emit listAboutToBeReset();
		// With the proxy's own text: a shared list may still hold an earlier view's search.
		if (reload) emit list->filterChanged(getFilterText());
	}
	SortFilterProxy::setSourceModel(list);
	sort(0, Qt::AscendingOrder);
	emit modelChanged();
}

bool ChatProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	if (!getFilterText().isEmpty()) return false;
	auto list = qobject_cast<ChatList *>(sourceModel());
	if (!list) return false;
	auto first = qSharedPointerObjectCast<ChatCore>(list->getAt(left.row()));
	auto second = qSharedPointerObjectCast<ChatCore>(list->getAt(right.row()));
	if (!first || !second) return false;
	return first->getLastUpdatedTime() > second->getLastUpdatedTime();
}

int ChatProxy::findChatIndex(ChatGui *chatGui) const {
	auto list = qobject_cast<ChatList *>(sourceModel());
	if (!list) return -1;
	const int row = list->findChatIndex(chatGui);
	if (row < 0) return -1;
	return mapFromSource(list->index(row, 0)).row();
}

bool ChatProxy::addChatInList(ChatGui *chatGui) {
	auto list = qobject_cast<ChatList *>(sourceModel());
	if (!list || !chatGui || !chatGui->getCore()) return false;
	return list->addChatInList(chatGui->getSharedCore(), true);
}
