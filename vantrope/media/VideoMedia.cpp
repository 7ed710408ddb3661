#include "vantrope/media/VideoMedia.h"

#include <re.h>
#include <strings.h>

#include "vantrope/internal/Log.h"
#include "vantrope/media/SdpDirection.h"

namespace vantrope::media {

void VideoMedia::open(struct sdp_session *session, const struct sa &localIp, Options options,
                      const MediaSecurity::Settings &security) {
	close();
	mSession = session;
	mLocalIp = localIp;
	mOptions = std::move(options);
	mSecuritySettings = security;
	// One ZRTP exchange per call: a second one would overwrite the secrets the first retained.
	if (mSecuritySettings.wanted == MediaEncryption::ZRTP) mSecuritySettings.wanted = MediaEncryption::SRTP;
}

void VideoMedia::update(Options options) {
	mOptions = std::move(options);
	if (mMedia) applyDirection();
}

void VideoMedia::replaceCapture(std::function<std::unique_ptr<VideoCapture>()> openCapture) {
	mOptions.openCapture = std::move(openCapture);
	if (mStream.isRunning() && mOptions.openCapture) mStream.replaceCapture(mOptions.openCapture());
}

int VideoMedia::addLine() {
	if (mMedia) return 0;
	if (!mSession) return EINVAL;
	int error = mStream.open(mLocalIp);
	if (!error)
		error = sdp_media_add(&mMedia, mSession, "video", mStream.localPort(),
		                      MediaSecurity::profileFor(mSecuritySettings.wanted));
	if (error) {
		mMedia = nullptr;
		return error;
	}
	mSecurity.prepare(mSession, mMedia, mStream.rtp(), mSecuritySettings);
	for (const auto &codec : mOptions.codecs) {
		char id[8];
		std::snprintf(id, sizeof id, "%d", codec.payloadType);
		error = sdp_format_add(nullptr, mMedia, false, id, codec.name.c_str(), static_cast<uint32_t>(codec.clockRate),
		                       1, nullptr, nullptr, nullptr, false, "%s", codec.fmtp.c_str());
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

void VideoMedia::negotiate(bool offer) {
	mAgreed = false;
	if (!mMedia || !wanted() || sdp_media_rport(mMedia) == 0) return;
	const VideoCodecInfo *chosen = nullptr;
	int payloadType = -1;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le && !chosen; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		for (const auto &codec : mOptions.codecs)
			if (format->name && strcasecmp(format->name, codec.name.c_str()) == 0 &&
			    static_cast<int>(format->srate) == codec.clockRate) {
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
	mReceivePt = chosen->payloadType;
	mCodec.payloadType = payloadType;
	mRemote = *sdp_media_raddr(mMedia);
	mAgreed = true;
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
	const enum sdp_dir dir = sdp_media_dir(mMedia);
	// Held, refused or not agreed: the stream idles, its socket kept for a later offer.
	settings.send = mAgreed && (dir & SDP_SENDONLY) != 0 && !hold && !sa_is_any(&mRemote);
	settings.receive = mAgreed && (dir & SDP_RECVONLY) != 0;
	if (!mAgreed && !mStream.isRunning()) return 0;
	if (mAgreed) mSecurity.configure(settings.protection);
	if (!mStream.isRunning() && mOptions.openCapture) settings.capture = mOptions.openCapture();
	const int error = mStream.start(std::move(settings));
	if (!error && mAgreed) mSecurity.start(mRemote);
	return error;
}

MediaDirection VideoMedia::negotiatedDirection() const {
	return mAgreed ? mediaDirection(sdp_media_dir(mMedia)) : MediaDirection::Inactive;
}

MediaDirection VideoMedia::remoteDirection() const {
	return mAgreed ? peerDirection(mMedia) : MediaDirection::Inactive;
}

void VideoMedia::close() {
	mSecurity.close();
	mStream.stop();
	mMedia = nullptr;
	mAgreed = false;
}

} // namespace vantrope::media
