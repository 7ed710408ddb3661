/*
 * Negotiates a call's video line in libre's SDP session and turns the outcome into settings for a
 * VideoStream. open() only stores what later steps need; the line and its socket come with the
 * first addLine(), called from prepareOffer() or expectOffer(). Once a description is decoded,
 * takeOffer() or takeAnswer() leaves the codec, payload types and peer address in members, which
 * start() reads. A codec or key mismatch there disables the line and is logged, not returned as an
 * error.
 */
#include "vantrope/media/VideoMedia.h"

#include <re.h>
#include <strings.h>

#include "vantrope/internal/Log.h"
#include "vantrope/media/SdpDirection.h"

namespace vantrope::media {

namespace {
// No pictures: what a line sends with neither camera nor screen.
struct Blank : VideoCapture {
	VideoPicture capture() override { return {}; }
};
// libre pairs the peer's H.264 formats with ours through this: another mode is none of ours.
bool peerH264FormatMatches(const char *, const char *peerFmtp, void *) {
	return acceptsPeerFormat("H264", peerFmtp);
}
} // namespace

void VideoMedia::open(struct sdp_session *session, const struct sa &localIp, Options options,
                      const MediaSecurity::Settings &security) {
	// Drops the line of an earlier session: with mMedia still set, addLine() would take the line
	// as already there.
	close();
	mSession = session;
	mLocalIp = localIp;
	mOptions = std::move(options);
	mSecuritySettings = security;
	// One ZRTP exchange per call: a second one would overwrite the secrets the first retained.
	if (mSecuritySettings.wanted == MediaEncryption::ZRTP) mSecuritySettings.wanted = MediaEncryption::SRTP;
}

void VideoMedia::update(Options options) {
	// Compared before the move below replaces the old label.
	const bool relabelled = options.label != mOptions.label;
	mOptions = std::move(options);
	if (!mMedia) return;
	applyDirection();
	if (!relabelled) return;
	// Without its replace flag libre appends an attribute, so the old label is deleted first; the
	// line would carry two otherwise.
	sdp_media_del_lattr(mMedia, "label");
	if (!mOptions.label.empty()) (void)sdp_media_set_lattr(mMedia, false, "label", "%s", mOptions.label.c_str());
}

std::string VideoMedia::remoteLabel() const {
	const char *label = mMedia ? sdp_media_rattr(mMedia, "label") : nullptr;
	return label ? label : std::string();
}

void VideoMedia::replaceCapture(std::function<std::unique_ptr<VideoCapture>()> openCapture) {
	mOptions.openCapture = std::move(openCapture);
	if (mStream.isRunning() && mOptions.openCapture) mStream.replaceCapture(mOptions.openCapture());
}

int VideoMedia::addLine() {
	// The line is added once per session; later offers and answers reuse it with its port and
	// formats.
	if (mMedia) return 0;
	if (!mSession) return EINVAL;
	// The socket opens first, because the line has to state its port.
	int error = mStream.open(mLocalIp);
	if (!error)
		error = sdp_media_add(&mMedia, mSession, "video", mStream.localPort(),
		                      MediaSecurity::profileFor(mSecuritySettings.wanted));
	if (error) {
		mMedia = nullptr;
		return error;
	}
	mSecurity.prepare(mSession, mMedia, mStream.rtp(), mSecuritySettings);
	if (!mOptions.content.empty() &&
	    (error = sdp_media_set_lattr(mMedia, false, "content", "%s", mOptions.content.c_str())))
		return error;
	if (!mOptions.label.empty() && (error = sdp_media_set_lattr(mMedia, false, "label", "%s", mOptions.label.c_str())))
		return error;
	for (const auto &codec : mOptions.codecs) {
		char id[8];
		std::snprintf(id, sizeof id, "%d", codec.payloadType);
		// Name and clock rate alone would also pair H.264 formats of different packetization
		// modes, so H.264 gets a matcher that reads the parameters.
		const bool h264 = strcasecmp(codec.name.c_str(), "H264") == 0;
		error =
		    sdp_format_add(nullptr, mMedia, false, id, codec.name.c_str(), static_cast<uint32_t>(codec.clockRate), 1,
		                   nullptr, h264 ? &peerH264FormatMatches : nullptr, nullptr, false, "%s", codec.fmtp.c_str());
		// RFC 4585 and 5104: losses are told with picture-loss indications, and a key frame asked for.
		if (!error) error = sdp_media_set_lattr(mMedia, false, "rtcp-fb", "%d nack pli", codec.payloadType);
		if (!error) error = sdp_media_set_lattr(mMedia, false, "rtcp-fb", "%d ccm fir", codec.payloadType);
		if (error) return error;
	}
	applyDirection();
	return 0;
}

int VideoMedia::prepareOffer() {
	if (!mMedia && !wanted()) return 0;
	if (const int error = addLine()) return error;
	// A line once described keeps its place in later descriptions, so an unwanted one is disabled,
	// not removed.
	sdp_media_set_disabled(mMedia, !wanted());
	return wanted() ? mSecurity.prepareOffer() : 0;
}

int VideoMedia::expectOffer(bool offerHasVideo) {
	if (mMedia) {
		sdp_media_set_disabled(mMedia, !wanted());
		return 0;
	}
	return offerHasVideo && wanted() ? addLine() : 0;
}

void VideoMedia::takeOffer() {
	negotiate(true);
}

void VideoMedia::takeAnswer() {
	negotiate(false);
}

// The outer loop follows the peer's formats, so the peer's order decides, not ours: if it lists
// H264 before VP8 and we run both, H264 is chosen even when mOptions.codecs starts with VP8. Any
// earlier agreement is dropped first, and a peer port of 0 leaves the line without one.
void VideoMedia::negotiate(bool offer) {
	mAgreed = false;
	if (!mMedia || !wanted() || sdp_media_rport(mMedia) == 0) return;
	const VideoCodecInfo *chosen = nullptr;
	int payloadType = -1;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le && !chosen; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		for (const auto &codec : mOptions.codecs)
			if (format->name && strcasecmp(format->name, codec.name.c_str()) == 0 &&
			    static_cast<int>(format->srate) == codec.clockRate && acceptsPeerFormat(codec.name, format->params)) {
				chosen = &codec;
				payloadType = format->pt;
				break;
			}
	}
	if (!chosen) {
		internal::logWarning("Call: the peer runs none of our video codecs; the call goes on without video");
		return refuse();
	}
	if ((offer ? mSecurity.takeOffer() : mSecurity.takeAnswer()) != 0) {
		internal::logWarning("Call: the video cannot be protected as agreed; the call goes on without it");
		return refuse();
	}
	mCodec = *chosen;
	// The two sides may number a codec differently: with VP8 as 96 here and 100 at the peer,
	// mReceivePt is 96 and mCodec.payloadType, which we send with, is 100.
	mReceivePt = chosen->payloadType;
	mCodec.payloadType = payloadType;
	mRemote = *sdp_media_raddr(mMedia);
	mAgreed = true;
	internal::logMessage("Call: video runs " + mCodec.name);
}

