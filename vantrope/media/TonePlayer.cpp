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
} // namespace

TonePlayer::TonePlayer(FWSndCardManager *cards) : mCards(cards) {}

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
	const auto tone = dtmfTone(digit, kRate, std::clamp(durationMs, 0, kLongestToneMs));
	if (tone.empty()) return false;
	const auto now = std::chrono::steady_clock::now();
	if (!mPlayback || deviceId != mDeviceId) {
		mPlayback = openPlayback(mCards, deviceId);
		mDeviceId = deviceId;
		mDoneAt = now;
	}
	mPlayback->write(tone.data(), tone.size(), kRate);
	mDoneAt = std::max(mDoneAt, now) + std::chrono::milliseconds(tone.size() * 1000 / kRate);
	return true;
}

void TonePlayer::idle() {
	if (mPlayback && std::chrono::steady_clock::now() > mDoneAt + kKeepOpen) mPlayback.reset();
}

} // namespace vantrope::media
