#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "vantrope/fw/FwSndCard.h"

namespace vantrope::media {
class AudioCapture;
}

namespace vantrope::fw {

// The card every machine has: its reader gives silence, or loops a WAV file
// when one is configured, in real time; its writer plays into nothing.
class NullCard : public FWSndCard {
public:
	static constexpr int kCaptureRate = 16000;
	static constexpr int kPlaybackRate = 48000;
	static constexpr int kPlaybackChannels = 2;

	explicit NullCard(std::function<std::string()> captureFile);
	FWFilter *createReader() override;
	FWFilter *createWriter() override;

private:
	std::function<std::string()> mCaptureFile;
};

class NullReader : public SoundReader {
public:
	explicit NullReader(std::string file);
	~NullReader() override;
	void preprocess() override;
	void process() override;
	void postprocess() override;

private:
	std::string mFile;
	std::unique_ptr<media::AudioCapture> mCapture;
	std::chrono::steady_clock::time_point mStart;
	int64_t mProduced = 0;
};

class NullWriter : public SoundWriter {
public:
	NullWriter() : SoundWriter(NullCard::kPlaybackRate, NullCard::kPlaybackChannels) {}
	void receive(Frame &frame) override { applyGain(frame); }
};

} // namespace vantrope::fw
