#include "vantrope/media/ConferenceMixer.h"

#include <algorithm>
#include <re.h>
#include <rem.h>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/LinearResample.h"
#include "vantrope/media/SampleQueue.h"

namespace vantrope::media {

namespace {
constexpr size_t kFrame = ConferenceMixer::kRate / 1000 * ConferenceMixer::kFrameMs;
// A member's stream and the mixer tick apart: two frames are kept ready between
// them, no more than five wait.
constexpr size_t kReady = 2 * kFrame;
constexpr size_t kMostWaiting = 5 * kFrame;

// One mono stream from a call's rate to another, with librem's filters for the
// whole ratios of the usual rates and by interpolation for others.
class RateConverter {
public:
	const std::vector<int16_t> &convert(const int16_t *samples, size_t count, int from, int to) {
		if (from == to) {
			mOut.assign(samples, samples + count);
			return mOut;
		}
		if (from != mFrom || to != mTo) {
			auresamp_init(&mState);
			mFiltered = auresamp_setup(&mState, static_cast<uint32_t>(from), 1, static_cast<uint32_t>(to), 1) == 0;
			mFrom = from;
			mTo = to;
		}
		mOut.resize(count * static_cast<size_t>(to) / static_cast<size_t>(from) + 1);
		size_t produced = mOut.size();
		if (mFiltered && auresamp(&mState, mOut.data(), &produced, samples, count) == 0) {
			mOut.resize(produced);
			return mOut;
		}
		mOut = resampleLinear(std::vector<int16_t>(samples, samples + count), from, to);
		return mOut;
	}

private:
	struct auresamp mState = {};
	bool mFiltered = false;
	int mFrom = 0;
	int mTo = 0;
	std::vector<int16_t> mOut;
};
} // namespace

// How loud a member is: the mean magnitude of its loudest frame since it was last taken.
class SoundLevel {
public:
	void measure(const int16_t *samples, size_t count) {
		if (count == 0) return;
		int64_t sum = 0;
		for (size_t i = 0; i < count; ++i)
			sum += std::abs(int(samples[i]));
		const int level = static_cast<int>(sum / static_cast<int64_t>(count));
		int seen = mPeak.load();
		while (level > seen && !mPeak.compare_exchange_weak(seen, level)) {
		}
	}
	int take() { return mPeak.exchange(0); }

private:
	std::atomic<int> mPeak{0};
};

// One source of the mixer, and what the mixer made for it: the mix of the others.
class MixSource {
public:
	explicit MixSource(struct aumix *mix) : mMixed(kMostWaiting) {
		if (aumix_source_alloc(mSource.out(), mix, &MixSource::onMix, this) == 0)
			aumix_source_enable(mSource.get(), true);
	}
	// The source goes first: the mixer unlinks it under its lock, and calls it no more.
	~MixSource() { mSource.reset(); }
	MixSource(const MixSource &) = delete;
	MixSource &operator=(const MixSource &) = delete;

	void put(const int16_t *samples, size_t count) {
		mLevel.measure(samples, count);
		if (mSource) aumix_source_put(mSource.get(), samples, count);
	}
	int takeLevel() { return mLevel.take(); }
	// `count` samples of the others' mix; silence until enough waits to ride out the ticks' drift.
	void take(int16_t *samples, size_t count) {
		if (!mFlowing) mFlowing = mMixed.size() >= kReady;
		const size_t taken = mFlowing ? mMixed.take(samples, count) : 0;
		if (taken < count) mFlowing = false;
		std::fill(samples + taken, samples + count, int16_t(0));
	}

private:
	// In the mixer's thread, under its lock.
	static void onMix(const int16_t *samples, size_t count, void *arg) {
		static_cast<MixSource *>(arg)->mMixed.push(samples, count);
	}

