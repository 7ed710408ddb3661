#include "vantrope/call/CallSession.h"

#include <algorithm>
#include <cstring>
#include <re.h>
#include <strings.h>

#include "vantrope/Address.h"
#include "vantrope/Content.h"
#include "vantrope/call/ConferenceScreens.h"
#include "vantrope/call/DtmfRelay.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/chat/FocusSignalling.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipCapabilities.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/ConferenceMixer.h"
#include "vantrope/media/ConferenceVideo.h"
#include "vantrope/media/Dtmf.h"
#include "vantrope/media/TelephoneEventSender.h"

namespace vantrope::internal {

namespace {
constexpr uint64_t kStatsIntervalMs = 500;

ReHandle<struct mbuf> bufferOf(const std::string &bytes) {
	ReHandle<struct mbuf> mb(mbuf_alloc(bytes.size() + 1));
	if (!mb || mbuf_write_mem(mb.get(), reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()) != 0) return {};
	mbuf_set_pos(mb.get(), 0);
	return mb;
}

// The session description a message carries: its body, or the SDP part of a multipart body
// (RFC 5621); null when it has none.
ReHandle<struct mbuf> descriptionOf(const struct sip_msg *msg) {
	if (mbuf_get_left(msg->mb) == 0) return {};
	const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
	if (msg_ctype_cmp(&msg->ctyp, "application", "sdp")) return bufferOf(body);
	if (!msg_ctype_cmp(&msg->ctyp, "multipart", "mixed")) return {};
	const struct sip_hdr *type = sip_msg_hdr(msg, SIP_HDR_CONTENT_TYPE);
	const auto content = type ? Content::parse(text(type->val), body) : nullptr;
	for (const auto &part : content ? content->getParts() : std::list<std::shared_ptr<Content>>{})
		if (lower(part->getType()) == "application" && lower(part->getSubtype()) == "sdp")
			return bufferOf(part->getUtf8Text());
	return {};
}

bool receives(MediaDirection direction) {
	return direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv;
}

std::string headerText(const struct sip_msg *msg, enum sip_hdrid id) {
	const struct sip_hdr *header = sip_msg_hdr(msg, id);
	return header ? text(header->val) : std::string();
}
} // namespace

void CallSession::notePeer(const struct sip_msg *msg) {
	struct sip_addr contact;
	const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_CONTACT);
	if (header && sip_addr_decode(&contact, &header->val) == 0) mPeerContact = text(contact.auri);
	std::string focusUri;
	bool focus = false;
	if (FocusSignalling::contactOf(msg, focusUri, focus)) mPeerFocus = focus ? focusUri : std::string();
	// A request names its sender's software in User-Agent, a response in Server.
	mPeerAgent = headerText(msg, SIP_HDR_USER_AGENT);
	if (mPeerAgent.empty()) mPeerAgent = headerText(msg, SIP_HDR_SERVER);
}

CallSession::CallSession(SipStack &stack, int id, bool outgoing, CallMedia media, CallEvents &events, Closed closed) :
    mStack(stack), mId(id), mOutgoing(outgoing), mSettings(std::move(media)), mEvents(events),
    mClosed(std::move(closed)), mUpdate(stack), mFocusRequests(stack) {
	watchEncryption();
	// DTMF in RTP, whichever description the stream runs on.
	mMedia.audio().setDtmfReceiver([this](char digit) { mEvents.dtmfReceived(mId, digit); });
	mApplied.send = mSettings.options.send;
	mApplied.receive = mSettings.options.receive;
	mApplied.micMuted = mSettings.micMuted;
	mApplied.video = mSettings.options.video;
}

CallSession::~CallSession() {
	// The forwarder calls into us: it lets go first.
	forwardVideo(nullptr);
	mStatsTimer.cancel();
	mUpdate.cancel();
	// The dialog goes first: libre sends the BYE or CANCEL and keeps what it needs for the answer.
	mSession.reset();
	mMedia.close();
}

