#include "core/camera/CameraGui.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/ObjectJobs.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/camera/CameraDummy.h"
#include "core/camera/CameraGuiBridge.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/sound-player/SoundPlayerModel.h"

#include <QThread>

DEFINE_ABSTRACT_OBJECT(CameraGui)

QMap<const CameraGui *, QQuickFramebufferObject::Renderer *> CameraGui::rendererTable;
QMutex CameraGui::rendererTableMutex;

namespace {
// SIP thread: the library's core, or null while there is none.
std::shared_ptr<vantrope::Core> sipCore() {
	const auto model = CoreModel::getInstance();
	return model ? model->getCore() : nullptr;
}

// Runs `work`, given the core, in the SIP thread and waits for it: its result, or null when it did
// not run. Only Qt Quick's renderer factory waits, as it must return the renderer; the wait is
// bounded, so that a SIP thread that is gone or stuck does not freeze the window or its render
// thread.
template <class Work> void *runInSipThread(Work work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return nullptr;
	QThread *sipThread = coreModel->thread();
	if (sipThread != QThread::currentThread() && !sipThread->isRunning()) return nullptr;
	// Owned by the work as well: it may still run after the wait gave up.
	auto result = std::make_shared<void *>(nullptr);
	const bool ran = ThreadSanitizer::blockingCall(
	    coreModel.get(), [result, work = std::move(work)]() mutable { *result = work(sipCore()); }, []() {},
	    SipJobs::kBlockingWaitMs);
	if (!ran) {
		qCWarning(lcMedia).noquote() << "[CameraGui] The SIP thread did not answer in time";
		return nullptr;
	}
	return *result;
}

// Queues `work`, given the core, into the SIP thread without waiting: what returns nothing is not
// waited for. The jobs run in the order they were posted, the renderer factory's among them.
template <class Work> void postToSipThread(Work work) {
	SipJobs::post([work = std::move(work)]() { work(sipCore()); });
}

// The library draws its one preview into one renderer, and a list's reset makes new tiles before the
// old ones go: the preview stays on while any item wants it, and its renderer is that of the item
// that attached last, handed back to the one before when that item lets go. GUI thread only.
int previewWanted = 0;
QList<CameraGui *> previewShown;
CameraGui *previewHolder = nullptr;
} // namespace

CameraGui::CameraGui(QQuickItem *parent) : QQuickFramebufferObject(parent), mBridge(makeBridge<CameraGuiBridge>()) {
	Thread::checkMainThread(getClassName());
	// The library's renderer keeps its picture upright in a texture of its own size.
	setTextureFollowsItemSize(false);
	mRefreshTimer.setInterval(1000 / kMaxFps);
	connect(&mRefreshTimer, &QTimer::timeout, this, &CameraGui::refreshIfChanged);
	mRefreshTimer.start();
}

CameraGui::~CameraGui() {
	Thread::checkMainThread("~" + getClassName());
	mRefreshTimer.stop();
	setWindowIdLocation(None);
	if (mIsPreview) wantPreview(false);
	// A later item at this address must not find this one's renderer, and the table must not grow
	// by one entry for every item made.
	QMutexLocker locker(&rendererTableMutex);
	rendererTable.remove(this);
}

QString CameraGui::logFormat() const {
	return logFormatNamed(mQmlName);
}

//--------------------------------------------------------------------------------------------------
// Renderer: made by the library in the SIP thread, handed to the source in the GUI thread.

// Qt Quick asks while it synchronises the scene graph, with the GUI thread waiting: the handles
// and their models can be read here.
void *CameraGui::createWindowId() const {
	const QString name = mQmlName;
	switch (mWindowIdLocation) {
	case CorePreview:
		return runInSipThread([name](const std::shared_ptr<vantrope::Core> &core) -> void * {
			return CameraGuiBridge::createPreview(core, name);
		});
	case CallVideo: {
		const auto model = callModel();
		if (!model) return nullptr;
		return runInSipThread([bridge = mBridge, model, name](const std::shared_ptr<vantrope::Core> &) -> void * {
			return bridge->createCallVideo(model, name);
		});
	}
	case DeviceVideo: {
		const auto model = deviceModel();
		if (!model) return nullptr;
		return runInSipThread([bridge = mBridge, model, name](const std::shared_ptr<vantrope::Core> &) -> void * {
			return bridge->createDeviceVideo(model, name);
		});
	}
	case PlayerVideo: {
		const auto model = playerModel();
		if (!model) return nullptr;
		return runInSipThread([name, model](const std::shared_ptr<vantrope::Core> &) -> void * {
			return CameraGuiBridge::createPlayerVideo(model, name);
		});
	}
	default:
		return nullptr;
	}
}

