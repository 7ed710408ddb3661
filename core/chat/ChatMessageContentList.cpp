#include "core/chat/ChatMessageContentList.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageContentListBridge.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "model/core/CoreModel.h"

#include <QFileInfo>
#include <QJSEngine>
#include <utility>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentList)

QSharedPointer<ChatMessageContentList> ChatMessageContentList::create() {
	QSharedPointer<ChatMessageContentList> list(new ChatMessageContentList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

ChatMessageContentList::ChatMessageContentList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

ChatMessageContentList::~ChatMessageContentList() {
	Thread::checkMainThread("~" + getClassName());
	mConnection.reset();
	mMessage.reset();
}

void ChatMessageContentList::setSelf(QSharedPointer<ChatMessageContentList> me) {
	mConnection = SafeConnection<ChatMessageContentList, CoreModel>::create(me, CoreModel::getInstance());
	mBridge = makeBridge<ChatMessageContentListBridge>(mConnection.toWeakRef());
	mConnection->connectCoreSignal(&ChatMessageContentList::lUpdate, [this]() { load(); });
	mConnection->connectCoreSignal(&ChatMessageContentList::lAddFiles, [this](QStringList paths) { addFiles(paths); });
	emit lUpdate();
}

QVariant ChatMessageContentList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role) || index.row() < 0 || index.column() < 0) return {};
	return QVariant::fromValue(mHandles.get(mList.at(index.row()).objectCast<ChatMessageContentCore>()));
}

void ChatMessageContentList::load() {
	for (const auto &item : std::as_const(mList)) {
		disconnect(item.get(), SIGNAL(wasDownloadedChanged(bool)), this, nullptr);
		disconnect(item.get(), SIGNAL(thumbnailChanged()), this, nullptr);
	}
	// The composer keeps its attachments.
	if (!mMessage) return;
	const auto contents = mMessage->getChatMessageContentList();
	for (const auto &content : contents) {
		// A link made once stays in the content's table of links after it is cut: a bubble bound to
		// thousands of texts in turn would leave one table in each.
		if (!content->mayHoldFile()) continue;
		ChatMessageContentCore *raw = content.get();
		connect(raw, &ChatMessageContentCore::wasDownloadedChanged, this, [raw](bool downloaded) {
			if (downloaded) emit raw->lCreateThumbnail(false);
		});
		connect(raw, &ChatMessageContentCore::thumbnailChanged, this, &ChatMessageContentList::lUpdate);
	}
	// A thumbnail that changed, or the same message again, keeps its rows and their handles.
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(contents.size());
	for (const auto &content : contents)
		rows.append(content);
	if (replaceTextsInPlace(rows)) return;
	updateItems(rows);
}

bool ChatMessageContentList::replaceTextsInPlace(const QList<QSharedPointer<QObject>> &rows) {
	// A bubble bound to another message keeps its text views: they show the other texts, where
	// removing and inserting the rows made every view again at each change of conversation.
	if (rows.isEmpty() || rows.size() != mList.size()) return false;
	for (int row = 0; row < rows.size(); ++row) {
		const auto shown = mList.at(row).objectCast<ChatMessageContentCore>();
		const auto next = rows.at(row).objectCast<ChatMessageContentCore>();
		if (!shown || !next || shown == next || !shown->isText() || !next->isText()) return false;
	}
	const auto left = std::exchange(mList, rows);
	emit dataChanged(index(0, 0), index(int(rows.size()) - 1, 0));
	for (const auto &content : left)
		mHandles.remove(qobject_cast<const ChatMessageContentCore *>(content.get()));
	return true;
}

void ChatMessageContentList::setChatMessageCore(QSharedPointer<ChatMessageCore> message) {
	if (mMessage == message) return;
	const bool unset = mMessage && !message;
	mMessage = message;
	emit chatMessageChanged();
	// Rows of a message that is no longer shown would speak for the wrong message.
	if (unset) clearData();
	emit lUpdate();
}

void ChatMessageContentList::setChatMessageGui(ChatMessageGui *message) {
	setChatMessageCore(message ? message->getSharedCore() : nullptr);
}

ChatMessageContentGui *ChatMessageContentList::getHandle(const QSharedPointer<ChatMessageContentCore> &content) const {
	return mHandles.get(content);
}

ChatMessageGui *ChatMessageContentList::getChatMessageGui() const {
	return mMessageHandle.current(mMessage);
}

//--------------------------------------------------------------------------------------------------
// Attachments: places and existence here, size, type and the library's contents in the SIP thread
// (ChatMessageContentListBridge).

void ChatMessageContentList::addFiles(const QStringList &paths) {
	Thread::checkMainThread(log("addFiles"));
	const int present = rowCount() + mPendingFiles;
	QStringList accepted;
	QList<QFileInfo> infos;
	int missing = 0, ignored = 0;
	QString lastMissing;
	for (const auto &path : paths) {
		QFileInfo info(path);
		if (!info.exists()) {
			++missing;
			lastMissing = path;
		} else if (accepted.size() + present < kMaxFiles) {
			accepted << path;
			infos << info;
		} else {
			++ignored;
		}
	}
	const QString title = tr("popup_error_title");
	if (missing == 1)
		InformationPopup::show(title, tr("popup_error_path_does_not_exist_message").arg(lastMissing), false);
	else if (missing > 1)
		InformationPopup::show(title, tr("popup_error_nb_files_not_found_message").arg(missing), false);
	if (ignored > 0) InformationPopup::show(title, tr("popup_error_max_files_count_message", nullptr, ignored), false);

	mPendingFiles += int(accepted.size());
	toBridge(mConnection, mBridge, [accepted, infos, title](ChatMessageContentListBridge &bridge) {
		bridge.addFiles(accepted, infos, title);
	});
}

void ChatMessageContentList::addChecked(const QList<QSharedPointer<ChatMessageContentCore>> &contents, int checked) {
	mPendingFiles -= checked;
	for (const auto &content : contents) {
		ChatMessageContentCore *raw = content.get();
		// Once its file is confirmed, the attachment passes the file filter.
		connect(raw, &ChatMessageContentCore::isFileChanged, this, [this, raw]() {
			int row = -1;
			findItem(raw, &row);
			if (row >= 0) emit dataChanged(index(row, 0), index(row, 0));
		});
		const int row = rowCount();
		beginInsertRows(QModelIndex(), row, row);
		mList.append(content);
		endInsertRows();
		emit raw->lCreateThumbnail(true);
	}
}
