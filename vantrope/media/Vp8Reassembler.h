#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "vantrope/media/RtpPictureWindow.h"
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
	static constexpr int kMaxStaleRun = RtpPictureWindow::kMaxStaleRun;

	// Picture: `picture()` holds the bytes of a whole picture the decoder can take.
	Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker);
	const std::vector<uint8_t> &picture() const { return mPicture; }
	bool pictureIsKeyFrame() const { return mKeyFrame; }
	// The decoder could not use the last picture: wait for a key frame again.
	void requireKeyFrame() { mWaitingForKeyFrame = true; }
	// Payload bytes held for the picture being gathered.
	size_t heldBytes() const { return mHeldBytes; }

private:
	Result complete();
	// Ends the picture being gathered without showing it.
	void drop();
	// Sequence number and picture id of the picture just ended, for the next one's gap check.
	void close(int pictureId, bool longPictureId);

	// The picture being gathered, keyed by sequence number counted from its first packet received.
	struct Packet {
		std::vector<uint8_t> bytes;
		int pictureId = -1;
		bool longPictureId = false;
	};
	std::map<int, Packet> mPackets;
	RtpPictureWindow mWindow;
	int mStart = 0, mMarker = 0;
	bool mHaveStart = false, mHaveMarker = false;
	size_t mHeldBytes = 0;

	// The picture id of the one that ended before it.
	int mLastPictureId = -1;
	bool mLastLongPictureId = false;

	bool mWaitingForKeyFrame = true;
	std::vector<uint8_t> mPicture;
	bool mKeyFrame = false;
};

} // namespace vantrope::media