QQuickFramebufferObject::Renderer *CameraGui::createRenderer() const {
	qCDebug(lcMedia).noquote() << log("CreateRenderer");
	auto *renderer = static_cast<Renderer *>(createWindowId());
	{
		QMutexLocker locker(&rendererTableMutex);
		rendererTable[this] = renderer;
	}
	// A const operation, perhaps in the render thread: the item changes later, in its own thread, once
	// the scene graph's sync is over, in a job of its own that goes with it.
	ObjectJobs::queue(this, [self = const_cast<CameraGui *>(this), made = renderer != nullptr]() {
		self->applyRegisteredRenderer();
		if (made) {
			self->markReady();
			return;
		}
		self->markNotReady();
		QTimer::singleShot(1000, self, &CameraGui::requestNewRenderer);
	});
	if (renderer) return renderer;
	qCInfo(lcMedia).noquote() << log(
	    QStringLiteral("(%1) Setting Camera to Dummy, %2").arg(mQmlName).arg(mWindowIdLocation));
	return new CameraDummy();
}

void CameraGui::applyRegisteredRenderer() {
	QMutexLocker locker(&rendererTableMutex);
	mLastRenderer = rendererTable.value(this, nullptr);
	// A placeholder has no output and draws nothing new.
	mWindow = vantrope::VideoWindow(mLastRenderer);
	mShownChanges = 0;
	applyLastRenderer();
}

// A redraw costs the whole window's drawing: none while the picture stays the same.
void CameraGui::refreshIfChanged() {
	if (!mWindow.isLive()) return;
	const uint64_t changes = mWindow.changes();
	if (changes == mShownChanges) return;
	mShownChanges = changes;
	update();
}

void CameraGui::applyLastRenderer() {
	applyRendererToSdk(mLastRenderer);
}

void CameraGui::resetWindowId() {
	applyRendererToSdk(nullptr);
}

// Posted without waiting: the work holds the model and the bridge, never the handle QML may delete
// meanwhile.
void CameraGui::applyRendererToSdk(Renderer *renderer) {
	qCDebug(lcMedia).noquote() << log("Apply Qt Renderer to SDK") << renderer;
	const QString name = mQmlName;
	void *windowId = renderer;
	switch (mWindowIdLocation) {
	case CorePreview:
		showPreviewIn(renderer);
		break;
	case CallVideo:
		if (const auto model = callModel())
			SipJobs::post(
			    [bridge = mBridge, model, name, windowId]() { bridge->attachCallVideo(model, name, windowId); });
		break;
	case DeviceVideo:
		if (const auto model = deviceModel())
			SipJobs::post(
			    [bridge = mBridge, model, name, windowId]() { bridge->attachDeviceVideo(model, name, windowId); });
		break;
	case PlayerVideo:
		if (const auto model = playerModel())
			SipJobs::post([name, model, windowId]() { CameraGuiBridge::attachPlayerVideo(model, name, windowId); });
		break;
	default:
		break;
	}
}

void CameraGui::showPreviewIn(Renderer *renderer) {
	previewShown.removeAll(this);
	if (renderer) {
		previewShown.append(this);
	} else if (previewHolder != this) {
		// Another item shows the preview: it keeps it.
		return;
	}
	CameraGui *holder = renderer ? this : nullptr;
	// An item's renderer may be gone, and its address another's.
	for (auto item = previewShown.crbegin(); !holder && item != previewShown.crend(); ++item)
		if ((*item)->mWindow.isNamedBy((*item)->mLastRenderer)) holder = *item;
	previewHolder = holder;
	void *windowId = holder == this ? renderer : holder ? holder->mLastRenderer : nullptr;
	const QString name = holder ? holder->mQmlName : mQmlName;
	postToSipThread([name, windowId](const std::shared_ptr<vantrope::Core> &core) {
		CameraGuiBridge::showPreview(core, name, windowId);
	});
}

void CameraGui::wantPreview(bool want) {
	previewWanted += want ? 1 : -1;
	// Turned off only once no item shows it.
	if (!want && previewWanted > 0) return;
	qCDebug(lcMedia).noquote() << "[CameraGui]" << (want ? "Activation" : "Deactivation");
	postToSipThread(
	    [want](const std::shared_ptr<vantrope::Core> &core) { CameraGuiBridge::enablePreview(core, want); });
}

std::shared_ptr<CallModel> CameraGui::callModel() const {
	return mCallGui && mCallGui->getCore() ? mCallGui->getCore()->getModel() : nullptr;
}

std::shared_ptr<SoundPlayerModel> CameraGui::playerModel() const {
	const auto *core = mPlayerGui ? mPlayerGui->getCore() : nullptr;
	return core ? core->getModel() : nullptr;
}

std::shared_ptr<ParticipantDeviceModel> CameraGui::deviceModel() const {
	const auto *core = mParticipantDeviceGui ? mParticipantDeviceGui->getCore() : nullptr;
	return core ? core->getModel() : nullptr;
}

void CameraGui::markReady() {
	setIsReady(true);
}

void CameraGui::markNotReady() {
	setIsReady(false);
}

//--------------------------------------------------------------------------------------------------
// Source

