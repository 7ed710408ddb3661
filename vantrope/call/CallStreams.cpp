// The participants' own video streams of a call in a conference: drawn at their devices on the
// participant's side, forwarded between the members on the conference's side.
#include "vantrope/call/CallSession.h"
#include "vantrope/media/VideoForwarder.h"
#include "vantrope/video/ShownPicture.h"

namespace vantrope::internal {

void CallSession::showStreams(std::map<std::string, std::shared_ptr<VideoTarget>> targets) {
	// A device no longer drawn from its stream shows nothing of it from now on.
	for (const auto &[label, target] : mStreamTargets) {
		const auto kept = targets.find(label);
		if (target && (kept == targets.end() || kept->second != target)) target->forget();
	}
	mStreamTargets = std::move(targets);
}

void CallSession::startStreams() {
	mMedia.streams().setShow(
	    [this](const std::string &label, media::VideoPicture &picture, const media::CodedPicture &) {
		    const auto found = mStreamTargets.find(label);
		    if (found != mStreamTargets.end() && found->second)
			    found->second->present(std::make_shared<const ShownPicture>(std::move(picture)));
	    });
}

void CallSession::offerStreams() {
	if (mForwarder) mMedia.streams().offer(mForwarder->labelsFor(mId));
}

void CallSession::forwardVideo(std::shared_ptr<media::VideoForwarder> forwarder) {
	if (mForwarder) mForwarder->remove(mId);
	mForwarder = std::move(forwarder);
	auto &stream = mMedia.video().stream();
	if (!mForwarder) {
		stream.setForward(nullptr);
		stream.setKeyFrameRequested(nullptr);
		mMedia.streams().setKeyFrameRequested(nullptr);
		mMedia.streams().offer({});
		return;
	}
	media::VideoForwarder::Member hooks;
	hooks.send = [this](const std::string &label, const media::RtpPacket &packet) {
		mMedia.streams().forward(label, packet);
	};
	hooks.askKeyFrame = [this] { mMedia.video().stream().askPeerForKeyFrame(); };
	// The call's own line: nothing of ours is coded for it, the speaker's pictures are passed on.
	hooks.sendMain = [this](const media::RtpPacket &packet) { mMedia.video().stream().forward(packet); };
	mForwarder->add(mId, std::move(hooks));
	stream.setForward([this](const media::RtpPacket &packet) { mForwarder->forward(mId, packet); });
	stream.setKeyFrameRequested([this] { mForwarder->askMainKeyFrame(mId); });
	mMedia.streams().setKeyFrameRequested([this](const std::string &label) { mForwarder->askKeyFrame(label); });
}

} // namespace vantrope::internal
