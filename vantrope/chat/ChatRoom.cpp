/*
 * Keeps one conversation between a local address and a peer, where the peer of a group room is its
 * focus. Settings live in a row that is written back to the store after a change, and changes
 * worth showing in the history also go through addNotice, which stores an event and tells the
 * listeners. The create methods build messages addressed from the room's two ends without sending
 * them. Typing is tracked separately for each direction, as times that are later checked against
 * the clock. Listeners are reached through announce, which goes by way of the core while there is
 * one.
 */
#include "vantrope/ChatRoom.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/Recorder.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/ChatTimers.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

// The state is not taken from the row here; restored does that. Nothing may be announced from the
// constructor, since shared_from_this works only once a shared_ptr owns the room.
ChatRoom::ChatRoom(const std::shared_ptr<Core> &core, const internal::Store::Room &row, std::shared_ptr<Address> local,
                   std::shared_ptr<Address> peer) :
    mCore(core),
    mRow(row), mLocal(std::move(local)), mPeer(std::move(peer)) {
	if (mRow.group) loadParticipants();
}

// `self` keeps the room alive until the callback has run. The callback may run after the caller
// has returned, so it must capture values and not references to locals. If the core is gone it
// runs at once, in the caller.
void ChatRoom::announce(std::function<void(ChatRoomListener &, const std::shared_ptr<ChatRoom> &)> callback) {
	const auto self = shared_from_this();
	auto run = [self, callback = std::move(callback)] {
		self->mListeners.notify([&](ChatRoomListener &listener) { callback(listener, self); });
	};
	if (const auto core = mCore.lock())
		core->tell(std::move(run));
	else
		run();
}

std::string ChatRoom::getIdentifier() const {
	return mLocal->asStringUriOnly() + "~" + mPeer->asStringUriOnly();
}

std::shared_ptr<Account> ChatRoom::getAccount() const {
	const auto core = mCore.lock();
	return core ? core->accountFor(mLocal) : nullptr;
}

// A one-to-one room makes a new participant for each call, here and in getParticipants, so compare
// those by address and not by pointer. In a group room the result can be null.
std::shared_ptr<Participant> ChatRoom::getMe() const {
	return mRow.group ? mMe : std::make_shared<Participant>(mLocal);
}

std::list<std::shared_ptr<Participant>> ChatRoom::getParticipants() const {
	if (mRow.group) return mParticipants;
	return {std::make_shared<Participant>(mPeer)};
}

// A room without events, or without a store to ask, falls back to its time of creation.
time_t ChatRoom::getLastUpdateTime() const {
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	if (store) {
		if (const auto last = store->newestEventTime(mRow.id, EventLog::FilterAll)) return static_cast<time_t>(*last);
	}
	return static_cast<time_t>(mRow.created);
}

// A one-to-one room changes its own row and adds the notice. A group room only sends a request, so
// getting back from this call does not mean that the subject has changed.
void ChatRoom::setSubject(const std::string &subject) {
	if (subject == mRow.subject) return;
	if (mRow.group) {
		// The focus changes it for everyone; its notification brings it here too.
		const auto core = mCore.lock();
		// Only an admin of a room in state Created may ask; otherwise the call ends without
		// telling the listeners.
		if (!core || mState != State::Created || !mMe || !mMe->isAdmin()) return;
		const auto self = shared_from_this();
		// Any status outside 200 to 299 is reported as a failed operation. Success needs nothing
		// here, and the captured `self` keeps the room alive until the answer comes.
		core->chat().requests().inviteFocus(
		    self, mPeer->asStringUriOnly(), subject, {}, [self](int status, const std::string &) {
			    if (status >= 200 && status < 300) return;
			    self->announce([](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) {
				    listener.onOperationFailed(room);
			    });
		    });
		return;
	}
	// The row is changed before the notice goes out, so a listener that reads the room finds the
	// new subject.
	mRow.subject = subject;
	saveRow();
	addNotice(EventLog::Type::ConferenceSubjectChanged, subject, 0);
}

// Sets mState directly and not through setState, so loading a room does not look like a change to
// listeners. A one-to-one room has no joining to do and is Created at once.
void ChatRoom::restored() {
	mState = mRow.group ? static_cast<State>(mRow.state) : State::Created;
}

// Unlike setSubject this adds no notice, as a first name is not a change of subject.
void ChatRoom::nameAtCreation(const std::string &subject) {
	mRow.subject = subject;
	saveRow();
}

