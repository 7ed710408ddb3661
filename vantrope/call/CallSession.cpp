#include "vantrope/call/CallSession.h"

#include <cstring>
#include <re.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/media/CardAudio.h"

namespace vantrope::internal {

namespace {
constexpr uint64_t kStatsIntervalMs = 500;
} // namespace

CallSession::CallSession(int id, bool outgoing, CallMedia media, CallEvents &events, Closed closed) :
    mId(id), mOutgoing(outgoing), mSettings(std::move(media)), mEvents(events), mClosed(std::move(closed)) {
	watchEncryption();
}

CallSession::~CallSession() {
	mStatsTimer.cancel();
	// The dialog goes first: libre sends the BYE or CANCEL and keeps what it needs for the answer.
	mSession.reset();
	mMedia.close();
}

int CallSession::connect(struct sipsess_sock *socket, const struct sa &localIp, const SipRoute &route,
                         const std::vector<std::pair<std::string, std::string>> &headers) {
	int error = mMedia.open(localIp, mSettings.options);
	ReHandle<struct mbuf> offer = error ? ReHandle<struct mbuf>() : mMedia.createOffer();
	if (!offer) return error ? error : ENOMEM;
	std::string extra;
	for (const auto &[name, value] : headers)
		extra += name + ": " + value + "\r\n";
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	// libre keeps its own reference: a BYE challenged after we are gone still finds them.
	auto credentials = SharedCredentials::create(route.credentials, route.username);
	error = sipsess_connect(
	    mSession.out(), socket, route.toUri.c_str(), route.fromName.empty() ? nullptr : route.fromName.c_str(),
	    route.fromUri.c_str(), route.contactUser.c_str(), routes.empty() ? nullptr : routes.data(),
	    static_cast<uint32_t>(routes.size()), "application/sdp", offer.get(), &SharedCredentials::answer,
	    credentials.get(), true, &CallSession::onOffer, &CallSession::onAnswer, &CallSession::onProgress,
	    &CallSession::onEstablished, nullptr, nullptr, &CallSession::onClose, this, "%s", extra.c_str());
	if (error) return error;
	if (const struct sip_dialog *dialog = sipsess_dialog(mSession.get())) mCallId = sip_dialog_callid(dialog);
	return 0;
}

int CallSession::ring(struct sipsess_sock *socket, const struct sa &localIp, const struct sip_msg *invite,
                      ReHandle<SharedCredentials> credentials) {
	mCallId = text(invite->callid);
	if (mMedia.open(localIp, mSettings.options) != 0) return 500;
	if (mbuf_get_left(invite->mb) > 0) {
		// Malformed SDP or nothing we can play: refused before anyone is told of a call.
		const int status = mMedia.receiveOffer(invite->mb, mPendingAnswer.out());
		if (status) return status;
		mAnswered = true;
	}
	const std::string contactUser = text(invite->uri.user).empty() ? "anonymous" : text(invite->uri.user);
	const int error = sipsess_accept(mSession.out(), socket, invite, 180, "Ringing", contactUser.c_str(),
	                                 "application/sdp", nullptr, &SharedCredentials::answer, credentials.get(), true,
	                                 &CallSession::onOffer, &CallSession::onAnswer, &CallSession::onEstablished,
	                                 nullptr, nullptr, &CallSession::onClose, this, "");
	return error ? 500 : 0;
}

int CallSession::answer(CallMedia media) {
	mSettings = std::move(media);
	// The INVITE had no offer: ours goes in the 200.
	ReHandle<struct mbuf> description = mPendingAnswer ? std::move(mPendingAnswer) : mMedia.createOffer();
	return sipsess_answer(mSession.get(), 200, "OK", description.get(), "");
}

void CallSession::refuse(int status, const std::string &reason) {
	// With a format, libre expects it to end the headers itself: none here.
	if (!mOutgoing && !mEstablished)
		sipsess_reject(mSession.get(), static_cast<uint16_t>(status), reason.c_str(), nullptr);
}

void CallSession::setMicrophoneMuted(bool muted) {
	mSettings.micMuted = muted;
	mMedia.audio().setMicrophoneMuted(muted);
}

void CallSession::setSpeakerMuted(bool muted) {
	mMedia.audio().setSpeakerMuted(muted);
}

void CallSession::startRecording(const std::string &path) {
	mMedia.audio().startRecording(path);
}

void CallSession::stopRecording() {
	mMedia.audio().stopRecording();
}

void CallSession::watchEncryption() {
	media::MediaSecurity::Events events;
	events.changed = [this](const media::EncryptionState &state) { mEvents.encryptionChanged(mId, state); };
	events.failed = [this](const std::string &why) {
		mEvents.encryptionFailed(mId, why);
		close(-1, "Media encryption failed: " + why, false);
	};
	mMedia.security().setEvents(std::move(events));
}

void CallSession::checkAuthenticationToken(const std::string &token) {
	mEvents.authenticationTokenVerified(mId, mMedia.security().checkAuthenticationToken(token));
}

void CallSession::startMedia() {
	auto audio =
	    media::openCallAudio(mSettings.cards, mSettings.captureDevice, mSettings.playbackDevice, mSettings.captureWav);
	CallEvents::Established established;
	established.captureDevice = audio.captureId;
	established.playbackDevice = audio.playbackId;
	const int error = mMedia.startAudio(std::move(audio.capture), std::move(audio.playback));
	if (error) {
		logWarning("Call: audio cannot start: " + std::string(strerror(error)));
		return;
	}
	mMedia.audio().setMicrophoneMuted(mSettings.micMuted);
	const auto codec = mMedia.codec();
	established.codec = codec.name;
	established.clockRate = codec.clockRate;
	established.secure = mMedia.isSecure();
	established.callId = mCallId;
	mEvents.established(mId, established);
	reportStats();
}

void CallSession::reportStats() {
	mStatsTimer.start(kStatsIntervalMs, [this] {
		mEvents.statsUpdated(mId, mMedia.audio().stats());
		reportStats();
	});
}

void CallSession::close(int status, const std::string &reason, bool byPeer) {
	// Whoever is told may destroy us: nothing of ours is touched after the call.
	Closed closed = std::move(mClosed);
	mClosed = nullptr;
	if (closed) closed(status, reason, byPeer);
}

int CallSession::onOffer(struct mbuf **descp, const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	if (self->mMedia.receiveOffer(msg->mb, descp) != 0) return EPROTO;
	if (self->mEstablished) self->startMedia();
	return 0;
}

int CallSession::onAnswer(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	if (self->mMedia.receiveAnswer(msg->mb) != 0) return EPROTO;
	self->mAnswered = true;
	return 0;
}

void CallSession::onProgress(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	if (msg->scode == 180 || msg->scode == 183) self->mEvents.progress(self->mId, msg->scode);
}

void CallSession::onEstablished(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	self->mEstablished = true;
	if (!self->mAnswered) {
		// The peer's SDP could not be used: end the call rather than run it without sound.
		logWarning("Call: the answer's media cannot be used; ending the call");
		self->close(488, "Not Acceptable Here", false);
		return;
	}
	self->startMedia();
}

void CallSession::onClose(int err, const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	if (msg && msg->scode >= 300) {
		self->close(msg->scode, text(msg->reason), true);
		return;
	}
	// ECONNRESET: the peer sent BYE or CANCEL.
	const bool byPeer = err == ECONNRESET;
	self->close(byPeer ? 0 : -1, byPeer ? "" : strerror(err), byPeer);
}

} // namespace vantrope::internal