int CallSession::connect(struct sipsess_sock *socket, const struct sa &localIp, const SipRoute &route,
                         const std::vector<std::pair<std::string, std::string>> &headers) {
	mRoute = route;
	int error = mMedia.open(localIp, mSettings.options);
	ReHandle<struct mbuf> offer = error ? ReHandle<struct mbuf>() : mMedia.createOffer();
	if (!offer) return error ? error : ENOMEM;
	const std::string contentType = mSettings.recipients.empty() ? "application/sdp" : withRecipients(offer);
	if (contentType.empty()) return ENOMEM;
	std::string extra = std::string("Allow: ") + kAllowedMethods + "\r\nSupported: " + kSupportedOptions + "\r\n";
	for (const auto &[name, value] : headers)
		extra += name + ": " + value + "\r\n";
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	// libre keeps its own reference: a BYE challenged after we are gone still finds them.
	auto credentials = SharedCredentials::create(route.credentials, route.username);
	const std::string fromName = quotedStringContent(route.fromName);
	error =
	    sipsess_connect(mSession.out(), socket, route.toUri.c_str(), fromName.empty() ? nullptr : fromName.c_str(),
	                    route.fromUri.c_str(), route.contactUser.c_str(), routes.empty() ? nullptr : routes.data(),
	                    static_cast<uint32_t>(routes.size()), contentType.c_str(), offer.get(),
	                    &SharedCredentials::answer, credentials.get(), true, &CallSession::onOffer,
	                    &CallSession::onAnswer, &CallSession::onProgress, &CallSession::onEstablished,
	                    &CallSession::onInfo, &CallSession::onRefer, &CallSession::onClose, this, "%s", extra.c_str());
	if (error) return error;
	if (const struct sip_dialog *dialog = sipsess_dialog(mSession.get())) mCallId = sip_dialog_callid(dialog);
	return 0;
}

// The offer and the resource list side by side, as RFC 5366 puts them; the content type, empty
// when out of memory. libre labels every later description of the dialog with the same type, so
// those go in the same multipart form (wrapped()).
std::string CallSession::withRecipients(ReHandle<struct mbuf> &offer) {
	mBoundary = "vantrope-" + std::to_string(rand_u32());
	const std::string list = std::string("Content-Type: ") + wire::kResourceListType +
	                         "\r\nContent-Disposition: recipient-list\r\n\r\n" +
	                         wire::buildResourceList(mSettings.recipients);
	offer = wrapped(std::move(offer), list);
	return offer ? "multipart/mixed;boundary=" + mBoundary : std::string();
}

ReHandle<struct mbuf> CallSession::wrapped(ReHandle<struct mbuf> description, const std::string &part) const {
	if (mBoundary.empty() || !description) return description;
	const std::string sdp(reinterpret_cast<const char *>(mbuf_buf(description.get())),
	                      mbuf_get_left(description.get()));
	const std::string delimiter = "--" + mBoundary;
	return bufferOf(delimiter + "\r\nContent-Type: application/sdp\r\n\r\n" + sdp + "\r\n" + delimiter +
	                (part.empty() ? std::string() : "\r\n" + part + "\r\n" + delimiter) + "--\r\n");
}

int CallSession::ring(struct sipsess_sock *socket, const struct sa &localIp, const struct sip_msg *invite,
                      SipRoute route) {
	mCallId = text(invite->callid);
	mRemoteTag = text(invite->from.tag);
	notePeer(invite);
	mRoute = std::move(route);
	// An offered video line is taken up for now: the answer is settled when the call is accepted.
	auto options = mSettings.options;
	options.video.enabled = true;
	if (mMedia.open(localIp, options) != 0) return 500;
	if (const auto offer = descriptionOf(invite)) {
		mOffer.assign(reinterpret_cast<const char *>(mbuf_buf(offer.get())), mbuf_get_left(offer.get()));
		// Malformed SDP or nothing we can play: refused before anyone is told of a call.
		const int status = mMedia.receiveOffer(offer.get(), mPendingAnswer.out());
		if (status) return status;
		mAnswered = true;
	}
	if (mRoute.contactUser.empty())
		mRoute.contactUser = text(invite->uri.user).empty() ? "anonymous" : text(invite->uri.user);
	auto credentials = SharedCredentials::create(mRoute.credentials, mRoute.username);
	const int error = sipsess_accept(mSession.out(), socket, invite, 180, "Ringing", mRoute.contactUser.c_str(),
	                                 "application/sdp", nullptr, &SharedCredentials::answer, credentials.get(), true,
	                                 &CallSession::onOffer, &CallSession::onAnswer, &CallSession::onEstablished,
	                                 &CallSession::onInfo, &CallSession::onRefer, &CallSession::onClose, this, "");
	return error ? 500 : 0;
}

