#include "vantrope/media/AudioIo.h"

#include <algorithm>
#include <cmath>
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
		if (rate != mRate) convertTo(rate);
		for (size_t i = 0; i < count; ++i) {
			samples[i] = mConverted[mPosition];
			mPosition = (mPosition + 1) % mConverted.size();
		}
	}

private:
	void load(const std::string &path) {
		internal::ReHandle<struct aufile> file;
		struct aufile_prm prm = {};
		if (aufile_open(file.out(), &prm, path.c_str(), AUFILE_READ) != 0) {
			internal::logWarning("Null capture: cannot read " + path);
			return;
		}
		if (prm.fmt == AUFMT_S16LE && prm.channels > 0) {
			std::vector<int16_t> buffer(4096 * prm.channels);
			for (;;) {
				size_t size = buffer.size() * sizeof(int16_t);
				if (aufile_read(file.get(), reinterpret_cast<uint8_t *>(buffer.data()), &size) != 0 || size == 0) break;
				const size_t frames = size / sizeof(int16_t) / prm.channels;
				for (size_t i = 0; i < frames; ++i)
					mSource.push_back(buffer[i * prm.channels]);
			}
			mSourceRate = static_cast<int>(prm.srate);
		}
	}

	// Resamples the whole file once per rate, so reading stays cheap.
	void convertTo(int rate) {
		mRate = rate;
		mPosition = 0;
		mConverted = resampleLinear(mSource, mSourceRate, rate);
		// A file shorter than one sample at the new rate still plays its first one.
		if (mConverted.empty()) mConverted.push_back(mSource.front());
	}

	std::vector<int16_t> mSource;
	std::vector<int16_t> mConverted;
	int mSourceRate = 8000;
	int mRate = 0;
	size_t mPosition = 0;
};
} // namespace

std::unique_ptr<AudioCapture> createNullCapture(const std::string &wavFile) {
	return std::make_unique<NullCapture>(wavFile);
}

std::unique_ptr<AudioPlayback> createNullPlayback() {
	return std::make_unique<NullPlayback>();
}

float frameLevel(const int16_t *samples, size_t count) {
	if (count == 0) return -120.f;
	double sum = 0;
	for (size_t i = 0; i < count; ++i)
		sum += static_cast<double>(samples[i]) * samples[i];
	const double rms = std::sqrt(sum / count) / 32768.0;
	if (rms <= 1e-6) return -120.f;
	return std::max(-120.f, static_cast<float>(20 * std::log10(rms)));
}

} // namespace vantrope::media
