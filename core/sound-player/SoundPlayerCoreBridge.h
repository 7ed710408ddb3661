#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace vantrope {
class Player;
}
class CoreModel;
class SoundPlayerCore;
class SoundPlayerModel;

// The sound player's SIP-thread half: it owns the library player's model and builds a fresh one after
// every forced stop, runs the requests on the current one, and keeps the ringer device as last told
// and the ringer flag the player was asked for. It reaches the player object through the core model's
// connection, which lasts while the models come and go.
class SoundPlayerCoreBridge : public Bridge<SoundPlayerCore, CoreModel>,
                              public std::enable_shared_from_this<SoundPlayerCoreBridge>,
                              public AbstractObject {
public:
	explicit SoundPlayerCoreBridge(Road road);
	~SoundPlayerCoreBridge() override;

	// A new library player and model on the device the ringer flag chooses, in place of the current ones,
	// whose links are cut first.
	void buildInternalPlayer();
	void setRinger(bool ringer);

	// Requests, on the current model; nothing before the first build. `source` is the player's as the
	// request left, `stopped` whether it showed StoppedState then.
	void open(const QString &source);
	void play(const QString &source, bool restart);
	void pause();
	void stop(bool force, bool stopped);
	void seek(const QString &source, int offset);
	void refreshPosition();

	// The settings repeat the device on every refresh: only a ringer player whose device really changed
	// is renewed.
	void onRingerDeviceChanged(const QVariantMap &device);

private:
	void onStopped(bool force);
	void onPlaybackStateChanged(VantropeEnums::PlaybackState state);
	void onPositionChanged(int position);
	void onDurationChanged(int duration);
	void onVideoAvailabilityChanged(bool hasVideo);
	void onEofReached(const std::shared_ptr<vantrope::Player> &player);
	void onErrorChanged(const QString &error);

	std::shared_ptr<SoundPlayerModel> mPlayerModel;
	// The links of the current model, cut when it is replaced.
	QList<QMetaObject::Connection> mModelLinks;
	bool mIsRinger = false;
	QString mRingerDevice;

	DECLARE_ABSTRACT_OBJECT
};
