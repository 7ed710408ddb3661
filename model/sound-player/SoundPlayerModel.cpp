/*
 * Drives one library player and reports the outcome of requests through signals. Play and seek
 * first go through openOrReport and open, which reuse the file already open or replace it, so a
 * caller need not open anything beforehand. mSource names the file opened last and is cleared when
 * this class closes it to stop or to switch. The player may be null, and each method that uses it
 * allows for that.
 */
#include "model/sound-player/SoundPlayerModel.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(SoundPlayerModel)

SoundPlayerModel::SoundPlayerModel(std::shared_ptr<vantrope::Player> player) :
    Listener<vantrope::Player, vantrope::PlayerListener>(std::move(player)) {
	Thread::checkSipThread(getClassName());
}

SoundPlayerModel::~SoundPlayerModel() {
	if (mMonitor) mMonitor->close();
}

bool SoundPlayerModel::open(const QString &source) {
	// A player the library could not make opens nothing; nor is there anything to open without
	// a source (a request that ran after the source was cleared).
	if (!mMonitor || source.isEmpty()) return false;
	// The state is asked of the player because mSource alone does not prove that the file is still
	// open. The same source on an open player returns at once, keeping its position and sending no
	// signals.
	if (mMonitor->getState() != vantrope::Player::State::Closed) {
		if (mSource == source) return true;
		mMonitor->close();
		// Cleared before the new attempt, so a failed open does not leave the name of the file
		// just closed.
		mSource.clear();
	}
	const int status = mMonitor->open(source.toStdString());
	if (status != 0) {
		qCWarning(lcMedia).noquote()
		    << QStringLiteral("[SoundPlayerModel] Unable to open `%1` (status %2)").arg(source).arg(status);
		return false;
	}
	mSource = source;
	emit durationChanged(mMonitor->getDuration());
	emit videoAvailabilityChanged(mMonitor->getIsVideoAvailable());
	// This is the signal without arguments, not a recursive call.
	emit open();
	return true;
}

bool SoundPlayerModel::openOrReport(const QString &source, const char *operation) {
	if (open(source)) return true;
	// No file (a recording deleted while a request was on its way): nothing failed to open.
	if (source.isEmpty()) return false;
	// The operation is the caller's Q_FUNC_INFO, so the log tells a failed play from a failed
	// seek.
	qCWarning(lcMedia).noquote()
	    << QStringLiteral("[SoundPlayerModel] %1 Unable to open: `%2`").arg(QString::fromLatin1(operation), source);
	//: "Unable to open: `%1`"
	emit errorChanged(tr("sound_player_open_error").arg(source));
	return false;
}

bool SoundPlayerModel::play(const QString &source, bool restart) {
	if (source.isEmpty()) return false;
	// Closing clears the source, so the open below cannot take its early return and loads the file
	// afresh. Listeners get stopped(false) and StoppedState before the playing signals. Without
	// restart, a file already open is started as it stands.
	if (restart) stop(false);
	if (!openOrReport(source, Q_FUNC_INFO)) return false;
	if (mMonitor->start() == 0) {
		emit playing();
		emit playbackStateChanged(VantropeEnums::PlaybackState::PlayingState);
		return true;
	}
	//: "Unable to play %1"
	emit errorChanged(tr("sound_player_play_error").arg(source));
	emit playbackStateChanged(VantropeEnums::PlaybackState::ErrorState);
	return false;
}

void SoundPlayerModel::pause() {
	// A null player takes the error path below, just like a pause the library refuses.
	if (mMonitor && mMonitor->pause() == 0) {
		emit paused();
		emit playbackStateChanged(VantropeEnums::PlaybackState::PausedState);
		return;
	}
	//: "Unable to pause"
	emit errorChanged(tr("sound_player_pause_error"));
	emit playbackStateChanged(VantropeEnums::PlaybackState::ErrorState);
}

void SoundPlayerModel::seek(const QString &source, int offset) {
	// Opens the source if needed, replacing another open file, but does not start it.
	if (!openOrReport(source, Q_FUNC_INFO)) return;
	mMonitor->seek(offset);
	// Reports the position read back from the player, which need not equal the requested offset.
	emit positionChanged(mMonitor->getCurrentPosition());
}

void SoundPlayerModel::stop(bool force) {
	if (mMonitor) mMonitor->close();
	mSource.clear();
	// Sent even when nothing was open; force is only passed on to the listeners.
	emit stopped(force);
	emit playbackStateChanged(VantropeEnums::PlaybackState::StoppedState);
}

int SoundPlayerModel::getPosition() const {
	return mMonitor ? mMonitor->getCurrentPosition() : 0;
}

void *SoundPlayerModel::createWindowId() const {
	return mMonitor ? mMonitor->createWindowId() : nullptr;
}

void SoundPlayerModel::setWindowId(void *windowId) const {
	if (mMonitor) mMonitor->setWindowId(windowId);
}

void SoundPlayerModel::onEofReached(const std::shared_ptr<vantrope::Player> &player) {
	// Ends of file from another player are ignored.
	if (player == mMonitor) emit eofReached(player);
}
