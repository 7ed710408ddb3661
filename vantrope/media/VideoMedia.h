#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/media/MediaSecurity.h"
#include "vantrope/media/VideoStream.h"

namespace vantrope::media {

// The video line of a call's description and the stream it sets up: offered when the
// call asks for video, answered with the first of the peer's codecs we run, refused
// (port 0) when none is, without touching the audio. Protected as the audio is, but
// with SDES keys where the audio runs ZRTP (one ZRTP exchange per call). Lives in the
// network thread with its MediaSession.
class VideoMedia {
public:
	struct Options {
		bool enabled = false;
		bool send = true; // the camera on
		bool receive = true;
		std::vector<VideoCodecInfo> codecs; // in order of preference
		VideoEncoderSettings encoding;
		// Where the pictures to send come from; null: nothing is sent.
		std::function<std::unique_ptr<VideoCapture>()> openCapture;
		// The shared screen's pictures, while the call shares one; null otherwise.
		std::function<std::unique_ptr<VideoCapture>()> openScreen;
		// The line's RFC 4796 content label ("slides"); empty for none.
		std::string content;
		// The line's RFC 4574 label, which a conference's state names it by; empty for none.
		std::string label;
		// The line sends what VideoStream::forward() is given, coded elsewhere (a conference's forwarder).
		bool relay = false;
		// Test interface: one outgoing RTP packet in this many is dropped (0: none).
		unsigned dropOneIn = 0;
		// Test interface: a peer's slides line is refused, as by a peer that knows none.
		bool refuseSlides = false;
	};

	VideoMedia() = default;
	VideoMedia(const VideoMedia &) = delete;
	VideoMedia &operator=(const VideoMedia &) = delete;

	// Once per session. The line itself is added by the first offer that wants video, ours or the peer's.
	void open(struct sdp_session *session, const struct sa &localIp, Options options,
	          const MediaSecurity::Settings &security);
	// New wishes for the next offer or answer.
	void update(Options options);
	// Pictures from another capture (a camera switch), without a new offer: a running stream takes
	// it at once, its next picture a key frame; a later start opens it.
	void replaceCapture(std::function<std::unique_ptr<VideoCapture>()> openCapture);
	bool wanted() const { return mOptions.enabled && !mOptions.codecs.empty(); }
	// Before our offer goes: the line added or disabled as wished. 0 or an errno value.
	int prepareOffer();
	// Before the peer's offer is decoded: the line added when the offer has one and we want video.
	int expectOffer(bool offerHasVideo);
	// After the peer's offer or answer was decoded: what it settles, or the line refused.
	void takeOffer();
	void takeAnswer();
	// The call-level gate of the next description (hold): ANDed with the video's own wishes.
	void setDirection(bool send, bool receive);
	// Starts, updates or idles the stream as the last offer/answer settled.
	int start(bool hold);
	void close();
	void setEvents(MediaSecurity::Events events) { mSecurity.setEvents(std::move(events)); }
	void setShow(VideoStream::Show show) { mStream.setShow(std::move(show)); }
	// The shared screen in place of the camera from the next start on (the peer took no line for it).
	void sendScreen(bool screen) { mScreenWanted = screen; }

	// The label the peer's description gives the line (RFC 4574); empty for none.
	std::string remoteLabel() const;

	// Whether the last offer/answer runs video, and with what.
	bool isAgreed() const { return mAgreed; }
	const VideoCodecInfo &codec() const { return mCodec; }
	MediaDirection negotiatedDirection() const;
	MediaDirection remoteDirection() const;
	VideoStream &stream() { return mStream; }

private:
	int addLine();
	void negotiate(bool offer);
	void applyDirection();
	void refuse();

	struct sdp_session *mSession = nullptr; // the MediaSession's
	struct sdp_media *mMedia = nullptr;     // owned by mSession
	struct sa mLocalIp = {};
	Options mOptions;
	MediaSecurity::Settings mSecuritySettings;
	bool mGateSend = true;
	bool mGateReceive = true;
	VideoStream mStream;
	MediaSecurity mSecurity; // uses mStream: declared after it
	bool mAgreed = false;
	VideoCodecInfo mCodec; // with the peer's payload type
	int mReceivePt = -1;   // ours, which a peer may send with too
	struct sa mRemote = {};
	bool mScreenWanted = false;
	enum class Source { None, Camera, Screen };
	Source mSource = Source::None; // what the running stream captures
};

} // namespace vantrope::media
