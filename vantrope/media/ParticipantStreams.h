#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/media/RtpPacket.h"
#include "vantrope/media/VideoMedia.h"

namespace vantrope::media {

// The video lines of a call to or from a conference that forwards each participant's video as a
// stream of its own, after the call's own lines, each marked with its participant's label (RFC 4574).
// The conference's side offers a line for each label it is given and sends on it what it forwards;
// a line whose participant left is refused (port 0) and taken by the next one (RFC 3264 §8.3.3).
// The participant's side receives every such line its peer offers and tells which labels come.
// Lines pair up in the order both sides added them: a side never removes one. Network thread only.
class ParticipantStreams {
public:
	using Show = std::function<void(const std::string &label, VideoPicture &picture, const CodedPicture &coded)>;

	// Once per session, with the call's video wishes; no line before an offer wants one.
	void open(struct sdp_session *session, const struct sa &localIp, VideoMedia::Options video,
	          const MediaSecurity::Settings &security);
	// The call's video wishes changed: every line follows (codecs, protection, video turned off).
	void update(VideoMedia::Options video);
	// The conference's side: the labels our next offer carries, one line each.
	void offer(std::vector<std::string> labels);
	// Before our offer goes: the lines as offer() asked. 0 or an errno value.
	int prepareOffer();
	// Before the peer's offer is decoded: `labelled` is how many labelled video lines it has, a
	// line of ours made for each one beyond those we have. 0 or an errno value.
	int expectOffer(size_t labelled);
	void takeOffer();
	void takeAnswer();
	void setDirection(bool send, bool receive);
	int start(bool hold);
	void close();

	// The labels of the lines that bring us pictures now, in their order.
	std::vector<std::string> receivedLabels() const;
	// Where the pictures of the lines we receive go, each with its line's label.
	void setShow(Show show);
	// The conference's side: a packet of the participant of `label`, sent on its line.
	void forward(const std::string &label, const RtpPacket &packet);
	// The conference's side: the peer asks for a key frame of the participant of `label`.
	void setKeyFrameRequested(std::function<void(const std::string &label)> requested);
	size_t lineCount() const { return mLines.size(); }

private:
	struct Line {
		std::unique_ptr<VideoMedia> media;
		// Ours (the conference's side), or the one the peer gave it.
		std::string label;
		bool relay = false;
		bool sending = false;
		// A relay line that (again) sends, or sends another's: nothing until a key frame, which
		// the receiver's decoder starts from.
		bool waiting = true;
	};
	VideoMedia::Options optionsFor(const Line &line) const;
	Line &addLine(bool relay);
	void wire(Line &line);
	// A line we receive takes the label the peer gives it now.
	void relabel(Line &line);

	struct sdp_session *mSession = nullptr;
	struct sa mLocalIp = {};
	VideoMedia::Options mVideo;
	MediaSecurity::Settings mSecurity;
	std::vector<std::string> mWanted;
	bool mGateSend = true;
	bool mGateReceive = true;
	std::vector<Line> mLines;
	Show mShow;
	std::function<void(const std::string &)> mKeyFrameRequested;
};

} // namespace vantrope::media