	SampleQueue mMixed;
	bool mFlowing = false;
	SoundLevel mLevel;
	internal::ReHandle<struct aumix_source> mSource;
};

namespace {

// What a call sends: the others' mix, at the call's rate.
class MemberCapture : public AudioCapture {
public:
	explicit MemberCapture(std::shared_ptr<MixSource> source) : mSource(std::move(source)) {}
	void read(int16_t *samples, size_t count, int rate) override {
		mMixed.resize(count * ConferenceMixer::kRate / static_cast<size_t>(rate));
		mSource->take(mMixed.data(), mMixed.size());
		const auto &converted = mConverter.convert(mMixed.data(), mMixed.size(), ConferenceMixer::kRate, rate);
		const size_t copied = std::min(count, converted.size());
		std::copy(converted.begin(), converted.begin() + static_cast<std::ptrdiff_t>(copied), samples);
		std::fill(samples + copied, samples + count, int16_t(0));
	}

private:
	std::shared_ptr<MixSource> mSource;
	RateConverter mConverter;
	std::vector<int16_t> mMixed;
};

// What a call plays goes into the mix.
class MemberPlayback : public AudioPlayback {
public:
	explicit MemberPlayback(std::shared_ptr<MixSource> source) : mSource(std::move(source)) {}
	void write(const int16_t *samples, size_t count, int rate) override {
		const auto &converted = mConverter.convert(samples, count, rate, ConferenceMixer::kRate);
		mSource->put(converted.data(), converted.size());
	}

private:
	std::shared_ptr<MixSource> mSource;
	RateConverter mConverter;
};
} // namespace

// The local user: the mixer's own tick plays the others' mix on the speaker and
// takes a frame of the microphone into the mix.
class LocalMember {
public:
	LocalMember(struct aumix *mix, std::unique_ptr<AudioCapture> microphone, std::unique_ptr<AudioPlayback> speaker,
	            const std::atomic<bool> &muted) :
	    mMicrophone(std::move(microphone)),
	    mSpeaker(std::move(speaker)), mMuted(muted) {
		if (aumix_source_alloc(mSource.out(), mix, &LocalMember::onMix, this) != 0) return;
		mInput = mSource.get(); // set before the mixer may call us
		aumix_source_enable(mSource.get(), true);
	}
	// The source goes first: once the mixer has unlinked it, the devices are ours alone.
	~LocalMember() { mSource.reset(); }
	LocalMember(const LocalMember &) = delete;
	LocalMember &operator=(const LocalMember &) = delete;
	int takeLevel() { return mLevel.take(); }

private:
	// In the mixer's thread, under its lock: putting into our own source takes only the source's lock.
	static void onMix(const int16_t *samples, size_t count, void *arg) {
		auto *self = static_cast<LocalMember *>(arg);
		self->mSpeaker->write(samples, count, ConferenceMixer::kRate);
		self->mSpoken.resize(count);
		self->mMicrophone->read(self->mSpoken.data(), count, ConferenceMixer::kRate);
		if (self->mMuted) std::fill(self->mSpoken.begin(), self->mSpoken.end(), int16_t(0));
		self->mLevel.measure(self->mSpoken.data(), count);
		aumix_source_put(self->mInput, self->mSpoken.data(), count);
	}

	std::unique_ptr<AudioCapture> mMicrophone;
	std::unique_ptr<AudioPlayback> mSpeaker;
	const std::atomic<bool> &mMuted;
	std::vector<int16_t> mSpoken;
	SoundLevel mLevel;
	internal::ReHandle<struct aumix_source> mSource;
	// The mixer's thread reads this, not the handle, which the destructor clears while the mixer may run us.
	struct aumix_source *mInput = nullptr;
};

ConferenceMixer::ConferenceMixer() {
	if (aumix_alloc(mMix.out(), kRate, 1, kFrameMs) != 0)
		internal::logWarning("Conference: the audio mixer cannot start");
}

ConferenceMixer::~ConferenceMixer() {
	leave();
}

ConferenceMixer::Member ConferenceMixer::join(int key) {
	Member member;
	if (!mMix) {
		member.capture = createNullCapture();
		member.playback = createNullPlayback();
		return member;
	}
	auto source = std::make_shared<MixSource>(mMix.get());
	{
		std::lock_guard<std::mutex> lock(mSourcesMutex);
		mSources[key] = source;
	}
	member.capture = std::make_unique<MemberCapture>(source);
	member.playback = std::make_unique<MemberPlayback>(source);
	return member;
}

void ConferenceMixer::enter(std::unique_ptr<AudioCapture> microphone, std::unique_ptr<AudioPlayback> speaker) {
	leave();
	if (mMix) mLocal = std::make_unique<LocalMember>(mMix.get(), std::move(microphone), std::move(speaker), mMuted);
}

void ConferenceMixer::leave() {
	mLocal.reset();
}

std::map<int, int> ConferenceMixer::takeLevels() {
	std::map<int, int> levels;
	{
		std::lock_guard<std::mutex> lock(mSourcesMutex);
		for (auto it = mSources.begin(); it != mSources.end();) {
			if (const auto source = it->second.lock()) {
				levels[it->first] = source->takeLevel();
				++it;
			} else {
				it = mSources.erase(it);
			}
		}
	}
	if (mLocal) levels[SpeakerSelection::kLocalUser] = mLocal->takeLevel();
	return levels;
}

} // namespace vantrope::media
