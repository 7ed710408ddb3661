#pragma once

#include <cstdint>

namespace vantrope::media {

// The RTP numbers of the one picture a video reassembler gathers and of the picture
// before it: which packets belong to the picture, which come too late, where each
// stands in the picture, and when the sender started over.
class RtpPictureWindow {
public:
	// Packets in a row from before the last picture: the sender started over.
	static constexpr int kMaxStaleRun = 32;

	enum class Packet {
		Late,        // from before the last picture, or of a picture refused for its size: ignore it
		Current,     // of the picture being gathered, or the first of a new one
		NextPicture, // of a new picture while the one being gathered is not whole: drop that one first
		Restart,     // numbers that went back for good: forget all, and follow them from a key frame
	};
	Packet classify(uint16_t sequence, uint32_t rtpTimestamp);
	// Starts a picture at this packet unless one is being gathered: true when it did.
	bool begin(uint16_t sequence, uint32_t rtpTimestamp);
	// The packet's place, counted from the first packet received of the picture.
	int offset(uint16_t sequence) const { return int16_t(uint16_t(sequence - mBase)); }
	// The last packet of the picture is at least, or at most, at this place.
	void reach(int offset);
	void endAt(int offset) { mHighest = offset; }
	// Whether the packet at this place follows the last picture's last one (true before any).
	bool followsLast(int offset) const { return !mHaveLast || uint16_t(mBase + offset) == uint16_t(mLastSequence + 1); }
	bool hasLast() const { return mHaveLast; }
	// Ends the picture being gathered: its numbers judge the packets after it.
	void close();
	// Ends it for its size: its later packets are Late.
	void refuse();

private:
	bool isStale(uint16_t sequence, uint32_t rtpTimestamp) const;

	bool mGathering = false;
	uint32_t mTimestamp = 0;
	uint16_t mBase = 0;
	int mHighest = 0;
	bool mHaveLast = false;
	uint16_t mLastSequence = 0;
	uint32_t mLastTimestamp = 0;
	int mStaleRun = 0;
	bool mRefusing = false;
	uint32_t mRefusedTimestamp = 0;
};

} // namespace vantrope::media
