// The road between a message object (GUI thread) and its message model (SIP thread):
// the user's requests on the message, and the model's events turned into new values.
#include "core/chat/ChatMessageCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "core/InformationPopup.h"
#include "core/WindowAccess.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageRouter.h"
#include "core/chat/EventLogCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"

#include <QQuickWindow>
#include <exception>

namespace {
using ModelConnection = SafeConnection<ChatMessageCore, ChatMessageModel>;

// The SIP-thread side holds the connection weakly: the object may be going away in
// the GUI thread meanwhile, and then the connection refuses the post.
template <class Job> void toCore(const QWeakPointer<ModelConnection> &weak, Job job) {
	if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
}
} // namespace

void ChatMessageCore::setSelf(QSharedPointer<ChatMessageCore> me) {
	// A message object made without a message has no model: nothing to wire.
	if (!mModel) return;
	mConnection = ModelConnection::create(me, mModel);
	connectUpdates();
}

//--------------------------------------------------------------------------------------------------
// Requests: run in the GUI thread, post the work to the model.

template <class Work> void ChatMessageCore::request(Work work) {
	if (!mConnection) return;
	mConnection->postToModel([this, work = std::move(work)]() { work(*mModel); });
}

void ChatMessageCore::lDelete() {
	request([this](ChatMessageModel &model) {
		model.deleteMessageFromChatRoom(true);
		if (mRoutedByList) afterDeleted(true);
	});
}

void ChatMessageCore::lRetract() {
	request([](ChatMessageModel &model) { model.retractMessage(); });
}

void ChatMessageCore::lMarkAsRead() {
	if (mConnection) markAsReadWhenActive();
}

// The library tells our own reaction to the message's object alone: a message routed by its list
// reads its reactions again.
void ChatMessageCore::lSendReaction(const QString &reaction) {
	request([this, reaction](ChatMessageModel &model) {
		model.sendReaction(reaction);
		if (mRoutedByList) takeReactions(model.getMonitor());
	});
}

void ChatMessageCore::lRemoveReaction() {
	request([this](ChatMessageModel &model) {
		model.removeReaction();
		if (mRoutedByList) takeReactions(model.getMonitor());
	});
}

void ChatMessageCore::lSend(bool firstTime) {
	request([this, firstTime](ChatMessageModel &) { sendAndShow(firstTime); });
}

// SIP thread. A first send shows in its conversation's history at once; a re-send is there already.
void ChatMessageCore::sendAndShow(bool firstTime) {
	mModel->send();
	if (!firstTime) return;
	const auto message = mModel->getMonitor();
	const auto room = message->getChatRoom();
	const auto event = message->getEventLog();
	if (!event || !room) return;
	auto eventCore = EventLogCore::create(event, room);
	const QString identifier = StringConversion::cppStringToQString(room->getIdentifier());
	// The lists of conversations belong to the GUI thread: they are searched there. The view shows
	// its own proxy's conversation object, which the application's list does not hold.
	mConnection->postToCore([eventCore, identifier]() {
		for (const auto &chat : ChatList::findChatsEverywhere(identifier))
			emit chat->eventsInserted({eventCore});
	});
}

// The message is never marked read behind the user's back: while the main window is in
// the background, every request waits for it, and they end in one mark together.
void ChatMessageCore::markAsReadWhenActive() {
	QQuickWindow *window = WindowAccess::getMainWindow();
	auto markNow = [this]() {
		request([this](ChatMessageModel &model) {
			model.markAsRead();
			if (mRoutedByList) afterRead(model.getMonitor());
		});
	};
	// Without a window (no interface yet) nothing hides the message.
	if (!window || window->isActive()) {
		markNow();
		return;
	}
	connect(window, &QWindow::activeChanged, this, [this, window, markNow]() {
		if (!window->isActive()) return;
		disconnect(window, &QWindow::activeChanged, this, nullptr);
		markNow();
	});
}

//--------------------------------------------------------------------------------------------------
// Updates: run in the SIP thread where the model emits, read the library there, post the values.

