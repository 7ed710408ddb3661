#include "core/sound-player/SoundPlayerCore.h"

#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/sound-player/SoundPlayerModel.h"
#include "vantrope/Core.h"

#include <QFileInfo>

DEFINE_ABSTRACT_OBJECT(SoundPlayerCore)

using PlaybackState = VantropeEnums::PlaybackState;

namespace {
QString deviceName(const QVariantMap &device) {
	return device.value(QStringLiteral("display_name")).toString();
}
} // namespace

QSharedPointer<SoundPlayerCore> SoundPlayerCore::create() {
	QSharedPointer<SoundPlayerCore> core(new SoundPlayerCore(), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

SoundPlayerCore::SoundPlayerCore() = default;

// The connections go before the model they refer to.
SoundPlayerCore::~SoundPlayerCore() {
	mPlayerModelConnection.reset();
	mSettingsConnection.reset();
	mCoreModelConnection.reset();
}

void SoundPlayerCore::setSelf(const QSharedPointer<SoundPlayerCore> &me) {
	auto settings = SettingsModel::getInstance();
	mCoreModelConnection = SafeConnection<SoundPlayerCore, CoreModel>::create(me, CoreModel::getInstance());
	mSettingsConnection = SafeConnection<SoundPlayerCore, SettingsModel>::create(me, settings);
	const QWeakPointer<SoundPlayerCore> weak = me.toWeakRef();
	// SIP thread. Only a ringer player plays on the ringer device, and the settings
	// repeat the device on every refresh: rebuild only when it really changed.
	mSettingsConnection->connectModelSignal(&SettingsModel::ringerDeviceChanged, [weak](const QVariantMap &device) {
		auto core = weak.toStrongRef();
		if (!core || deviceName(device) == core->mRingerDevice) return;
		core->mRingerDevice = deviceName(device);
		if (!core->isRinger()) return;
		if (auto model = core->getModel()) model->stop(true);
	});
	wireRequests();
	mCoreModelConnection->postToModel([me]() { me->buildInternalPlayer(me); });
}

void SoundPlayerCore::buildInternalPlayer(const QSharedPointer<SoundPlayerCore> &me) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (auto old = modelConnection()) old->invalidate();
	auto core = CoreModel::getInstance()->getCore();
	auto settings = SettingsModel::getInstance();
	const bool ringer = isRinger();
	QString device;
	if (settings) device = deviceName(ringer ? settings->getRingerDevice() : settings->getPlaybackDevice());
	if (settings && mRingerDevice.isEmpty()) mRingerDevice = deviceName(settings->getRingerDevice());
	std::shared_ptr<vantrope::Player> player;
	if (core) player = core->createLocalPlayer(device.toStdString(), std::string(), nullptr);
	auto model = makeQObject_ptr<SoundPlayerModel>(player);
	model->setSelf(model);
	auto connection = ModelConnection::create(me, model);
	{
		QMutexLocker locker(&mMutex);
		mPlayerModel = model;
		mPlayerModelConnection = connection;
	}
	wireModel(connection, me.toWeakRef());
	connection->postToCore([this]() { emit modelRebuilt(); });
}

// Through the core's lasting road to the SIP thread, not the player's: a request made while the
// player is being renewed reaches the new one instead of being lost with the old. Before the
// first player exists, requests do nothing.
template <class Work> void SoundPlayerCore::postToPlayer(Work work) {
	if (!getModel()) return;
	mCoreModelConnection->postToModel([this, work]() {
		if (auto model = getModel()) work(*model);
	});
}

void SoundPlayerCore::wireRequests() {
	auto *connection = mCoreModelConnection.get();
	connection->connectCoreSignal(&SoundPlayerCore::lOpen, [this]() {
		postToPlayer([this](SoundPlayerModel &model) { model.open(getSource()); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lPlay, [this]() {
		postToPlayer([this](SoundPlayerModel &model) { model.play(getSource(), false); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lRestart, [this]() {
		postToPlayer([this](SoundPlayerModel &model) { model.play(getSource(), true); });
		return false;
	});
	connection->connectCoreSignal(&SoundPlayerCore::lPause,
	                              [this]() { postToPlayer([](SoundPlayerModel &model) { model.pause(); }); });
	connection->connectCoreSignal(&SoundPlayerCore::lStop, [this](bool force) {
		postToPlayer([this, force](SoundPlayerModel &model) {
			if (force || getPlaybackState() != PlaybackState::StoppedState) model.stop(force);
		});
	});
	connection->connectCoreSignal(&SoundPlayerCore::lSeek, [this](int offset) {
		postToPlayer([this, offset](SoundPlayerModel &model) { model.seek(getSource(), offset); });
	});
	connection->connectCoreSignal(&SoundPlayerCore::lRefreshPosition, [this]() {
		postToPlayer([this](SoundPlayerModel &model) {
			const int position = model.getPosition();
			mCoreModelConnection->postToCore([this, position]() { setPosition(position); });
		});
	});
}

// The handlers run in the SIP thread, where the model emits.
void SoundPlayerCore::wireModel(const QSharedPointer<ModelConnection> &connection,
                                const QWeakPointer<SoundPlayerCore> &weak) {
	const QWeakPointer<ModelConnection> road = connection.toWeakRef();
	connection->connectModelSignal(&SoundPlayerModel::stopped, [weak, road](bool force) {
		if (!force) return;
		auto me = weak.toStrongRef();
		if (!me) return;
		ModelConnection::postToCoreIfAlive(
		    road, [core = me.get()]() { core->setPlaybackState(PlaybackState::StoppedState); });
		me->buildInternalPlayer(me);
	});
	connection->connectModelSignal(&SoundPlayerModel::playbackStateChanged, [this, road](PlaybackState state) {
		ModelConnection::postToCoreIfAlive(road, [this, state]() { setPlaybackState(state); });
	});
	connection->connectModelSignal(&SoundPlayerModel::positionChanged, [this, road](int position) {
		ModelConnection::postToCoreIfAlive(road, [this, position]() { setPosition(position); });
	});
	connection->connectModelSignal(&SoundPlayerModel::durationChanged, [this, road](int duration) {
		ModelConnection::postToCoreIfAlive(road, [this, duration]() { setDuration(duration); });
	});
	connection->connectModelSignal(&SoundPlayerModel::videoAvailabilityChanged, [this, road](bool video) {
		ModelConnection::postToCoreIfAlive(road, [this, video]() { setHasVideo(video); });
	});
	connection->connectModelSignal(&SoundPlayerModel::eofReached,
	                               [this, road](const std::shared_ptr<vantrope::Player> &) {
		                               ModelConnection::postToCoreIfAlive(road, [this]() {
			                               emit lStop(false);
			                               emit eofReached();
		                               });
	                               });
	connection->connectModelSignal(&SoundPlayerModel::errorChanged, [this, road](const QString &error) {
		ModelConnection::postToCoreIfAlive(road, [this, error]() { setError(error); });
	});
}

std::shared_ptr<SoundPlayerModel> SoundPlayerCore::getModel() const {
	QMutexLocker locker(&mMutex);
	return mPlayerModel;
}

QSharedPointer<SoundPlayerCore::ModelConnection> SoundPlayerCore::modelConnection() const {
	QMutexLocker locker(&mMutex);
	return mPlayerModelConnection;
}

QString SoundPlayerCore::getSource() const {
	QMutexLocker locker(&mMutex);
	return mSource;
}

QString SoundPlayerCore::getBaseName() const {
	return QFileInfo(getSource()).baseName();
}

QDateTime SoundPlayerCore::getCreationDateTime() const {
	const QFileInfo file(getSource());
	const QDateTime birth = file.fileTime(QFileDevice::FileBirthTime);
	return birth.isValid() ? birth : file.fileTime(QFileDevice::FileModificationTime);
}

PlaybackState SoundPlayerCore::getPlaybackState() const {
	QMutexLocker locker(&mMutex);
	return mPlaybackState;
}

bool SoundPlayerCore::isRinger() const {
	QMutexLocker locker(&mMutex);
	return mIsRinger;
}

void SoundPlayerCore::setRinger(bool ringer) {
	QMutexLocker locker(&mMutex);
	mIsRinger = ringer;
}

void SoundPlayerCore::setSource(const QString &source) {
	if (source == getSource()) return;
	emit lStop(true);
	{
		QMutexLocker locker(&mMutex);
		mSource = source;
	}
	setDuration(0);
	setHasVideo(false);
	setPosition(0);
	emit sourceChanged(source);
}

void SoundPlayerCore::setPlaybackState(PlaybackState state) {
	{
		QMutexLocker locker(&mMutex);
		if (state == mPlaybackState) return;
		mPlaybackState = state;
	}
	emit playbackStateChanged(state);
}

void SoundPlayerCore::setPosition(int position) {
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
	qCWarning(lcMedia).noquote() << log(error);
	emit errorChanged(error);
}
