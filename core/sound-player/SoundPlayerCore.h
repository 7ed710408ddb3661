#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CoreModel;
class SettingsModel;
class SoundPlayerModel;
template <class A, class B> class SafeConnection;

// The GUI-thread side of one sound player. It has its library player and model
// built in the SIP thread, mirrors what the model reports and, after every
// forced stop, throws the player away and builds a fresh one.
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
	// SIP thread.
	void buildInternalPlayer(const QSharedPointer<SoundPlayerCore> &me);
	// Any thread.
	std::shared_ptr<SoundPlayerModel> getModel() const;

	QString getSource() const;
	QString getBaseName() const;
	QDateTime getCreationDateTime() const;
	VantropeEnums::PlaybackState getPlaybackState() const;
	int getDuration() const { return mDuration; }
	bool hasVideo() const { return mHasVideo; }
	int getPosition() const { return mPosition; }
	bool isRinger() const;
	void setRinger(bool ringer);

	void setSource(const QString &source);
	void setPlaybackState(VantropeEnums::PlaybackState state);
	void setPosition(int position);
	void setError(const QString &error);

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
	using ModelConnection = SafeConnection<SoundPlayerCore, SoundPlayerModel>;
	SoundPlayerCore();
	QSharedPointer<ModelConnection> modelConnection() const;
	// Posts `work` to the current model, in the SIP thread.
	template <class Work> void postToPlayer(Work work);
	void wireRequests();
	void wireModel(const QSharedPointer<ModelConnection> &connection, const QWeakPointer<SoundPlayerCore> &weak);
	void setDuration(int duration);
	void setHasVideo(bool hasVideo);

	QString mSource;
	VantropeEnums::PlaybackState mPlaybackState = VantropeEnums::PlaybackState::StoppedState;
	bool mIsRinger = false;
	bool mHasVideo = false;
	int mPosition = 0;
	int mDuration = 0;
	mutable QMutex mMutex;
	std::shared_ptr<SoundPlayerModel> mPlayerModel;
	QSharedPointer<ModelConnection> mPlayerModelConnection;
	QSharedPointer<SafeConnection<SoundPlayerCore, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<SoundPlayerCore, SettingsModel>> mSettingsConnection;
	// SIP thread only: the ringer device as last reported, to tell a change from a repeat.
	QString mRingerDevice;

	DECLARE_ABSTRACT_OBJECT
};
