/*
 * Keeps the SDP of one call and takes its audio, main video, slides and further streams through
 * the same steps. open builds the description; createOffer with receiveAnswer, or receiveOffer
 * alone, settles codec, address and protection; startAudio and startVideo then run what was
 * settled. The audio results gather in a local Agreement and reach the members only when the
 * exchange has succeeded, so a refused description leaves them as they were. Two helpers read the
 * raw text before libre decodes it: one rejects malformed descriptions, the other counts the video
 * lines an offer brings.
 */
#include "vantrope/media/MediaSession.h"

#include <algorithm>
#include <re.h>
#include <set>
#include <sstream>
#include <strings.h>

#include "vantrope/internal/Log.h"
#include "vantrope/media/SdpDirection.h"

namespace vantrope::media {

namespace {
constexpr const char *TelephoneEvent = "telephone-event";

bool isTelephoneEvent(const struct sdp_format *format) {
	return format->name && strcasecmp(format->name, TelephoneEvent) == 0;
}
} // namespace

int MediaSession::open(const struct sa &localIp, Options options) {
	close();
	mOptions = std::move(options);
	// The socket is opened first because the audio line below carries its port.
	int error = mAudio.open(localIp);
	if (!error) error = sdp_session_alloc(mSdp.out(), &localIp);
	if (!error)
		error = sdp_media_add(&mMedia, mSdp.get(), "audio", mAudio.localPort(),
		                      MediaSecurity::profileFor(mOptions.security.wanted));
	if (error) return error;
	// Needs the media line to exist, and comes before any offer or answer, which write their
	// attributes into it.
	mSecurity.prepare(mSdp.get(), mMedia, mAudio.rtp(), mOptions.security);
	sdp_media_set_ldir(mMedia, sdpDirection(mOptions.send, mOptions.receive));
	for (const auto &codec : mOptions.codecs) {
		char id[8];
		std::snprintf(id, sizeof id, "%d", codec.payloadType);
		error = sdp_format_add(nullptr, mMedia, false, id, codec.name.c_str(), static_cast<uint32_t>(codec.clockRate),
		                       codec.channels, nullptr, nullptr, nullptr, false, "%s", codec.fmtp.c_str());
		if (error) return error;
	}
	error = addTelephoneEvents();
	if (error) return error;
	mVideo.open(mSdp.get(), localIp, mOptions.video, mOptions.security);
	mSlides.open(mSdp.get(), localIp, slidesOptions(), mOptions.security);
	mStreams.open(mSdp.get(), localIp, mOptions.video, mOptions.security);
	return 0;
}

internal::ReHandle<struct mbuf> MediaSession::createOffer() {
	internal::ReHandle<struct mbuf> offer;
	// Each part writes its attributes before sdp_encode turns the description into text. The chain
	// stops at the first failure, and the caller gets an empty handle.
	if (!mSdp || mSecurity.prepareOffer() != 0 || mVideo.prepareOffer() != 0 || mSlides.prepareOffer() != 0 ||
	    mStreams.prepareOffer() != 0 || sdp_encode(offer.out(), mSdp.get(), true) != 0)
		offer.reset();
	return offer;
}

int MediaSession::receiveOffer(struct mbuf *offer, struct mbuf **answer) {
	*answer = nullptr;
	if (!mSdp || !offer || !isWellFormed(offer)) return 400;
	const auto lines = videoLines(offer);
	if (lines.slides && !mPeerSlides) {
		// Set before the update, since slidesOptions reads it to decide whether a slides line is
		// enabled. It stays set until close, so one offer with slides is enough.
		mPeerSlides = true;
		mSlides.update(slidesOptions());
	}
	// The video parts learn how many lines to expect before sdp_decode matches the offer against
	// our description.
	if (mVideo.expectOffer(lines.lines >= 1) != 0 || mSlides.expectOffer(lines.slides) != 0 ||
	    mStreams.expectOffer(lines.labelled) != 0)
		return 500;
	if (sdp_decode(mSdp.get(), offer, true) != 0) return 400;
	// A refused offer leaves the running stream as it was: codec, address and keys.
	Agreement agreement;
	// The audio decides the status: the video parts take the offer only when a codec and the
	// protection are settled.
	int status = negotiate(agreement);
	if (!status) status = mSecurity.takeOffer();
	if (!status) {
		mVideo.takeOffer();
		mSlides.takeOffer();
		mStreams.takeOffer();
	}
	// Encoded after the attributes are in place, and before agree, so that a failure here still
	// leaves the codec and address in use unchanged.
	if (!status && sdp_encode(answer, mSdp.get(), false) != 0) status = 500;
	if (!status) agree(agreement);
	return status;
}

int MediaSession::receiveAnswer(struct mbuf *answer) {
	if (!mSdp || !answer || !isWellFormed(answer) || sdp_decode(mSdp.get(), answer, false) != 0) return 400;
	Agreement agreement;
	int status = negotiate(agreement);
	if (!status) status = mSecurity.takeAnswer();
	if (!status) {
		mVideo.takeAnswer();
		mSlides.takeAnswer();
		mStreams.takeAnswer();
	}
	if (!status) agree(agreement);
	return status;
}

int MediaSession::negotiate(Agreement &agreement) const {
	if (sdp_media_rport(mMedia) == 0) return 488; // audio refused or absent
	// The first of the peer's formats that we run too; telephone-event alone carries no sound.
	const CodecInfo *chosen = nullptr;
	int payloadType = -1;
	// The peer's order decides, not ours. If it lists a codec we run under 111 while ours is 96,
	// the copy in the agreement carries 111, the number the peer expects from us. The loop ends on
	// the match, so payloadType is that of the chosen format.
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le && !chosen; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		chosen = enabledCodec(format->name ? format->name : "", static_cast<int>(format->srate));
		payloadType = format->pt;
	}
	if (!chosen) return 488;
	agreement.codec = *chosen;
	agreement.codec.payloadType = payloadType;
	agreement.remote = *sdp_media_raddr(mMedia);
	findTelephoneEvents(agreement);
	return 0;
}

