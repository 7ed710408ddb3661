/*
 * Narrows a conversation's shared files to the kind a view asks for. The proxy makes its own file
 * list, passes the conversation on to it and puts a filter between the two that judges row by row.
 */
#include "core/chat/ChatMessageFileProxy.h"

#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageFileList.h"
#include "model/tool/FileKinds.h"

DEFINE_ABSTRACT_OBJECT(ChatMessageFileProxy)

ChatMessageFileProxy::ChatMessageFileProxy(QObject *parent) : LimitProxy(parent), mList(ChatMessageFileList::create()) {
	connect(mList.get(), &ChatMessageFileList::chatChanged, this, &ChatMessageFileProxy::chatGuiChanged);
	connect(this, &LimitProxy::filterTypeChanged, this, &QSortFilterProxyModel::invalidate);
	setSourceProxy(new SortFilterList(mList.get()));
}

ChatMessageFileProxy::~ChatMessageFileProxy() {
	// Detached while the list still lives: mList is released after this body, and the base class
	// goes only after that.
	QSortFilterProxyModel::setSourceModel(nullptr);
}

ChatGui *ChatMessageFileProxy::getChatGui() const {
	const auto chat = mList->getChatCore();
	return mChatHandle.current(chat);
}

void ChatMessageFileProxy::setChatGui(ChatGui *chat) {
	mList->setChatCore(chat ? chat->getSharedCore() : nullptr);
}

bool ChatMessageFileProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	if (FilterContentType(mFilterType) == FilterContentType::All) return true;
	auto *list = qobject_cast<ChatMessageFileList *>(sourceModel());
	const auto content = list ? list->getAt(sourceRow).objectCast<ChatMessageContentCore>() : nullptr;
	if (!content) return false;
	// A file not downloaded yet has no path: its name tells its kind.
	const QString path = content->getFilePath().isEmpty() ? content->getName() : content->getFilePath();
	const bool media = FileKinds::isVideo(path) || FileKinds::isImage(path) || FileKinds::isAnimatedImage(path);
	// Documents means whatever is not media: "a.pdf" gives media false, so it is hidden under
	// Medias and shown under Documents.
	return FilterContentType(mFilterType) == FilterContentType::Medias ? media : !media;
}
