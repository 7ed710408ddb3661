#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace vantrope {

namespace internal {
class EventQueue;
}
class Player;

class PlayerListener {
public:
	virtual ~PlayerListener() = default;
	virtual void onEofReached(const std::shared_ptr<Player> &player) {}
};

// Plays one media file on a sound card. Times are milliseconds. Made by
// Core::createLocalPlayer; the end of the file is told from inside Core::iterate.
class Player : public std::enable_shared_from_this<Player> {
public:
	enum class State { Closed = 0, Paused = 1, Playing = 2 };

	Player(std::shared_ptr<internal::EventQueue> events, std::string soundCard);
	~Player();
	Player(const Player &) = delete;
	Player &operator=(const Player &) = delete;

	// 0 on success.
	int open(const std::string &path);
	int start();
	int pause();
	int seek(int positionMs);
	void close();
	State getState() const;
	int getDuration() const;
	int getCurrentPosition() const;
	bool getIsVideoAvailable() const;
	const std::string &getSoundCard() const { return mSoundCard; }

	// The renderer the player's video is drawn into; null without video.
	void *createWindowId();
	void setWindowId(void *windowId);

	void addListener(const std::shared_ptr<PlayerListener> &listener);
	void removeListener(const std::shared_ptr<PlayerListener> &listener);

private:
	using Clock = std::chrono::steady_clock;
	int positionLocked() const;
	void armEndLocked();
	void watchEnd();
	void notifyEnd(unsigned generation);

	std::shared_ptr<internal::EventQueue> mEvents;
	std::string mSoundCard;
	std::list<std::shared_ptr<PlayerListener>> mListeners;
	void *mWindowId = nullptr;

	mutable std::mutex mMutex;
	std::condition_variable mWake;
	State mState = State::Closed;
	std::string mPath;
	int mDuration = 0;
	bool mHasVideo = false;
	int mBaseMs = 0;
	Clock::time_point mStartedAt;
	// Bumped by every change, so a stale end-of-file never reaches the listeners.
	unsigned mGeneration = 0;
	bool mEndArmed = false;
	bool mQuit = false;
	std::thread mWatcher;
};

} // namespace vantrope
