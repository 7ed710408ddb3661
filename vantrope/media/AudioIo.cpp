/*
 * Provides audio ends that need no sound card, plus the WAV reader and the level measure. An empty
 * file name selects silence for capture and discarding for playback. A named capture file is
 * loaded once at construction, resampled when the requested rate changes, and looped. None of
 * these classes takes a lock, so calls on one object must not overlap.
 */
#include "vantrope/media/AudioIo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <re.h>
#include <rem.h>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/LinearResample.h"

namespace vantrope::media {

namespace {
class NullPlayback : public AudioPlayback {
public:
	void write(const int16_t *, size_t, int) override {}
};

// Mono 16-bit WAV. The file is made when the playback is, so that the newest
// playback owns the name while one it replaces (a call's, as it joins a
// conference) writes on into the old, unlinked file. The header follows at the
// first write, with its rate; the sizes are filled in when it closes.
class WavPlayback : public AudioPlayback {
public:
	explicit WavPlayback(const std::string &path) {
		std::remove(path.c_str());
		mFile = std::fopen(path.c_str(), "wb");
		if (!mFile) internal::logWarning("Null playback: cannot write " + path);
	}
	~WavPlayback() override {
		if (!mFile) return;
		if (mHeaderWritten) {
			// The RIFF size at offset 4 counts all after its own field: 36 header bytes plus the
			// data. The data size sits at offset 40. One second at 8000 Hz is 16000 bytes, so the
			// two words are 16036 and 16000.
			const uint32_t bytes = static_cast<uint32_t>(mSamples * sizeof(int16_t));
			std::fseek(mFile, 4, SEEK_SET);
			writeWord(36 + bytes);
			std::fseek(mFile, 40, SEEK_SET);
			writeWord(bytes);
		}
		std::fclose(mFile);
	}
	void write(const int16_t *samples, size_t count, int rate) override {
		if (!mFile) return;
		if (!mHeaderWritten) writeHeader(rate);
		std::fwrite(samples, sizeof(int16_t), count, mFile);
		// Lets a reader of the file hear the sound while the playback is still open.
		std::fflush(mFile);
		mSamples += count;
	}

private:
	void writeHeader(int rate) {
		std::fwrite("RIFF", 1, 4, mFile);
		writeWord(36);
		std::fwrite("WAVEfmt ", 1, 8, mFile);
		writeWord(16);
		writeHalf(1); // PCM
		writeHalf(1); // mono
		writeWord(static_cast<uint32_t>(rate));
		// Bytes per second: two per mono sample, so 8000 Hz gives 16000. The next two fields are
		// bytes per sample frame and bits per sample.
		writeWord(static_cast<uint32_t>(rate) * 2);
		writeHalf(2);
		writeHalf(16);
		std::fwrite("data", 1, 4, mFile);
		writeWord(0);
		mHeaderWritten = true;
	}
	void writeWord(uint32_t value) {
		// WAV header numbers are little-endian, so the bytes are laid out by hand, whatever the
		// host's order.
		const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
		std::fwrite(bytes, 1, 4, mFile);
	}
	void writeHalf(uint16_t value) {
		const uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
		std::fwrite(bytes, 1, 2, mFile);
	}

	std::FILE *mFile = nullptr;
	bool mHeaderWritten = false;
	size_t mSamples = 0;
};

class NullCapture : public AudioCapture {
public:
	explicit NullCapture(const std::string &wavFile) {
		if (!wavFile.empty()) load(wavFile);
	}

	void read(int16_t *samples, size_t count, int rate) override {
		if (mSource.empty()) {
			std::memset(samples, 0, count * sizeof(int16_t));
			return;
		}
		// mRate starts at 0, so the first read at a real rate converts and fills mConverted, which
		// the modulo below needs to be non-empty.
		if (rate != mRate) convertTo(rate);
		for (size_t i = 0; i < count; ++i) {
			samples[i] = mConverted[mPosition];
			mPosition = (mPosition + 1) % mConverted.size();
		}
	}

private:
	void load(const std::string &path) {
		if (!readWavMono(path, mSource, mSourceRate)) internal::logWarning("Null capture: cannot read " + path);
	}

	// Resamples the whole file once per rate, so reading stays cheap.
	void convertTo(int rate) {
		mRate = rate;
		// The old position counted samples at the old rate, so the loop starts over.
		mPosition = 0;
		mConverted = resampleLinear(mSource, mSourceRate, rate);
		// A file shorter than one sample at the new rate still plays its first one.
		if (mConverted.empty()) mConverted.push_back(mSource.front());
	}

	// Kept at the file's own rate, so that each conversion starts from the original samples and
	// losses do not add up.
	std::vector<int16_t> mSource;
	std::vector<int16_t> mConverted;
	int mSourceRate = 8000;
	int mRate = 0;
	size_t mPosition = 0;
};
} // namespace

// On false, `samples` and `rate` are left as they were, because all checks come before the first
// change.
bool readWavMono(const std::string &path, std::vector<int16_t> &samples, int &rate) {
	internal::ReHandle<struct aufile> file;
	struct aufile_prm prm = {};
	if (aufile_open(file.out(), &prm, path.c_str(), AUFILE_READ) != 0) return false;
	if (prm.fmt != AUFMT_S16LE || prm.channels == 0 || prm.srate == 0) return false;
	samples.clear();
	std::vector<int16_t> buffer(4096 * prm.channels);
	for (;;) {
		size_t size = buffer.size() * sizeof(int16_t);
		// `size` goes in as the room in bytes and comes back as the bytes read. A read error ends
		// the loop as the end of the file does, keeping the samples read so far.
		if (aufile_read(file.get(), reinterpret_cast<uint8_t *>(buffer.data()), &size) != 0 || size == 0) break;
		// For stereo, 16384 bytes are 8192 samples or 4096 frames, of which every second sample is
		// kept.
		const size_t frames = size / sizeof(int16_t) / prm.channels;
		for (size_t i = 0; i < frames; ++i)
			samples.push_back(buffer[i * prm.channels]);
	}
	rate = static_cast<int>(prm.srate);
	return true;
}

std::unique_ptr<AudioCapture> createNullCapture(const std::string &wavFile) {
	return std::make_unique<NullCapture>(wavFile);
}

std::unique_ptr<AudioPlayback> createNullPlayback(const std::string &wavFile) {
	if (!wavFile.empty()) return std::make_unique<WavPlayback>(wavFile);
	return std::make_unique<NullPlayback>();
}

float frameLevel(const int16_t *samples, size_t count) {
	if (count == 0) return -120.f;
	double sum = 0;
	for (size_t i = 0; i < count; ++i)
		sum += static_cast<double>(samples[i]) * samples[i];
	// Full scale is 32768, so an RMS of 3277 is about 0.1 and gives -20 dBFS.
	const double rms = std::sqrt(sum / count) / 32768.0;
	// 1e-6 is -120 dB, the floor. Returning here also keeps a zero from log10, which would give
	// minus infinity.
	if (rms <= 1e-6) return -120.f;
	return std::max(-120.f, static_cast<float>(20 * std::log10(rms)));
}

} // namespace vantrope::media
