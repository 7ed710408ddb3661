// Group rooms of a core: created at the account's conference factory, joined when a focus
// invites us, and followed through the focus's conference state (RFC 4575).
#include <algorithm>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/internal/CoreEventRelay.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

namespace {
using internal::bareAddress;
constexpr uint32_t kConferenceExpires = 600;

bool succeeded(int status) {
	return status >= 200 && status < 300;
}
} // namespace

// Asks the account's conference factory for a room and returns it without waiting for the answer.
// Until that comes, the room's peer is the factory's own address, and the room is neither stored
// nor listed in mChatRooms. Returns null, without asking, when there is no factory or identity
// address or nobody to invite.
std::shared_ptr<ChatRoom> Core::createGroupChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                                    const std::list<std::shared_ptr<Address>> &participants) {
	const auto account = params->getAccount() ? params->getAccount() : getDefaultAccount();
	const auto accountParams = account ? account->getParams() : nullptr;
	const auto factory = accountParams ? bareAddress(accountParams->getConferenceFactoryAddress()) : nullptr;
	if (!factory || !accountParams->getIdentityAddress()) {
		internal::logWarning("Core: a group chat room needs an account with a conference factory address");
		return nullptr;
	}
	const auto local = bareAddress(accountParams->getIdentityAddress());
	std::vector<std::string> members;
	for (const auto &participant : participants) {
		const auto address = bareAddress(participant);
		// Unreadable addresses, our own and repeats fall out: ourselves and the same member twice
		// leave one entry.
		if (!address || address->weakEqual(local)) continue;
		const std::string uri = address->asStringUriOnly();
		if (std::find(members.begin(), members.end(), uri) == members.end()) members.push_back(uri);
	}
	if (members.empty()) {
		internal::logWarning("Core: a group chat room needs participants");
		return nullptr;
	}
	internal::Store::Room row;
	row.local = local->asString();
	row.peer = factory->asString();
	row.subject = params->getSubject();
	row.created = internal::wallClockNow();
	row.group = true;
	row.admin = true;
	row.state = static_cast<int>(ChatRoom::State::CreationPending);
	auto room = std::make_shared<ChatRoom>(shared_from_this(), row, local, factory);
	room->setState(ChatRoom::State::CreationPending);
	// The callback holds the room until the answer. Without an engine it runs at once, and the
	// room returned is already in CreationFailed.
	inviteFocus(room, factory->asStringUriOnly(), params->getSubject(), members,
	            [this, room](int status, const std::string &conference) {
		            // A success status with an address that cannot be read counts as a failure
		            // too.
		            auto address = succeeded(status) ? bareAddress(Address::create(conference)) : nullptr;
		            if (!address) {
			            internal::logWarning("Core: the conference factory did not create the room: " +
			                                 std::to_string(status));
			            room->setState(ChatRoom::State::CreationFailed);
			            tell([this, room] {
				            notify([&](CoreListener &listener, const std::shared_ptr<Core> &c) {
					            listener.onChatRoomStateChanged(c, room, ChatRoom::State::CreationFailed);
				            });
			            });
			            return;
		            }
		            // The conference address has to be in place before the row is stored and
		            // before subscribeToRoom, which routes to mPeer.
		            room->mPeer = address;
		            room->mRow.peer = address->asString();
		            if (mStore) room->mRow.id = mStore->insertRoom(room->mRow);
		            mChatRooms.push_back(room);
		            // Created comes with the focus's first state, which names the members.
		            subscribeToRoom(room);
	            });
	return room;
}

// Here the conference address is already known, so the room is stored and listed at once; the row
// gets its id before the room is built from it.
std::shared_ptr<ChatRoom> Core::addGroupRoom(const std::shared_ptr<Address> &local, const std::shared_ptr<Address> &peer,
                                             const std::string &subject, bool admin) {
	internal::Store::Room row;
	row.local = local->asString();
	row.peer = peer->asString();
	row.subject = subject;
	row.created = internal::wallClockNow();
	row.group = true;
	row.admin = admin;
	row.state = static_cast<int>(ChatRoom::State::CreationPending);
	if (mStore) row.id = mStore->insertRoom(row);
	auto room = std::make_shared<ChatRoom>(shared_from_this(), row, local, peer);
	mChatRooms.push_back(room);
	room->setState(ChatRoom::State::CreationPending);
	return room;
}

