/*
 * Creates group rooms, takes up those a focus invites us to, and keeps them in step with the
 * focus. create() goes through the factory and onInvitedByFocus() starts from an invitation, but
 * both end in subscribe(), and the focus's notifications then bring the room's state. Each
 * subscription has a key, known to the room, to mSubscriptions and to the subscriber;
 * onConferenceNotify() uses it to find the room. mSubscriptions holds rooms weakly, so following a
 * room does not keep it alive.
 */
#include "vantrope/chat/GroupChats.h"

#include <algorithm>

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/RoomAddress.h"
#include "vantrope/chat/RoomRequests.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

namespace {
constexpr uint32_t kConferenceExpires = 600;

// A status of -1, used when nothing could be sent, counts as a failure just like a 403.
bool requestSucceeded(int status) {
	return status >= 200 && status < 300;
}

// The row has no id of its own yet: addRoom() fills it in from the store.
Store::Room groupRow(const Address &local, const Address &peer, const std::string &subject, bool admin) {
	Store::Room row;
	row.local = local.asString();
	row.peer = peer.asString();
	row.subject = subject;
	row.created = wallClockNow();
	row.group = true;
	row.admin = admin;
	row.state = static_cast<int>(ChatRoom::State::CreationPending);
	return row;
}
} // namespace

GroupChats::GroupChats(Core &core, ChatService &chat, AccountRegistry &accounts) :
    mCore(core), mChat(chat), mAccounts(accounts), mSubscriber(core, &SipServices::conferenceSubscriptions) {}

// Returns nullptr, with nothing sent, when there is no account, factory, identity or other
// participant. Otherwise the room comes back before the focus has answered, with the factory
// standing in as its peer address.
std::shared_ptr<ChatRoom> GroupChats::create(const std::shared_ptr<const ConferenceParams> &params,
                                             const std::list<std::shared_ptr<Address>> &participants) {
	const auto account = params->getAccount() ? params->getAccount() : mAccounts.defaultAccount();
	const auto accountParams = account ? account->getParams() : nullptr;
	const auto factory = accountParams ? bareAddress(accountParams->getConferenceFactoryAddress()) : nullptr;
	if (!factory || !accountParams->getIdentityAddress()) {
		logWarning("Core: a group chat room needs an account with a conference factory address");
		return nullptr;
	}
	const auto local = bareAddress(accountParams->getIdentityAddress());
	std::vector<std::string> members;
	for (const auto &participant : participants) {
		const auto address = bareAddress(participant);
		// Our own address and repeated ones are left out, so a list of A, A and ourselves invites
		// A alone. The first occurrence sets the order.
		if (!address || address->weakEqual(local)) continue;
		const std::string uri = address->asStringUriOnly();
		if (std::find(members.begin(), members.end(), uri) == members.end()) members.push_back(uri);
	}
	if (members.empty()) {
		logWarning("Core: a group chat room needs participants");
		return nullptr;
	}
	const auto row = groupRow(*local, *factory, params->getSubject(), true);
	auto room = std::make_shared<ChatRoom>(mCore.shared_from_this(), row, local, factory);
	ChatRoomAccess::enterState(*room, ChatRoom::State::CreationPending);
	// The callback owns the room until the answer, even if the caller lets go of it. Without an
	// engine it runs inside this call with -1, so create() can return a room that is already in
	// CreationFailed.
	mChat.requests().inviteFocus(
	    room, factory->asStringUriOnly(), params->getSubject(), members,
	    [this, room](int status, const std::string &conference) {
		    // A success status is not enough: an answer without a usable conference address fails
		    // the creation too.
		    auto address = requestSucceeded(status) ? bareAddress(Address::create(conference)) : nullptr;
		    if (!address) {
			    logWarning("Core: the conference factory did not create the room: " + std::to_string(status));
			    ChatRoomAccess::enterState(*room, ChatRoom::State::CreationFailed);
			    mChat.tellState(room);
			    return;
		    }
		    // The conference address has to be set before subscribe(), which sends to the room's
		    // peer address, and that was the factory until now.
		    ChatRoomAccess::createdAt(*room, address);
		    mChat.addRoom(room);
		    // Created comes with the focus's first state, which names the members.
		    subscribe(room);
	    });
	return room;
}

