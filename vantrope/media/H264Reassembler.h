#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "vantrope/media/RtpPictureWindow.h"
#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Gathers the RTP payloads of one H.264 picture (packetization mode 1: single NAL
// units, STAP-A and FU-A), in any order, into the picture's byte stream with start
// codes: whole once its packets from the one after the last picture's up to its marker
// came (after a gap, from one that starts an access unit with its parameter sets, as
// IDR pictures do). A lost packet or picture (a gap in sequence numbers), a fragment cut short or a
// packet of a kind mode 1 does not have makes every later picture answer NeedKeyFrame
// until an IDR picture arrives. One picture is held at a time, within fixed bounds.
class H264Reassembler {
public:
	using Result = VideoDecoder::Result;

	static constexpr size_t kMaxPictureBytes = size_t(4) << 20;
	static constexpr size_t kMaxPackets = 4096;
	static constexpr int kMaxStaleRun = RtpPictureWindow::kMaxStaleRun;

	// Picture: `picture()` holds a whole picture the decoder can take.
	Result receive(const uint8_t *payload, size_t size, uint16_t sequence, uint32_t rtpTimestamp, bool marker);
	const std::vector<uint8_t> &picture() const { return mPicture; }
	bool pictureIsKeyFrame() const { return mKeyFrame; }
	// The decoder could not use the last picture: wait for an IDR picture again.
	void requireKeyFrame() { mWaitingForKeyFrame = true; }
	// Payload bytes held for the picture being gathered.
	size_t heldBytes() const { return mHeldBytes; }

private:
	Result complete();
	// False for a packet that cannot be read whole.
	bool unpack(const std::vector<uint8_t> &packet);
	void appendUnit(const uint8_t *unit, size_t size);
	// Ends the picture being gathered without showing it.
	void drop();
	void close();

	// The picture being gathered, keyed by sequence number counted from its first packet received.
	std::map<int, std::vector<uint8_t>> mPackets;
	RtpPictureWindow mWindow;
	int mMarker = 0;
	bool mHaveMarker = false;
	size_t mHeldBytes = 0;

	// The fragmented unit being put together while a picture is unpacked.
	bool mInFragment = false;
	uint8_t mFragmentType = 0;

	bool mWaitingForKeyFrame = true;
	std::vector<uint8_t> mPicture;
	bool mKeyFrame = false;
};

} // namespace vantrope::media
