/*
 * Passes members' RTP packets on to one another without decoding them. forward() can send a packet
 * to a receiver twice: on the line labelled for its sender, and on the receiver's own line if that
 * line currently follows the sender. choose() decides whom an own line follows, after each change
 * of members or speakers. A line that switches is marked as waiting, and forward() sends nothing
 * on it until a key frame starts.
 */
#include "vantrope/media/VideoForwarder.h"

#include <algorithm>

#include "vantrope/media/ConferenceVideo.h"

namespace vantrope::media {

namespace {
std::string labelOfMember(int member) {
	return VideoForwarder::labelOf(ConferenceVideo::sourceOf(member));
}
} // namespace

VideoForwarder::VideoForwarder() : mActive(SpeakerSelection::kNone), mPrevious(SpeakerSelection::kNone) {}

void VideoForwarder::add(int member, Member hooks) {
	// An entry with the same key goes first, so keys stay unique; the member then joins again at
	// the end of the order.
	remove(member);
	mMembers.push_back({member, std::move(hooks), SpeakerSelection::kNone});
	choose();
}

void VideoForwarder::remove(int member) {
	std::erase_if(mMembers, [member](const Entry &entry) { return entry.key == member; });
	choose();
}

bool VideoForwarder::has(int member) const {
	return std::any_of(mMembers.begin(), mMembers.end(), [member](const Entry &entry) { return entry.key == member; });
}

std::vector<std::string> VideoForwarder::labelsFor(int member) const {
	std::vector<std::string> labels;
	for (const auto &entry : mMembers)
		if (entry.key != member) labels.push_back(labelOfMember(entry.key));
	return labels;
}

// With 1 active and 2 before it, member 1 gets 2 and the others get 1; a speaker no longer present
// is passed over.
int VideoForwarder::mainSourceFor(int member) const {
	const auto present = [&](int key) { return key != member && has(key); };
	if (present(mActive)) return mActive;
	if (present(mPrevious)) return mPrevious;
	// Before anyone spoke: the first other member that joined.
	for (const auto &entry : mMembers)
		if (entry.key != member) return entry.key;
	return SpeakerSelection::kNone;
}

void VideoForwarder::forward(int from, const RtpPacket &packet) {
	// Only a member's video is passed on.
	if (!has(from)) return;
	RtpPacket marked = packet;
	marked.source = ConferenceVideo::sourceOf(from);
	const std::string label = labelOfMember(from);
	for (auto &entry : mMembers) {
		if (entry.key == from) continue;
		if (entry.hooks.send) entry.hooks.send(label, marked);
		if (entry.mainFrom != from || !entry.hooks.sendMain) continue;
		// Switched to another's pictures: the receiver's decoder starts again from a key frame.
		if (entry.waiting && !startsKeyFrame(marked)) continue;
		entry.waiting = false;
		entry.hooks.sendMain(marked);
	}
}

void VideoForwarder::askKeyFrame(const std::string &label) const {
	for (const auto &entry : mMembers)
		if (labelOfMember(entry.key) == label && entry.hooks.askKeyFrame) entry.hooks.askKeyFrame();
}

void VideoForwarder::askMainKeyFrame(int member) const {
	for (const auto &entry : mMembers)
		if (entry.key == member)
			for (const auto &sender : mMembers)
				if (sender.key == entry.mainFrom && sender.hooks.askKeyFrame) sender.hooks.askKeyFrame();
}

void VideoForwarder::setSpeakers(int active, int previous) {
	mActive = active;
	mPrevious = previous;
	choose();
}

void VideoForwarder::choose() {
	for (auto &entry : mMembers) {
		const int from = mainSourceFor(entry.key);
		// An unchanged line keeps its state: marking it as waiting again would stop its pictures
		// until another key frame came.
		if (from == entry.mainFrom) continue;
		entry.mainFrom = from;
		entry.waiting = true;
		for (const auto &sender : mMembers)
			if (sender.key == from && sender.hooks.askKeyFrame) sender.hooks.askKeyFrame();
	}
}

} // namespace vantrope::media