int CallSession::answer(CallMedia media) {
	mSettings = std::move(media);
	mApplied.send = mSettings.options.send;
	mApplied.receive = mSettings.options.receive;
	mApplied.micMuted = mSettings.micMuted;
	mApplied.video = mSettings.options.video;
	mMedia.setVideo(mSettings.options.video);
	// The directions the call is accepted with, narrowed by the offer.
	setAnswerDirection();
	if (!mOffer.empty()) {
		ReHandle<struct mbuf> offer(mbuf_alloc(mOffer.size()));
		ReHandle<struct mbuf> answer;
		if (offer &&
		    mbuf_write_mem(offer.get(), reinterpret_cast<const uint8_t *>(mOffer.data()), mOffer.size()) == 0) {
			offer.get()->pos = 0;
			if (mMedia.receiveOffer(offer.get(), answer.out()) == 0) mPendingAnswer = std::move(answer);
		}
		// It may hold the peer's SDES keys: kept no longer than needed.
		std::fill(mOffer.begin(), mOffer.end(), '\0');
		mOffer.clear();
	}
	// The INVITE had no offer: ours goes in the 200.
	ReHandle<struct mbuf> description = mPendingAnswer ? std::move(mPendingAnswer) : mMedia.createOffer();
	return sipsess_answer(mSession.get(), 200, "OK", description.get(), "Allow: %s\r\nSupported: %s\r\n",
	                      kAllowedMethods, kSupportedOptions);
}

void CallSession::refuse(int status, const std::string &reason) {
	// With a format, libre expects it to end the headers itself: none here.
	if (!mOutgoing && !mEstablished)
		sipsess_reject(mSession.get(), static_cast<uint16_t>(status), reason.c_str(), nullptr);
}

void CallSession::setMicrophoneMuted(bool muted) {
	mSettings.micMuted = muted;
	mApplied.micMuted = muted;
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

void CallSession::useAudioDevice(bool input, const std::string &id) {
	(input ? mSettings.captureDevice : mSettings.playbackDevice) = id;
	if (!mMediaStarted || mConference) return;
	auto &audio = mMedia.audio();
	if (input)
		audio.replaceCapture(mVoice.openCapture(mSettings, &mCaptureId));
	else
		audio.replacePlayback(mVoice.openPlayback(mSettings, &mPlaybackId));
	mEvents.audioDevicesChanged(mId, mCaptureId, mPlaybackId);
}

void CallSession::useCamera(std::function<std::unique_ptr<media::VideoCapture>()> openCapture) {
	// Later offers and answers keep it.
	mSettings.options.video.openCapture = openCapture;
	mApplied.video.openCapture = openCapture;
	mPending.video.openCapture = openCapture;
	mMedia.video().replaceCapture(std::move(openCapture));
}

// A Matroska call recording of a call that receives video keeps what the call's renderer shows,
// at the size the peer's pictures last came in (what we would send, before any came).
void CallSession::startRecording(const std::string &path) {
	media::VideoTrackFormat video;
	const auto direction = mMedia.video().negotiatedDirection();
	const bool matroska = path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".mkv") == 0;
	if (matroska && (direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv)) {
		const auto stats = mMedia.video().stream().stats();
		const auto &encoding = mApplied.video.encoding;
		const bool received = stats.receivedWidth > 0 && stats.receivedHeight > 0;
		video.width = received ? stats.receivedWidth : encoding.width;
		video.height = received ? stats.receivedHeight : encoding.height;
		video.framesPerSecond = encoding.framesPerSecond;
	}
	mMedia.audio().startRecording(path, video);
}

void CallSession::stopRecording() {
	mMedia.audio().stopRecording();
}

media::CallAudio CallSession::openAudio() {
	if (!mConference) return mVoice.open(mSettings);
	auto member = mConference->join(mId);
	media::CallAudio audio;
	audio.capture = std::move(member.capture);
	audio.playback = std::move(member.playback);
	return audio;
}

