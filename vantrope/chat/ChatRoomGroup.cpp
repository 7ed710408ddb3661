// Group rooms: members, administrators and subject as the focus notifies them, and the requests
// that change them.
#include <algorithm>

#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/GroupChats.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/ParticipantAccess.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

using internal::wire::ConferenceUser;

// The text under which a member is known in the store's participant rows, in notices and in REFER
// targets. It is empty when no bare address can be made, so a caller that sends or stores the key
// has to reckon with that, as addParticipants does.
std::string ChatRoom::memberKey(const std::shared_ptr<const Address> &address) {
	const auto bare = internal::bareAddress(address);
	return bare ? bare->asStringUriOnly() : std::string();
}

// Our own entry lives in mMe and not in mParticipants, so it is tried first, and only in a group
// room. A null address finds nobody.
std::shared_ptr<Participant> ChatRoom::findParticipant(const std::shared_ptr<const Address> &address) const {
	if (!address) return nullptr;
	if (mRow.group && mMe && mMe->getAddress()->weakEqual(address)) return mMe;
	for (const auto &participant : mParticipants)
		if (participant->getAddress()->weakEqual(address)) return participant;
	return nullptr;
}

// Builds the member objects anew from the store. removeParticipant and setParticipantAdminStatus
// compare pointers, so a Participant obtained before a reload no longer counts as a member
// afterwards. mMe is made even when there is no store or the room has no row yet (id 0), because
// applyUsers dereferences it.
void ChatRoom::loadParticipants() {
	mMe = std::make_shared<Participant>(mLocal, mRow.admin);
	mParticipants.clear();
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	if (!store || !mRow.id) return;
	for (const auto &row : store->participants(mRow.id))
		if (auto address = Address::create(row.address)) {
			auto participant = std::make_shared<Participant>(address, row.admin);
			// setParticipantRow writes the creation time back into the row, so without this a
			// later change of admin status would replace the stored joining time.
			internal::ParticipantAccess::joinedAt(*participant, static_cast<time_t>(row.joined));
			mParticipants.push_back(participant);
		}
}

void ChatRoom::setParticipantRow(const std::shared_ptr<Participant> &participant) {
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	if (!store || !mRow.id) return;
	store->setParticipant({0, mRow.id, memberKey(participant->getAddress()), participant->isAdmin(),
	                       static_cast<int64_t>(participant->getCreationTime())});
}

// Version -1 means that no state has been taken yet. A new subscription therefore accepts a full
// state of version 0 or above, and answers a partial one by subscribing again.
void ChatRoom::followConference(int key) {
	mSubscription = key;
	mConferenceVersion = -1;
}

// Gives the key away and clears it, so a second call returns 0 and the same subscription is not
// ended twice.
int ChatRoom::unfollowConference() {
	const int key = mSubscription;
	mSubscription = 0;
	return key;
}

// The peer goes into the row before the insert, since the row is stored as it stands. The id that
// comes back is what lets participant rows be written: loadParticipants and setParticipantRow do
// nothing while it is 0.
void ChatRoom::createdAt(const std::shared_ptr<Address> &address) {
	mPeer = address;
	mRow.peer = address->asString();
	const auto core = mCore.lock();
	if (auto *store = core ? core->store() : nullptr) mRow.id = store->insertRoom(mRow);
}

// Leaving Created makes applyConferenceState treat the next state as a joining one: members are
// taken over without notices, and the room is then announced as created.
void ChatRoom::rejoin() {
	mRow.state = static_cast<int>(State::CreationPending);
	saveRow();
	setState(State::CreationPending);
}

void ChatRoom::addParticipantNotice(EventLog::Type type, const std::shared_ptr<const Address> &address) {
	addNotice(type, memberKey(address), 0);
}