std::shared_ptr<ChatRoom> GroupChats::addRoom(const std::shared_ptr<Address> &local,
                                              const std::shared_ptr<Address> &peer, const std::string &subject,
                                              bool admin, const std::string &meeting) {
	auto row = groupRow(*local, *peer, subject, admin);
	row.meeting = meeting;
	// The row is stored before the room is built from it, so the room starts with its stored id.
	// Without a store the room is still made.
	if (auto *store = mCore.store()) row.id = store->insertRoom(row);
	auto room = std::make_shared<ChatRoom>(mCore.shared_from_this(), row, local, peer);
	mChat.addRoom(room);
	ChatRoomAccess::enterState(*room, ChatRoom::State::CreationPending);
	return room;
}

void GroupChats::onInvitedByFocus(const MessageEvents::Invitation &invitation) {
	const auto local = bareAddress(Address::create(invitation.to));
	const auto conference = bareAddress(Address::create(invitation.conference));
	if (!local || !conference) return;
	// Only the server that holds the room speaks for a meeting's conversation: a focus elsewhere
	// naming someone else's meeting makes an ordinary room.
	const auto meeting = bareAddress(Address::create(invitation.meeting));
	// Domains are compared, not whole addresses: a meeting at host A named by a room at host B
	// leaves this empty, and the room is made without a meeting.
	const std::string meetingUri =
	    meeting && meeting->getDomain() == conference->getDomain() ? meeting->asStringUriOnly() : std::string();
	if (!invitation.meeting.empty() && meetingUri.empty())
		logWarning("Chat: a room at " + conference->asStringUriOnly() + " named a meeting of another server");
	// A room is known by its local and conference addresses together. When a match is already in
	// Created, a repeated invitation changes nothing, and its subject is not taken over.
	for (const auto &room : mChat.rooms()) {
		if (!room->isGroup() || !room->getLocalAddress()->weakEqual(local) ||
		    !room->getPeerAddress()->weakEqual(conference))
			continue;
		// Asked back into a room we had left: the same room takes up again.
		if (room->getState() != ChatRoom::State::Created) {
			ChatRoomAccess::rejoin(*room);
			subscribe(room);
		}
		return;
	}
	subscribe(addRoom(local, conference, invitation.subject, false, meetingUri));
}

// Any earlier subscription goes first, so a room follows its focus through one key at a time. The
// key is new each time, so a late notification for the old one finds no room. Keys start at 1
// because 0 means that the room follows nothing.
void GroupChats::subscribe(const std::shared_ptr<ChatRoom> &room) {
	unsubscribe(*room);
	const int key = mNextSubscription++;
	ChatRoomAccess::followConference(*room, key);
	mSubscriptions[key] = room;
	const auto route =
	    mAccounts.routeFor(mAccounts.accountFor(room->getLocalAddress()), room->getPeerAddress()->asString());
	// The callback captures the key and not the room, which would otherwise live as long as the
	// subscription.
	mSubscriber.subscribe(key, route, kConferenceExpires,
	                      [this, key](const std::string &body) { onConferenceNotify(key, body); });
}

// Harmless for a room that is not subscribed. The map entry goes first, so a notification that
// still arrives is dropped.
void GroupChats::unsubscribe(ChatRoom &room) {
	const int key = ChatRoomAccess::unfollowConference(room);
	if (!key) return;
	mSubscriptions.erase(key);
	mSubscriber.unsubscribe(key);
}

void GroupChats::onConferenceNotify(int key, const std::string &body) {
	const auto found = mSubscriptions.find(key);
	// The room is null both for a key no longer in use and for a room that has since been
	// destroyed.
	const auto room = found == mSubscriptions.end() ? nullptr : found->second.lock();
	if (!room) return;
	wire::ConferenceState state;
	// A body that does not parse leaves the room's present state as it is.
	if (!wire::parseConferenceInfo(body, state)) {
		logWarning("Chat: a conference state that is not well formed was refused for " + room->getIdentifier());
		return;
	}
	ChatRoomAccess::applyConferenceState(*room, state);
}

} // namespace vantrope::internal