void CallSession::joinConference(std::shared_ptr<media::ConferenceMixer> mixer,
                                 std::shared_ptr<media::ConferenceVideo> video, std::shared_ptr<VideoTarget> device,
                                 std::shared_ptr<ConferenceScreens> screens) {
	mConference = std::move(mixer);
	mConferenceVideo = std::move(video);
	mDeviceVideo = std::move(device);
	if (mDeviceVideo && mLatestPicture) mDeviceVideo->present(mLatestPicture);
	mScreens = std::move(screens);
	if (mScreens) {
		mScreens->add(mId, mSettings.remoteVideo);
		mScreens->setSharing(mId, mMedia.receivesSlides());
	}
	mDeviceSource = 0;
	chooseVideoSource();
	mMedia.audio().setTrimming(true);
	if (!mMedia.audio().isRunning()) return; // the media joins when it starts
	auto audio = openAudio();
	mMedia.audio().replaceAudio(std::move(audio.capture), std::move(audio.playback));
	applyMutes();
}

void CallSession::leaveConference() {
	if (!mConference) return;
	mConference.reset();
	mMedia.audio().setTrimming(false);
	mConferenceVideo.reset();
	mDeviceVideo.reset();
	forwardVideo(nullptr);
	if (mScreens) mScreens->remove(mId);
	mScreens.reset();
	chooseVideoSource();
	if (!mMedia.audio().isRunning()) return;
	auto audio = openAudio();
	mMedia.audio().replaceAudio(std::move(audio.capture), std::move(audio.playback));
	applyMutes();
	// Back on its own cards, which may not be those it had before.
	if (audio.captureId != mCaptureId || audio.playbackId != mPlaybackId) {
		mCaptureId = audio.captureId;
		mPlaybackId = audio.playbackId;
		mEvents.audioDevicesChanged(mId, mCaptureId, mPlaybackId);
	}
}

