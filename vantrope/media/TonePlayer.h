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
	// Plays `samples` over and over, after what is queued, until stopLoop(); empty samples play
	// nothing but still count as a loop, so that a sound that cannot be read is tried once.
	void loop(std::vector<int16_t> samples, int rate, const std::string &deviceId);
	// Ends the loop and closes the device, cutting what is still queued.
	void stopLoop();
	bool isLooping() const { return mLooping; }
	// Queues the next round of a loop in time, and closes the device once everything queued has
	// played; called regularly.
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
	bool mLooping = false;
	std::vector<int16_t> mLoop;
	int mLoopRate = 0;
	std::string mLoopDeviceId;
};

} // namespace vantrope::media