// Without a core or a store the change stays in memory only.
void ChatRoom::saveRow() {
	const auto core = mCore.lock();
	if (auto *store = core ? core->store() : nullptr) store->updateRoom(mRow);
}

std::shared_ptr<ChatMessage> ChatRoom::createEmptyMessage() {
	auto message = std::make_shared<ChatMessage>(shared_from_this(), true);
	// The message gets clones, so changing its addresses cannot alter those of the room.
	internal::ChatMessageAccess::address(*message, mLocal->clone(), mPeer->clone());
	return message;
}

std::shared_ptr<ChatMessage> ChatRoom::createMessageFromUtf8(const std::string &text) {
	auto message = createEmptyMessage();
	message->addUtf8TextContent(text);
	return message;
}

std::shared_ptr<ChatMessage> ChatRoom::createReplyMessage(const std::shared_ptr<ChatMessage> &message) {
	// The original must belong to this room and have an identifier.
	if (!message || message->getChatRoom().get() != this || message->getMessageId().empty()) return nullptr;
	auto reply = createEmptyMessage();
	internal::ChatMessageAccess::replyTo(*reply, *message);
	return reply;
}

std::shared_ptr<ChatMessage> ChatRoom::createForwardMessage(const std::shared_ptr<ChatMessage> &message) {
	// Unlike a reply, a forward may take a message from another room, which is the point of it.
	if (!message || message->isRetracted()) return nullptr;
	auto forward = createEmptyMessage();
	// A forward of a forward names who wrote it first.
	internal::ChatMessageAccess::forwardFrom(
	    *forward, message->isForward() ? message->getForwardInfo() : message->getFromAddress()->asStringUriOnly());
	// Each content is copied, so changes to a content of the forward do not replace fields in the
	// original.
	for (const auto &content : message->getContents())
		forward->addContent(std::make_shared<Content>(*content));
	return forward;
}

std::shared_ptr<ChatMessage> ChatRoom::createReplacesMessage(const std::shared_ptr<ChatMessage> &message) {
	if (!message || message->getChatRoom().get() != this || !message->isEditable()) return nullptr;
	auto edit = createEmptyMessage();
	internal::ChatMessageAccess::replaces(*edit, message);
	return edit;
}

std::shared_ptr<ChatMessage> ChatRoom::createVoiceRecordingMessage(const std::shared_ptr<Recorder> &recorder) {
	if (!recorder || recorder->getFile().empty()) return nullptr;
	const QFileInfo file(QString::fromStdString(recorder->getFile()));
	// The file must already exist, because its type and size are read from it below.
	if (!file.isFile()) return nullptr;
	auto content = std::make_shared<Content>();
	const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
	content->setType("audio");
	// mid(6) drops "audio/", so "audio/ogg" gives "ogg". A type outside audio, such as
	// "video/webm", is labelled "wav".
	content->setSubtype(mime.startsWith("audio/") ? mime.mid(6).toStdString() : "wav");
	content->setParameter("voice-recording", "yes");
	content->setName(file.fileName().toStdString());
	content->setFilePath(recorder->getFile());
	content->setFileDuration(recorder->getDuration());
	content->setSize(static_cast<size_t>(file.size()));
	auto message = createEmptyMessage();
	message->addFileContent(content);
	return message;
}

void ChatRoom::composeTextMessage() {
	const auto core = mCore.lock();
	if (!core) return;
	const time_t now = internal::wallClockNow();
	// Moves on with every call, since typingWentIdle counts from the latest one, while
	// mComposingToldAt moves only when the peer is told.
	mComposingSince = now;
	core->chat().timers().composingStarted();
	// Active is told once, then again before the peer's refresh runs out.
	if (mComposingToldAt == 0 || now - mComposingToldAt >= Core::kComposingRefresh / 2) {
		mComposingToldAt = now;
		core->chat().sender().sendComposing(shared_from_this(), true);
	}
}

// Returns true once per spell of typing: with the last call at 100 and 15 idle seconds it is false
// at 114 and true at 115. Clearing mComposingToldAt makes the next composeTextMessage tell the
// peer at once.
bool ChatRoom::typingWentIdle(time_t now, int idleSeconds) {
	if (!mComposingToldAt || now - mComposingSince < idleSeconds) return false;
	mComposingToldAt = 0;
	return true;
}