void VideoMedia::refuse() {
	// An answer refuses the line with port 0; an answer we cannot use leaves it unused.
	sdp_media_set_disabled(mMedia, true);
	mAgreed = false;
}

void VideoMedia::setDirection(bool send, bool receive) {
	mGateSend = send;
	mGateReceive = receive;
	if (mMedia) applyDirection();
}

void VideoMedia::applyDirection() {
	// A direction needs both the video's wish and the call's gate: with the camera off and the
	// gate open, the line is receive-only.
	sdp_media_set_ldir(mMedia, sdpDirection(mOptions.send && mGateSend, mOptions.receive && mGateReceive));
}

int VideoMedia::start(bool hold) {
	if (!mMedia || !mStream.localPort()) return 0;
	VideoStream::Settings settings;
	settings.codec = mCodec;
	settings.receivePayloadType = mReceivePt;
	settings.remote = mRemote;
	settings.encoding = mOptions.encoding;
	settings.dropOneIn = mOptions.dropOneIn;
	settings.relay = mOptions.relay;
	// The direction both descriptions allow, as bits: send-and-receive has both set, inactive
	// neither. A peer address of all zeros also stops sending.
	const enum sdp_dir dir = sdp_media_dir(mMedia);
	// Held, refused or not agreed: the stream idles, its socket kept for a later offer.
	settings.send = mAgreed && (dir & SDP_SENDONLY) != 0 && !hold && !sa_is_any(&mRemote);
	settings.receive = mAgreed && (dir & SDP_RECVONLY) != 0;
	// A stream already running goes on to start() even without agreement, so that it is told to
	// neither send nor receive.
	if (!mAgreed && !mStream.isRunning()) return 0;
	if (mAgreed) mSecurity.configure(settings.protection);
	// The capture opens with the stream, and again when the screen takes the camera's place or gives
	// it back; with neither, the stream gets one that gives nothing rather than keep the last.
	const Source source = mScreenWanted && mOptions.openScreen ? Source::Screen
	                      : mOptions.openCapture               ? Source::Camera
	                                                           : Source::None;
	// A capture is opened only when needed: on a new offer with the camera still in use,
	// settings.capture stays null and the running stream keeps the one it has.
	if (!mStream.isRunning() || source != mSource) {
		settings.capture = source == Source::Screen   ? mOptions.openScreen()
		                   : source == Source::Camera ? mOptions.openCapture()
		                                              : std::make_unique<Blank>();
		mSource = source;
	}
	const int error = mStream.start(std::move(settings));
	if (!error && mAgreed) mSecurity.start(mRemote);
	return error;
}

// mAgreed implies a line: negotiate() sets it only with one, and close() clears both, so mMedia
// needs no test here.
MediaDirection VideoMedia::negotiatedDirection() const {
	return mAgreed ? mediaDirection(sdp_media_dir(mMedia)) : MediaDirection::Inactive;
}

MediaDirection VideoMedia::remoteDirection() const {
	return mAgreed ? peerDirection(mMedia) : MediaDirection::Inactive;
}

void VideoMedia::close() {
	mSecurity.close();
	mStream.stop();
	// The session owns the line, so the pointer is only forgotten.
	mMedia = nullptr;
	mAgreed = false;
	mSource = Source::None;
}

} // namespace vantrope::media
