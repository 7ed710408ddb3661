#include "core/camera/CameraGui.h"

#include "app/LogCategories.h"
#include "app/thread/Thread.h"
#include "app/thread/ThreadSanitizer.h"
#include "core/camera/CameraDummy.h"
#include "model/call/CallModel.h"
#include "model/conference/ParticipantDeviceModel.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"

#include <QThread>
#include <condition_variable>
#include <mutex>

DEFINE_ABSTRACT_OBJECT(CameraGui)

QMap<const CameraGui *, QQuickFramebufferObject::Renderer *> CameraGui::rendererTable;
QMutex CameraGui::rendererTableMutex;

namespace {
// Runs `work` in the SIP thread and waits for it. The wait is bounded: a SIP
// thread that is gone or stuck must not freeze the window or its render thread,
// so the result lives in shared state that a late work can still write.
template <class Result, class Work> Result runInSipThread(Work work) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return Result();
	if (coreModel->thread() == QThread::currentThread()) return work(coreModel->getCore());
	if (!coreModel->thread()->isRunning()) return Result();
	struct Wait {
		std::mutex mutex;
		std::condition_variable done;
		bool finished = false;
		Result result = Result();
	};
	auto wait = std::make_shared<Wait>();
	QObject *target = coreModel.get();
	QMetaObject::invokeMethod(target,
	                          ThreadSanitizer::handOver(target,
	                                                    [wait, work = std::move(work)]() mutable {
		                                                    auto core = CoreModel::getInstance();
		                                                    Result result = core ? work(core->getCore()) : Result();
		                                                    std::lock_guard<std::mutex> lock(wait->mutex);
		                                                    wait->result = result;
		                                                    wait->finished = true;
		                                                    wait->done.notify_all();
	                                                    }),
	                          Qt::QueuedConnection);
	coreModel.reset();
	std::unique_lock<std::mutex> lock(wait->mutex);
	if (!wait->done.wait_for(lock, std::chrono::milliseconds(Utils::kBlockingWaitMs), [&]() { return wait->finished; }))
		qCWarning(lcMedia).noquote() << "[CameraGui] The SIP thread did not answer in time";
	return wait->result;
}

QString sipLine(const QString &qmlName, const char *text) {
	return QStringLiteral("[Camera] (") + qmlName + QString::fromLatin1(text);
}
} // namespace

CameraGui::CameraGui(QQuickItem *parent) : QQuickFramebufferObject(parent) {
	Thread::checkMainThread(getClassName());
	setMirrorVertically(true);
	mRefreshTimer.setInterval(1000 / kMaxFps);
	connect(&mRefreshTimer, &QTimer::timeout, this, &QQuickItem::update, Qt::QueuedConnection);
	mRefreshTimer.start();
}

CameraGui::~CameraGui() {
	Thread::checkMainThread("~" + getClassName());
	mRefreshTimer.stop();
	if (mIsPreview) {
		qCDebug(lcMedia).noquote() << "[CameraGui] Deactivation";
		runInSipThread<bool>([](const std::shared_ptr<vantrope::Core> &core) {
			if (core) core->enableVideoPreview(false);
			return true;
		});
	}
	setWindowIdLocation(None);
	// A later item at this address must not find this one's renderer, and the table must not grow
	// by one entry for every item made.
	QMutexLocker locker(&rendererTableMutex);
	rendererTable.remove(this);
}

QString CameraGui::logFormat() const {
	return QStringLiteral("[%1]: %2").arg(getClassName(), QStringLiteral("%1 %2").arg(mQmlName, QStringLiteral("%1")));
}

//--------------------------------------------------------------------------------------------------
// Renderer: made by the library in the SIP thread, handed to the source in the GUI thread.