// Takes one notification from the focus. The checks on entity and version come first, then the
// subject, then the members, and last our own place in the room, which decides whether it ends,
// becomes Created or stays as it is.
void ChatRoom::applyConferenceState(const internal::wire::ConferenceState &state) {
	if (!mRow.group || mState == State::Deleted) return;
	if (!mPeer->weakEqual(Address::create(state.entity))) {
		internal::logWarning("Chat: the state of another conference was refused for " + getIdentifier());
		return;
	}
	// Notifications may cross or come again: an older state changes nothing.
	if (state.version <= mConferenceVersion) return;
	// A change to a state we never had, or after one we missed: the whole state is asked again.
	if (!state.full && (mConferenceVersion < 0 || state.version != mConferenceVersion + 1)) {
		// For example, at version 4 a partial state 5 is applied, while a partial state 7 leads
		// here because 6 was missed. A full state 7 would be applied directly. The version stays
		// at 4, so the skipped change is not taken for known.
		if (const auto core = mCore.lock()) core->chat().groups().subscribe(shared_from_this());
		return;
	}
	mConferenceVersion = state.version;
	// Read before the state changes below. While joining, the subject and members are what we find
	// on arrival and not changes, so they are stored without notices.
	const bool joining = mState != State::Created;
	// hasSubject tells a subject that was not sent from one that was sent empty: the first leaves
	// ours alone, the second clears it.
	if (state.hasSubject && state.subject != mRow.subject) {
		mRow.subject = state.subject;
		saveRow();
		if (!joining) addNotice(EventLog::Type::ConferenceSubjectChanged, state.subject, 0);
	}
	applyUsers(state.users, state.full, joining);
	// An entry for us that says Deleted does not count as presence. Both searches are needed
	// because a partial state may not name us at all, which says nothing about our membership.
	const bool present = std::any_of(state.users.begin(), state.users.end(), [this](const ConferenceUser &user) {
		return mLocal->weakEqual(Address::create(user.entity)) && user.state != ConferenceUser::State::Deleted;
	});
	const bool deleted = std::any_of(state.users.begin(), state.users.end(), [this](const ConferenceUser &user) {
		return mLocal->weakEqual(Address::create(user.entity)) && user.state == ConferenceUser::State::Deleted;
	});
	// We are out if a state says so, or if a full one leaves us out. A room still joining is not
	// terminated for it; it merely does not become Created.
	if (deleted || (state.full && !present)) {
		if (!joining) terminate();
		return;
	}
	if (!joining) return;
	mRow.state = static_cast<int>(State::Created);
	saveRow();
	setState(State::Created);
	addNotice(EventLog::Type::ConferenceCreated, memberKey(mPeer), 0);
	// The lambda holds the core and the room by shared pointer, so both live until the listeners
	// have been told.
	if (const auto core = mCore.lock()) {
		const auto self = shared_from_this();
		core->tell([core, self] {
			core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
				listener.onChatRoomStateChanged(c, self, State::Created);
			});
		});
	}
}

// Brings mParticipants, mMe and the store in line with the users of a state. With quiet set,
// everything is still stored but no notice is added. With full set, members who are not named are
// removed at the end.
void ChatRoom::applyUsers(const std::vector<ConferenceUser> &users, bool full, bool quiet) {
	if (!mMe) loadParticipants();
	const auto core = mCore.lock();
	auto *store = core ? core->store() : nullptr;
	std::vector<std::shared_ptr<Participant>> seen;
	for (const auto &user : users) {
		const auto address = Address::create(user.entity);
		if (!address) continue;
		if (mLocal->weakEqual(address)) {
			// Our own removal is left to applyConferenceState, which ends the room for it. An
			// unchanged admin status writes nothing.
			if (user.state == ConferenceUser::State::Deleted || mMe->isAdmin() == user.admin) continue;
			internal::ParticipantAccess::setAdmin(*mMe, user.admin);
			mRow.admin = user.admin;
			saveRow();
			if (!quiet)
				addParticipantNotice(user.admin ? EventLog::Type::ConferenceParticipantSetAdmin
				                                : EventLog::Type::ConferenceParticipantUnsetAdmin,
				                     mLocal);
			continue;
		}
		auto participant = findParticipant(address);
		if (user.state == ConferenceUser::State::Deleted) {
			// A removal of somebody we do not have is passed over, so a repeated one adds no
			// second notice.
			if (!participant) continue;
			mParticipants.remove(participant);
			if (store) store->removeParticipant(mRow.id, memberKey(address));
			if (!quiet) addParticipantNotice(EventLog::Type::ConferenceParticipantRemoved, participant->getAddress());
			continue;
		}
		if (!participant) {
			// The member is created from its key, so the object carries the same bare address as
			// its row. The address as received serves only if the key does not parse.
			auto clean = Address::create(memberKey(address));
			participant = std::make_shared<Participant>(clean ? clean : address, user.admin);
			mParticipants.push_back(participant);
			setParticipantRow(participant);
			if (!quiet) addParticipantNotice(EventLog::Type::ConferenceParticipantAdded, participant->getAddress());
		} else if (participant->isAdmin() != user.admin) {
			internal::ParticipantAccess::setAdmin(*participant, user.admin);
			setParticipantRow(participant);
			if (!quiet)
				addParticipantNotice(user.admin ? EventLog::Type::ConferenceParticipantSetAdmin
				                                : EventLog::Type::ConferenceParticipantUnsetAdmin,
				                     participant->getAddress());
		}
		// Members who were already known and unchanged are noted too; otherwise the sweep below
		// would drop them from a full state.
		seen.push_back(participant);
	}
	if (!full) return;
	// A full state names everyone: those it leaves out are gone.
	for (auto it = mParticipants.begin(); it != mParticipants.end();) {
		// A copy of the pointer, not a reference: the erase below destroys the list's own, and the
		// notice still needs the address.
		const auto participant = *it;
		if (std::find(seen.begin(), seen.end(), participant) != seen.end()) {
			++it;
			continue;
		}
		it = mParticipants.erase(it);
		if (store) store->removeParticipant(mRow.id, memberKey(participant->getAddress()));
		if (!quiet) addParticipantNotice(EventLog::Type::ConferenceParticipantRemoved, participant->getAddress());
	}
}

