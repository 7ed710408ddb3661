/*
 * Mirrors one player's state in the GUI thread and turns the requests made on it into jobs for the
 * SIP thread. A request signal goes through wireRequests and toPlayer to the bridge, carrying
 * copies of the source or state it needs, so the job does not read this object's fields from the
 * other thread. Results come back as calls to the state setters, which emit only when the value
 * differs. The connections, the bridge and the first build come from setSelf, so create runs it
 * before handing the object out.
 */
#include "core/sound-player/SoundPlayerCore.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/sound-player/SoundPlayerCoreBridge.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <QFileInfo>

DEFINE_ABSTRACT_OBJECT(SoundPlayerCore)

using PlaybackState = VantropeEnums::PlaybackState;

QSharedPointer<SoundPlayerCore> SoundPlayerCore::create() {
	QSharedPointer<SoundPlayerCore> core(new SoundPlayerCore(), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	// Moved only after setSelf, which needs the shared pointer and so cannot run in the
	// constructor.
	GuiThread::moveToGuiThread(core.get());
	return core;
}

SoundPlayerCore::SoundPlayerCore() = default;

// The bridge and the connections go before the model they refer to.
SoundPlayerCore::~SoundPlayerCore() {
	mBridge.reset();
	mSettingsConnection.reset();
	mCoreModelConnection.reset();
}

void SoundPlayerCore::setSelf(const QSharedPointer<SoundPlayerCore> &me) {
	auto settings = SettingsModel::getInstance();
	mCoreModelConnection = SafeConnection<SoundPlayerCore, CoreModel>::create(me, CoreModel::getInstance());
	mSettingsConnection = SafeConnection<SoundPlayerCore, SettingsModel>::create(me, settings);
	// The bridge must exist before the steps below, which bind to it or post to it. It gets a weak
	// reference to the connection, which this object owns.
	mBridge = makeBridge<SoundPlayerCoreBridge>(mCoreModelConnection.toWeakRef());
	// Only a ringer player plays on the ringer device: the bridge renews it when that device changes.
	mSettingsConnection->connectModelSignal(&SettingsModel::ringerDeviceChanged,
	                                        onBridge(mBridge, &SoundPlayerCoreBridge::onRingerDeviceChanged));
	wireRequests();
	// The posted build holds this object until it has run.
	toBridge(mCoreModelConnection, mBridge, [](SoundPlayerCoreBridge &bridge) { bridge.buildInternalPlayer(); });
}

void SoundPlayerCore::onModelRebuilt(const std::shared_ptr<SoundPlayerModel> &model) {
	// Stored before the signal, so a listener that calls getModel gets the new model.
	mPlayerModel = model;
	emit modelRebuilt();
}

// Through the core model's lasting connection, not a player's: a request made while the player is
// being renewed reaches the new one instead of being lost with the old. Before the first player
// exists, requests do nothing.
template <class Job> void SoundPlayerCore::toPlayer(Job job) {
	// The test reads this thread's copy of the model; the job works on the bridge's own, which may
	// already be a newer build.
	if (mPlayerModel) toBridge(mCoreModelConnection, mBridge, std::move(job));
}

// The values the SIP side needs travel with each request.
void SoundPlayerCore::wireRequests() {
	auto *connection = mCoreModelConnection.get();
	connection->connectCoreSignal(&SoundPlayerCore::lOpen, [this]() {
		toPlayer([source = mSource](SoundPlayerCoreBridge &bridge) { bridge.open(source); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lPlay, [this]() {
		toPlayer([source = mSource](SoundPlayerCoreBridge &bridge) { bridge.play(source, false); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lRestart, [this]() {
		toPlayer([source = mSource](SoundPlayerCoreBridge &bridge) { bridge.play(source, true); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lPause,
	                              [this]() { toPlayer([](SoundPlayerCoreBridge &bridge) { bridge.pause(); }); });
	connection->connectCoreSignal(&SoundPlayerCore::lStop, [this](bool force) {
		// The state is the one mirrored here when the request is made; the bridge uses it to drop
		// an unforced stop of a stopped player.
		toPlayer([force, stopped = mPlaybackState == PlaybackState::StoppedState](SoundPlayerCoreBridge &bridge) {
			bridge.stop(force, stopped);
		});
	});
	connection->connectCoreSignal(&SoundPlayerCore::lSeek, [this](int offset) {
		toPlayer([source = mSource, offset](SoundPlayerCoreBridge &bridge) { bridge.seek(source, offset); });
	});
	connection->connectCoreSignal(&SoundPlayerCore::lRefreshPosition, [this]() {
		toPlayer([](SoundPlayerCoreBridge &bridge) { bridge.refreshPosition(); });
	});
}

QString SoundPlayerCore::getBaseName() const {
	// The name ends at the first dot: "/a/ring.soft.wav" gives "ring".
	return QFileInfo(getSource()).baseName();
}

QDateTime SoundPlayerCore::getCreationDateTime() const {
	// Not every file system records a birth time, hence the fallback to the last modification.
	const QFileInfo file(getSource());
	const QDateTime birth = file.fileTime(QFileDevice::FileBirthTime);
	return birth.isValid() ? birth : file.fileTime(QFileDevice::FileModificationTime);
}

void SoundPlayerCore::setRinger(bool ringer) {
	if (ringer == mIsRinger) return;
	mIsRinger = ringer;
	// Sent directly rather than through toPlayer, so the choice is not dropped when no player
	// exists yet.
	toBridge(mCoreModelConnection, mBridge, [ringer](SoundPlayerCoreBridge &bridge) { bridge.setRinger(ringer); });
}

void SoundPlayerCore::setSource(const QString &source) {
	if (source == mSource) return;
	// The old source is stopped by force, which also renews the player. The values are reset
	// before sourceChanged, so its listeners do not read the old duration or position.
	emit lStop(true);
	mSource = source;
	setDuration(0);
	setHasVideo(false);
	setPosition(0);
	emit sourceChanged(source);
}

void SoundPlayerCore::setPlaybackState(PlaybackState state) {
	if (state == mPlaybackState) return;
	mPlaybackState = state;
	emit playbackStateChanged(state);
}

void SoundPlayerCore::setPosition(int position) {
	// Only the mirrored value changes here; moving the playback itself goes through lSeek.
	if (position == mPosition) return;
	mPosition = position;
	emit positionChanged();
}

void SoundPlayerCore::setDuration(int duration) {
	if (duration == mDuration) return;
	mDuration = duration;
	emit durationChanged();
}

void SoundPlayerCore::setHasVideo(bool video) {
	if (video == mHasVideo) return;
	mHasVideo = video;
	emit hasVideoChanged();
}

void SoundPlayerCore::setError(const QString &error) {
	// No comparison with an earlier error: the same text twice is logged and announced twice.
	qCWarning(lcMedia).noquote() << log(error);
	emit errorChanged(error);
}
