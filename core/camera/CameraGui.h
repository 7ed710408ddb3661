#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "core/call/CallGui.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "vantrope/VideoWindow.h"

#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QQuickFramebufferObject>
#include <QTimer>
#include <memory>

class CallModel;
class CameraGuiBridge;
class ParticipantDeviceModel;
class SoundPlayerModel;

// The Qt Quick item through which every video is shown: the local camera
// preview, a call's received video or a conference device's video. The SIP
// library makes the renderer that draws it; the item chooses the source,
// hands the renderer to it, through its bridge (CameraGuiBridge) in the SIP
// thread, and tells QML whether real video is shown.
class CameraGui : public QQuickFramebufferObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallGui *call READ getCallGui WRITE setCallGui NOTIFY callGuiChanged)
	Q_PROPERTY(ParticipantDeviceGui *participantDevice READ getParticipantDeviceGui WRITE setParticipantDeviceGui NOTIFY
	               participantDeviceGuiChanged)
	Q_PROPERTY(bool isPreview READ getIsPreview WRITE setIsPreview NOTIFY isPreviewChanged)
	Q_PROPERTY(bool isReady READ getIsReady WRITE setIsReady NOTIFY isReadyChanged)
	Q_PROPERTY(SoundPlayerGui *player READ getPlayerGui WRITE setPlayerGui NOTIFY playerGuiChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	// The source shown; the numbers appear in the log.
	enum WindowIdLocation { None = -1, CorePreview = 0, CallVideo = 1, DeviceVideo = 2, PlayerVideo = 3 };

	explicit CameraGui(QQuickItem *parent = nullptr);
	~CameraGui() override;

	Renderer *createRenderer() const override;
	QString logFormat() const override;

	CallGui *getCallGui() const { return mCallGui; }
	ParticipantDeviceGui *getParticipantDeviceGui() const { return mParticipantDeviceGui; }
	SoundPlayerGui *getPlayerGui() const { return mPlayerGui; }
	bool getIsPreview() const { return mIsPreview; }
	bool getIsReady() const { return mIsReady; }
	QString getQmlName() const { return mQmlName; }
	int getWindowIdLocation() const { return mWindowIdLocation; }
	void setCallGui(CallGui *callGui);
	void setParticipantDeviceGui(ParticipantDeviceGui *participantDeviceGui);
	void setPlayerGui(SoundPlayerGui *playerGui);
	void setIsPreview(bool isPreview);
	void setIsReady(bool isReady);
	void setQmlName(const QString &name);

	// Detaches the current source from the renderer.
	Q_INVOKABLE void resetWindowId();
	void updateWindowIdLocation();
	void setWindowIdLocation(int location);
	void applyRendererToSdk(Renderer *renderer);
	void applyLastRenderer();
	void applyRegisteredRenderer();
	void markReady();
	void markNotReady();

	// What the SIP library returned at each item's latest createRenderer, null included.
	static QMap<const CameraGui *, Renderer *> rendererTable;
	static QMutex rendererTableMutex;

signals:
	void callGuiChanged(CallGui *callGui);
	void participantDeviceGuiChanged(ParticipantDeviceGui *participantDeviceGui);
	void isPreviewChanged(bool isPreview);
	void playerGuiChanged(SoundPlayerGui *playerGui);
	void isReadyChanged(bool isReady);
	void qmlNameChanged();
	// The library gave no renderer: QML should make a new item.
	void requestNewRenderer();

private slots:
	void onCallStateChanged(VantropeEnums::CallState state);
	void onCallGuiDestroyed();
	void onParticipantDeviceGuiDestroyed();
	void onPlayerGuiDestroyed();
	void onPlayerModelRebuilt();
	// Asks for a frame only when the renderer's output has moved on since the last one.
	void refreshIfChanged();

private:
	void *createWindowId() const;
	// The preview draws into `renderer`, or, for null, into the renderer of the item that showed
	// it before this one, if this one held it. Posted to the SIP thread, not waited for.
	void showPreviewIn(Renderer *renderer);
	// The preview is on while any item asks for it. Posted, as above.
	static void wantPreview(bool want);
	// The models behind the handles, or null.
	std::shared_ptr<CallModel> callModel() const;
	std::shared_ptr<ParticipantDeviceModel> deviceModel() const;
	std::shared_ptr<SoundPlayerModel> playerModel() const;

	bool mIsPreview = false;
	bool mIsReady = false;
	QTimer mRefreshTimer;
	static constexpr int kMaxFps = 30;
	// The library's renderer, while the item has one; what it had shown at the last frame.
	vantrope::VideoWindow mWindow;
	uint64_t mShownChanges = 0;
	CallGui *mCallGui = nullptr;
	ParticipantDeviceGui *mParticipantDeviceGui = nullptr;
	QList<QMetaObject::Connection> mCallConnections;
	QMetaObject::Connection mDeviceConnection;
	SoundPlayerGui *mPlayerGui = nullptr;
	QList<QMetaObject::Connection> mPlayerConnections;
	// Qt Quick owns it; only ever handed to the library as a window id.
	Renderer *mLastRenderer = nullptr;
	// The item's SIP-thread half, which the jobs there hold in its place.
	const std::shared_ptr<CameraGuiBridge> mBridge;
	int mWindowIdLocation = None;
	QString mQmlName;

	DECLARE_ABSTRACT_OBJECT
};
