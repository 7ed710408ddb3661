#include "core/chat/EventLogProxy.h"

#include "base/LogCategories.h"
#include "base/proxy/RowGroups.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/EventLogCore.h"
#include "core/chat/EventLogGui.h"
#include "core/chat/EventLogList.h"

DEFINE_ABSTRACT_OBJECT(EventLogProxy)

EventLogProxy::EventLogProxy(QObject *parent) : QSortFilterProxyModel(parent), mList(EventLogList::create()) {
	setSourceModel(mList.get());
	// Row 0 is the newest: the message before a row is the one below it.
	mSenders =
	    new RowGroups(this, RowGroups::Before::Below, [this](int row) { return senderAt(row); }, {StartsGroupRole});
}

EventLogProxy::~EventLogProxy() {
	QSortFilterProxyModel::setSourceModel(nullptr);
}

EventLogList *EventLogProxy::sourceList() const {
	return qobject_cast<EventLogList *>(sourceModel());
}

int EventLogProxy::toSourceRow(int proxyRow) const {
	return mapToSource(index(proxyRow, 0)).row();
}

int EventLogProxy::toProxyRow(int sourceRow) const {
	auto *list = sourceList();
	return list ? mapFromSource(list->index(sourceRow, 0)).row() : -1;
}

void EventLogProxy::setSourceModel(QAbstractItemModel *model) {
	if (auto *old = sourceList()) {
		disconnect(old, nullptr, this, nullptr);
		disconnect(this, &EventLogProxy::displayItemsStepChanged, old, nullptr);
	}
	if (auto *list = qobject_cast<EventLogList *>(model)) {
		connect(this, &EventLogProxy::displayItemsStepChanged, list,
		        [this, list]() { list->setDisplayItemsStep(mDisplayItemsStep); });
		connect(list, &EventLogList::messageWithFilterFound, this, [this](int i) {
			const int row = toProxyRow(i);
			if (i != -1) loadUntil(row);
			emit indexWithFilterFound(row);
		});
		connect(list, &EventLogList::foundMessagById, this, [this](int i) {
			if (i == -1) {
				// A failure: shown in the error style.
				InformationPopup::show(tr("info_popup_error_title"), tr("info_popup_reply_message_not_found_error"),
				                       false);
				return;
			}
			const int row = toProxyRow(i);
			loadUntil(row);
			qCInfo(lcChat).noquote() << log("Found index by id, request highlight at index") << row;
			emit foundMessagById(row);
		});
		connect(list, &EventLogList::eventInsertedByUser, this,
		        [this](int i) { emit eventInsertedByUser(toProxyRow(i)); });
		connect(list, &EventLogList::modelUpdated, this, &EventLogProxy::modelUpdated);
		// Told, so that a binding on the property reads the new conversation.
		connect(list, &EventLogList::chatGuiChanged, this, &EventLogProxy::chatGuiChanged);
	}
	QSortFilterProxyModel::setSourceModel(model);
}

QVariant EventLogProxy::data(const QModelIndex &index, int role) const {
	if (role == StartsGroupRole) return index.isValid() ? QVariant(mSenders->startsGroup(index.row())) : QVariant();
	return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> EventLogProxy::roleNames() const {
	auto names = QSortFilterProxyModel::roleNames();
	names.insert(StartsGroupRole, "startsGroup");
	return names;
}

QVariant EventLogProxy::senderAt(int row) const {
	auto *list = sourceList();
	const auto event = list ? list->getEventAt(toSourceRow(row)) : nullptr;
	const auto message = event ? event->getChatMessageCore() : nullptr;
	return message ? QVariant(message->getFromAddress()) : QVariant();
}

int EventLogProxy::getCount() const {
	return rowCount();
}

ChatGui *EventLogProxy::getChatGui() const {
	auto *list = sourceList();
	return list ? list->getChatGui() : nullptr;
}

void EventLogProxy::setChatGui(ChatGui *chat) {
	auto *list = sourceList();
	if (!list) return;
	if (chat && list->getChatCore().get() == chat->getCore()) return;
	emit chatAboutToChange();
	list->setChatGui(chat);
}

void EventLogProxy::setDisplayItemsStep(int value) {
	if (value <= 0 || value == mDisplayItemsStep) return;
	mDisplayItemsStep = value;
	emit displayItemsStepChanged();
}

void EventLogProxy::setInitialDisplayItems(int value) {
	if (value == mInitialDisplayItems) return;
	mInitialDisplayItems = value;
	if (value >= mMaxDisplayItems) setMaxDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit initialDisplayItemsChanged();
}

void EventLogProxy::setMaxDisplayItems(int value) {
	if (value == mMaxDisplayItems) return;
	const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
	auto clamp = [rows](int limit) { return limit < 0 ? rows : std::min(rows, limit); };
	const int before = clamp(mMaxDisplayItems);
	mMaxDisplayItems = value;
	if (mInitialDisplayItems > value) setInitialDisplayItems(value);
	if (mDisplayItemsStep <= 0) setDisplayItemsStep(value);
	emit maxDisplayItemsChanged();
	// The limit hides no row; the filter runs again for what the view may measure.
	if (sourceModel() && clamp(value) != before) invalidateFilter();
}

void EventLogProxy::setFilterText(const QString &text) {
	if (text == mFilterText) return;
	mFilterText = text;
	invalidateFilter();
	emit filterTextChanged();
}

void EventLogProxy::displayMore() {
	if (auto *list = sourceList()) list->displayMore();
}

void EventLogProxy::loadUntil(int index) {
	if (index >= mMaxDisplayItems) setMaxDisplayItems(index + mDisplayItemsStep);
}

EventLogGui *EventLogProxy::getEventAtIndex(int i) const {
	auto *list = sourceList();
	const auto event = list ? list->getEventAt(toSourceRow(i)) : nullptr;
	return event ? list->getHandle(event) : nullptr;
}

ChatMessageGui *EventLogProxy::getChatMessageAtIndex(int i) const {
	auto *list = sourceList();
	const auto event = list ? list->getEventAt(toSourceRow(i)) : nullptr;
	return event ? event->getChatMessageGui() : nullptr;
}

void EventLogProxy::releaseHandles(EventLogGui *event) {
	auto *list = sourceList();
	if (list && event) list->releaseHandles(event->getSharedCore());
}

int EventLogProxy::findFirstUnreadIndex() {
	auto *list = sourceList();
	if (!list) return 0;
	const int row = list->findFirstUnreadIndex();
	if (row == -1) return 0;
	const int proxyRow = toProxyRow(row);
	loadUntil(proxyRow);
	return proxyRow;
}

void EventLogProxy::markIndexAsRead(int proxyIndex) {
	auto *list = sourceList();
	const auto event = list ? list->getEventAt(toSourceRow(proxyIndex)) : nullptr;
	if (const auto message = event ? event->getChatMessageCore() : nullptr) message->lMarkAsRead();
}

void EventLogProxy::findIndexCorrespondingToFilter(int startIndex, bool forward, bool isFirstResearch) {
	if (mFilterText.isEmpty()) return;
	auto *list = sourceList();
	if (!list) return;
	list->findIndexCorrespondingToFilter(mFilterText, toSourceRow(startIndex), forward, isFirstResearch);
}

void EventLogProxy::findChatMessageById(const QString &messageId) {
	if (auto *list = sourceList()) list->findChatMessageById(messageId);
}
