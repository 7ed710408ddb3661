/*
 * Runs calls and text messages over one SIP stack and reports their progress to an events object.
 * Each call is a Session kept by id; libre gets its raw pointer and calls the static handlers with
 * it. A call that ends goes through finish(), which removes it from the map, tells the core and
 * then destroys it. listen() has to succeed before calls are placed, because they are made on the
 * socket it opens. Outgoing MESSAGE requests are held until their outcome is known; incoming ones
 * are checked by type and body, answered, and then passed on.
 */
#include "vantrope/call/SipCalls.h"

#include <cstring>
#include <libical/ical.h>
#include <re.h>

#include "vantrope/account/MwiSubscriber.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/presence/PresencePublisher.h"

namespace vantrope::internal {

namespace {
// Checks the byte pattern: the top bits of a lead byte tell how many continuation bytes follow,
// and each of those must start with the bits 10. For C3 A9, C3 asks for one more byte and A9 fits.
// 99 marks a byte that cannot lead.
bool isValidUtf8(const std::string &text) {
	size_t i = 0;
	while (i < text.size()) {
		const auto c = static_cast<unsigned char>(text[i]);
		size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 99;
		// A sequence cut off by the end of the text is refused here, before the loop below could
		// read past it.
		if (extra == 99 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
		for (size_t k = 1; k <= extra; ++k)
			if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
		i += extra + 1;
	}
	return true;
}

// The name, given in lower case, is searched in a lowered copy, but the value is cut from the
// original because a boundary is case-sensitive. `multipart/mixed; boundary="Ab1"` gives Ab1; an
// absent parameter gives an empty string.
std::string headerParam(const std::string &contentType, const std::string &name) {
	const std::string lowered = lower(contentType);
	size_t at = lowered.find(name + "=");
	if (at == std::string::npos) return {};
	at += name.size() + 1;
	std::string value = contentType.substr(at);
	value = value.substr(0, value.find(';'));
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
	return value;
}
} // namespace

// One call and all it owns. Its address is the argument of libre's callbacks and of the timer, so
// it must stay in place for its whole life; `owner` is a plain pointer and has to outlive it.
struct SipCalls::Session {
	SipCalls *owner = nullptr;
	int id = 0;
	bool outgoing = true;
	bool established = false;
	// Set once SDP of the peer was accepted, be it an offer in the INVITE or an answer;
	// onEstablished() ends the call without it.
	bool answered = false;
	std::string callId;
	ReHandle<struct sipsess> sess;
	media::MediaSession media;
	CallMedia settings;
	std::vector<Credential> credentials;
	struct mbuf *pendingAnswer = nullptr; // our answer to the INVITE's offer, sent with the 200
	struct tmr statsTimer;

	Session() { tmr_init(&statsTimer); }
	~Session() {
		// The timer holds a pointer to this session and must not fire once it is gone.
		tmr_cancel(&statsTimer);
		mem_deref(pendingAnswer);
		media.close();
	}

	void startMedia() {
		const auto codec = media.codec();
		const int error = media.startAudio(media::createNullCapture(settings.captureWav), media::createNullPlayback());
		if (error) {
			logWarning("Call: audio cannot start: " + std::string(strerror(error)));
			return;
		}
		media.audio().setMicrophoneMuted(settings.micMuted);
		owner->mEvents->established(id, codec.name, codec.clockRate, media.isSecure(), callId);
		// Starting a running timer only restarts it, so a second startMedia() after a new offer
		// does not double the reports.
		tmr_start(&statsTimer, 500, &Session::onStatsTimer, this);
	}

	static void onStatsTimer(void *arg) {
		auto *self = static_cast<Session *>(arg);
		self->owner->mEvents->statsUpdated(self->id, self->media.audio().stats());
		// libre's timers fire once, so each report arms the next.
		tmr_start(&self->statsTimer, 500, &Session::onStatsTimer, self);
	}

	static int onOffer(struct mbuf **descp, const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Session *>(arg);
		// Zero, or the SIP status to refuse with; on success `descp` holds our answer for libre to
		// send.
		const int status = self->media.receiveOffer(msg->mb, descp);
		if (status) return EPROTO;
		// An offer in a running call (a re-INVITE) starts the audio again, and established() is
		// then told again with the codec now in use.
		if (self->established) self->startMedia();
		return 0;
	}

	static int onAnswer(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Session *>(arg);
		if (self->media.receiveAnswer(msg->mb) != 0) return EPROTO;
		self->answered = true;
		return 0;
	}

	static void onProgress(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Session *>(arg);
		// Other provisional answers, such as 100 or 181, are not told to the core.
		if (msg->scode == 180 || msg->scode == 183) self->owner->mEvents->progress(self->id, msg->scode);
	}

