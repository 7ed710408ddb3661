/*
 * Shows the contents of one kind through a chain of models: the ChatMessageContentList, a
 * SortFilterList over it, and this proxy on top. Until that chain exists, the message is only
 * remembered in mMessage and the chosen kind in mFilterType. A message holding that kind, or added
 * files, brings the chain into being through list(). From then on the list stays for the proxy's
 * lifetime and receives each later message, even one with nothing to show.
 */
#include "core/chat/ChatMessageContentProxy.h"

#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageContentList.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"

DEFINE_ABSTRACT_OBJECT(ChatMessageContentProxy)

ChatMessageContentProxy::ChatMessageContentProxy(QObject *parent) : LimitProxy(parent) {}

ChatMessageContentProxy::~ChatMessageContentProxy() {
	// The qualified call bypasses the override below, which would wrap the null in a new
	// SortFilterList.
	if (mList) QSortFilterProxyModel::setSourceModel(nullptr);
}

ChatMessageContentList &ChatMessageContentProxy::list() {
	if (!mList) {
		mList = ChatMessageContentList::create();
		setSourceModel(mList.get());
		// The new filter knows nothing of a kind chosen before it existed, so it is given here.
		getSourceProxy()->setFilterType(mFilterType);
	}
	return *mList;
}

bool ChatMessageContentProxy::showsKindOf(const ChatMessageGui *message) const {
	const ChatMessageCore *core = message ? message->getCore() : nullptr;
	if (!core) return false;
	switch (FilterContentType(mFilterType)) {
	case FilterContentType::File:
		return core->hasFileContent();
	case FilterContentType::Voice:
		return core->isVoiceRecording();
	case FilterContentType::Conference:
		return core->isCalendarInvite();
	// Text, All and Unknown do not hold the list back; only a null message or core does.
	default:
		return true;
	}
}

int ChatMessageContentProxy::getFilterType() const {
	return mFilterType;
}

void ChatMessageContentProxy::setFilterType(int type) {
	if (type == mFilterType) return;
	// Stored before the branches because list() reads it when it makes the filter.
	mFilterType = type;
	if (mList)
		LimitProxy::setFilterType(type);
	else if (showsKindOf(mMessage))
		list().setChatMessageGui(mMessage);
	else
		emit filterTypeChanged(type);
}

void ChatMessageContentProxy::setSourceModel(QAbstractItemModel *list) {
	setSourceProxy(new SortFilterList(list));
	// Handles compare equal: the sort keeps the list's order, also for rows added later.
	sort(0, Qt::AscendingOrder);
}

// A handle on the message shown now; the script engine owns each one it gets.
ChatMessageGui *ChatMessageContentProxy::getChatMessageGui() const {
	return mList ? mList->getChatMessageGui() : mMessage.data();
}

void ChatMessageContentProxy::setChatMessageGui(ChatMessageGui *message) {
	// A QPointer does not keep the handle alive: it turns null if the handle is deleted.
	mMessage = message;
	// The kinds of a message's contents are known when it is made and never change.
	if (mList || showsKindOf(message)) list().setChatMessageGui(message);
}

ChatMessageContentGui *ChatMessageContentProxy::getChatMessageContentAtIndex(int i) const {
	const QModelIndex proxyIndex = index(i, 0);
	if (!proxyIndex.isValid() || !mList) return nullptr;
	auto *sortFilter = getSourceProxy();
	// Two steps down, from this proxy to the filter and from the filter to the list: with a text
	// followed by a file and the File kind, row 0 here is row 1 in the list.
	const int row = sortFilter->mapToSource(mapToSource(proxyIndex)).row();
	auto content = mList->getAt(row).objectCast<ChatMessageContentCore>();
	return mList->getHandle(content);
}

void ChatMessageContentProxy::addFiles(const QStringList &paths) {
	// The first files make the list, whose own connection to this signal then runs its addFiles.
	emit list().lAddFiles(paths);
}

void ChatMessageContentProxy::removeContent(ChatMessageContentGui *contentGui) {
	if (!contentGui || !mList) return;
	mList->remove(contentGui->getSharedCore().objectCast<QObject>());
}

void ChatMessageContentProxy::clear() {
	if (mList) mList->clearData();
}

bool ChatMessageContentProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	auto *list = qobject_cast<ChatMessageContentList *>(sourceModel());
	auto content = list ? list->getAt(sourceRow).objectCast<ChatMessageContentCore>() : nullptr;
	if (!content) return false;
	switch (FilterContentType(mFilterType)) {
	case FilterContentType::File:
		// A voice recording can be a file as well; leaving it out here keeps it from showing under
		// both kinds.
		return !content->isVoiceRecording() && (content->isFile() || content->isFileTransfer());
	case FilterContentType::Text:
		return content->isText();
	case FilterContentType::Voice:
		return content->isVoiceRecording();
	case FilterContentType::Conference:
		return content->isCalendar();
	case FilterContentType::All:
		return true;
	// Unknown, the initial kind, shows no rows.
	default:
		return false;
	}
}
