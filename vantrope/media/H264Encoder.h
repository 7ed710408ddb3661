#pragma once

#include <memory>

#include "vantrope/media/H264Packetizer.h"
#include "vantrope/media/OpenH264Library.h"
#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Pictures in, H.264 RTP payloads out (constrained baseline, one slice a picture,
// packetization mode 1), through the downloaded OpenH264 library tuned for calls:
// real-time camera use at a constant bit rate, one thread.
class H264Encoder : public VideoEncoder {
public:
	// An IDR picture at least this often, so a receiver that cannot ask for one recovers.
	static constexpr int kKeyFrameIntervalSeconds = 10;

	H264Encoder(std::shared_ptr<const OpenH264Library> library, const VideoEncoderSettings &settings);
	~H264Encoder() override;
	H264Encoder(const H264Encoder &) = delete;
	H264Encoder &operator=(const H264Encoder &) = delete;

	bool isValid() const { return mValid; }
	std::vector<Packet> encode(const VideoPicture &picture, bool keyFrame) override;
	void setBitrate(int kbps) override;

private:
	// (Re)starts the encoder for pictures of this size.
	bool open(int width, int height);

	std::shared_ptr<const OpenH264Library> mLibrary;
	ISVCEncoder *mEncoder = nullptr; // the library's, destroyed through it
	VideoEncoderSettings mSettings;
	H264Packetizer mPacketizer;
	bool mValid = false;
	int mPendingBitrate = 0;
};

} // namespace vantrope::media