// Stores the new state and returns whether listeners need to hear of it: on a start, on a stop, or
// when another member takes over. A later deadline for the same member returns false.
bool ChatRoom::takeRemoteComposing(const std::shared_ptr<const Address> &sender, time_t until) {
	const bool was = mRemoteComposingUntil != 0;
	const bool active = until != 0;
	mRemoteComposingUntil = until;
	// In a group room the last member who typed is the one shown.
	const bool otherMember = active && mRemoteComposer && !mRemoteComposer->weakEqual(sender);
	mRemoteComposer = sender;
	return was != active || otherMember;
}

// Does not announce anything; the caller uses the returned value to tell listeners together with
// the message that ended the typing.
bool ChatRoom::endRemoteComposing() {
	const bool was = mRemoteComposingUntil != 0;
	mRemoteComposingUntil = 0;
	return was;
}

void ChatRoom::expireRemoteComposing(time_t now) {
	// The deadline itself counts as expired. Zero means nobody is typing, so repeated calls
	// announce the end only once.
	if (!mRemoteComposingUntil || now < mRemoteComposingUntil) return;
	mRemoteComposingUntil = 0;
	const auto peer = mRemoteComposer ? mRemoteComposer : mPeer;
	announce([peer](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) {
		listener.onIsComposingReceived(room, peer, false);
	});
}

void ChatRoom::setMuted(bool muted) {
	if (muted == mRow.muted) return;
	mRow.muted = muted;
	saveRow();
}

// A lifetime of 0 switches the feature off. Going from off to 60 adds the enabled notice, from 60
// to 3600 the changed one, and a new notReadLifetime alone is saved without a notice.
int ChatRoom::activateEphemeral(unsigned lifetime, unsigned notReadLifetime) {
	if (lifetime == 0) return deactivateEphemeral();
	const bool wasEnabled = mRow.ephemeralEnabled;
	const bool changed = mRow.ephemeralLifetime != lifetime;
	mRow.ephemeralEnabled = true;
	mRow.ephemeralLifetime = lifetime;
	mRow.ephemeralNotReadLifetime = notReadLifetime;
	saveRow();
	if (!wasEnabled)
		addNotice(EventLog::Type::ConferenceEphemeralMessageEnabled, "", lifetime);
	else if (changed)
		addNotice(EventLog::Type::ConferenceEphemeralMessageLifetimeChanged, "", lifetime);
	return 0;
}

int ChatRoom::deactivateEphemeral() {
	if (!mRow.ephemeralEnabled) return 0;
	// Only the flag is cleared, so the row still holds the last lifetimes.
	mRow.ephemeralEnabled = false;
	saveRow();
	addNotice(EventLog::Type::ConferenceEphemeralMessageDisabled, "", 0);
	return 0;
}

void ChatRoom::addNotice(EventLog::Type type, const std::string &notice, int64_t lifetime) {
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	// A notice exists only as a stored event: without a store, or if the insert below yields no
	// id, listeners are not told either.
	if (!store) return;
	internal::Store::Message row;
	row.room = mRow.id;
	row.type = static_cast<int>(type);
	row.kind = static_cast<int>(EventLog::filterOf(type));
	row.time = internal::wallClockNow();
	row.notice = notice;
	row.ephemeralLifetime = lifetime;
	row.read = true;
	row.id = store->insertMessage(row);
	if (!row.id) return;
	auto event = eventOf(row);
	announce([event, type](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) {
		// Every notice reaches onNewEvent first, then the callback for its type.
		listener.onNewEvent(room, event);
		using Type = EventLog::Type;
		switch (type) {
		case Type::ConferenceSubjectChanged:
			listener.onSubjectChanged(room, event);
			break;
		case Type::ConferenceParticipantAdded:
			listener.onParticipantAdded(room, event);
			break;
		case Type::ConferenceParticipantRemoved:
			listener.onParticipantRemoved(room, event);
			break;
		case Type::ConferenceParticipantSetAdmin:
		case Type::ConferenceParticipantUnsetAdmin:
			listener.onParticipantAdminStatusChanged(room, event);
			break;
		case Type::ConferenceCreated:
			listener.onConferenceJoined(room, event);
			break;
		case Type::ConferenceTerminated:
			listener.onConferenceLeft(room, event);
			break;
		// Whatever has no case above is reported as an ephemeral event, so a new type passed to
		// addNotice needs a case of its own.
		default:
			listener.onEphemeralEvent(room, event);
		}
	});
}

void ChatRoom::setState(State state) {
	if (state == mState) return;
	mState = state;
	announce([state](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) {
		listener.onStateChanged(room, state);
	});
}

} // namespace vantrope