// Ends the room on our side, whether we left or the focus put us out. A second call does nothing,
// so the notice and the listener call are not repeated. TerminationPending is only passed through:
// the stored row goes straight to Terminated.
void ChatRoom::terminate() {
	if (mState == State::Terminated) return;
	const auto core = mCore.lock();
	if (core) core->chat().groups().unsubscribe(*this);
	mConferenceVersion = -1;
	mRow.state = static_cast<int>(State::Terminated);
	saveRow();
	setState(State::TerminationPending);
	setState(State::Terminated);
	addNotice(EventLog::Type::ConferenceTerminated, memberKey(mPeer), 0);
	if (core) {
		const auto self = shared_from_this();
		core->tell([core, self] {
			core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
				listener.onChatRoomStateChanged(c, self, State::Terminated);
			});
		});
	}
}

// True means that the request was handed over, not that the focus agreed. A status outside 200 to
// 299 arrives later as onOperationFailed. Nothing changes in the member list here; that happens
// when the focus notifies the new state and applyUsers takes it.
bool ChatRoom::referToFocus(const std::string &referTo) {
	const auto core = mCore.lock();
	if (!core || !mRow.group || mState != State::Created) return false;
	const auto self = shared_from_this();
	core->chat().requests().refer(self, referTo, [self](int status) {
		if (status >= 200 && status < 300) return;
		internal::logWarning("Chat: the focus refused a change of room " + self->getIdentifier() + ": " +
		                     std::to_string(status));
		self->announce([](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &room) {
			listener.onOperationFailed(room);
		});
	});
	return true;
}

// Addresses without a key and people already in the room are skipped and do not make the result
// false, so a list of existing members alone returns true.
bool ChatRoom::addParticipants(const std::list<std::shared_ptr<Address>> &addresses) {
	if (!mRow.group || !mMe || !mMe->isAdmin() || addresses.empty()) return false;
	bool sent = true;
	for (const auto &address : addresses) {
		const std::string key = memberKey(address);
		if (key.empty() || findParticipant(address)) continue;
		// The request stands before the && on purpose: the other way round, one failure would keep
		// all later addresses from being sent.
		sent = referToFocus(key) && sent;
	}
	return sent;
}

// Only an administrator may do this, and only to another member held in mParticipants; for
// ourselves there is leave().
void ChatRoom::removeParticipant(const std::shared_ptr<Participant> &participant) {
	if (!participant || !mMe || !mMe->isAdmin() || participant == mMe) return;
	if (std::find(mParticipants.begin(), mParticipants.end(), participant) == mParticipants.end()) return;
	// RFC 4579: a REFER whose target says BYE takes the member out.
	referToFocus(memberKey(participant->getAddress()) + ";method=BYE");
}

void ChatRoom::removeParticipants(const std::list<std::shared_ptr<Participant>> &participants) {
	for (const auto &participant : participants)
		removeParticipant(participant);
}

// Unlike removal, this may be applied to mMe, so an administrator can give up the role. Asking for
// the status a member already has sends nothing.
void ChatRoom::setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin) {
	if (!participant || !mMe || !mMe->isAdmin() || participant->isAdmin() == admin) return;
	if (participant != mMe && std::find(mParticipants.begin(), mParticipants.end(), participant) == mParticipants.end())
		return;
	referToFocus(memberKey(participant->getAddress()) + (admin ? ";admin=1" : ";admin=0"));
}

void ChatRoom::leave() {
	if (!mRow.group || mState != State::Created) return;
	// Must come before terminate(), because referToFocus refuses any room that is not Created.
	referToFocus(memberKey(mLocal) + ";method=BYE");
	// We are out whatever the focus answers: it tells the others.
	terminate();
}

} // namespace vantrope
