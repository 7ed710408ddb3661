#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/chat/MessageEvents.h"
#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class SharedCredentials;
class SipStack;

// What group chat rooms ask of a conference focus (RFC 4579): INVITEs that create a room at a
// conference factory or change its subject, REFERs that add or remove members, and the
// INVITEs by which a focus brings us into a room. A session carries no media: it ends as soon
// as it is set up. Network thread only.
class FocusSignalling {
public:
	FocusSignalling(SipStack &stack, std::shared_ptr<MessageEvents> events);
	~FocusSignalling();
	FocusSignalling(const FocusSignalling &) = delete;
	FocusSignalling &operator=(const FocusSignalling &) = delete;

	// The socket of the INVITE sessions, shared with the calls.
	void setSocket(struct sipsess_sock *socket) { mSocket = socket; }
	void close();

	// INVITE to a factory with the members to invite (a new room), or to a room with a subject.
	// Told through MessageEvents::focusAnswered with the room's address.
	void invite(int id, const SipRoute &route, const std::string &subject, const std::vector<std::string> &members);
	// REFER to a room (Refer-Sub: false, RFC 4488); told through MessageEvents::messageSent.
	void refer(int id, const SipRoute &route, const std::string &referTo);

	// The address a message's Contact names, and whether it says it is a focus (as a header or URI
	// parameter, which the address leaves out). false without a Contact.
	static bool contactOf(const struct sip_msg *msg, std::string &uri, bool &focus);
	// An INVITE whose Contact names a focus and that offers no media. true when taken.
	static bool isFocusInvitation(const struct sip_msg *msg);
	void takeInvitation(const struct sip_msg *msg, const std::vector<Credential> &credentials);

private:
	struct Session;
	static int onOffer(struct mbuf **description, const struct sip_msg *msg, void *arg);
	static int onAnswer(const struct sip_msg *msg, void *arg);
	static void onEstablished(const struct sip_msg *msg, void *arg);
	static void onClose(int error, const struct sip_msg *msg, void *arg);
	// Ends a session outside libre's callbacks.
	void end(int id);

	SipStack &mStack;
	std::shared_ptr<MessageEvents> mEvents;
	struct sipsess_sock *mSocket = nullptr;
	std::map<int, std::unique_ptr<Session>> mSessions;
	std::map<int, std::unique_ptr<OutgoingRequest>> mRequests;
	int mNextIncoming = -1;
};

} // namespace vantrope::internal