void CallSession::showAtDevice(std::shared_ptr<VideoTarget> device, uint32_t source) {
	mDeviceVideo = std::move(device);
	mDeviceSource = source;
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

void CallSession::startMedia(bool announce) {
	int error = 0;
	if (!mMediaStarted) {
		auto audio = openAudio();
		mCaptureId = audio.captureId;
		mPlaybackId = audio.playbackId;
		error = mMedia.startAudio(std::move(audio.capture), std::move(audio.playback));
		if (!error) {
			mMediaStarted = true;
			applyMutes();
			reportStats();
		}
	} else {
		// Early media went on, or the description changed: the same stream and devices go on.
		error = mMedia.startAudio(nullptr, nullptr);
	}
	if (error) {
		logWarning("Call: audio cannot start: " + std::string(strerror(error)));
		return;
	}
	startVideo();
	if (!announce) return;
	CallEvents::Established established;
	established.captureDevice = mCaptureId;
	established.playbackDevice = mPlaybackId;
	const auto codec = mMedia.codec();
	established.codec = codec.name;
	established.clockRate = codec.clockRate;
	established.secure = mMedia.isSecure();
	established.callId = mCallId;
	established.directions = directions();
	established.peerContact = mPeerContact;
	established.peerAgent = mPeerAgent;
	established.peerFocus = mPeerFocus;
	mEvents.established(mId, established);
}

void CallSession::startVideo() {
	// The first picture after each start is told, so that a view knows when there is something to show.
	auto told = std::make_shared<bool>(false);
	const auto drawn = [this, told]() {
		if (*told) return;
		*told = true;
		mEvents.videoFrameDecoded(mId);
	};
	const auto target = mSettings.remoteVideo;
	if (!receives(mMedia.video().negotiatedDirection())) {
		// The peer stopped sending: a renderer given from now on shows nothing of before.
		mLatestPicture.reset();
		if (target) target->forget();
	}
	// The peer's shared screen takes the call's renderer while it comes; its camera waits. Its
	// camera's pictures still go to the conference and to its participant device, converted only
	// where drawn. In a conference, the calls' renderers show whom the conference chooses, and a
	// screen shared there takes them all.
	mMedia.video().setShow([this, target, drawn](media::VideoPicture &picture, const media::CodedPicture &coded) {
		if (mConferenceVideo) mConferenceVideo->present(mId, picture);
		if (picture.source != mShownSource) {
			mShownSource = picture.source;
			mEvents.videoSourceChanged(mId, picture.source);
		}
		const bool onScreen = !mMedia.receivesSlides();
		// The picture moves into what is shown, uncopied; the rest read it there.
		const bool atDevice = mDeviceVideo && (!mDeviceSource || picture.source == mDeviceSource);
		std::shared_ptr<const ShownPicture> shown;
		if ((onScreen && (target || mScreens)) || atDevice) {
			shown = std::make_shared<const ShownPicture>(std::move(picture));
			mLatestPicture = shown;
			if (onScreen && mScreens)
				mScreens->present(mId, shown);
			else if (onScreen && target)
				target->present(shown);
			if (atDevice) mDeviceVideo->present(shown);
		}
		if (onScreen) {
			if (mMedia.audio().recordPicture(shown ? shown->picture() : picture, coded))
				mMedia.video().stream().askPeerForKeyFrame();
			drawn();
		}
	});
	mMedia.slides().setShow([this, target, drawn](media::VideoPicture &picture, const media::CodedPicture &coded) {
		std::shared_ptr<const ShownPicture> shown;
		if (target || mScreens) {
			shown = std::make_shared<const ShownPicture>(std::move(picture));
			if (mScreens)
				mScreens->presentScreen(mId, shown);
			else
				target->present(shown);
		}
		if (mMedia.audio().recordPicture(shown ? shown->picture() : picture, coded))
			mMedia.slides().stream().askPeerForKeyFrame();
		drawn();
	});
	startStreams();
	if (const int error = mMedia.startVideo()) logWarning("Call: video cannot start: " + std::string(strerror(error)));
	if (mScreens) mScreens->setSharing(mId, mMedia.receivesSlides());
	const auto labels = mMedia.streams().receivedLabels();
	if (labels != mReceivedLabels) {
		mReceivedLabels = labels;
		mEvents.videoStreamsChanged(mId, labels);
	}
	chooseVideoSource();
}

void CallSession::chooseVideoSource() {
	auto &stream = mMedia.video().stream();
	const bool conference = mConferenceVideo != nullptr;
	// A stream not running yet opens its camera when it starts, and comes back here.
	if (!stream.isRunning() || conference == mSendsConferenceVideo) return;
	mSendsConferenceVideo = conference;
	if (conference)
		stream.replaceCapture(mConferenceVideo->join(mId));
	else if (mApplied.video.openCapture)
		stream.replaceCapture(mApplied.video.openCapture());
	// Without a camera, the conference's capture stays: it gives nothing once the call left.
}

void CallSession::reportStats() {
	mStatsTimer.start(kStatsIntervalMs, [this] {
		mEvents.statsUpdated(mId, mMedia.audio().stats());
		if (mMedia.video().isAgreed()) mEvents.videoStatsUpdated(mId, mMedia.video().stream().report());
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
	const auto offer = descriptionOf(msg);
	if (self->mEstablished && mbuf_get_left(msg->mb) == 0) {
		// A re-INVITE without a description asks for our offer; its answer comes with the ACK.
		self->setOfferDirection(self->mApplied);
		self->offerStreams();
		*descp = self->wrapped(self->mMedia.createOffer()).release();
		return *descp ? 0 : ENOMEM;
	}
	self->setAnswerDirection();
	// An offer we cannot take is refused (488) and the call goes on as it was.
	ReHandle<struct mbuf> answer;
	if (!offer || self->mMedia.receiveOffer(offer.get(), answer.out()) != 0) return EPROTO;
	*descp = self->wrapped(std::move(answer)).release();
	if (!*descp) return ENOMEM;
	if (self->mEstablished) self->peerChanged();
	return 0;
}

int CallSession::onAnswer(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	const auto answer = descriptionOf(msg);
	if (!answer || self->mMedia.receiveAnswer(answer.get()) != 0) return EPROTO;
	self->mAnswered = true;
	// The ACK that answers the offer we made in our 200 to a re-INVITE.
	if (self->mEstablished && msg->req) self->peerChanged();
	return 0;
}

void CallSession::onProgress(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	if (msg->scode != 180 && msg->scode != 183) return;
	// Early media: a provisional answer with a description starts the audio before the 200.
	ReHandle<struct mbuf> answer;
	if (!self->mMediaStarted) answer = descriptionOf(msg);
	if (answer && self->mMedia.receiveAnswer(answer.get()) == 0) {
		self->mAnswered = true;
		self->startMedia(false);
	}
	self->mEvents.progress(self->mId, msg->scode, self->mMediaStarted);
}

void CallSession::onEstablished(const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	auto *self = static_cast<CallSession *>(arg);
	self->mEstablished = true;
	// Our tags and the peer's: a 200 to our INVITE, or the ACK of our 200.
	self->mLocalTag = text(msg->req ? msg->to.tag : msg->from.tag);
	self->mRemoteTag = text(msg->req ? msg->from.tag : msg->to.tag);
	if (!msg->req) self->notePeer(msg);
	if (!self->mAnswered) {
		// The peer's SDP could not be used: end the call rather than run it without sound.
		logWarning("Call: the answer's media cannot be used; ending the call");
		self->close(488, "Not Acceptable Here", false);
		return;
	}
	self->mRemoteHold = !receives(self->mMedia.remoteDirection());
	self->startMedia(true);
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

// Call control: hold, update and transfer.

void CallSession::setOfferDirection(const Change &change) {
	// Held: we stop listening; both held, neither side sends (RFC 3264 §8.4).
	if (change.hold)
		mMedia.setDirection(change.send && !mRemoteHold, false, !mRemoteHold, false);
	else
		mMedia.setDirection(change.send, change.receive, true, true);
}

void CallSession::setAnswerDirection() {
	// The answer narrows this to what the peer's offer allows.
	mMedia.setDirection(mApplied.send, mApplied.receive && !mApplied.hold, true, !mApplied.hold);
}

void CallSession::modify(const Change &change) {
	if (!mEstablished || !mSession) {
		reportModified(false, -1);
		return;
	}
	mPending = change;
	setMicrophoneMuted(change.micMuted);
	const int error = mUpdate.start(
	    sipsess_dialog(mSession.get()), mRoute, mOutgoing,
	    [this] {
		    mMedia.setVideo(mPending.video);
		    setOfferDirection(mPending);
		    offerStreams();
		    return mMedia.createOffer();
	    },
	    [this](int status, const struct sip_msg *response) { updateDone(status, response); });
	if (error) {
		logWarning("Call: the re-INVITE cannot be sent: " + std::string(strerror(error)));
		setAnswerDirection();
		reportModified(false, -1);
	}
}

void CallSession::updateDone(int status, const struct sip_msg *response) {
	if (status == 408 || status == 481) {
		// The peer no longer knows the dialog, or never answered: the call is over (RFC 3261 §14.1).
		close(status, status == 408 ? "Request Timeout" : "Call Does Not Exist", false);
		return;
	}
	if (status != 200) {
		// Refused: the call goes on as it was.
		mMedia.setVideo(mApplied.video);
		setAnswerDirection();
		reportModified(false, status);
		return;
	}
	const auto answer = descriptionOf(response);
	if (!answer || mMedia.receiveAnswer(answer.get()) != 0) {
		logWarning("Call: the answer to our re-INVITE cannot be used; ending the call");
		close(488, "Not Acceptable Here", false);
		return;
	}
	// Only where our offer let the peer listen does its answer tell whether it holds us.
	const bool offeredSending = mPending.send && !(mPending.hold && mRemoteHold);
	if (offeredSending) mRemoteHold = !receives(mMedia.remoteDirection());
	mApplied = mPending;
	mMedia.setHold(mApplied.hold);
	startMedia(false);
	setAnswerDirection();
	reportModified(false, 200);
}

void CallSession::peerChanged() {
	mRemoteHold = !receives(mMedia.remoteDirection());
	startMedia(false);
	reportModified(true, 200);
}

void CallSession::reportModified(bool byPeer, int status) {
	CallModified change;
	change.byPeer = byPeer;
	change.status = status;
	change.directions = directions();
	change.codec = mMedia.codec().name;
	change.clockRate = mMedia.codec().clockRate;
	mEvents.modified(mId, change);
}

MediaDirections CallSession::directions() const {
	MediaDirections directions;
	directions.local = mMedia.negotiatedDirection();
	directions.remote = mMedia.remoteDirection();
	directions.remoteHold = mRemoteHold;
	directions.peerSharesScreen = mMedia.receivesSlides();
	if (mMedia.video().isAgreed()) {
		directions.videoLocal = mMedia.video().negotiatedDirection();
		directions.videoRemote = mMedia.video().remoteDirection();
	}
	return directions;
}

Replaces CallSession::replacesForPeer() const {
	Replaces replaces;
	if (!mEstablished || mLocalTag.empty() || mRemoteTag.empty()) return replaces;
	replaces.callId = mCallId;
	replaces.toTag = mRemoteTag;
	replaces.fromTag = mLocalTag;
	return replaces;
}

bool CallSession::isReplacedBy(const Replaces &replaces) const {
	return mEstablished && !replaces.earlyOnly && replaces.callId == mCallId && replaces.toTag == mLocalTag &&
	       replaces.fromTag == mRemoteTag;
}

bool CallSession::matches(const struct sip_msg *request) const {
	return mSession && sip_dialog_cmp(sipsess_dialog(mSession.get()), request);
}

void CallSession::referToFocus(const std::string &referTo, std::function<void(int status)> done) {
	if (!mEstablished || !mSession) {
		done(-1);
		return;
	}
	mFocusRequests.refer(sipsess_dialog(mSession.get()), mRoute, referTo, std::move(done));
}

bool CallSession::refuseCrossingInvite(const struct sip_msg *invite) {
	if (!mUpdate.isWaitingForAnswer()) return false;
	sip_treply(nullptr, mStack.sip(), invite, 491, "Request Pending");
	return true;
}

void CallSession::refer(const std::string &referTo, const std::string &referredBy) {
	if (!mEstablished || !mSession || referTo.empty()) {
		mEvents.transferProgress(mId, -1);
		return;
	}
	mOutgoingTransfer =
	    std::make_unique<OutgoingTransfer>(mStack, [this](int status) { mEvents.transferProgress(mId, status); });
	if (mOutgoingTransfer->start(sipsess_dialog(mSession.get()), mRoute, referTo, referredBy) != 0) {
		mOutgoingTransfer.reset();
		mEvents.transferProgress(mId, -1);
	}
}

void CallSession::receiveNotify(const struct sip_msg *notify) {
	if (!sip_dialog_rseq_valid(sipsess_dialog(mSession.get()), notify)) {
		sip_treply(nullptr, mStack.sip(), notify, 500, "Bad Sequence");
		return;
	}
	if (!mOutgoingTransfer) {
		sip_treply(nullptr, mStack.sip(), notify, 481, "Subscription Does Not Exist");
		return;
	}
	mOutgoingTransfer->receiveNotify(notify);
}

void CallSession::onRefer(struct sip *, const struct sip_msg *msg, void *arg) {
	SipStack::sendWithoutDelay(msg);
	static_cast<CallSession *>(arg)->receiveRefer(msg);
}

void CallSession::receiveRefer(const struct sip_msg *refer) {
	struct sip *sip = mStack.sip();
	if (!mEstablished) {
		sip_treply(nullptr, sip, refer, 403, "Not In A Call");
		return;
	}
	if (mIncomingTransfer && !mIncomingTransfer->isOver()) {
		sip_treply(nullptr, sip, refer, 491, "Request Pending");
		return;
	}
	const struct sip_hdr *referTo = sip_msg_hdr(refer, SIP_HDR_REFER_TO);
	if (!referTo || sip_msg_hdr_count(refer, SIP_HDR_REFER_TO) != 1) {
		sip_treply(nullptr, sip, refer, 400, "Bad Refer-To");
		return;
	}
	const ReferTarget target = ReferTarget::fromHeader(text(referTo->val));
	if (target.status) {
		logWarning("Call: a transfer is refused: " + std::string(target.phrase));
		sip_treply(nullptr, sip, refer, static_cast<uint16_t>(target.status), target.phrase);
		return;
	}
	// Who referred us travels in the new INVITE, rebuilt from what parses as an address.
	const struct sip_hdr *referredByHeader = sip_msg_hdr(refer, SIP_HDR_REFERRED_BY);
	auto referrer = Address::create(referredByHeader ? text(referredByHeader->val) : text(refer->from.val));
	if (!referrer) referrer = Address::create(text(refer->from.auri));
	sip_treply(nullptr, sip, refer, 202, "Accepted");
	mIncomingTransfer =
	    std::make_unique<IncomingTransfer>(mStack, sipsess_dialog(mSession.get()), mRoute, refer->cseq.num);
	mIncomingTransfer->report(100, "Trying");
	CallRefer request;
	request.target = target.uri;
	request.replaces = target.replaces.empty() ? std::string() : target.replaces.headerValue();
	request.referredBy = referrer ? "<" + referrer->asStringUriOnly() + ">" : std::string();
	mEvents.referRequested(mId, request);
}

void CallSession::reportTransfer(int status, const std::string &phrase) {
	if (mIncomingTransfer) mIncomingTransfer->report(status, phrase);
}

} // namespace vantrope::internal