	static void onEstablished(const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Session *>(arg);
		self->established = true;
		if (!self->answered) {
			// The peer's SDP could not be used: end the call rather than run it without sound.
			logWarning("Call: the answer's media cannot be used; ending the call");
			// This destroys `self`, so nothing but the return may follow.
			self->owner->finish(self->id, 488, "Not Acceptable Here", false);
			return;
		}
		self->startMedia();
	}

	static void onClose(int err, const struct sip_msg *msg, void *arg) {
		auto *self = static_cast<Session *>(arg);
		// A final refusal carries its own status and reason. Otherwise `err` decides: a hang-up by
		// the peer is told as 0 with no reason, any other error, such as a timeout, as -1 with its
		// errno text.
		if (msg && msg->scode >= 300) {
			self->owner->finish(self->id, msg->scode, text(msg->reason), true);
			return;
		}
		// ECONNRESET: the peer sent BYE or CANCEL.
		const bool byPeer = err == ECONNRESET;
		self->owner->finish(self->id, byPeer ? 0 : -1, byPeer ? "" : strerror(err), byPeer);
	}
};

SipCalls::SipCalls(SipStack &stack, std::shared_ptr<SipCallEvents> events) :
    mStack(stack), mEvents(std::move(events)), mPresence(std::make_unique<PresencePublisher>(stack)),
    mMwi(std::make_unique<MwiSubscriber>(stack)) {}

SipCalls::~SipCalls() {
	closeAll();
}

int SipCalls::listen() {
	int error = sipsess_listen(mSocket.out(), mStack.sip(), 32, &SipCalls::onConnect, this);
	// Tried only when the session socket opened; the first error is the one returned.
	if (!error) error = sip_listen(mListener.out(), mStack.sip(), true, &SipCalls::onRequest, this);
	return error;
}

// Holds for MESSAGEs sent from now on and for presence; INVITEs do not use it.
void SipCalls::setTransactionTimeout(uint32_t ms) {
	mTransactionTimeoutMs = ms;
	mPresence->setTransactionTimeout(ms);
}

// Sessions go before the socket they were made on. Unlike finish(), this sends the core no
// closed() for them.
void SipCalls::closeAll() {
	mMessages.clear();
	mSessions.clear(); // BYE or CANCEL goes out for each
	mListener.reset();
	mSocket.reset();
}

SipCalls::Session *SipCalls::find(int id) {
	const auto found = mSessions.find(id);
	return found == mSessions.end() ? nullptr : found->second.get();
}

// The address media is opened on: for an incoming request the one it arrived at, else the stack's
// UDP address, or loopback when there is none. The port is SIP's own and is cleared.
struct sa SipCalls::localAddressFor(const struct sip_msg *msg) const {
	struct sa local;
	if (msg)
		local = msg->dst;
	else if (sip_transp_laddr(mStack.sip(), &local, SIP_TRANSP_UDP, nullptr) != 0)
		sa_set_str(&local, "127.0.0.1", 0);
	sa_set_port(&local, 0);
	return local;
}

// An id no longer in the map is ignored, so a call that ends in two ways at once is told as closed
// only once.
void SipCalls::finish(int id, int status, const std::string &reason, bool byPeer) {
	auto found = mSessions.find(id);
	if (found == mSessions.end()) return;
	// Taken out first: destroying it may call back into us.
	auto session = std::move(found->second);
	mSessions.erase(found);
	mEvents->closed(id, status, reason, byPeer);
	session.reset();
}

void SipCalls::connect(int id, const SipRoute &route, const std::vector<std::pair<std::string, std::string>> &headers,
                       CallMedia media) {
	auto session = std::make_unique<Session>();
	session->owner = this;
	session->id = id;
	session->settings = media;
	session->credentials = route.credentials;
	int error = session->media.open(localAddressFor(nullptr), media.options);
	struct mbuf *offer = error ? nullptr : session->media.createOffer();
	if (!offer) {
		// The session is not in the map yet, so finish() would not find it; the core is told
		// directly.
		mEvents->closed(id, -1, "media cannot be set up", false);
		return;
	}
	// Each header brings its own line end, since libre adds none after a format.
	std::string extra;
	for (const auto &[name, value] : headers)
		extra += name + ": " + value + "\r\n";
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	Session *raw = session.get();
	// Stored before the INVITE goes, so that finish() finds it if sending fails.
	mSessions[id] = std::move(session);
	// The credentials passed are the session's copy: a challenge arrives after this function has
	// returned and `route` may be gone.
	error = sipsess_connect(
	    raw->sess.out(), mSocket.get(), route.toUri.c_str(), route.fromName.empty() ? nullptr : route.fromName.c_str(),
	    route.fromUri.c_str(), route.contactUser.c_str(), routes.empty() ? nullptr : routes.data(),
	    static_cast<uint32_t>(routes.size()), "application/sdp", offer, &answerChallengeWithPassword, &raw->credentials,
	    false, &Session::onOffer, &Session::onAnswer, &Session::onProgress, &Session::onEstablished, nullptr, nullptr,
	    &Session::onClose, raw, "%s", extra.c_str());
	// Drops our own reference, whether or not the INVITE went out.
	mem_deref(offer);
	if (error) {
		logWarning("Call: INVITE cannot be sent: " + std::string(strerror(error)));
		finish(id, -1, strerror(error), false);
		return;
	}
	// libre makes the Call-ID while connecting, so it can be read only now; startMedia() reports
	// it.
	if (const struct sip_dialog *dialog = sipsess_dialog(raw->sess.get())) raw->callId = sip_dialog_callid(dialog);
}

// Until sipsess_accept() succeeds the INVITE has to be answered here by hand, and each early
// return destroys the session with its media.
void SipCalls::onConnect(const struct sip_msg *msg, void *arg) {
	auto *self = static_cast<SipCalls *>(arg);
	auto session = std::make_unique<Session>();
	session->owner = self;
	// Ids count down, and an INVITE refused below uses one up too.
	session->id = self->mNextIncomingId--;
	session->outgoing = false;
	session->settings = self->mIncomingMedia;
	session->callId = text(msg->callid);
	if (session->media.open(self->localAddressFor(msg), self->mIncomingMedia.options) != 0) {
		sip_treply(nullptr, self->mStack.sip(), msg, 500, "Server Internal Error");
		return;
	}
	// An INVITE without SDP leaves `answered` false: accept() then sends our offer and the peer's
	// answer comes with its ACK.
	if (mbuf_get_left(msg->mb) > 0) {
		// Malformed SDP or nothing we can play: refused before anyone is told of a call.
		const int status = session->media.receiveOffer(msg->mb, &session->pendingAnswer);
		if (status) {
			sip_treply(nullptr, self->mStack.sip(), msg, static_cast<uint16_t>(status),
			           status == 400 ? "Bad Request" : "Not Acceptable Here");
			return;
		}
		session->answered = true;
	}
	Session *raw = session.get();
	// Our Contact takes the user the peer called: "bob" for sip:bob@h.
	const std::string contactUser = text(msg->uri.user).empty() ? "anonymous" : text(msg->uri.user);
	// Rings at once with a 180 that carries no SDP; the answer waits in pendingAnswer for
	// accept().
	const int error =
	    sipsess_accept(raw->sess.out(), self->mSocket.get(), msg, 180, "Ringing", contactUser.c_str(),
	                   "application/sdp", nullptr, nullptr, nullptr, false, &Session::onOffer, &Session::onAnswer,
	                   &Session::onEstablished, nullptr, nullptr, &Session::onClose, raw, "");
	if (error) {
		sip_treply(nullptr, self->mStack.sip(), msg, 500, "Server Internal Error");
		return;
	}
	const int id = raw->id;
	// In the map before the core hears of it, so that it may accept or reject from inside
	// incomingCall().
	self->mSessions[id] = std::move(session);
	SipCallEvents::Incoming incoming;
	incoming.from = text(msg->from.val);
	incoming.to = text(msg->to.val);
	incoming.requestUri = text(msg->ruri);
	incoming.callId = raw->callId;
	self->mEvents->incomingCall(id, incoming);
}

// Does nothing for an outgoing call or one already established.
void SipCalls::accept(int id, CallMedia media) {
	Session *session = find(id);
	if (!session || session->outgoing || session->established) return;
	// The media was already opened with the incoming settings; from these, startMedia() later
	// reads the capture file and the mute state.
	session->settings = media;
	struct mbuf *desc = session->pendingAnswer;
	// The reference is ours from here on; left in place, the destructor would release it a second
	// time.
	session->pendingAnswer = nullptr;
	if (!desc) desc = session->media.createOffer(); // the INVITE had no offer: ours goes in the 200
	const int error = sipsess_answer(session->sess.get(), 200, "OK", desc, "");
	mem_deref(desc);
	if (error) finish(id, -1, strerror(error), false);
}

void SipCalls::reject(int id, int status, const std::string &reason) {
	Session *session = find(id);
	if (!session) return;
	// Only an incoming call still ringing can carry the status to the peer. In other states the
	// call just ends, and the status goes to the core alone.
	if (!session->outgoing && !session->established)
		// With a format, libre expects it to end the headers itself: none here.
		sipsess_reject(session->sess.get(), static_cast<uint16_t>(status), reason.c_str(), nullptr);
	finish(id, status, reason, false);
}

void SipCalls::terminate(int id) {
	Session *session = find(id);
	if (!session) return;
	// A ringing incoming call is declined with 603; for the others, destroying the session sends
	// the BYE or CANCEL.
	if (!session->outgoing && !session->established) {
		reject(id, 603, "Decline");
		return;
	}
	finish(id, 0, "", false);
}

void SipCalls::setMicrophoneMuted(int id, bool muted) {
	if (Session *session = find(id)) {
		// Remembered as well, so that a mute set before the audio runs is applied by startMedia().
		session->settings.micMuted = muted;
		session->media.audio().setMicrophoneMuted(muted);
	}
}

void SipCalls::setSpeakerMuted(int id, bool muted) {
	if (Session *session = find(id)) session->media.audio().setSpeakerMuted(muted);
}

void SipCalls::startRecording(int id, const std::string &path) {
	if (Session *session = find(id)) session->media.audio().startRecording(path);
}

void SipCalls::stopRecording(int id) {
	if (Session *session = find(id)) session->media.audio().stopRecording();
}

void SipCalls::sendMessage(int messageId, const SipRoute &route, const std::string &contentType,
                           const std::string &body) {
	auto request = std::make_unique<OutgoingRequest>(mStack, [this, messageId](int status, const struct sip_msg *) {
		mEvents->messageSent(messageId, status);
		// Destroys the request whose callback is running, so it has to come last.
		mMessages.erase(messageId);
	});
	const int error =
	    request->send("MESSAGE", route, "", "Content-Type: " + contentType + "\r\n", body, mTransactionTimeoutMs);
	if (error) {
		logWarning("Chat: MESSAGE cannot be sent: " + std::string(strerror(error)));
		mEvents->messageSent(messageId, -1);
		return;
	}
	// An id still waiting would have its earlier request replaced and dropped, so ids must differ
	// among the messages under way.
	mMessages[messageId] = std::move(request);
}

bool SipCalls::onRequest(const struct sip_msg *msg, void *arg) {
	// False leaves the request to the stack's other listeners.
	if (pl_strcmp(&msg->met, "MESSAGE") != 0) return false;
	static_cast<SipCalls *>(arg)->handleMessage(msg);
	return true;
}

void SipCalls::handleMessage(const struct sip_msg *msg) {
	std::string contentType;
	if (msg->ctyp.type.p) {
		contentType = text(msg->ctyp.type) + "/" + text(msg->ctyp.subtype);
		// The parameters are kept because the multipart check needs the boundary.
		if (msg->ctyp.params.p) contentType += text(msg->ctyp.params);
	}
	const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
	const int status = checkMessageBody(contentType, body);
	if (status) {
		sip_treply(nullptr, mStack.sip(), msg, static_cast<uint16_t>(status),
		           status == 415 ? "Unsupported Media Type" : "Bad Request");
		return;
	}
	sip_treply(nullptr, mStack.sip(), msg, 200, "OK");
	SipCallEvents::Message message;
	message.from = text(msg->from.val);
	message.to = text(msg->to.val);
	message.contentType = contentType;
	message.body = body;
	message.callId = text(msg->callid);
	mEvents->messageReceived(message);
}

// Zero when the body may be delivered, else the status to refuse with: 415 for a type not handled
// here, 400 for a body that does not fit its type.
int SipCalls::checkMessageBody(const std::string &contentType, const std::string &body) {
	// "Text/Plain; charset=utf-8" is compared as "text/plain".
	const std::string type = lower(contentType.substr(0, contentType.find(';')));
	if (type.empty()) return body.empty() ? 400 : 415;
	if (type == "text/plain") return isValidUtf8(body) ? 0 : 400;
	if (type == "text/calendar") {
		if (!isValidUtf8(body)) return 400;
		icalcomponent *calendar = icalparser_parse_string(body.c_str());
		// Decided before the component is freed; a calendar without any VEVENT is refused.
		const bool valid = calendar && icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
		if (calendar) icalcomponent_free(calendar);
		return valid ? 0 : 400;
	}
	if (type == "multipart/mixed" || type == "multipart/related") {
		const std::string boundary = headerParam(contentType, "boundary");
		// Only the presence of the marker is checked, "--x7" for the boundary x7; the parts
		// themselves are not parsed.
		if (boundary.empty() || body.find("--" + boundary) == std::string::npos) return 400;
		return 0;
	}
	if (type == "application/vnd.gsma.rcs-ft-http+xml") return isValidUtf8(body) ? 0 : 400;
	return 415;
}

} // namespace vantrope::internal
