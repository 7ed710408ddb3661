#include "vantrope/media/ConferenceMixer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <re.h>
#include <rem.h>
#include <thread>
#include <vector>

#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/LinearResample.h"
#include "vantrope/media/MixBoard.h"

namespace vantrope::media {

namespace {
constexpr size_t kFrame = ConferenceMixer::kRate / 1000 * ConferenceMixer::kFrameMs;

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

// A member's place on the board, given back when the last of its capture and playback goes.
class MixSource {
public:
	explicit MixSource(std::shared_ptr<MixBoard> board) : mBoard(std::move(board)), mId(mBoard->add()) {}
	~MixSource() { mBoard->remove(mId); }
	MixSource(const MixSource &) = delete;
	MixSource &operator=(const MixSource &) = delete;

	void put(const int16_t *samples, size_t count) { mBoard->put(mId, samples, count); }
	void take(int16_t *samples, size_t count) { mBoard->takeOthers(mId, samples, count); }
	int takeLevel() { return mBoard->takeLevel(mId); }
	size_t waiting() { return mBoard->waiting(mId); }

private:
	std::shared_ptr<MixBoard> mBoard;
	int mId;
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

// What a call receives goes into the mix as it arrives: the others' reads are its jitter
// buffer, so it waits for no tick of its own stream before they take it.
class MemberPlayback : public AudioPlayback {
public:
	explicit MemberPlayback(std::shared_ptr<MixSource> source) : mSource(std::move(source)) {}
	void write(const int16_t *samples, size_t count, int rate) override {
		const auto &converted = mConverter.convert(samples, count, rate, ConferenceMixer::kRate);
		mSource->put(converted.data(), converted.size());
	}
	std::optional<size_t> waiting(int rate) override {
		return mSource->waiting() * static_cast<size_t>(rate) / ConferenceMixer::kRate;
	}

private:
	std::shared_ptr<MixSource> mSource;
	RateConverter mConverter;
};
} // namespace

// The local user: a clock of its own plays the others' mix on the speaker and puts a frame of
// the microphone in, every 20 ms, until it leaves.
class LocalMember {
public:
	LocalMember(std::shared_ptr<MixBoard> board, std::unique_ptr<AudioCapture> microphone,
	            std::unique_ptr<AudioPlayback> speaker, const std::atomic<bool> &muted) :
	    mSource(std::move(board)),
	    mMicrophone(std::move(microphone)), mSpeaker(std::move(speaker)), mMuted(muted) {
		mClock = std::thread([this] { run(); });
	}
	~LocalMember() {
		{
			std::lock_guard<std::mutex> lock(mMutex);
			mStopping = true;
		}
		mWake.notify_all();
		mClock.join();
	}
	LocalMember(const LocalMember &) = delete;
	LocalMember &operator=(const LocalMember &) = delete;
	int takeLevel() { return mSource.takeLevel(); }

private:
	void run() {
		std::vector<int16_t> heard(kFrame), spoken(kFrame);
		auto next = std::chrono::steady_clock::now();
		std::unique_lock<std::mutex> lock(mMutex);
		while (!mStopping) {
			lock.unlock();
			mSource.take(heard.data(), kFrame);
			mSpeaker->write(heard.data(), kFrame, ConferenceMixer::kRate);
			mMicrophone->read(spoken.data(), kFrame, ConferenceMixer::kRate);
			if (mMuted) std::fill(spoken.begin(), spoken.end(), int16_t(0));
			mSource.put(spoken.data(), kFrame);
			// On a fixed grid, so that lateness does not add up; after a stall, from now.
			next += std::chrono::milliseconds(ConferenceMixer::kFrameMs);
			const auto now = std::chrono::steady_clock::now();
			if (next + 5 * std::chrono::milliseconds(ConferenceMixer::kFrameMs) < now) next = now;
			lock.lock();
			mWake.wait_until(lock, next, [this] { return mStopping; });
		}
	}

	MixSource mSource;
	std::unique_ptr<AudioCapture> mMicrophone;
	std::unique_ptr<AudioPlayback> mSpeaker;
	const std::atomic<bool> &mMuted;
	std::mutex mMutex;
	std::condition_variable mWake;
	bool mStopping = false;
	std::thread mClock;
};

ConferenceMixer::ConferenceMixer() : mBoard(std::make_shared<MixBoard>()) {}

ConferenceMixer::~ConferenceMixer() {
	leave();
}

ConferenceMixer::Member ConferenceMixer::join(int key) {
	auto source = std::make_shared<MixSource>(mBoard);
	{
		std::lock_guard<std::mutex> lock(mSourcesMutex);
		mSources[key] = source;
	}
	Member member;
	member.capture = std::make_unique<MemberCapture>(source);
	member.playback = std::make_unique<MemberPlayback>(source);
	return member;
}

void ConferenceMixer::enter(std::unique_ptr<AudioCapture> microphone, std::unique_ptr<AudioPlayback> speaker) {
	leave();
	mLocal = std::make_unique<LocalMember>(mBoard, std::move(microphone), std::move(speaker), mMuted);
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
