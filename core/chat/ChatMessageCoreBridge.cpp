// The requests on a message and the library's news of it, in the SIP thread: the library is read
// here and the message gets finished values, in its own thread, inside the job.
#include "core/chat/ChatMessageCoreBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageRouter.h"
#include "core/chat/EventLogCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"

#include <QDateTime>
#include <exception>

// Its lines are the message's: they keep its name.
QString ChatMessageCoreBridge::getClassName() const {
	return QStringLiteral("ChatMessageCore");
}

// The contents arrive in the order of the core's own content list, which findContent() and the
// transfer handlers rely on. The list is empty for a message with no file and no voice recording.
ChatMessageCoreBridge::ChatMessageCoreBridge(QWeakPointer<Connection> connection,
                                             std::shared_ptr<ChatMessageModel> model, bool routedByList,
                                             QList<std::shared_ptr<ChatMessageContentModel>> contents) :
    Bridge(std::move(connection)),
    mModel(std::move(model)), mContents(std::move(contents)), mRoutedByList(routedByList) {}

ChatMessageCoreBridge::~ChatMessageCoreBridge() = default;

//--------------------------------------------------------------------------------------------------
// Requests.

void ChatMessageCoreBridge::deleteMessage() {
	// A message of no room any more was deleted with it: there is nothing to tell.
	if (mModel->deleteMessageFromChatRoom(true) && mRoutedByList) afterDeleted(true);
}

// Only asks the model. The core's text and flag change in takeRetracted(), which a message with
// its own links reaches through the model's retracted signal.
void ChatMessageCoreBridge::retract() {
	mModel->retractMessage();
}

void ChatMessageCoreBridge::markAsRead() {
	// Marked first, read back afterwards: afterRead() takes the flag from the message itself. A
	// message with its own links gets there through the messageRead signal, so calling it here as
	// well would tell the news twice.
	mModel->markAsRead();
	if (mRoutedByList) afterRead(mModel->getMonitor());
}

// The library tells our own reaction to the message's object alone: a message routed by its list
// reads its reactions again.
void ChatMessageCoreBridge::sendReaction(const QString &reaction) {
	// The request goes out before the reactions are read, because takeReactions() copies what the
	// message holds at that moment.
	mModel->sendReaction(reaction);
	if (mRoutedByList) takeReactions(mModel->getMonitor());
}

void ChatMessageCoreBridge::removeReaction() {
	mModel->removeReaction();
	if (mRoutedByList) takeReactions(mModel->getMonitor());
}

void ChatMessageCoreBridge::send(bool firstTime) {
	mModel->send();
	// Only a first sending adds an event to the conversation; otherwise the work ends here and no
	// list is touched.
	if (!firstTime) return;
	const auto message = mModel->getMonitor();
	const auto room = message->getChatRoom();
	const auto event = message->getEventLog();
	if (!event || !room) return;
	// The event's object and the room's identifier are made here, where the library may be read,
	// and captured by value. The job below then needs neither the event log nor the room itself.
	auto eventCore = EventLogCore::create(event, room);
	const QString identifier = StringConversion::cppStringToQString(room->getIdentifier());
	// The lists of conversations belong to the GUI thread: they are searched there. The view shows
	// its own proxy's conversation object, which the application's list does not hold.
	toCore([eventCore, identifier](ChatMessageCore &) {
		for (const auto &chat : ChatList::findChatsEverywhere(identifier))
			emit chat->eventsInserted({eventCore});
	});
}

//--------------------------------------------------------------------------------------------------
// The library's news, read here and handed over as finished values.

void ChatMessageCoreBridge::afterDeleted(bool deletedByUser) {
	// The popup appears only for a deletion the user asked for, while deleted() is emitted in both
	// cases.
	toCore([deletedByUser](ChatMessageCore &core) {
		if (deletedByUser)
			InformationPopup::show(ChatMessageCore::tr("info_toast_deleted_title"),
			                       ChatMessageCore::tr("info_toast_deleted_message"), true);
		emit core.deleted();
	});
	// The router is held weakly: without one, the news ends with the core. It is given this
	// bridge's address, which identifies the message to it.
	if (const auto router = mRouter.lock()) router->changed(this, ChatMessageRouter::Change::Deleted);
}

