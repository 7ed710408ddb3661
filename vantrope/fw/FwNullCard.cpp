/*
 * A card that needs no hardware: its reader paces samples by the steady clock, and its writer
 * discards what it receives. The capture exists between preprocess and postprocess.
 */
#include "vantrope/fw/FwNullCard.h"

#include "vantrope/media/AudioIo.h"

namespace vantrope::fw {

NullCard::NullCard(std::function<std::string()> captureFile) :
    FWSndCard("Null", "null", Capture | Playback), mCaptureFile(std::move(captureFile)) {}

FWFilter *NullCard::createReader() {
	// The path is asked for at each creation, so a changed setting reaches the next reader but not
	// existing ones.
	return new NullReader(mCaptureFile ? mCaptureFile() : std::string());
}

FWFilter *NullCard::createWriter() {
	return new NullWriter();
}

NullReader::NullReader(std::string file) : SoundReader(NullCard::kCaptureRate, 1), mFile(std::move(file)) {}

NullReader::~NullReader() = default;

void NullReader::preprocess() {
	mCapture = media::createNullCapture(mFile);
	mStart = std::chrono::steady_clock::now();
	mProduced = 0;
}

// As many samples as a real card would have captured since the start: the
// ticker's jitter does not change the rate.
void NullReader::process() {
	if (!mCapture) return;
	const auto elapsed =
	    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart).count();
	// Counting from the start keeps rounding from adding up: at 1050 µs 16 samples are due in
	// total, at 10000 µs 160, so the second call produces 144.
	const int64_t due = elapsed * NullCard::kCaptureRate / 1000000 - mProduced;
	if (due <= 0) return;
	Frame frame;
	frame.rate = NullCard::kCaptureRate;
	frame.channels = 1;
	frame.samples.resize(static_cast<size_t>(due));
	mCapture->read(frame.samples.data(), frame.samples.size(), frame.rate);
	mProduced += due;
	deliver(frame);
}

void NullReader::postprocess() {
	mCapture.reset();
}

} // namespace vantrope::fw