// A player first, then a preview, then a call, then a remote device; the local device and no source
// at all show the preview.
void CameraGui::updateWindowIdLocation() {
	const auto *device = mParticipantDeviceGui ? mParticipantDeviceGui->getCore() : nullptr;
	if (mPlayerGui)
		setWindowIdLocation(PlayerVideo);
	else if (mIsPreview)
		setWindowIdLocation(CorePreview);
	else if (mCallGui)
		setWindowIdLocation(CallVideo);
	else if (device && !device->isLocal())
		setWindowIdLocation(DeviceVideo);
	else
		setWindowIdLocation(CorePreview);
}

void CameraGui::setWindowIdLocation(int location) {
	if (location == mWindowIdLocation) return;
	qCDebug(lcMedia).noquote() << log(
	    QStringLiteral("Update Window Id location from %2 to %3").arg(mWindowIdLocation).arg(location));
	resetWindowId();
	mWindowIdLocation = location;
	applyLastRenderer();
}

void CameraGui::setCallGui(CallGui *callGui) {
	if (callGui == mCallGui) return;
	for (const auto &connection : std::as_const(mCallConnections))
		disconnect(connection);
	mCallConnections.clear();
	mCallGui = callGui;
	if (callGui) {
		mCallConnections << connect(callGui, &QObject::destroyed, this, &CameraGui::onCallGuiDestroyed);
		if (auto *core = callGui->getCore())
			mCallConnections << connect(core, &CallCore::stateChanged, this, &CameraGui::onCallStateChanged);
	}
	qCDebug(lcMedia).noquote() << log("Set Call") << callGui;
	emit callGuiChanged(callGui);
	updateWindowIdLocation();
}

void CameraGui::setParticipantDeviceGui(ParticipantDeviceGui *participantDeviceGui) {
	if (participantDeviceGui == mParticipantDeviceGui) return;
	// The old device stops drawing into this item's renderer.
	const int before = mWindowIdLocation;
	if (before == DeviceVideo) resetWindowId();
	disconnect(mDeviceConnection);
	mParticipantDeviceGui = participantDeviceGui;
	if (participantDeviceGui)
		mDeviceConnection =
		    connect(participantDeviceGui, &QObject::destroyed, this, &CameraGui::onParticipantDeviceGuiDestroyed);
	qCDebug(lcMedia).noquote() << log("Set Device") << participantDeviceGui;
	emit participantDeviceGuiChanged(participantDeviceGui);
	updateWindowIdLocation();
	// Another object for a device (a rebuilt device list) keeps the location: it takes the renderer
	// now, not at the next placeholder retry.
	if (before == DeviceVideo && mWindowIdLocation == DeviceVideo) applyLastRenderer();
}

void CameraGui::setPlayerGui(SoundPlayerGui *playerGui) {
	if (playerGui == mPlayerGui) return;
	for (const auto &connection : std::as_const(mPlayerConnections))
		disconnect(connection);
	mPlayerConnections.clear();
	mPlayerGui = playerGui;
	if (playerGui) {
		mPlayerConnections << connect(playerGui, &QObject::destroyed, this, &CameraGui::onPlayerGuiDestroyed);
		if (auto *core = playerGui->getCore())
			mPlayerConnections << connect(core, &SoundPlayerCore::modelRebuilt, this, &CameraGui::onPlayerModelRebuilt);
	}
	qCDebug(lcMedia).noquote() << log("Set Player") << playerGui;
	emit playerGuiChanged(playerGui);
	updateWindowIdLocation();
}

void CameraGui::onPlayerGuiDestroyed() {
	mPlayerConnections.clear();
	mPlayerGui = nullptr;
	setWindowIdLocation(None);
}

// The player was made anew: it gets the renderer the old one had.
void CameraGui::onPlayerModelRebuilt() {
	if (mWindowIdLocation == PlayerVideo) applyLastRenderer();
}

void CameraGui::onCallGuiDestroyed() {
	mCallConnections.clear();
	mCallGui = nullptr;
	setWindowIdLocation(None);
}

void CameraGui::onParticipantDeviceGuiDestroyed() {
	mParticipantDeviceGui = nullptr;
	updateWindowIdLocation();
}

void CameraGui::onCallStateChanged(VantropeEnums::CallState state) {
	if (mWindowIdLocation != CorePreview || state != VantropeEnums::CallState::Connected || mIsReady) return;
	qCDebug(lcMedia).noquote() << log("Request new renderer because of not being Ready on CallState as Connected");
	emit requestNewRenderer();
}

//--------------------------------------------------------------------------------------------------
// Other properties

void CameraGui::setIsPreview(bool isPreview) {
	if (isPreview == mIsPreview) return;
	mIsPreview = isPreview;
	wantPreview(isPreview);
	updateWindowIdLocation();
	update();
	emit isPreviewChanged(isPreview);
}

void CameraGui::setIsReady(bool isReady) {
	if (isReady == mIsReady) return;
	qCDebug(lcMedia).noquote() << log("Set IsReady") << isReady;
	mIsReady = isReady;
	emit isReadyChanged(isReady);
}

void CameraGui::setQmlName(const QString &name) {
	if (name == mQmlName) return;
	mQmlName = name;
	emit qmlNameChanged();
}