// A room is recognised by our address and the conference's together, so two local accounts in one
// conference have a room each.
void Core::onInvitedByFocus(const internal::MessageEvents::Invitation &invitation) {
	const auto local = bareAddress(Address::create(invitation.to));
	const auto conference = bareAddress(Address::create(invitation.conference));
	if (!local || !conference) return;
	for (const auto &room : mChatRooms) {
		if (!room->isGroup() || !room->mLocal->weakEqual(local) || !room->mPeer->weakEqual(conference)) continue;
		// Asked back into a room we had left: the same room takes up again.
		if (room->getState() != ChatRoom::State::Created) {
			room->mRow.state = static_cast<int>(ChatRoom::State::CreationPending);
			room->saveRow();
			room->setState(ChatRoom::State::CreationPending);
			subscribeToRoom(room);
		}
		// One match ends the search, so a repeated invitation makes no second room.
		return;
	}
	subscribeToRoom(addGroupRoom(local, conference, invitation.subject, false));
}

void Core::inviteFocus(const std::shared_ptr<ChatRoom> &room, const std::string &target, const std::string &subject,
                       const std::vector<std::string> &members, std::function<void(int, const std::string &)> done) {
	if (!mEngine) {
		done(-1, "");
		return;
	}
	// The counter is the one requestInRoom uses, but these answers wait in mFocusInvites because
	// they bring a conference address as well as a status.
	const int id = mNextMessageId++;
	mFocusInvites[id] = std::move(done);
	const auto route = routeFor(accountFor(room->mLocal), target);
	runInNetwork([id, route, subject, members](internal::SipServices &services) {
		services.focus().invite(id, route, subject, members);
	});
}

void Core::onFocusAnswered(int id, int status, const std::string &conference) {
	const auto found = mFocusInvites.find(id);
	if (found == mFocusInvites.end()) return;
	auto done = std::move(found->second);
	// Removed first, so the callback may send further invitations and a repeated answer is
	// ignored.
	mFocusInvites.erase(found);
	if (done) done(status, conference);
}

// Waits in mRequestsInFlight beside the messages, under an id from the same counter; done gets
// only the status.
void Core::referInRoom(const std::shared_ptr<ChatRoom> &room, const std::string &referTo, std::function<void(int)> done) {
	requestInRoom(room, std::move(done), [referTo](internal::SipServices &services, int id, const internal::SipRoute &route) {
		services.focus().refer(id, route, referTo);
	});
}

// Replaces any subscription the room has. The new one gets a new key, so a notification still
// queued from the old one no longer finds the room.
void Core::subscribeToRoom(const std::shared_ptr<ChatRoom> &room) {
	unsubscribeFromRoom(*room);
	const int key = mNextRoomSubscription++;
	room->mSubscription = key;
	// Below every version the focus can send, as RFC 4575 versions are unsigned: the first state
	// is not measured against the last subscription's.
	room->mConferenceVersion = -1;
	mRoomSubscriptions[key] = room;
	const auto route = routeFor(accountFor(room->mLocal), room->mPeer->asString());
	// Brings the body from the network thread to the core's queue; it is given the core weakly, so
	// a subscription does not keep the core alive.
	internal::CoreEventRelay relay(weak_from_this(), mEvents);
	runInNetwork([key, route, relay](internal::SipServices &services) {
		services.conferenceSubscriptions().subscribe(key, route, kConferenceExpires, [key, relay](const std::string &body) {
			relay.post([key, body](Core &core) { core.onConferenceNotify(key, body); });
		});
	});
}

void Core::unsubscribeFromRoom(ChatRoom &room) {
	// 0 means not subscribed, so a second call does nothing.
	if (!room.mSubscription) return;
	const int key = room.mSubscription;
	room.mSubscription = 0;
	mRoomSubscriptions.erase(key);
	runInNetwork([key](internal::SipServices &services) { services.conferenceSubscriptions().unsubscribe(key); });
}

void Core::onConferenceNotify(int key, const std::string &body) {
	const auto found = mRoomSubscriptions.find(key);
	// The table holds rooms weakly: a key already dropped and a room already gone both end here.
	const auto room = found == mRoomSubscriptions.end() ? nullptr : found->second.lock();
	if (!room) return;
	internal::wire::ConferenceState state;
	// Parsed into a local first, so a malformed body leaves the room as it was.
	if (!internal::wire::parseConferenceInfo(body, state)) {
		internal::logWarning("Chat: a conference state that is not well formed was refused for " + room->getIdentifier());
		return;
	}
	room->applyConferenceState(state);
}

} // namespace vantrope
