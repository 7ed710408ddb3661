/*
 * Holds one chat message as plain values that QML reads in the GUI thread, copied beforehand from
 * the library message in the SIP thread. create() builds the object, wires it through setSelf()
 * and only then moves it to the GUI thread, so the constructor and connectUpdates() belong to the
 * SIP side. Afterwards requests travel through request() to the bridge, and the bridge answers by
 * calling the setters, which store a value and emit its signal. A core with mRoutedByList set has
 * no links of its own and depends on its list for that news. The reaction and delivery summaries
 * are derived from mReactions and mImdnStatusList and have to follow them.
 */
#include "core/chat/ChatMessageCore.h"

#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/WindowAccess.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageCoreBridge.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Participant.h"

#include <QJSEngine>
#include <QQuickWindow>
#include <array>

DEFINE_ABSTRACT_OBJECT(ChatMessageCore)

namespace {

QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// A cleaned copy: the library's own address is never touched.
QString cleanedUri(const std::shared_ptr<const vantrope::Address> &address) {
	if (!address) return {};
	// clean() changes the address it is called on, hence the clone. removeReactionsFrom() compares
	// addresses as strings, so both sides of that comparison have to go through the same clone,
	// clean and URI-only steps, or the same participant may not match.
	auto copy = address->clone();
	copy->clean();
	return StringConversion::cppStringToQString(copy->asStringUriOnly());
}

// The messages of a conversation repeat the same few addresses and names: they share one copy of
// each. SIP thread, where the messages are made.
QString shared(const QString &value) {
	// A ring of eight strings per thread, which needs no lock. QString shares its buffer when
	// copied, so returning the kept string lets the caller drop its duplicate. A ninth distinct
	// value lands at 8 % 8 = 0 and replaces the first; messages already holding the replaced
	// string keep it.
	thread_local std::array<QString, 8> recent;
	thread_local size_t next = 0;
	for (const auto &kept : recent)
		if (kept == value) return kept;
	recent[next++ % recent.size()] = value;
	return value;
}

// True for the same contents that later set mHasFileContent or mIsVoiceRecording, so a message
// routed by its list ends with both flags false. It is asked before those flags are filled because
// the model's constructor already needs the answer.
bool hasTransfers(const std::shared_ptr<vantrope::ChatMessage> &message) {
	for (const auto &content : message->getContents())
		if (content->isFile() || content->isFileTransfer() || content->isVoiceRecording()) return true;
	return false;
}

// This order is also the order of the results: computeDeliveryStatus() groups its entries this
// way, and getImdnStatusAsSingletons() starts with one counter for each of these states.
const VantropeEnums::ChatMessageState kSummaryStates[] = {
    VantropeEnums::ChatMessageState::StateDisplayed, VantropeEnums::ChatMessageState::StateDeliveredToUser,
    VantropeEnums::ChatMessageState::StateDelivered, VantropeEnums::ChatMessageState::StateNotDelivered};
} // namespace

