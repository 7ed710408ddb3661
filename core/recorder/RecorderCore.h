#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CoreModel;
class RecorderCoreBridge;
class RecorderModel;
template <class A, class B> class SafeConnection;

// The GUI-thread side of one voice-message recorder. Its bridge (RecorderCoreBridge)
// builds the library's recorder and its model in the SIP thread; this object mirrors
// their state, file, duration and level, and hands QML's requests to the bridge.
class RecorderCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(VantropeEnums::RecorderState state READ getState NOTIFY stateChanged)
	Q_PROPERTY(QString file READ getFile NOTIFY fileChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(int captureVolume READ getCaptureVolumeLevel NOTIFY captureVolumeChanged)
public:
	// A core that builds its own recorder.
	static QSharedPointer<RecorderCore> create();
	// A core over a model that already exists; it is not wired to it.
	explicit RecorderCore(std::shared_ptr<RecorderModel> model);
	~RecorderCore() override;

	void setSelf(const QSharedPointer<RecorderCore> &me);

	VantropeEnums::RecorderState getState() const { return mState; }
	QString getFile() const { return mFile; }
	int getDuration() const { return mDuration; }
	float getCaptureVolume() const { return static_cast<float>(mCaptureVolume); }
	// Empty until the build has made the recorder.
	const std::shared_ptr<RecorderModel> &getModel() const { return mRecorderModel; }

	void setState(VantropeEnums::RecorderState state);
	void setFile(const QString &file);
	void setDuration(int duration);
	void setCaptureVolume(float volume);

	// What the bridge's jobs hand over, in this thread: the built model, with the recorder's first
	// duration and level; QML's requests reach it from now on, and `ready` tells so.
	void adoptModel(const std::shared_ptr<RecorderModel> &model, int duration, int captureVolume);

signals:
	void lStart();
	void lPause();
	void lStop();
	void lRefresh();

	void stateChanged(VantropeEnums::RecorderState state);
	void fileChanged();
	void durationChanged();
	void captureVolumeChanged();

	void errorChanged(QString error);
	void ready();

private:
	RecorderCore();
	int getCaptureVolumeLevel() const { return mCaptureVolume; }

	std::shared_ptr<RecorderModel> mRecorderModel;
	QString mFile;
	VantropeEnums::RecorderState mState = VantropeEnums::RecorderState::Closed;
	int mDuration = 0;
	int mCaptureVolume = 0;
	QSharedPointer<SafeConnection<RecorderCore, CoreModel>> mCoreModelConnection;
	std::shared_ptr<RecorderCoreBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
