/*
 * Keeps a list of video lines, each either relaying one participant's packets to the peer or
 * receiving one from it. For our offer, offer() stores the wanted labels and prepareOffer() fits
 * the lines to them; for the peer's, expectOffer() adds receiving lines and takeOffer() reads
 * their labels. start() then works out which relay lines send, and forward() passes packets on
 * those. Lines are added at the end and go away together in close(), so a line's index stays good
 * for the whole session.
 */
#include "vantrope/media/ParticipantStreams.h"

#include <algorithm>

namespace vantrope::media {

namespace {
bool receivesOn(MediaDirection direction) {
	return direction == MediaDirection::RecvOnly || direction == MediaDirection::SendRecv;
}
bool sendsOn(MediaDirection direction) {
	return direction == MediaDirection::SendOnly || direction == MediaDirection::SendRecv;
}
} // namespace

void ParticipantStreams::open(struct sdp_session *session, const struct sa &localIp, VideoMedia::Options video,
                              const MediaSecurity::Settings &security) {
	close();
	mSession = session;
	mLocalIp = localIp;
	mVideo = std::move(video);
	mSecurity = security;
}

// The call's own wishes with its camera, screen and content taken out: a relay line sends what
// forward() gives it, the others just receive. A relay line without a label is turned off but
// keeps its place.
VideoMedia::Options ParticipantStreams::optionsFor(const Line &line) const {
	VideoMedia::Options options = mVideo;
	options.openCapture = nullptr;
	options.openScreen = nullptr;
	options.content.clear();
	options.relay = line.relay;
	options.send = line.relay;
	options.receive = !line.relay && mVideo.receive;
	// Ours name their participant; those the peer sends us keep its label, which pairs them again
	// in an offer of ours.
	options.label = line.label;
	options.enabled = mVideo.enabled && (!line.relay || !line.label.empty());
	return options;
}

// The line goes into mLines before wire(), which works out its index from its address there. The
// reference returned holds until the next line is added, as the vector may move.
ParticipantStreams::Line &ParticipantStreams::addLine(bool relay) {
	Line line;
	line.media = std::make_unique<VideoMedia>();
	line.relay = relay;
	mLines.push_back(std::move(line));
	wire(mLines.back());
	return mLines.back();
}

// The callbacks capture the index, not the line, because mLines may move its elements as it grows.
// They look the label up when called, so a line that was taken over reports its present
// participant.
void ParticipantStreams::wire(Line &line) {
	const size_t index = static_cast<size_t>(&line - mLines.data());
	line.media->open(mSession, mLocalIp, optionsFor(line), mSecurity);
	line.media->setDirection(mGateSend, mGateReceive);
	line.media->setShow([this, index](VideoPicture &picture, const CodedPicture &coded) {
		if (mShow && index < mLines.size()) mShow(mLines[index].label, picture, coded);
	});
	line.media->stream().setKeyFrameRequested([this, index] {
		if (mKeyFrameRequested && index < mLines.size()) mKeyFrameRequested(mLines[index].label);
	});
}

void ParticipantStreams::update(VideoMedia::Options video) {
	mVideo = std::move(video);
	for (auto &line : mLines)
		line.media->update(optionsFor(line));
}

void ParticipantStreams::offer(std::vector<std::string> labels) {
	mWanted = std::move(labels);
}

// With lines for A and B and a wish for B and C, A's line loses its label, B's stays as it is and
// C takes A's old line. A new line is made when no relay line is free.
int ParticipantStreams::prepareOffer() {
	const auto wanted = [this](const std::string &label) {
		return std::find(mWanted.begin(), mWanted.end(), label) != mWanted.end();
	};
	// A participant gone frees its line for the next one.
	for (auto &line : mLines)
		if (line.relay && !wanted(line.label)) line.label.clear();
	for (const auto &label : mWanted) {
		const auto held =
		    std::find_if(mLines.begin(), mLines.end(), [&](const Line &line) { return line.label == label; });
		if (held != mLines.end()) continue;
		const auto free = std::find_if(mLines.begin(), mLines.end(),
		                               [](const Line &line) { return line.relay && line.label.empty(); });
		Line &line = free != mLines.end() ? *free : addLine(true);
		line.label = label;
		// The new participant's pictures cannot build on those of the one before, so forward()
		// holds back until a key frame starts.
		line.waiting = true;
	}
	for (auto &line : mLines) {
		// Labels are settled by now; this update is what turns on a line just labelled and turns
		// off one just freed.
		line.media->update(optionsFor(line));
		if (const int error = line.media->prepareOffer()) return error;
	}
	return 0;
}

// Lines are added but not taken away: with one line and three labelled in the offer, two receiving
// lines are made.
int ParticipantStreams::expectOffer(size_t labelled) {
	while (mLines.size() < labelled)
		addLine(false);
	for (auto &line : mLines)
		if (const int error = line.media->expectOffer(true)) return error;
	return 0;
}

void ParticipantStreams::takeOffer() {
	for (auto &line : mLines) {
		line.media->takeOffer();
		relabel(line);
	}
}

void ParticipantStreams::takeAnswer() {
	for (auto &line : mLines) {
		line.media->takeAnswer();
		relabel(line);
	}
}

// Relay lines keep the label we chose. When the peer gives none, the last one stays. The label is
// set before the update because optionsFor() reads it.
void ParticipantStreams::relabel(Line &line) {
	if (line.relay) return;
	const std::string label = line.media->remoteLabel();
	if (label.empty() || label == line.label) return;
	line.label = label;
	line.media->update(optionsFor(line));
}

// The gates are remembered too, for lines that wire() sets up later.
void ParticipantStreams::setDirection(bool send, bool receive) {
	mGateSend = send;
	mGateReceive = receive;
	for (auto &line : mLines)
		line.media->setDirection(send, receive);
}

// A line that fails does not stop the others from starting; the last error is the one returned. A
// hold clears `sending`, so the first start after it counts as a new beginning and asks for a key
// frame again.
int ParticipantStreams::start(bool hold) {
	int result = 0;
	for (auto &line : mLines) {
		if (const int error = line.media->start(hold)) result = error;
		const bool sending = line.relay && !hold && sendsOn(line.media->negotiatedDirection());
		// A new receiver's decoder starts from a key frame of its participant.
		if (sending && !line.sending) {
			line.waiting = true;
			if (mKeyFrameRequested) mKeyFrameRequested(line.label);
		}
		line.sending = sending;
	}
	return result;
}

void ParticipantStreams::close() {
	for (auto &line : mLines)
		line.media->close();
	mLines.clear();
	mWanted.clear();
}

std::vector<std::string> ParticipantStreams::receivedLabels() const {
	std::vector<std::string> labels;
	for (const auto &line : mLines)
		if (!line.relay && !line.label.empty() && receivesOn(line.media->negotiatedDirection()))
			labels.push_back(line.label);
	return labels;
}

void ParticipantStreams::setShow(Show show) {
	mShow = std::move(show);
}

// `sending` is as the last start() left it. While a line waits, packets are dropped up to the one
// that starts a key frame, which is itself sent.
void ParticipantStreams::forward(const std::string &label, const RtpPacket &packet) {
	for (auto &line : mLines) {
		if (!line.relay || !line.sending || line.label != label) continue;
		if (line.waiting && !startsKeyFrame(packet)) continue;
		line.waiting = false;
		line.media->stream().forward(packet);
	}
}

void ParticipantStreams::setKeyFrameRequested(std::function<void(const std::string &label)> requested) {
	mKeyFrameRequested = std::move(requested);
}

} // namespace vantrope::media
