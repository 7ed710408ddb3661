#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CoreModel;
class SettingsModel;
class SoundPlayerCoreBridge;
class SoundPlayerModel;
template <class A, class B> class SafeConnection;

// The GUI-thread side of one sound player. Its bridge (SoundPlayerCoreBridge)
// builds the library player and its model in the SIP thread and, after every
// forced stop, throws them away and builds fresh ones; this object mirrors what
// the model reports and hands QML's requests, with their values, to the bridge.
class SoundPlayerCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString source READ getSource WRITE setSource NOTIFY sourceChanged)
	Q_PROPERTY(QString baseName READ getBaseName NOTIFY sourceChanged)
	Q_PROPERTY(VantropeEnums::PlaybackState playbackState READ getPlaybackState WRITE setPlaybackState NOTIFY
	               playbackStateChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY hasVideoChanged)
	Q_PROPERTY(int position READ getPosition WRITE setPosition NOTIFY positionChanged)
	Q_PROPERTY(bool isRinger READ isRinger WRITE setRinger)
	Q_PROPERTY(QDateTime creationDateTime READ getCreationDateTime NOTIFY sourceChanged)
public:
	static QSharedPointer<SoundPlayerCore> create();
	~SoundPlayerCore() override;

	void setSelf(const QSharedPointer<SoundPlayerCore> &me);
	// The model of the last build this thread was told of; empty before the first. The video item
	// also reads it in the render thread while this thread waits.
	std::shared_ptr<SoundPlayerModel> getModel() const { return mPlayerModel; }

	QString getSource() const { return mSource; }
	QString getBaseName() const;
	QDateTime getCreationDateTime() const;
	VantropeEnums::PlaybackState getPlaybackState() const { return mPlaybackState; }
	int getDuration() const { return mDuration; }
	bool hasVideo() const { return mHasVideo; }
	int getPosition() const { return mPosition; }
	bool isRinger() const { return mIsRinger; }
	// The next build plays on the ringer device, or on the playback device.
	void setRinger(bool ringer);

	void setSource(const QString &source);
	void setPlaybackState(VantropeEnums::PlaybackState state);
	void setPosition(int position);
	void setError(const QString &error);

	// What the bridge's jobs hand over, in this thread.
	void setDuration(int duration);
	void setHasVideo(bool hasVideo);
	// A new model is in place.
	void onModelRebuilt(const std::shared_ptr<SoundPlayerModel> &model);

signals:
	bool lOpen();
	void lPause();
	bool lPlay();
	bool lRestart();
	void lStop(bool force = false);
	void lSeek(int offset);
	void lRefreshPosition();

	void paused();
	void playing();
	void stopped();
	void errorChanged(QString error);
	void eofReached();

	void sourceChanged(QString source);
	void playbackStateChanged(VantropeEnums::PlaybackState playbackState);
	void positionChanged();
	void durationChanged();
	void hasVideoChanged();
	void modelRebuilt();

private:
	SoundPlayerCore();
	// Hands `job` to the bridge, in the SIP thread; before the first player exists, nothing.
	template <class Job> void toPlayer(Job job);
	void wireRequests();

	QString mSource;
	VantropeEnums::PlaybackState mPlaybackState = VantropeEnums::PlaybackState::StoppedState;
	bool mIsRinger = false;
	bool mHasVideo = false;
	int mPosition = 0;
	int mDuration = 0;
	std::shared_ptr<SoundPlayerModel> mPlayerModel;
	QSharedPointer<SafeConnection<SoundPlayerCore, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<SoundPlayerCore, SettingsModel>> mSettingsConnection;
	std::shared_ptr<SoundPlayerCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