// Qt Quick asks while it synchronises the scene graph, with the GUI thread waiting: the handles
// and their models can be read here.
void *CameraGui::createWindowId() const {
	const QString name = mQmlName;
	switch (mWindowIdLocation) {
		case CorePreview:
			return runInSipThread<void *>([name](const std::shared_ptr<vantrope::Core> &core) -> void * {
				if (!core) return nullptr;
				qCInfo(lcMedia).noquote() << sipLine(name, ") Camera create from Preview");
				return core->createNativePreviewWindowId(nullptr);
			});
		case CallVideo: {
			auto model = mCallGui && mCallGui->getCore() ? mCallGui->getCore()->getModel() : nullptr;
			if (!model) return nullptr;
			return runInSipThread<void *>([name, model](const std::shared_ptr<vantrope::Core> &) -> void * {
				const auto call = model->getMonitor();
				if (!call) return nullptr;
				qCInfo(lcMedia).noquote() << sipLine(name, ") Camera create from CallModel");
				return call->createNativeVideoWindowId();
			});
		}
		case DeviceVideo: {
			auto *core = mParticipantDeviceGui ? mParticipantDeviceGui->getCore() : nullptr;
			auto model = core ? core->getModel() : nullptr;
			if (!model) return nullptr;
			return runInSipThread<void *>([name, model](const std::shared_ptr<vantrope::Core> &) -> void * {
				const auto device = model->getMonitor();
				if (!device) return nullptr;
				qCInfo(lcMedia).noquote() << sipLine(name, ") Camera create from ParticipantDeviceModel");
				return device->createNativeVideoWindowId();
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
	// A const operation, perhaps in the render thread: the item changes later, in its own thread.
	auto *self = const_cast<CameraGui *>(this);
	QTimer::singleShot(1, self, &CameraGui::applyRegisteredRenderer);
	if (renderer) {
		QTimer::singleShot(1, self, &CameraGui::markReady);
		return renderer;
	}
	qCInfo(lcMedia).noquote()
	    << log(QStringLiteral("(%1) Setting Camera to Dummy, %2").arg(mQmlName).arg(mWindowIdLocation));
	QTimer::singleShot(1, self, &CameraGui::markNotReady);
	QTimer::singleShot(1000, self, &CameraGui::requestNewRenderer);
	return new CameraDummy();
}

void CameraGui::applyRegisteredRenderer() {
	QMutexLocker locker(&rendererTableMutex);
	mLastRenderer = rendererTable.value(this, nullptr);
	applyLastRenderer();
}

void CameraGui::applyLastRenderer() {
	applyRendererToSdk(mLastRenderer);
}

void CameraGui::resetWindowId() {
	applyRendererToSdk(nullptr);
}

void CameraGui::applyRendererToSdk(Renderer *renderer) {
	qCDebug(lcMedia).noquote() << log("Apply Qt Renderer to SDK") << renderer;
	const QString name = mQmlName;
	void *windowId = renderer;
	switch (mWindowIdLocation) {
		case CorePreview:
			runInSipThread<bool>([name, windowId](const std::shared_ptr<vantrope::Core> &core) {
				if (!core) return false;
				qCInfo(lcMedia).noquote() << sipLine(name, ") Camera to CorePreview");
				core->setNativePreviewWindowId(windowId);
				return true;
			});
			break;
		case CallVideo:
			if (mCallGui && mCallGui->getCore())
				if (auto model = mCallGui->getCore()->getModel())
					Utils::postToCoreModel([name, model, windowId]() {
						const auto call = model->getMonitor();
						if (!call) return;
						qCInfo(lcMedia).noquote() << sipLine(name, ") Camera to CallModel");
						call->setNativeVideoWindowId(windowId);
					});
			break;
		case DeviceVideo:
			if (mParticipantDeviceGui && mParticipantDeviceGui->getCore())
				if (auto model = mParticipantDeviceGui->getCore()->getModel())
					Utils::postToCoreModel([name, model, windowId]() {
						const auto device = model->getMonitor();
						if (!device) return;
						qCInfo(lcMedia).noquote() << sipLine(name, ") Camera to ParticipantDevice");
						device->setNativeVideoWindowId(windowId);
					});
			break;
		default:
			break;
	}
}

void CameraGui::markReady() {
	setIsReady(true);
}

void CameraGui::markNotReady() {
	setIsReady(false);
}

//--------------------------------------------------------------------------------------------------
// Source

// A preview first, then a call, then a remote device; the local device and no source at all show the
// preview.
void CameraGui::updateWindowIdLocation() {
	const auto *device = mParticipantDeviceGui ? mParticipantDeviceGui->getCore() : nullptr;
	if (mIsPreview) setWindowIdLocation(CorePreview);
	else if (mCallGui) setWindowIdLocation(CallVideo);
	else if (device && !device->isLocal()) setWindowIdLocation(DeviceVideo);
	else setWindowIdLocation(CorePreview);
}

void CameraGui::setWindowIdLocation(int location) {
	if (location == mWindowIdLocation) return;
	qCDebug(lcMedia).noquote()
	    << log(QStringLiteral("Update Window Id location from %2 to %3").arg(mWindowIdLocation).arg(location));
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
	disconnect(mDeviceConnection);
	mParticipantDeviceGui = participantDeviceGui;
	if (participantDeviceGui)
		mDeviceConnection =
		    connect(participantDeviceGui, &QObject::destroyed, this, &CameraGui::onParticipantDeviceGuiDestroyed);
	qCDebug(lcMedia).noquote() << log("Set Device") << participantDeviceGui;
	emit participantDeviceGuiChanged(participantDeviceGui);
	updateWindowIdLocation();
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
	qCDebug(lcMedia).noquote() << "[CameraGui]" << (isPreview ? "Activation" : "Deactivation");
	runInSipThread<bool>([isPreview](const std::shared_ptr<vantrope::Core> &core) {
		if (core) core->enableVideoPreview(isPreview);
		return true;
	});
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