void ChatMessageCoreBridge::afterRead(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// The core's job is posted before the router hears of the change, the same order as in
	// afterDeleted().
	takeRead(message);
	if (const auto router = mRouter.lock()) router->changed(this, ChatMessageRouter::Change::Read);
}

void ChatMessageCoreBridge::takeState(const std::shared_ptr<vantrope::ChatMessage> &message,
                                      vantrope::ChatMessage::State state) {
	// The list, the state and the time are all taken before the job is posted, so the core gets
	// three values from the same moment and the GUI thread never reads the library message.
	const auto list = ChatMessageCore::computeDeliveryStatus(message);
	const auto appState = VantropeEnums::chatMessageStateFromSip(state);
	const auto time = QDateTime::fromSecsSinceEpoch(message->getTime());
	toCore([list, appState, time](ChatMessageCore &core) {
		core.setImdnStatusList(list);
		core.setMessageState(appState);
		core.setTimestamp(time);
	});
}

void ChatMessageCoreBridge::takeDeliveryStatus(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// A participant's change leaves the message's own state alone, so only the list is handed
	// over; takeState() covers both.
	const auto list = ChatMessageCore::computeDeliveryStatus(message);
	toCore([list](ChatMessageCore &core) { core.setImdnStatusList(list); });
}

void ChatMessageCoreBridge::takeReactions(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// Both values are read in one go and travel in one job. setReactions() comes last and emits
	// without comparing, so the final signal finds both in place.
	const QString own = ChatMessageCore::readOwnReaction(message);
	const QList<Reaction> reactions = ChatMessageCore::readReactions(message);
	toCore([own, reactions](ChatMessageCore &core) {
		core.setOwnReaction(own);
		core.setReactions(reactions);
	});
}

void ChatMessageCoreBridge::takeReactionRemoved(const std::shared_ptr<vantrope::ChatMessage> &message,
                                                const std::shared_ptr<const vantrope::Address> &address) {
	const QString own = ChatMessageCore::readOwnReaction(message);
	QString from;
	// Prepared exactly like the addresses in readReactions(), since the core compares them as
	// strings. Without an address the string stays empty and matches only reactions that have no
	// address either.
	if (address) {
		auto copy = address->clone();
		copy->clean();
		from = StringConversion::cppStringToQString(copy->asStringUriOnly());
	}
	toCore([own, from](ChatMessageCore &core) {
		// The sender's entries go first, then our own reaction is set to what the message still
		// holds: empty if ours was the one removed, unchanged if it was someone else's.
		core.removeReactionsFrom(from);
		core.setOwnReaction(own);
	});
}

void ChatMessageCoreBridge::takeRead(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// A missing message counts as unread.
	const bool read = message && message->isRead();
	toCore([read](ChatMessageCore &core) { core.setIsRead(read); });
}

void ChatMessageCoreBridge::takeRetracted(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const QString text = ToolModel::getMessageFromMessage(message);
	toCore([text](ChatMessageCore &core) {
		// The text is replaced before the flag is set, so whoever reacts to isRetractedChanged
		// already reads the new text.
		core.setText(text);
		core.setRetracted();
	});
}

void ChatMessageCoreBridge::takeEdited() {
	toCore([](ChatMessageCore &core) { core.setEdited(); });
}

//--------------------------------------------------------------------------------------------------
// The model's own links.

void ChatMessageCoreBridge::onReaction(const std::shared_ptr<vantrope::ChatMessage> &message,
                                       const std::shared_ptr<const vantrope::ChatMessageReaction> &) {
	// The single reaction that arrived is not used: the whole list is read again, so a changed or
	// replaced reaction needs no merging.
	takeReactions(message);
}