QSharedPointer<ChatMessageCore> ChatMessageCore::create(const std::shared_ptr<vantrope::ChatMessage> &message,
                                                        Wiring wiring) {
	// The deleter replaces a plain delete because the last reference can be dropped in the SIP
	// thread, while a QObject living in the GUI thread has to be destroyed there.
	QSharedPointer<ChatMessageCore> core(new ChatMessageCore(message, wiring), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	// Qt lets an object be pushed to another thread only from the thread it lives in, so the move
	// is made here, once the wiring is complete. The connection goes along; a core made without a
	// message has none.
	GuiThread::moveToGuiThread(core.get());
	if (core->mConnection) GuiThread::moveToGuiThread(core->mConnection.get());
	return core;
}

ChatMessageCore::ChatMessageCore(const std::shared_ptr<vantrope::ChatMessage> &message, Wiring wiring) {
	Thread::checkSipThread(getClassName());
	// QML could otherwise claim a parentless object returned to it and let its garbage collector
	// delete it. The shared pointer made in create() is the owner.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// Set before the early return, so a core without a message has its label too. Its other
	// members then keep the defaults from the header.
	mTotalReactionsLabel = shared(tr("all_reactions_label"));
	if (!message) return;
	// Transfers and countdowns are reported to the message alone.
	mRoutedByList = wiring == Wiring::ByList && !message->isEphemeral() && !hasTransfers(message);
	mModel = makeQObject_ptr<ChatMessageModel>(message, !mRoutedByList);
	// The aliasing constructor makes a listener pointer that shares mModel's reference count, so
	// whoever keeps it keeps the model alive. A message routed by its list skips this step.
	if (!mRoutedByList) mModel->setSelf(std::shared_ptr<vantrope::ChatMessageListener>(mModel, mModel.get()));

	mText = ToolModel::getMessageFromMessage(message);
	mUtf8Text = mModel->getText();
	// Mostly the same text: one copy.
	if (mUtf8Text == mText) mUtf8Text = mText;
	mHasTextContent = mModel->hasTextContent();
	mTimestamp = QDateTime::fromSecsSinceEpoch(message->getTime());

	// A message whose room is gone can be neither retracted, edited nor from a group.
	const auto room = message->getChatRoom();
	mIsOutgoing = message->isOutgoing();
	mIsRemoteMessage = !mIsOutgoing;
	mIsRetractable = mIsOutgoing && message->isRetractable() && room && !room->isReadOnly();
	mIsRetracted = message->isRetracted();
	mIsEditable = mIsOutgoing && message->isEditable() && room && !room->isReadOnly();
	mIsEdited = message->isEdited();

	mPeerAddress = shared(uriOnly(message->getPeerAddress()));
	mPeerName = shared(ToolModel::getDisplayNameOfAddress(message->getPeerAddress()));
	mFromAddress = shared(uriOnly(message->getFromAddress()));
	mFromName = shared(ToolModel::getDisplayNameOfAddress(message->getFromAddress()));
	mToAddress = shared(uriOnly(message->getToAddress()));
	// A one-to-one conversation can have the conference capability as well, so that capability
	// alone does not make a group: a room with both gives false, a room with the first only gives
	// true.
	mIsFromChatGroup = room && room->hasCapability(vantrope::ChatRoom::CapabilityConference) &&
	                   !room->hasCapability(vantrope::ChatRoom::CapabilityOneToOne);

	mIsRead = message->isRead();
	mMessageState = VantropeEnums::chatMessageStateFromSip(message->getState());
	mIsEphemeral = message->isEphemeral();
	if (mIsEphemeral) {
		const auto expire = message->getEphemeralExpireTime();
		// A zero expiry time means no end is set yet, so the full lifetime is shown. With an
		// expiry 60 seconds from now the result is 60; with expiry 0 and a lifetime of 3600 it is
		// 3600.
		mEphemeralDuration = expire != 0
		                         ? int(QDateTime::currentDateTime().secsTo(QDateTime::fromSecsSinceEpoch(expire)))
		                         : int(message->getEphemeralLifetime());
	}
	mMessageId = StringConversion::cppStringToQString(message->getMessageId());

	for (const auto &content : message->getContents()) {
		auto contentCore = ChatMessageContentCore::create(content, mModel);
		contentCore->shareText(mUtf8Text);
		// Kept in the library's order and not rearranged later: the bridge looks a content up in a
		// list built from this one and uses the position it finds as an index here.
		mContents.append(contentCore);
		// A voice recording can also be a file, and is then left out of this flag: a content that
		// is both sets only mIsVoiceRecording. Code that cares about transfers therefore tests
		// both flags.
		if ((content->isFile() || content->isFileTransfer()) && !content->isVoiceRecording()) mHasFileContent = true;
		if (content->isIcalendar()) mIsCalendarInvite = true;
		if (content->isVoiceRecording()) {
			mIsVoiceRecording = true;
			// With several recordings in one message, the last one is kept.
			mVoiceRecordingContent = contentCore;
		}
	}

	mOwnReaction = readOwnReaction(message);
	// The summary is counted directly, without a signal, since nobody can be connected to the
	// object yet. Bodies a, b, a give b with 1, then a with 2.
	mReactions = readReactions(message);
	for (const auto &reaction : std::as_const(mReactions))
		countReaction(mReactionsSingleton, reaction.mBody);

	mIsForward = message->isForward();
	mIsReply = message->isReply();
	mReplyMessageId = StringConversion::cppStringToQString(message->getReplyMessageId());
	if (mIsReply) {
		// The replied message may be unavailable. mIsReply and mReplyMessageId are still set then,
		// and the reply text and name stay empty.
		if (auto replied = message->getReplyMessage()) {
			mReplyText = ToolModel::getMessageFromMessage(replied);
			if (mIsFromChatGroup) mRepliedToName = ToolModel::getDisplayNameOfAddress(replied->getFromAddress());
		}
	}
	mImdnStatusList = computeDeliveryStatus(message);
}

ChatMessageCore::~ChatMessageCore() {
	// Invalidated before anything is released, so the link to the SIP side is cut while the bridge
	// and the model it refers to still exist.
	if (mConnection) mConnection->invalidate();
	mConnection.reset();
	mBridge.reset();
	mModel.reset();
	mVoiceRecordingContent.reset();
	mContents.clear();
}

void ChatMessageCore::setSelf(QSharedPointer<ChatMessageCore> me) {
	// A message object made without a message has no model: nothing to wire.
	if (!mModel) return;
	// The connection needs a shared pointer to this object, which does not exist while the
	// constructor runs; that is why the wiring is a separate step.
	mConnection = ModelConnection::create(me, mModel);
	// Only a message with a file or a voice recording has transfers to follow.
	QList<std::shared_ptr<ChatMessageContentModel>> contents;
	if (!mRoutedByList && (mHasFileContent || mIsVoiceRecording))
		for (const auto &content : std::as_const(mContents))
			contents << content->getContentModel();
	// The bridge takes the connection as a weak reference and so does not keep it alive. For a
	// message without transfers the contents list is empty, and the bridge's findContent() answers
	// -1.
	mBridge = makeBridge<ChatMessageCoreBridge>(mConnection.toWeakRef(), mModel, mRoutedByList, std::move(contents));
	connectUpdates();
}

// The router hands a message built by its list what the room reports: such a message has no links.
void ChatMessageCore::connectUpdates() {
	if (mRoutedByList) return;
	auto &connection = mConnection;
	const auto &bridge = mBridge;
	using Bridge = ChatMessageCoreBridge;
	// Both come from the program's own requests on the message, a countdown's end and the room read.
	connection->connectModelSignal(&ChatMessageModel::messageDeleted, onBridge(bridge, &Bridge::afterDeleted));
	connection->connectModelSignal(&ChatMessageModel::messageRead, onBridge(bridge, &Bridge::afterRead));
	connection->connectModelSignal(&ChatMessageModel::newMessageReaction, onBridge(bridge, &Bridge::onReaction));
	connection->connectModelSignal(&ChatMessageModel::reactionRemoved, onBridge(bridge, &Bridge::takeReactionRemoved));
	connection->connectModelSignal(&ChatMessageModel::msgStateChanged, onBridge(bridge, &Bridge::takeState));
	connection->connectModelSignal(&ChatMessageModel::participantImdnStateChanged,
	                               onBridge(bridge, &Bridge::onImdnStateChanged));
	connection->connectModelSignal(&ChatMessageModel::ephemeralMessageTimeUpdated,
	                               onBridge(bridge, &Bridge::onEphemeralTimeUpdated));
	connection->connectModelSignal(&ChatMessageModel::retracted, onBridge(bridge, &Bridge::takeRetracted));
	connection->connectModelSignal(&ChatMessageModel::contentEdited, onBridge(bridge, &Bridge::onContentEdited));
	// Both flags come from the constructor's pass over the contents, so this must run after it. A
	// plain text message is spared the five transfer links below.
	if (!mHasFileContent && !mIsVoiceRecording) return;
	connection->connectModelSignal(&ChatMessageModel::fileTransferProgressIndication,
	                               onBridge(bridge, &Bridge::onTransferProgress));
	connection->connectModelSignal(&ChatMessageModel::fileTransferTerminated,
	                               onBridge(bridge, &Bridge::onTransferTerminated));
	connection->connectModelSignal(&ChatMessageModel::fileTransferRecv, onBridge(bridge, &Bridge::onTransferRecv));
	connection->connectModelSignal(&ChatMessageModel::fileTransferSend, onBridge(bridge, &Bridge::onTransferSend));
	connection->connectModelSignal(&ChatMessageModel::fileTransferSendChunk,
	                               onBridge(bridge, &Bridge::onTransferSendChunk));
}

//--------------------------------------------------------------------------------------------------
// Requests: run in the GUI thread, post the work to the bridge.

template <class Work> void ChatMessageCore::request(Work work) {
	// The work runs later and in the other thread, so it has to capture its arguments by value, as
	// lSendReaction() does with its string.
	toBridge(mConnection, mBridge, std::move(work));
}

void ChatMessageCore::lDelete() {
	request([](ChatMessageCoreBridge &bridge) { bridge.deleteMessage(); });
}

void ChatMessageCore::lRetract() {
	request([](ChatMessageCoreBridge &bridge) { bridge.retract(); });
}

void ChatMessageCore::lMarkAsRead() {
	// Unlike the other requests this one may have to wait for the window. Without a connection
	// there is nothing to mark, so no link to the window is made.
	if (mConnection) markAsReadWhenActive();
}

void ChatMessageCore::lSendReaction(const QString &reaction) {
	request([reaction](ChatMessageCoreBridge &bridge) { bridge.sendReaction(reaction); });
}

void ChatMessageCore::lRemoveReaction() {
	request([](ChatMessageCoreBridge &bridge) { bridge.removeReaction(); });
}

void ChatMessageCore::lSend(bool firstTime) {
	request([firstTime](ChatMessageCoreBridge &bridge) { bridge.send(firstTime); });
}

// The message is never marked read behind the user's back: while the main window is in
// the background, every request waits for it, and they end in one mark together.
void ChatMessageCore::markAsReadWhenActive() {
	QQuickWindow *window = WindowAccess::getMainWindow();
	auto markNow = [this]() { request([](ChatMessageCoreBridge &bridge) { bridge.markAsRead(); }); };
	// Without a window (no interface yet) nothing hides the message.
	if (!window || window->isActive()) {
		markNow();
		return;
	}
	// With this as context the link ends when the message is destroyed, and it ends with the
	// window as its sender, so the lambda never runs with a dangling pointer. The signal also
	// fires when the window loses focus, hence the test inside.
	connect(window, &QWindow::activeChanged, this, [this, window, markNow]() {
		if (!window->isActive()) return;
		// Removes all the waiting links of this message at once. Three requests made in the
		// background leave three links; the first to run drops them all and marks once.
		disconnect(window, &QWindow::activeChanged, this, nullptr);
		markNow();
	});
}

QList<ImdnStatus> ChatMessageCore::computeDeliveryStatus(const std::shared_ptr<vantrope::ChatMessage> &message) {
	Thread::checkSipThread(QStringLiteral("[ChatMessageCore]: computeDeliveryStatus"));
	QList<ImdnStatus> list;
	if (!message) return list;
	for (const auto state : kSummaryStates) {
		// The cast takes the application's number for the library's, so these states must have
		// equal values in both enums, or participants would be listed under the wrong state.
		const auto sipState = static_cast<vantrope::ChatMessage::State>(int(state));
		for (const auto &record : message->getParticipantsByImdnState(sipState)) {
			if (!record) continue;
			const auto participant = record->getParticipant();
			// A record without a participant is listed with an empty address, so it still counts
			// for its state in the summary.
			list.append(ImdnStatus(participant ? cleanedUri(participant->getAddress()) : QString(), state,
			                       QDateTime::fromSecsSinceEpoch(record->getStateChangeTime())));
		}
	}
	return list;
}

QString ChatMessageCore::readOwnReaction(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// An empty string stands for no reaction of our own, and also for no message.
	const auto own = message ? message->getOwnReaction() : nullptr;
	return own ? StringConversion::cppStringToQString(own->getBody()) : QString();
}

QList<Reaction> ChatMessageCore::readReactions(const std::shared_ptr<vantrope::ChatMessage> &message) {
	QList<Reaction> list;
	if (!message) return list;
	for (const auto &reaction : message->getReactions())
		if (reaction)
			list.append(Reaction(StringConversion::cppStringToQString(reaction->getBody()),
			                     cleanedUri(reaction->getFromAddress())));
	return list;
}

ChatMessageContentGui *ChatMessageCore::getVoiceRecordingContent() const {
	return mVoiceRecordingHandle.current(mVoiceRecordingContent);
}

//--------------------------------------------------------------------------------------------------
// Setters (GUI thread).

void ChatMessageCore::setText(const QString &text) {
	// The comparison keeps bindings quiet when the bridge hands over the same value again. The
	// setters for timestamp, state, duration, read flag and own reaction follow the same rule.
	if (mText == text) return;
	mText = text;
	emit textChanged(text);
}

void ChatMessageCore::setTimestamp(const QDateTime &timestamp) {
	if (mTimestamp == timestamp) return;
	mTimestamp = timestamp;
	emit timestampChanged();
}

void ChatMessageCore::setMessageState(VantropeEnums::ChatMessageState state) {
	if (mMessageState == state) return;
	mMessageState = state;
	emit messageStateChanged();
}

void ChatMessageCore::setEphemeralDuration(int duration) {
	if (mEphemeralDuration == duration) return;
	mEphemeralDuration = duration;
	emit ephemeralDurationChanged(duration);
}

void ChatMessageCore::setIsRead(bool read) {
	if (mIsRead == read) return;
	mIsRead = read;
	emit isReadChanged(read);
}

void ChatMessageCore::setOwnReaction(const QString &reaction) {
	if (mOwnReaction == reaction) return;
	mOwnReaction = reaction;
	// The own reaction and the reaction list share one change signal, so both setters end here.
	reactionsChanged();
}

void ChatMessageCore::setReactions(const QList<Reaction> &reactions) {
	Thread::checkMainThread(log("setReactions"));
	// The list is replaced without a comparison, so each call rebuilds the summary and tells the
	// view, even for an equal list.
	mReactions = reactions;
	reactionsChanged();
}

void ChatMessageCore::setImdnStatusList(const QList<ImdnStatus> &list) {
	mImdnStatusList = list;
	emit imdnStatusListChanged();
}

void ChatMessageCore::setRetracted() {
	// A retraction goes one way: no setter clears the flag, and a repeated call stays silent.
	if (mIsRetracted) return;
	mIsRetracted = true;
	emit isRetractedChanged();
	// The stored state does not change here; the signal makes bindings on messageState evaluate
	// again after the retraction.
	emit messageStateChanged();
}

void ChatMessageCore::setEdited() {
	mIsEdited = true;
	emit edited();
}

//--------------------------------------------------------------------------------------------------
// Reaction summary: one entry per body, ordered by the last reaction carrying it.

void ChatMessageCore::countReaction(QVariantList &summary, const QString &body) {
	for (int i = 0; i < summary.size(); ++i) {
		// toMap() returns a copy, so the old entry is taken out and the changed one appended,
		// which also gives the order by last reaction. With a 1, b 1 in the summary, another a
		// gives b 1, a 2. A body not found starts at the end with 1.
		auto entry = summary.at(i).toMap();
		if (entry.value("body").toString() != body) continue;
		summary.removeAt(i);
		entry["count"] = entry.value("count").toInt() + 1;
		summary.append(entry);
		return;
	}
	summary.append(QVariantMap{{"body", body}, {"count", 1}});
}

// The summary follows the reactions before anyone hears of the change.
void ChatMessageCore::reactionsChanged() {
	resetReactionsSingleton();
	emit messageReactionChanged();
}

void ChatMessageCore::resetReactionsSingleton() {
	// Counted anew from mReactions, so the result depends on that list and its order alone.
	mReactionsSingleton.clear();
	for (const auto &reaction : std::as_const(mReactions))
		countReaction(mReactionsSingleton, reaction.mBody);
	emit singletonReactionMapChanged();
}

void ChatMessageCore::decrementReactionSingleton(const Reaction &reaction) {
	for (int i = 0; i < mReactionsSingleton.size(); ++i) {
		auto entry = mReactionsSingleton.at(i).toMap();
		if (entry.value("body").toString() != reaction.mBody) continue;
		const int count = entry.value("count").toInt();
		if (count > 1) {
			entry["count"] = count - 1;
			mReactionsSingleton[i] = entry;
		} else {
			mReactionsSingleton.removeAt(i);
		}
		reactionsChanged();
		return;
	}
}

void ChatMessageCore::removeReactionsFrom(const QString &address) {
	bool removed = false;
	// The index advances only past an entry that stays, because after a removal the next one has
	// slipped into its place. For senders x, x, y and address x it stays at 0 for two removals and
	// then steps over y.
	for (int i = 0; i < mReactions.size();) {
		if (mReactions.at(i).mAddress != address) {
			++i;
			continue;
		}
		decrementReactionSingleton(mReactions.at(i));
		mReactions.removeAt(i);
		removed = true;
	}
	// The list is complete only now, so this rebuild counts just the reactions that remain. An
	// address with no reaction emits nothing.
	if (removed) reactionsChanged();
}

//--------------------------------------------------------------------------------------------------
// Summaries computed at each read.

QVariantList ChatMessageCore::getImdnStatusAsSingletons() const {
	QVariantList summary;
	// Starting each counter at 0 keeps these states in the result even when nobody is in them. Two
	// participants with Displayed and one with Delivered give 2, 0, 1, 0.
	for (const auto state : kSummaryStates)
		summary.append(QVariantMap{{"state", QVariant::fromValue(state)}, {"count", 0}});
	for (const auto &status : mImdnStatusList) {
		bool counted = false;
		for (auto &item : summary) {
			auto entry = item.toMap();
			if (entry.value("state").value<VantropeEnums::ChatMessageState>() != status.mState) continue;
			entry["count"] = entry.value("count").toInt() + 1;
			// entry is a copy of the map inside the variant; without writing it back the count
			// would be lost.
			item = entry;
			counted = true;
			break;
		}
		// A state outside the four gets its own counter at the end, provided the entry has an
		// address. Later entries with that state then find it in the loop above.
		if (!counted && !status.mAddress.isEmpty())
			summary.append(QVariantMap{{"state", QVariant::fromValue(status.mState)}, {"count", 1}});
	}
	return summary;
}

QStringList ChatMessageCore::getImdnStatusListAsString() const {
	QStringList texts;
	for (const auto &item : getImdnStatusAsSingletons()) {
		const auto entry = item.toMap();
		texts << QStringLiteral("%1 %2")
		             .arg(VantropeEnums::chatMessageStateToString(
		                 entry.value("state").value<VantropeEnums::ChatMessageState>()))
		             .arg(entry.value("count").toInt());
	}
	return texts;
}

QStringList ChatMessageCore::getReactionsSingletonAsStrings() const {
	QStringList texts;
	int total = 0;
	for (const auto &item : mReactionsSingleton) {
		const auto entry = item.toMap();
		total += entry.value("count").toInt();
		texts << QStringLiteral("%1 %2").arg(entry.value("body").toString()).arg(entry.value("count").toInt());
	}
	// The total is known only after the loop, so its line is put in front last. Entries b 1 and a
	// 2 give the label with 3, then b 1, then a 2.
	texts.prepend(QStringLiteral("%1 %2").arg(mTotalReactionsLabel).arg(total));
	return texts;
}
