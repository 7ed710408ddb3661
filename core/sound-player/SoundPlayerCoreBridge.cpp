/*
 * Does the player's work in the SIP thread. A build creates a library player for the chosen
 * device, wraps it in a model and links the model's signals to the handlers here, which post plain
 * values to the GUI-side object with toCore. Requests go straight to the current model and do
 * nothing without one. A forced stop comes back as onStopped(true) and leads to a new build, which
 * is also how a changed ringer device is taken up.
 */
#include "core/sound-player/SoundPlayerCoreBridge.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/sound-player/SoundPlayerCore.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/sound-player/SoundPlayerModel.h"
#include "vantrope/Core.h"

using PlaybackState = VantropeEnums::PlaybackState;

namespace {
// A map without that entry gives an empty name.
QString deviceName(const QVariantMap &device) {
	return device.value(QStringLiteral("display_name")).toString();
}
} // namespace

// Its lines are the player's: they keep its name.
QString SoundPlayerCoreBridge::getClassName() const {
	return QStringLiteral("SoundPlayerCore");
}

SoundPlayerCoreBridge::SoundPlayerCoreBridge(Road road) : Bridge(std::move(road)) {}

SoundPlayerCoreBridge::~SoundPlayerCoreBridge() = default;

void SoundPlayerCoreBridge::buildInternalPlayer() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// From here on nothing the old model says reaches the player object.
	for (const auto &link : std::as_const(mModelLinks))
		QObject::disconnect(link);
	mModelLinks.clear();
	auto core = CoreModel::getInstance()->getCore();
	auto settings = SettingsModel::getInstance();
	QString device;
	// The device is looked up at each build, so a changed ringer flag or setting counts from the
	// next one. Without settings the name stays empty.
	if (settings) device = deviceName(mIsRinger ? settings->getRingerDevice() : settings->getPlaybackDevice());
	// Remembers the starting device, even for a player that is no ringer, so that
	// onRingerDeviceChanged can tell a real change from a repeated announcement.
	if (settings && mRingerDevice.isEmpty()) mRingerDevice = deviceName(settings->getRingerDevice());
	std::shared_ptr<vantrope::Player> player;
	// Without a core the player stays null, and the model is still built around it.
	if (core) player = core->createLocalPlayer(device.toStdString(), std::string(), nullptr);
	auto model = makeQObject_ptr<SoundPlayerModel>(player);
	model->setSelf(model);
	// This drops the bridge's hold on the old model; the GUI-side object keeps its own until
	// onModelRebuilt runs there.
	mPlayerModel = model;
	// The handlers run here, where the model emits, while this bridge lives; the links go with the model.
	const auto self = shared_from_this();
	const auto on = [&](auto signal, auto handler) {
		mModelLinks << QObject::connect(model.get(), signal, model.get(),
		                                ThreadSanitizer::handOver(onBridge(self, handler)), Qt::DirectConnection);
	};
	on(&SoundPlayerModel::stopped, &SoundPlayerCoreBridge::onStopped);
	on(&SoundPlayerModel::playbackStateChanged, &SoundPlayerCoreBridge::onPlaybackStateChanged);
	on(&SoundPlayerModel::positionChanged, &SoundPlayerCoreBridge::onPositionChanged);
	on(&SoundPlayerModel::durationChanged, &SoundPlayerCoreBridge::onDurationChanged);
	on(&SoundPlayerModel::videoAvailabilityChanged, &SoundPlayerCoreBridge::onVideoAvailabilityChanged);
	on(&SoundPlayerModel::eofReached, &SoundPlayerCoreBridge::onEofReached);
	on(&SoundPlayerModel::errorChanged, &SoundPlayerCoreBridge::onErrorChanged);
	// Posted last, so the GUI side receives a model whose handlers are already linked. The job's
	// copy keeps the model alive until then.
	toCore([model](SoundPlayerCore &player) { player.onModelRebuilt(model); });
}

void SoundPlayerCoreBridge::setRinger(bool ringer) {
	// Only noted: the current player stays on its device until the next build.
	mIsRinger = ringer;
}

//--------------------------------------------------------------------------------------------------
// Requests

void SoundPlayerCoreBridge::open(const QString &source) {
	if (mPlayerModel) mPlayerModel->open(source);
}

void SoundPlayerCoreBridge::play(const QString &source, bool restart) {
	if (mPlayerModel) mPlayerModel->play(source, restart);
}

void SoundPlayerCoreBridge::pause() {
	if (mPlayerModel) mPlayerModel->pause();
}

void SoundPlayerCoreBridge::stop(bool force, bool stopped) {
	// With force false and stopped true nothing happens; force true passes even when stopped,
	// since a forced stop also serves to renew the player.
	if (mPlayerModel && (force || !stopped)) mPlayerModel->stop(force);
}

void SoundPlayerCoreBridge::seek(const QString &source, int offset) {
	if (mPlayerModel) mPlayerModel->seek(source, offset);
}

void SoundPlayerCoreBridge::refreshPosition() {
	if (!mPlayerModel) return;
	// Read here, in the model's thread; only the number crosses to the GUI side.
	const int position = mPlayerModel->getPosition();
	toCore([position](SoundPlayerCore &player) { player.setPosition(position); });
}

void SoundPlayerCoreBridge::onRingerDeviceChanged(const QVariantMap &device) {
	// Devices are compared by name alone. With "A" remembered, "A" announced again ends here,
	// while "B" goes on and is remembered.
	if (deviceName(device) == mRingerDevice) return;
	mRingerDevice = deviceName(device);
	// Checked after the name is stored, so a player made a ringer later still compares with the
	// latest device.
	if (!mIsRinger) return;
	// No direct build here: the forced stop brings it about through onStopped.
	if (mPlayerModel) mPlayerModel->stop(true);
}

//--------------------------------------------------------------------------------------------------
// What the model says

// A forced stop renews the player: the state it reports after this no longer reaches the player
// object, the StoppedState posted before the build does.
void SoundPlayerCoreBridge::onStopped(bool force) {
	// An unforced stop keeps the player, ready to be played again.
	if (!force) return;
	toCore([](SoundPlayerCore &player) { player.setPlaybackState(PlaybackState::StoppedState); });
	buildInternalPlayer();
}

void SoundPlayerCoreBridge::onPlaybackStateChanged(PlaybackState state) {
	toCore([state](SoundPlayerCore &player) { player.setPlaybackState(state); });
}

void SoundPlayerCoreBridge::onPositionChanged(int position) {
	toCore([position](SoundPlayerCore &player) { player.setPosition(position); });
}

void SoundPlayerCoreBridge::onDurationChanged(int duration) {
	toCore([duration](SoundPlayerCore &player) { player.setDuration(duration); });
}

void SoundPlayerCoreBridge::onVideoAvailabilityChanged(bool hasVideo) {
	toCore([hasVideo](SoundPlayerCore &player) { player.setHasVideo(hasVideo); });
}

void SoundPlayerCoreBridge::onEofReached(const std::shared_ptr<vantrope::Player> &) {
	toCore([](SoundPlayerCore &player) {
		// The stop is requested before eofReached is announced, so a listener that answers by
		// asking to play again does so after the stop. Being unforced, it does not renew the
		// player.
		emit player.lStop(false);
		emit player.eofReached();
	});
}

void SoundPlayerCoreBridge::onErrorChanged(const QString &error) {
	toCore([error](SoundPlayerCore &player) { player.setError(error); });
}