void ChatMessageCoreBridge::onImdnStateChanged(const std::shared_ptr<vantrope::ChatMessage> &message,
                                               const std::shared_ptr<const vantrope::ParticipantImdnState> &) {
	takeDeliveryStatus(message);
}

void ChatMessageCoreBridge::onEphemeralTimeUpdated(const std::shared_ptr<vantrope::ChatMessage> &, int expireTime) {
	// The library gives a point in time in seconds since the epoch, the view wants the seconds
	// left: an expiry 30 seconds from now gives 30, and one already past gives a negative number.
	const int left = int(QDateTime::currentDateTime().secsTo(QDateTime::fromSecsSinceEpoch(expireTime)));
	toCore([left](ChatMessageCore &core) { core.setEphemeralDuration(left); });
}

void ChatMessageCoreBridge::onContentEdited(const std::shared_ptr<vantrope::ChatMessage> &) {
	takeEdited();
}

void ChatMessageCoreBridge::onTransferProgress(const std::shared_ptr<vantrope::ChatMessage> &,
                                               const std::shared_ptr<vantrope::Content> &content, size_t offset,
                                               size_t) {
	// A failed hand-over loses one progress step, never the program.
	try {
		// The search runs in the SIP thread and only the position crosses over. It stays valid in
		// the GUI thread because the core's content list is filled once and has the same order.
		const int at = findContent(content);
		if (at >= 0)
			toCore([at, offset](ChatMessageCore &core) {
				core.getChatMessageContentList().at(at)->setFileOffset(offset);
			});
	} catch (const std::exception &error) {
		qCCritical(lcChat).noquote() << log(
		    QStringLiteral("Exception has been catch in signal fileTransferProgressIndication : %1")
		        .arg(QString::fromUtf8(error.what())));
	}
}

void ChatMessageCoreBridge::onTransferTerminated(const std::shared_ptr<vantrope::ChatMessage> &,
                                                 const std::shared_ptr<vantrope::Content> &content) {
	// An unknown content gives -1 and nothing is posted, so the index used in the job is within
	// the list.
	const int at = findContent(content);
	if (at >= 0)
		toCore([at](ChatMessageCore &core) { core.getChatMessageContentList().at(at)->setWasDownloaded(true); });
}

void ChatMessageCoreBridge::onTransferRecv(const std::shared_ptr<vantrope::ChatMessage> &,
                                           const std::shared_ptr<vantrope::Content> &,
                                           const std::shared_ptr<const vantrope::Buffer> &) {
	// This handler and the two after it only leave a log line; the visible progress comes from
	// onTransferProgress() and onTransferTerminated().
	qCInfo(lcChat).noquote() << log("transfer received");
}

void ChatMessageCoreBridge::onTransferSend(const std::shared_ptr<vantrope::ChatMessage> &,
                                           const std::shared_ptr<vantrope::Content> &, size_t, size_t) {
	qCInfo(lcChat).noquote() << log("transfer send");
}

void ChatMessageCoreBridge::onTransferSendChunk(const std::shared_ptr<vantrope::ChatMessage> &,
                                                const std::shared_ptr<vantrope::Content> &, size_t, size_t,
                                                const std::shared_ptr<vantrope::Buffer> &) {
	qCInfo(lcChat).noquote() << log("transfer send chunk");
}

// The library hands back its own content object; a copy with the same name is matched by name.
int ChatMessageCoreBridge::findContent(const std::shared_ptr<vantrope::Content> &content) const {
	if (!content) return -1;
	// The whole list is searched for the same object before any name is compared. With two files
	// of the same name, a single mixed pass could stop at the first while the second was meant.
	for (int at = 0; at < mContents.size(); ++at)
		if (mContents.at(at)->getContent() == content) return at;
	// Reached only when no object is identical; among equal names the first one wins.
	for (int at = 0; at < mContents.size(); ++at)
		if (mContents.at(at)->getContent()->getName() == content->getName()) return at;
	return -1;
}
