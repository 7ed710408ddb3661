#include "vantrope/media/TonePlayer.h"

#include <algorithm>
#include <re.h>
#include <rem.h>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/Dtmf.h"

namespace vantrope::media {

namespace {
// Kept open this long after the last tone, so that the next key of a number plays at once.
constexpr std::chrono::milliseconds kKeepOpen{3000};
// The next round of a loop is queued this long before the last one ends: no gap between two calls of idle().
constexpr std::chrono::milliseconds kLoopAhead{300};
} // namespace

TonePlayer::TonePlayer(FWSndCardManager *cards, std::string nullPlaybackWav) :
    mCards(cards), mNullPlaybackWav(std::move(nullPlaybackWav)) {}

TonePlayer::~TonePlayer() = default;

std::vector<int16_t> TonePlayer::dtmfTone(char digit, int rate, int durationMs) {
	if (!isDtmfCharacter(digit) || rate <= 0 || durationMs <= 0) return {};
	// librem gives one second of the tone, whole periods of both frequencies: it loops cleanly.
	internal::ReHandle<struct mbuf> second(mbuf_alloc(static_cast<size_t>(rate) * 2));
	if (!second || autone_dtmf(second.get(), static_cast<uint32_t>(rate), digit) != 0) return {};
	const auto *samples = reinterpret_cast<const int16_t *>(second.get()->buf);
	const size_t period = second.get()->end / sizeof(int16_t);
	std::vector<int16_t> tone(static_cast<size_t>(rate) * static_cast<size_t>(durationMs) / 1000);
	for (size_t i = 0; i < tone.size() && period > 0; ++i)
		tone[i] = samples[i % period];
	return tone;
}

bool TonePlayer::playDtmf(char digit, int durationMs, const std::string &deviceId) {
	return play(dtmfTone(digit, kRate, std::clamp(durationMs, 0, kLongestToneMs)), kRate, deviceId);
}

bool TonePlayer::play(const std::vector<int16_t> &samples, int rate, const std::string &deviceId) {
	if (samples.empty() || rate <= 0) return false;
	const auto now = std::chrono::steady_clock::now();
	if (!mPlayback || deviceId != mDeviceId) {
		mPlayback = openPlayback(mCards, deviceId, nullptr, mNullPlaybackWav);
		mDeviceId = deviceId;
		mDoneAt = now;
	}
	mPlayback->write(samples.data(), samples.size(), rate);
	mDoneAt = std::max(mDoneAt, now) + std::chrono::milliseconds(samples.size() * 1000 / static_cast<size_t>(rate));
	return true;
}

void TonePlayer::loop(std::vector<int16_t> samples, int rate, const std::string &deviceId) {
	mLooping = true;
	mLoop = std::move(samples);
	mLoopRate = rate;
	mLoopDeviceId = deviceId;
	play(mLoop, mLoopRate, mLoopDeviceId);
}

void TonePlayer::stopLoop() {
	mLooping = false;
	mLoop.clear();
	mPlayback.reset();
}

void TonePlayer::idle() {
	const auto now = std::chrono::steady_clock::now();
	if (mLooping && !mLoop.empty() && (!mPlayback || mDoneAt < now + kLoopAhead)) play(mLoop, mLoopRate, mLoopDeviceId);
	if (mPlayback && !mLooping && now > mDoneAt + kKeepOpen) mPlayback.reset();
}

} // namespace vantrope::media
