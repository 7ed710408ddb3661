#include "vantrope/Player.h"

#include "vantrope/internal/EventQueue.h"
#include "vantrope/media/MediaFileInfo.h"

#include <algorithm>

namespace vantrope {

Player::Player(std::shared_ptr<internal::EventQueue> events, std::string soundCard) :
    mEvents(std::move(events)), mSoundCard(std::move(soundCard)) {
	mWatcher = std::thread([this]() { watchEnd(); });
}

Player::~Player() {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		mQuit = true;
	}
	mWake.notify_all();
	mWatcher.join();
}

int Player::open(const std::string &path) {
	const media::MediaFileInfo info = media::probeMediaFile(path);
	if (!info.readable) return -1;
	std::lock_guard<std::mutex> lock(mMutex);
	mPath = path;
	mDuration = info.durationMs;
	mHasVideo = info.hasVideo;
	mBaseMs = 0;
	mState = State::Paused;
	++mGeneration;
	mEndArmed = false;
	return 0;
}

int Player::start() {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (mState == State::Closed) return -1;
		if (mState == State::Playing) return 0;
		if (mBaseMs >= mDuration) mBaseMs = 0;
		mState = State::Playing;
		mStartedAt = Clock::now();
		armEndLocked();
	}
	mWake.notify_all();
	return 0;
}

int Player::pause() {
	std::lock_guard<std::mutex> lock(mMutex);
	if (mState == State::Closed) return -1;
	mBaseMs = positionLocked();
	mState = State::Paused;
	++mGeneration;
	mEndArmed = false;
	return 0;
}

int Player::seek(int positionMs) {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (mState == State::Closed) return -1;
		mBaseMs = std::clamp(positionMs, 0, mDuration);
		mStartedAt = Clock::now();
		if (mState == State::Playing) armEndLocked();
	}
	mWake.notify_all();
	return 0;
}

void Player::close() {
	std::lock_guard<std::mutex> lock(mMutex);
	mState = State::Closed;
	mPath.clear();
	mDuration = 0;
	mHasVideo = false;
	mBaseMs = 0;
	++mGeneration;
	mEndArmed = false;
}

Player::State Player::getState() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mState;
}

int Player::getDuration() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mDuration;
}

int Player::getCurrentPosition() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return positionLocked();
}

bool Player::getIsVideoAvailable() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mHasVideo;
}

// The stand-in draws no picture: there is no renderer to offer.
void *Player::createWindowId() {
	return nullptr;
}

void Player::setWindowId(void *windowId) {
	mWindowId = windowId;
}

void Player::addListener(const std::shared_ptr<PlayerListener> &listener) {
	if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
		mListeners.push_back(listener);
}

void Player::removeListener(const std::shared_ptr<PlayerListener> &listener) {
	mListeners.remove(listener);
}

int Player::positionLocked() const {
	if (mState != State::Playing) return mBaseMs;
	const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - mStartedAt).count();
	return static_cast<int>(std::min<long long>(mBaseMs + elapsed, mDuration));
}

void Player::armEndLocked() {
	++mGeneration;
	mEndArmed = true;
}

// One waiting thread per player: it wakes when the playing file should end
// and hands the news to the core's thread.
void Player::watchEnd() {
	std::unique_lock<std::mutex> lock(mMutex);
	while (!mQuit) {
		if (!mEndArmed) {
			mWake.wait(lock);
			continue;
		}
		const unsigned generation = mGeneration;
		const auto end = mStartedAt + std::chrono::milliseconds(mDuration - mBaseMs);
		if (mWake.wait_until(lock, end, [&]() { return mQuit || mGeneration != generation; })) continue;
		mEndArmed = false;
		mBaseMs = mDuration;
		mState = State::Paused;
		std::weak_ptr<Player> weak = weak_from_this();
		lock.unlock();
		if (mEvents)
			mEvents->post([weak, generation]() {
				if (auto self = weak.lock()) self->notifyEnd(generation);
			});
		lock.lock();
	}
}

void Player::notifyEnd(unsigned generation) {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		if (generation != mGeneration) return;
	}
	auto self = shared_from_this();
	const auto listeners = mListeners;
	for (const auto &listener : listeners)
		listener->onEofReached(self);
}

} // namespace vantrope
