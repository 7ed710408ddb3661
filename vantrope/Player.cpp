/*
 * Plays a file against a steady clock. start() and seek() set where and when the clock begins,
 * feed() hands the device sound slightly ahead of it, and the position is the elapsed time bounded
 * by what was fed. iterate() has to be called regularly while playing, or sound and pictures stop
 * advancing. mStartMs, mStartedAt and mFedSamples describe one stretch of play and must be
 * restarted together.
 */
#include "vantrope/Player.h"

#include <algorithm>

#include "vantrope/device/MediaFiles.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/video/VideoRenderer.h"

namespace vantrope {

Player::Player(std::weak_ptr<Core> core, std::string soundCardId, std::string nullPlaybackWav) :
    mCore(std::move(core)), mCardId(std::move(soundCardId)), mNullPlaybackWav(std::move(nullPlaybackWav)) {}

Player::~Player() = default;

int Player::open(const std::string &path) {
	// Closing first means that a failed open leaves the player Closed, not on the previous file.
	close();
	if (!mReader.open(path)) return -1;
	mDuration = mReader.durationMs();
	mState = State::Paused;
	// The first picture shows before it plays.
	if (mReader.hasVideo() && mPictures.open(path)) showPicture(0);
	return 0;
}

void *Player::createWindowId() {
	return getIsVideoAvailable() ? new internal::VideoRenderer() : nullptr;
}

void Player::setWindowId(void *windowId) {
	mVideo.setWindowId(windowId);
	// A paused player presents no new pictures, so a renderer given now gets the last one at once.
	if (mShown) mVideo.present(mShown);
}

void Player::showPicture(int64_t ms) {
	media::VideoPicture picture;
	if (!mPictures.pictureAt(ms, picture)) return;
	mShown = std::make_shared<const internal::ShownPicture>(std::move(picture));
	mVideo.present(mShown);
}

int Player::start() {
	if (mState == State::Closed) return -1;
	if (mState == State::Playing) return 0;
	// Kept open until the file closes: a pause does not cut what the device still plays.
	if (!mPlayback) mPlayback = media::openPlayback(internal::soundCards(mCore), mCardId, nullptr, mNullPlaybackWav);
	// Taken after the device is opened, so the time that opening needs does not count as played.
	mStartedAt = std::chrono::steady_clock::now();
	mFedSamples = 0;
	mState = State::Playing;
	feed();
	return 0;
}

int Player::pause() {
	if (mState == State::Closed) return -1;
	if (mState == State::Paused) return 0;
	mState = State::Paused;
	// What the device was given still plays: the reader goes on after it. A file without sound
	// starts again where its clock stopped.
	if (!mReader.hasAudio()) return seek(static_cast<int>(mStartMs + std::clamp<int64_t>(elapsedMs(), 0, fedMs())));
	// The position jumps to the end of the fed sound: started at 2000 ms with 52800 samples fed,
	// it becomes 2000 + 1100 = 3100 ms.
	mStartMs += fedMs();
	mStartedAt = std::chrono::steady_clock::now();
	mFedSamples = 0;
	showPicture(mStartMs);
	return 0;
}

int Player::seek(int ms) {
	if (mState == State::Closed) return -1;
	// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
	ms = std::clamp(ms, 0, std::max(mDuration, 0));
	if (!mReader.seek(ms)) return -1;
	mStartMs = ms;
	mStartedAt = std::chrono::steady_clock::now();
	mFedSamples = 0;
	mReaderEnded = false;
	if (mPictures.seek(ms)) showPicture(ms);
	return 0;
}

void Player::close() {
	mReader.close();
	mPictures.close();
	mShown.reset();
	mPlayback.reset();
	mState = State::Closed;
	mDuration = 0;
	mStartMs = 0;
	mFedSamples = 0;
	mReaderEnded = false;
}

int64_t Player::elapsedMs() const {
	return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - mStartedAt).count();
}

int Player::getCurrentPosition() const {
	if (mState != State::Playing) return static_cast<int>(mStartMs);
	// Never beyond the sound the device was given.
	return static_cast<int>(mStartMs + std::clamp<int64_t>(elapsedMs(), 0, std::max<int64_t>(fedMs(), 0)));
}

int64_t Player::fedMs() const {
	// A file without sound plays for its duration.
	return mReader.hasAudio() ? mFedSamples * 1000 / kRate : mDuration - mStartMs;
}

void Player::feed() {
	// 400 ms into playing, (400 + 100) * 48000 / 1000 = 24000 samples are due in total, counted
	// since the clock started.
	const int64_t due = (elapsedMs() + kLeadMs) * kRate / 1000;
	while (!mReaderEnded && mFedSamples < due) {
		mSamples.clear();
		if (!mReader.read(mSamples, kRate)) {
			mReaderEnded = true;
			break;
		}
		if (mSamples.empty()) continue;
		mPlayback->write(mSamples.data(), mSamples.size(), kRate);
		mFedSamples += static_cast<int64_t>(mSamples.size());
	}
}

void Player::iterate() {
	if (mState != State::Playing) return;
	feed();
	if (mPictures.isOpen()) showPicture(getCurrentPosition());
	// Reading ends ahead of the sound, by up to about the lead, so the end is told only when the
	// clock has caught up with what was fed.
	if (mReaderEnded && elapsedMs() >= fedMs()) reachEnd();
}

void Player::reachEnd() {
	// State and position are settled before the listeners hear of it, so a listener that calls
	// start() from the event plays from the beginning and is not undone afterwards. The player
	// must be owned by a shared_ptr for shared_from_this().
	mState = State::Paused;
	seek(0);
	const auto self = shared_from_this();
	mListeners.notify([&](PlayerListener &listener) { listener.onEofReached(self); });
}

} // namespace vantrope
