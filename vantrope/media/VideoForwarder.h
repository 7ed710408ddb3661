#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/media/RtpPacket.h"

namespace vantrope::media {

// A conference that forwards its members' video: each member's packets go on, undecoded, to every
// other member on a line of their own, named by the sender's label; a receiver's request for a key
// frame goes back to the sender. Each member's call's own video line carries the active speaker's
// (to the active speaker, the previous one's), marked with its source, switched at a key frame.
// No picture is decoded or coded here, so the work grows with the streams, not with a mixer.
// Network thread only.
class VideoForwarder {
public:
	VideoForwarder();
	struct Member {
		// Sends a packet of the member labelled `label` on this member's line for it.
		std::function<void(const std::string &label, const RtpPacket &packet)> send;
		// Asks this member's camera for a key frame.
		std::function<void()> askKeyFrame;
		// Sends a packet on this member's call's own video line.
		std::function<void(const RtpPacket &packet)> sendMain;
	};
	// How the stream of a member is labelled (RFC 4574), by the source its conference state names
	// (ConferenceVideo::sourceOf).
	static std::string labelOf(uint32_t source) { return "video-" + std::to_string(source); }

	void add(int member, Member hooks);
	void remove(int member);
	bool has(int member) const;
	// The labels of the others' streams, which the member's offers carry, in the order they joined.
	std::vector<std::string> labelsFor(int member) const;
	void forward(int from, const RtpPacket &packet);
	void askKeyFrame(const std::string &label) const;
	// The member asks for a key frame of what its own line carries.
	void askMainKeyFrame(int member) const;
	// Who speaks, by member key (SpeakerSelection's), as the conference's levels tell.
	void setSpeakers(int active, int previous);

private:
	struct Entry {
		int key;
		Member hooks;
		// Whose packets its own line carries, and whether it waits for a key frame of theirs.
		int mainFrom;
		bool waiting = true;
	};
	// Whose video a member's own line is to carry now: none while it is alone.
	int mainSourceFor(int member) const;
	// Each member's own line follows whom it is to carry now.
	void choose();
	std::vector<Entry> mMembers;
	int mActive;
	int mPrevious;
};

} // namespace vantrope::media