void MediaSession::agree(const Agreement &agreement) {
	mCodec = agreement.codec;
	mRemote = agreement.remote;
	mEventSendPt = agreement.eventSendPt;
	mEventReceivePt = agreement.eventReceivePt;
}

int MediaSession::addTelephoneEvents() {
	std::set<int> used;
	for (const auto &codec : mOptions.codecs)
		used.insert(codec.payloadType);
	// One event format for each distinct clock rate, because events must share the clock of their
	// audio. The set also keeps 8000 from being offered twice.
	std::set<int> rates;
	for (const auto &codec : mOptions.codecs)
		rates.insert(codec.clockRate);
	rates.insert(8000); // the rate every peer knows, offered even alone
	for (const int rate : rates) {
		// 101 is the customary number; the others come from the dynamic range's free ones.
		int payloadType = 101;
		// With 0, 8 and 101 taken by codecs at 8000 and 48000, the rate 8000 gets 102 and 48000
		// gets 103. The search stops at 127, the highest RTP payload type; if 101 to 127 are all
		// taken, the call fails.
		while (used.count(payloadType) && payloadType < 127)
			++payloadType;
		if (used.count(payloadType)) return EOVERFLOW;
		used.insert(payloadType);
		char id[8];
		std::snprintf(id, sizeof id, "%d", payloadType);
		if (const int error = sdp_format_add(nullptr, mMedia, false, id, TelephoneEvent, static_cast<uint32_t>(rate), 1,
		                                     nullptr, nullptr, nullptr, false, "0-15"))
			return error;
	}
	return 0;
}

