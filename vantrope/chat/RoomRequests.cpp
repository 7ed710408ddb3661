/*
 * Pairs requests sent from the core with the answers that come back later. request() and
 * inviteFocus() draw an id from one counter, file the callback under it and send the id along;
 * onAnswered() and onFocusAnswered() find the callback again by that id. Without an engine nothing
 * is filed, and the callback gets -1 before the call returns.
 */
#include "vantrope/chat/RoomRequests.h"

#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

RoomRequests::RoomRequests(Core &core, AccountRegistry &accounts) : mCore(core), mAccounts(accounts) {}

void RoomRequests::request(const std::shared_ptr<ChatRoom> &room, std::function<void(int)> done,
                           std::function<void(SipServices &, int, const SipRoute &)> send) {
	if (!mCore.engine()) {
		if (done) done(-1);
		return;
	}
	// The callback is filed before the work is handed over, so no answer can arrive ahead of it.
	// The route is resolved here and copied into the network task.
	const int id = mNextId++;
	mInFlight[id] = std::move(done);
	const auto route =
	    mAccounts.routeFor(mAccounts.accountFor(room->getLocalAddress()), room->getPeerAddress()->asString());
	mCore.runInNetwork([id, route, send = std::move(send)](SipServices &services) { send(services, id, route); });
}

void RoomRequests::refer(const std::shared_ptr<ChatRoom> &room, const std::string &referTo,
                         std::function<void(int)> done) {
	request(room, std::move(done), [referTo](SipServices &services, int id, const SipRoute &route) {
		services.focus().refer(id, route, referTo);
	});
}

void RoomRequests::inviteFocus(const std::shared_ptr<ChatRoom> &room, const std::string &target,
                               const std::string &subject, const std::vector<std::string> &members,
                               std::function<void(int, const std::string &)> done) {
	if (!mCore.engine()) {
		done(-1, "");
		return;
	}
	const int id = mNextId++;
	mFocusInvites[id] = std::move(done);
	// The room gives only the account; the request goes to target, which may differ from the
	// room's peer.
	const auto route = mAccounts.routeFor(mAccounts.accountFor(room->getLocalAddress()), target);
	mCore.runInNetwork(
	    [id, route, subject, members](SipServices &services) { services.focus().invite(id, route, subject, members); });
}

void RoomRequests::onAnswered(int id, int status) {
	const auto found = mInFlight.find(id);
	if (found == mInFlight.end()) return;
	// Taken out before it runs, so a second answer to the same id finds nothing and the callback
	// may start new requests.
	auto done = std::move(found->second);
	mInFlight.erase(found);
	if (done) done(status);
}

void RoomRequests::onFocusAnswered(int id, int status, const std::string &conference) {
	const auto found = mFocusInvites.find(id);
	if (found == mFocusInvites.end()) return;
	auto done = std::move(found->second);
	mFocusInvites.erase(found);
	if (done) done(status, conference);
}

void RoomRequests::abandon() {
	// A callback that starts another request files it in the emptied map, not in the one being
	// walked.
	auto requests = std::move(mInFlight);
	mInFlight.clear();
	for (auto &[id, done] : requests)
		if (done) done(-1);
}

} // namespace vantrope::internal
