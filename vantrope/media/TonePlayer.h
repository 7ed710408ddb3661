#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FWSndCardManager;

namespace vantrope::media {

class AudioPlayback;

// Plays DTMF tones and short sounds for the user's own ear on a playback device,
// opened for them and closed once they have played. Used from the core's thread.
class TonePlayer {
public:
	static constexpr int kRate = 8000;
	// No key is held longer; a longer tone is cut to this.
	static constexpr int kLongestToneMs = 2000;

	// On the null device the sounds go into `nullPlaybackWav` when one is named.
	explicit TonePlayer(FWSndCardManager *cards, std::string nullPlaybackWav = {});
	~TonePlayer();
	TonePlayer(const TonePlayer &) = delete;
	TonePlayer &operator=(const TonePlayer &) = delete;

	// Queues the dual tone of a DTMF character after those still playing; false for another character.
	bool playDtmf(char digit, int durationMs, const std::string &deviceId);
	// Queues mono samples at `rate`; false when there are none.
	bool play(const std::vector<int16_t> &samples, int rate, const std::string &deviceId);
	// Closes the device once everything queued has played; called regularly.
	void idle();
	bool isOpen() const { return mPlayback != nullptr; }

	// `durationMs` of the tone of `digit` at `rate`; empty for a character that is no DTMF.
	static std::vector<int16_t> dtmfTone(char digit, int rate, int durationMs);

private:
	FWSndCardManager *mCards;
	std::string mNullPlaybackWav;
	std::unique_ptr<AudioPlayback> mPlayback;
	std::string mDeviceId;
	std::chrono::steady_clock::time_point mDoneAt;
};

} // namespace vantrope::media