void MediaSession::findTelephoneEvents(Agreement &agreement) const {
	// RFC 4733 §2.1: events run on the clock of the audio they go with.
	const int rate = agreement.codec.clockRate;
	// This is the peer's list, which gives the number to send with; the local list further down
	// gives the number to receive.
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, false)); le; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		if (isTelephoneEvent(format) && static_cast<int>(format->srate) == rate) agreement.eventSendPt = format->pt;
	}
	// The peer offers no events at this rate, so none are sent and the receive side is left unset
	// as well.
	if (agreement.eventSendPt < 0) return;
	for (struct le *le = list_head(sdp_media_format_lst(mMedia, true)); le; le = le->next) {
		auto *format = static_cast<const struct sdp_format *>(le->data);
		if (isTelephoneEvent(format) && static_cast<int>(format->srate) == rate) agreement.eventReceivePt = format->pt;
	}
	// With no local format at this rate, the peer's number serves both ways.
	if (agreement.eventReceivePt < 0) agreement.eventReceivePt = agreement.eventSendPt;
}

// Name and clock rate must both match, the name in any case; channels and fmtp are not compared.
// The pointer leads into mOptions.codecs, so negotiate copies the entry and does not keep it.
const CodecInfo *MediaSession::enabledCodec(const std::string &name, int clockRate) const {
	for (const auto &enabled : mOptions.codecs)
		if (strcasecmp(enabled.name.c_str(), name.c_str()) == 0 && enabled.clockRate == clockRate) return &enabled;
	return nullptr;
}

int MediaSession::startAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback) {
	AudioStream::Settings settings;
	settings.codec = mCodec;
	settings.telephoneEventSendPt = mEventSendPt;
	settings.telephoneEventReceivePt = mEventReceivePt;
	settings.dropOneIn = mOptions.dropOneIn;
	settings.remote = mRemote;
	// A direction is a set of bits, and SDP_SENDRECV has both, so each way is tested on its own.
	const enum sdp_dir dir = sdp_media_dir(mMedia);
	// Held, or facing a peer that does not listen (c=0.0.0.0): nothing is sent.
	settings.send = (dir & SDP_SENDONLY) != 0 && !mHold && !sa_is_any(&mRemote);
	settings.receive = (dir & SDP_RECVONLY) != 0;
	// Must run before the settings are moved into start, as it fills in the SDES keys and holds
	// the stream where media has to wait.
	mSecurity.configure(settings.protection);
	settings.capture = std::move(capture);
	settings.playback = std::move(playback);
	const int error = mAudio.start(std::move(settings));
	// The key exchange uses the audio's RTP socket, so it begins only once the stream has started.
	if (!error) mSecurity.start(mRemote);
	return error;
}

void MediaSession::setDirection(bool send, bool receive, bool videoSend, bool videoReceive) {
	mOptions.send = send;
	mOptions.receive = receive;
	// Changes our description only; the peer learns of it with the next offer or answer. Before
	// open there is no line to change.
	if (mMedia) sdp_media_set_ldir(mMedia, sdpDirection(send, receive));
	mVideo.setDirection(videoSend, videoReceive);
	mSlides.setDirection(videoSend, videoReceive);
	mStreams.setDirection(videoSend, videoReceive);
}

void MediaSession::setVideo(VideoMedia::Options options) {
	// Stored first, because slidesOptions builds on mOptions.video.
	mOptions.video = std::move(options);
	mVideo.update(mOptions.video);
	mSlides.update(slidesOptions());
	mStreams.update(mOptions.video);
}

VideoMedia::Options MediaSession::slidesOptions() const {
	// Screens change little from one picture to the next: the capture's rate is enough.
	constexpr int kSlidesFramesPerSecond = 15;
	auto slides = mOptions.video;
	// Slides need a screen of ours to send, or a peer that has offered them and no refusal on our
	// side. With only the peer's, the line is enabled but does not send.
	slides.enabled = slides.enabled && (slides.openScreen || (mPeerSlides && !slides.refuseSlides));
	// Read before the move below, which leaves openScreen in an unspecified state; it is then
	// cleared so that the slides line has a capture and no screen.
	slides.send = bool(slides.openScreen);
	slides.openCapture = std::move(slides.openScreen);
	slides.openScreen = nullptr;
	slides.content = "slides";
	// A limit, not a setting: 30 becomes 15, while 10 stays 10.
	slides.encoding.framesPerSecond = std::min(slides.encoding.framesPerSecond, kSlidesFramesPerSecond);
	slides.encoding.screenContent = true;
	return slides;
}

