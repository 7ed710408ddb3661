#pragma once

#include <map>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <utility>
#include <vector>

#include "vantrope/call/CallEvents.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/call/FocusRequestHost.h"
#include "vantrope/call/ForwardRule.h"
#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class FocusSignalling;
class SipStack;

// The INVITE sessions of a core, by call id: places and takes calls and ends
// them. What a session does once it runs is asked of the session itself
// (find). Network thread only; the engine owns it.
class CallSessions {
public:
	CallSessions(SipStack &stack, std::shared_ptr<CallEvents> events);
	~CallSessions();
	CallSessions(const CallSessions &) = delete;
	CallSessions &operator=(const CallSessions &) = delete;

	// Starts taking incoming INVITEs. 0 or an errno value.
	int listen();
	// Ends every call (BYE or CANCEL goes out for each) and stops taking new ones. Nobody is told.
	void closeAll();
	// What an incoming call is answered with, until the core says more.
	void setIncomingMedia(CallMedia media) { mIncomingMedia = std::move(media); }
	// What an incoming call's own requests (its BYE) answer challenges with.
	void setCredentials(std::vector<Credential> credentials) { mCredentials = std::move(credentials); }
	// New incoming calls these rules name are sent on with 302 instead of ringing.
	void setForwardRules(std::vector<ForwardRule> rules) { mForwardRules = std::move(rules); }
	// A conference server's core answers each call as the focus of the conference at the address
	// called: its Contact is that address, marked "isfocus" (RFC 4579).
	void answerAsFocus(bool focus) { mAnswerAsFocus = focus; }
	// Such a core takes its participants' REFERs there (null: none; they are transfers again).
	void serveFocusRequests(std::shared_ptr<FocusRequestHost> host) { mFocusRequests = std::move(host); }
	// And calls a participant in as the focus of `conference`: the next call placed to `target` (the
	// Request-URI) names that address as its Contact, marked "isfocus". An empty `conference` takes
	// back what was asked for `target`.
	void callAsFocus(const std::string &target, const std::string &conference) {
		if (conference.empty())
			mFocusCalls.erase(target);
		else
			mFocusCalls[target] = conference;
	}
	// INVITEs of a conference focus that bring no media go there: they are group chat rooms.
	void setFocus(FocusSignalling *focus) { mFocus = focus; }
	struct sipsess_sock *socket() const {
		return mSocket.get();
	}

	void connect(int id, const SipRoute &route, const std::vector<std::pair<std::string, std::string>> &headers,
	             CallMedia media);
	void accept(int id, CallMedia media);
	// Refuses a ringing incoming call with this status.
	void reject(int id, int status, const std::string &reason);
	// BYE, CANCEL or a refusal, whatever fits the call's state.
	void terminate(int id);
	// Null when the call is over or unknown.
	CallSession *find(int id);
	size_t count() const { return mSessions.size(); }
	CallEvents &events() { return *mEvents; }
	// Asks the peer of call `id` to call the peer of `otherId` (`otherUri`) in its place (attended transfer).
	void transferToAnother(int id, int otherId, const std::string &otherUri, const std::string &referredBy);

private:
	static void onConnect(const struct sip_msg *msg, void *arg);
	// Requests inside our dialogs that libre's sessions do not take as we need: a re-INVITE
	// that crosses ours, the NOTIFYs of our transfers, and a focus's participants' REFERs. Seen
	// before the sessions see them.
	static bool onDialogRequest(const struct sip_msg *msg, void *arg);
	// The established call an INVITE with Replaces takes over, in `replaced` (0 without Replaces);
	// false when it names no call of ours, which refuses the INVITE.
	bool findReplaced(const struct sip_msg *invite, int *replaced) const;
	void incoming(const struct sip_msg *msg);
	std::unique_ptr<CallSession> makeSession(int id, bool outgoing, CallMedia media);
	void finish(int id, int status, const std::string &reason, bool byPeer);
	// Where a call's media listens: where its INVITE came in (`msg`), else in `family` (AF_UNSPEC: the main one).
	struct sa localAddressFor(const struct sip_msg *msg, int family = AF_UNSPEC) const;

	SipStack &mStack;
	std::shared_ptr<CallEvents> mEvents;
	ReHandle<struct sip_lsnr> mDialogRequests;
	ReHandle<struct sipsess_sock> mSocket;
	std::map<int, std::unique_ptr<CallSession>> mSessions;
	CallMedia mIncomingMedia;
	std::vector<Credential> mCredentials;
	std::vector<ForwardRule> mForwardRules;
	FocusSignalling *mFocus = nullptr;
	bool mAnswerAsFocus = false;
	std::shared_ptr<FocusRequestHost> mFocusRequests;
	// The conference each call placed next to a target speaks for, until it is placed.
	std::map<std::string, std::string> mFocusCalls;
	int mNextIncomingId = -1; // incoming calls get negative ids, the core's own are positive; none gets 0
	// The certificate of every DTLS-SRTP call of the core.
	std::shared_ptr<media::DtlsIdentity> mDtlsIdentity;
};

} // namespace vantrope::internal
