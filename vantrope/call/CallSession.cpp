#include "vantrope/call/CallSession.h"

#include <cstring>
#include <re.h>

#include "vantrope/call/DtmfRelay.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/ConferenceMixer.h"
#include "vantrope/media/Dtmf.h"
#include "vantrope/media/TelephoneEventSender.h"

namespace vantrope::internal {

namespace {
constexpr uint64_t kStatsIntervalMs = 500;
} // namespace

CallSession::CallSession(int id, bool outgoing, CallMedia media, CallEvents &events, Closed closed) :
    mId(id), mOutgoing(outgoing), mSettings(std::move(media)), mEvents(events), mClosed(std::move(closed)) {
	watchEncryption();
	// DTMF in RTP, whichever description the stream runs on.
	mMedia.audio().setDtmfReceiver([this](char digit) { mEvents.dtmfReceived(mId, digit); });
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
	    &CallSession::onEstablished, &CallSession::onInfo, nullptr, &CallSession::onClose, this, "%s", extra.c_str());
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
	                                 &CallSession::onInfo, nullptr, &CallSession::onClose, this, "");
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
	applyMutes();
}

void CallSession::setSpeakerMuted(bool muted) {
	mSpeakerMuted = muted;
	applyMutes();
}

void CallSession::applyMutes() {
	mMedia.audio().setMicrophoneMuted(!mConference && mSettings.micMuted);
	mMedia.audio().setSpeakerMuted(!mConference && mSpeakerMuted);
}

void CallSession::startRecording(const std::string &path) {
	mMedia.audio().startRecording(path);
}

void CallSession::stopRecording() {
	mMedia.audio().stopRecording();
}

media::CallAudio CallSession::openAudio() {
	if (!mConference)
		return media::openCallAudio(mSettings.cards, mSettings.captureDevice, mSettings.playbackDevice,
		                            mSettings.captureWav, mSettings.playbackWav);
	auto member = mConference->join();
	media::CallAudio audio;
	audio.capture = std::move(member.capture);
	audio.playback = std::move(member.playback);
	return audio;
}

void CallSession::joinConference(std::shared_ptr<media::ConferenceMixer> mixer) {
	mConference = std::move(mixer);
	if (!mMedia.audio().isRunning()) return; // the media joins when it starts
	auto audio = openAudio();
	mMedia.audio().replaceAudio(std::move(audio.capture), std::move(audio.playback));
	applyMutes();
}

void CallSession::leaveConference() {
	if (!mConference) return;
	mConference.reset();
	if (!mMedia.audio().isRunning()) return;
	auto audio = openAudio();
	mMedia.audio().replaceAudio(std::move(audio.capture), std::move(audio.playback));
	applyMutes();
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
	auto audio = openAudio();
	CallEvents::Established established;
	established.captureDevice = audio.captureId;
	established.playbackDevice = audio.playbackId;
	const int error = mMedia.startAudio(std::move(audio.capture), std::move(audio.playback));
	if (error) {
		logWarning("Call: audio cannot start: " + std::string(strerror(error)));
		return;
	}
	applyMutes();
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

void CallSession::sendDtmf(const std::string &digits) {
	if (mMedia.takesTelephoneEvents() && mMedia.audio().isRunning()) {
		for (const char digit : digits)
			mMedia.audio().sendDtmf(digit);
		return;
	}
	for (const char digit : digits)
		if (media::isDtmfCharacter(digit)) mInfoDigits.push_back(digit);
	sendNextInfo();
}

void CallSession::sendNextInfo() {
	// One INFO at a time: over UDP, two in flight may arrive out of order.
	while (!mInfoInFlight && !mInfoDigits.empty() && mSession) {
		const char digit = mInfoDigits.front();
		mInfoDigits.pop_front();
		const std::string body = formatDtmfRelay(digit, media::TelephoneEventSender::kToneMs);
		ReHandle<struct mbuf> mb(mbuf_alloc(body.size()));
		if (!mb || mbuf_write_str(mb.get(), body.c_str()) != 0) return;
		mb.get()->pos = 0;
		const std::string type = std::string(kDtmfRelayType) + "/" + kDtmfRelaySubtype;
		// libre calls back only while the session is ours: once we let it go, the answer is dropped.
		if (const int error = sipsess_info(mSession.get(), type.c_str(), mb.get(), &CallSession::onInfoAnswer, this)) {
			logWarning("Call: the DTMF INFO cannot be sent: " + std::string(strerror(error)));
			continue;
		}
		mInfoInFlight = true;
	}
}

void CallSession::onInfoAnswer(int err, const struct sip_msg *msg, void *arg) {
	auto *self = static_cast<CallSession *>(arg);
	if (err)
		logWarning("Call: the DTMF INFO had no answer: " + std::string(strerror(err)));
	else if (msg && msg->scode >= 300)
		logWarning("Call: the peer refused a DTMF INFO: " + std::to_string(msg->scode));
	self->mInfoInFlight = false;
	self->sendNextInfo();
}

void CallSession::onInfo(struct sip *sip, const struct sip_msg *msg, void *arg) {
	auto *self = static_cast<CallSession *>(arg);
	const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
	// An INFO without a body only checks that the dialog lives.
	if (body.empty()) {
		sip_treply(nullptr, sip, msg, 200, "OK");
		return;
	}
	if (!msg_ctype_cmp(&msg->ctyp, kDtmfRelayType, kDtmfRelaySubtype)) {
		sip_treplyf(nullptr, nullptr, sip, msg, false, 415, "Unsupported Media Type",
		            "Accept: %s/%s\r\nContent-Length: 0\r\n\r\n", kDtmfRelayType, kDtmfRelaySubtype);
		return;
	}
	const char digit = parseDtmfRelay(body);
	if (!digit) {
		sip_treply(nullptr, sip, msg, 400, "Bad Request");
		return;
	}
	sip_treply(nullptr, sip, msg, 200, "OK");
	self->mEvents.dtmfReceived(self->mId, digit);
}

} // namespace vantrope::internal
