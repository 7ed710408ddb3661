#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Gathers the RTP payloads of one VP8 picture, in any order, into the picture's
// bytes. A lost packet or picture (a gap in sequence numbers or picture ids) or
// a picture that cannot be right makes every later picture answer NeedKeyFrame
// until a key frame arrives. One picture is held at a time, within fixed bounds,
// so no stream of packets makes it grow.
class Vp8Reassembler {
public:
	using Result = VideoDecoder::Result;

	static constexpr size_t kMaxPictureBytes = size_t(4) << 20;
	static constexpr size_t kMaxPackets = 4096;
	static constexpr int kMaxWidth = 4096;
	static constexpr int kMaxHeight = 4096;
	// Packets in a row from before the last picture: the sender started over.
	static constexpr int kMaxStaleRun = 32;

	// Picture: `picture()` holds the bytes of a whole picture the decoder can take.
	Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker);
	const std::vector<uint8_t> &picture() const { return mPicture; }
	bool pictureIsKeyFrame() const { return mKeyFrame; }
	// The decoder could not use the last picture: wait for a key frame again.
	void requireKeyFrame() { mWaitingForKeyFrame = true; }
	// Payload bytes held for the picture being gathered.
	size_t heldBytes() const { return mHeldBytes; }

private:
	Result add(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker);
	Result complete();
	// Ends the picture being gathered without showing it.
	void drop();
	// Sequence number and picture id of the picture just ended, for the next one's gap check.
	void close(int pictureId, bool longPictureId);
	bool isStale(uint16_t sequence, uint32_t rtpTimestamp) const;

	// The picture being gathered, keyed by sequence number counted from its first packet received.
	struct Packet {
		std::vector<uint8_t> bytes;
		int pictureId = -1;
		bool longPictureId = false;
	};
	std::map<int, Packet> mPackets;
	bool mGathering = false;
	uint32_t mTimestamp = 0;
	uint16_t mBase = 0;
	int mStart = 0, mMarker = 0, mHighest = 0;
	bool mHaveStart = false, mHaveMarker = false;
	size_t mHeldBytes = 0;

	// What ended before it.
	bool mHaveLast = false;
	uint16_t mLastSequence = 0;
	uint32_t mLastTimestamp = 0;
	int mLastPictureId = -1;
	bool mLastLongPictureId = false;
	int mStaleRun = 0;
	// A picture dropped for its size: its later packets are ignored.
	bool mRefusing = false;
	uint32_t mRefusedTimestamp = 0;

	bool mWaitingForKeyFrame = true;
	std::vector<uint8_t> mPicture;
	bool mKeyFrame = false;
};

} // namespace vantrope::media