int MediaSession::startVideo() {
	// A peer that took no slides line to receive gets the screen on the main line, in place of the camera.
	const auto slides = mSlides.negotiatedDirection();
	mVideo.sendScreen(slides != MediaDirection::SendOnly && slides != MediaDirection::SendRecv);
	// All three are started even when one fails, so trouble with the slides does not stop the
	// camera. The first error in this order is returned.
	const int error = mVideo.start(mHold);
	const int slidesError = mSlides.start(mHold);
	const int streamsError = mStreams.start(mHold);
	return error ? error : slidesError ? slidesError : streamsError;
}

bool MediaSession::receivesSlides() const {
	const auto slides = mSlides.negotiatedDirection();
	return slides == MediaDirection::RecvOnly || slides == MediaDirection::SendRecv;
}

MediaDirection MediaSession::negotiatedDirection() const {
	return mediaDirection(sdp_media_dir(mMedia));
}

MediaDirection MediaSession::remoteDirection() const {
	return peerDirection(mMedia);
}

void MediaSession::close() {
	mStreams.close();
	mSlides.close();
	mVideo.close();
	// Closed while the audio stream is still there, since it detaches itself from that stream. The
	// description goes last, as the others hold pointers into it.
	mSecurity.close();
	mAudio.stop();
	mMedia = nullptr;
	mSdp.reset();
	mPeerSlides = false;
}

MediaSession::VideoLines MediaSession::videoLines(const struct mbuf *mb) {
	// Copies the text without moving the buffer's position, so sdp_decode still reads from the
	// start.
	std::istringstream in(std::string(reinterpret_cast<const char *>(mbuf_buf(mb)), mbuf_get_left(mb)));
	VideoLines found;
	bool video = false, labelled = false, slides = false;
	const auto close = [&] {
		if (!video) return;
		++found.lines;
		found.slides = found.slides || slides;
		// The first is the call's own, labelled or not.
		if (labelled && !slides && found.lines > 1) ++found.labelled;
	};
	std::string line;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (line.rfind("m=", 0) == 0) {
			close();
			video = line.rfind("m=video ", 0) == 0;
			labelled = slides = false;
		} else if (video) {
			labelled = labelled || line.rfind("a=label:", 0) == 0;
			slides = slides || line == "a=content:slides";
		}
	}
	close();
	// A peer that marks none: its second video line is its screen.
	if (!found.slides && found.lines - static_cast<int>(found.labelled) >= 2) found.slides = true;
	return found;
}

bool MediaSession::isWellFormed(const struct mbuf *mb) {
	// libre skips lines it cannot read; a description must still have the shape of RFC 4566.
	std::istringstream in(std::string(reinterpret_cast<const char *>(mbuf_buf(mb)), mbuf_get_left(mb)));
	std::string line;
	bool first = true, origin = false, name = false, timing = false;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (line.empty()) continue;
		if (line.size() < 2 || line[1] != '=' || line[0] < 'a' || line[0] > 'z') return false;
		if (first && line != "v=0") return false;
		first = false;
		// An origin has six fields and so at least five spaces, as in "o=- 1 1 IN IP4 host". The
		// three flags only ever turn on, so one good line of each is enough, wherever it stands.
		origin |= line[0] == 'o' && std::count(line.begin(), line.end(), ' ') >= 5;
		name |= line[0] == 's';
		timing |= line[0] == 't';
		if (line[0] == 'm') {
			std::istringstream media(line.substr(2));
			std::string kind, port, proto, format;
			if (!(media >> kind >> port >> proto >> format)) return false;
			// A port may carry a count, as in "49170/2"; only the part before the slash is
			// checked, for one to five digits.
			const std::string number = port.substr(0, port.find('/'));
			if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5)
				return false;
		}
	}
	// `first` is still true when there was no line with text, so an empty description is refused.
	return !first && origin && name && timing;
}

} // namespace vantrope::media
