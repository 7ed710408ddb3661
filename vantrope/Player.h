#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/ListenerList.h"
#include "vantrope/media/MediaFilePictures.h"
#include "vantrope/media/MediaFileReader.h"
#include "vantrope/video/VideoTarget.h"

namespace vantrope {

class Core;

namespace media {
class AudioPlayback;
}

class PlayerListener;

// Plays the sound of a media file (WAV, Matroska with Opus or PCM) on a playback
// device, and draws its pictures into the renderer given as its window id. Used in
// the core's thread; the core's iterate() keeps it fed.
class Player : public std::enable_shared_from_this<Player> {
public:
	enum class State { Closed = 0, Paused = 1, Playing = 2 };
	static constexpr int kRate = 48000;
	// Sound handed to the device ahead of the clock.
	static constexpr int kLeadMs = 100;

	// Plays on a card of `core`. On a card that is gone, on the null card, or once the core is gone,
	// the sound goes into `nullPlaybackWav` when one is named.
	Player(std::weak_ptr<Core> core, std::string soundCardId, std::string nullPlaybackWav = {});
	~Player();
	Player(const Player &) = delete;
	Player &operator=(const Player &) = delete;

	// Opens `path`, paused at its start, closing the file open before: 0, or -1 when it cannot be read.
	int open(const std::string &path);
	// 0, or -1 without an open file.
	int start();
	int pause();
	// Moves to `ms` (kept within the file): 0, or -1 without an open file or when the file refuses.
	int seek(int ms);
	void close();
	State getState() const { return mState; }
	// Milliseconds.
	int getDuration() const { return mDuration; }
	int getCurrentPosition() const;
	bool getIsVideoAvailable() const { return mReader.hasVideo(); }
	const std::string &getSoundCard() const { return mCardId; }
	// A renderer for the pictures of the open file; null when it has none.
	void *createWindowId();
	// The pictures go to this renderer (one the library made), or nowhere with null.
	void setWindowId(void *windowId);

	void addListener(const std::shared_ptr<PlayerListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<PlayerListener> &listener) { mListeners.remove(listener); }

	// From the core's iterate(): hands the device what is due and tells of the end of the file.
	void iterate();

private:
	int64_t elapsedMs() const;
	int64_t fedMs() const;
	void feed();
	void reachEnd();
	// The picture of `ms`, when another is due.
	void showPicture(int64_t ms);

	std::weak_ptr<Core> mCore;
	std::string mCardId;
	std::string mNullPlaybackWav;
	media::MediaFileReader mReader;
	std::unique_ptr<media::AudioPlayback> mPlayback;
	State mState = State::Closed;
	int mDuration = 0;
	// Where the clock started, and how much sound went to the device since.
	int64_t mStartMs = 0;
	std::chrono::steady_clock::time_point mStartedAt;
	int64_t mFedSamples = 0;
	bool mReaderEnded = false;
	std::vector<int16_t> mSamples;
	media::MediaFilePictures mPictures;
	internal::VideoTarget mVideo;
	// What the renderer shows, for a renderer given later.
	std::shared_ptr<const internal::ShownPicture> mShown;
	internal::ListenerList<PlayerListener> mListeners;
};

class PlayerListener {
public:
	virtual ~PlayerListener() = default;
	// The end of the file has played; the player is paused at its start.
	virtual void onEofReached(const std::shared_ptr<Player> &) {}
};

} // namespace vantrope
