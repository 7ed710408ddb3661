#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrope::media {

// Where a call's microphone samples come from. Read from the network thread,
// one 20 ms frame at a time, mono at the rate asked for.
class AudioCapture {
public:
	virtual ~AudioCapture() = default;
	// Fills `count` samples at `rate`; silence when nothing is there.
	virtual void read(int16_t *samples, size_t count, int rate) = 0;
};

// Where a call's received samples go.
class AudioPlayback {
public:
	virtual ~AudioPlayback() = default;
	virtual void write(const int16_t *samples, size_t count, int rate) = 0;
	// A playback that keeps what it is given until its readers take it, each at its own pace (a
	// conference's mix), is given the sound as it arrives and is the stream's jitter buffer: how
	// many samples at `rate` wait there. None for a device the stream paces from its own buffer.
	virtual std::optional<size_t> waiting(int /*rate*/) { return std::nullopt; }
};

// The "null" devices, which exist on every machine. The capture gives silence,
// or loops the samples of a WAV file when one is named, so that a machine
// without a sound card still sends real sound. The playback plays into nothing,
// or writes what it plays into a WAV file when one is named (written as it goes,
// so that a test can hear what a call played).
std::unique_ptr<AudioCapture> createNullCapture(const std::string &wavFile = {});
std::unique_ptr<AudioPlayback> createNullPlayback(const std::string &wavFile = {});

// The first channel of a 16-bit WAV file and its rate; false when the file cannot be read
// or holds another format.
bool readWavMono(const std::string &path, std::vector<int16_t> &samples, int &rate);

// Level of a frame in dBFS; -120 for silence.
float frameLevel(const int16_t *samples, size_t count);

} // namespace vantrope::media