void ChatMessageCore::connectUpdates() {
	auto connection = mConnection;
	QWeakPointer<ModelConnection> weak = connection;
	if (mRoutedByList) return;
	// Both come from the program's own requests on the message, a countdown's end and the room read.
	connection->connectModelSignal(&ChatMessageModel::messageDeleted, &ChatMessageCore::afterDeleted);
	connection->connectModelSignal(&ChatMessageModel::messageRead, &ChatMessageCore::afterRead);
	connection->connectModelSignal(&ChatMessageModel::newMessageReaction,
	                               [this](const auto &message, const auto &) { takeReactions(message); });
	connection->connectModelSignal(&ChatMessageModel::reactionRemoved, &ChatMessageCore::takeReactionRemoved);
	connection->connectModelSignal(&ChatMessageModel::msgStateChanged, &ChatMessageCore::takeState);
	connection->connectModelSignal(&ChatMessageModel::participantImdnStateChanged,
	                               [this](const auto &message, const auto &) { takeDeliveryStatus(message); });
	connection->connectModelSignal(
	    &ChatMessageModel::ephemeralMessageTimeUpdated, [this, weak](const auto &, int expireTime) {
		    const int left = int(QDateTime::currentDateTime().secsTo(QDateTime::fromSecsSinceEpoch(expireTime)));
		    toCore(weak, [this, left]() { setEphemeralDuration(left); });
	    });
	connection->connectModelSignal(&ChatMessageModel::retracted, &ChatMessageCore::takeRetracted);
	connection->connectModelSignal(&ChatMessageModel::contentEdited, [this](const auto &) { takeEdited(); });
	// Only a message with a file or a voice recording has transfers to follow.
	if (!mHasFileContent && !mIsVoiceRecording) return;
	connection->connectModelSignal(
	    &ChatMessageModel::fileTransferProgressIndication,
	    [this, weak](const auto &, const auto &content, size_t offset, size_t) {
		    // A failed hand-over loses one progress step, never the program.
		    try {
			    if (auto target = findContent(content))
				    toCore(weak, [target, offset]() { target->setFileOffset(offset); });
		    } catch (const std::exception &error) {
			    qCCritical(lcChat).noquote()
			        << log(QStringLiteral("Exception has been catch in signal fileTransferProgressIndication : %1")
			                   .arg(QString::fromUtf8(error.what())));
		    }
	    });
	connection->connectModelSignal(&ChatMessageModel::fileTransferTerminated,
	                               [this, weak](const auto &, const auto &content) {
		                               if (auto target = findContent(content))
			                               toCore(weak, [target]() { target->setWasDownloaded(true); });
	                               });
	connection->connectModelSignal(&ChatMessageModel::fileTransferRecv,
	                               [this](const auto &...) { qCInfo(lcChat).noquote() << log("transfer received"); });
	connection->connectModelSignal(&ChatMessageModel::fileTransferSend,
	                               [this](const auto &...) { qCInfo(lcChat).noquote() << log("transfer send"); });
	connection->connectModelSignal(&ChatMessageModel::fileTransferSendChunk,
	                               [this](const auto &...) { qCInfo(lcChat).noquote() << log("transfer send chunk"); });
}

//--------------------------------------------------------------------------------------------------
// The library's news, read in the SIP thread and posted as finished values.

void ChatMessageCore::afterDeleted(bool deletedByUser) {
	toCore(mConnection, [this, deletedByUser]() {
		if (deletedByUser)
			InformationPopup::show(tr("info_toast_deleted_title"), tr("info_toast_deleted_message"), true);
		emit deleted();
	});
	if (const auto router = mRouter.lock()) router->changed(this, ChatMessageRouter::Change::Deleted);
}

void ChatMessageCore::afterRead(const std::shared_ptr<vantrope::ChatMessage> &message) {
	takeRead(message);
	if (const auto router = mRouter.lock()) router->changed(this, ChatMessageRouter::Change::Read);
}

void ChatMessageCore::takeState(const std::shared_ptr<vantrope::ChatMessage> &message,
                                vantrope::ChatMessage::State state) {
	const auto list = computeDeliveryStatus(message);
	const auto appState = VantropeEnums::chatMessageStateFromSip(state);
	const auto time = QDateTime::fromSecsSinceEpoch(message->getTime());
	toCore(mConnection, [this, list, appState, time]() {
		setImdnStatusList(list);
		setMessageState(appState);
		setTimestamp(time);
	});
}

void ChatMessageCore::takeDeliveryStatus(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const auto list = computeDeliveryStatus(message);
	toCore(mConnection, [this, list]() { setImdnStatusList(list); });
}

void ChatMessageCore::takeReactions(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const QString own = readOwnReaction(message);
	const QList<Reaction> reactions = readReactions(message);
	toCore(mConnection, [this, own, reactions]() {
		setOwnReaction(own);
		setReactions(reactions);
	});
}

void ChatMessageCore::takeReactionRemoved(const std::shared_ptr<vantrope::ChatMessage> &message,
                                          const std::shared_ptr<const vantrope::Address> &address) {
	const QString own = readOwnReaction(message);
	QString from;
	if (address) {
		auto copy = address->clone();
		copy->clean();
		from = StringConversion::cppStringToQString(copy->asStringUriOnly());
	}
	toCore(mConnection, [this, own, from]() {
		removeReactionsFrom(from);
		setOwnReaction(own);
	});
}

void ChatMessageCore::takeRead(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const bool read = message && message->isRead();
	toCore(mConnection, [this, read]() { setIsRead(read); });
}

void ChatMessageCore::takeRetracted(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const QString text = ToolModel::getMessageFromMessage(message);
	toCore(mConnection, [this, text]() {
		setText(text);
		setRetracted();
	});
}

void ChatMessageCore::takeEdited() {
	toCore(mConnection, [this]() {
		mIsEdited = true;
		emit edited();
	});
}

// The contents never change once the object is built, so the SIP thread may walk them.
// The library hands back its own content object; a copy with the same name is matched by name.
QSharedPointer<ChatMessageContentCore>
ChatMessageCore::findContent(const std::shared_ptr<vantrope::Content> &content) const {
	if (!content) return nullptr;
	for (const auto &candidate : mContents)
		if (candidate->getContentModel()->getContent() == content) return candidate;
	for (const auto &candidate : mContents)
		if (candidate->getContentModel()->getContent()->getName() == content->getName()) return candidate;
	return nullptr;
}
