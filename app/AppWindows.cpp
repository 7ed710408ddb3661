#include "app/AppWindows.h"

#include "app/App.h"
#include "app/ProvisioningRelay.h"
#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/WindowAccess.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "tool/notification/Notifier.h"
#include "tool/shortcut/KeyboardShortcuts.h"

#include <QCommandLineParser>
#include <QFileSelector>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <malloc.h>
#include <memory>

namespace {
const QString kMainWindowUrl = QStringLiteral("qrc:/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml");
} // namespace

AppWindows::AppWindows(App &app) : mApp(app) {}

void AppWindows::ensureEngine() {
	if (!mEngine) mEngine = new QQmlApplicationEngine(&mApp);
}

// Compiled here, not in the engine's loader thread: under load, handing each file between the two
// threads cost more than it saved. Once the settings exist the window is only made.
void AppWindows::prepareMainWindow() {
	if (mMainWindow) return;
	ensureEngine();
	if (!mInterfacesReady) {
		mApp.initCppInterfaces();
		mInterfacesReady = true;
	}
	if (!mMainWindowComponent)
		mMainWindowComponent =
		    new QQmlComponent(mEngine, QUrl(kMainWindowUrl), QQmlComponent::PreferSynchronous, mEngine);
}

void AppWindows::setUpEngine() {
	auto selector = new QQmlFileSelector(mEngine, mEngine);
	selector->setExtraSelectors({"custom"});
	qCInfo(lcApp).noquote() << mApp.log("Activated selectors:") << selector->selector()->allSelectors();
	// Done once per start: the first one did it while the core was starting.
	if (!std::exchange(mInterfacesReady, false)) mApp.initCppInterfaces();
}

void AppWindows::loadMainWindow() {
	if (mMainWindow) return;
	const QUrl url(kMainWindowUrl);
	connect(
	    mEngine, &QQmlApplicationEngine::objectCreated, this,
	    [this, url](QObject *object, const QUrl &objectUrl) { onMainWindowCreated(object, objectUrl, url); },
	    Qt::QueuedConnection);
	mEngine->load(url);
	// The window holds what it needs of the views read ahead.
	delete mMainWindowComponent;
}

void AppWindows::onMainWindowCreated(QObject *object, const QUrl &url, const QUrl &expectedUrl) {
	if (url != expectedUrl) return;
	if (!object) {
		qCCritical(lcApp).noquote() << mApp.log("MainWindow.qml couldn't be load. The app will exit");
		QCoreApplication::exit(-1);
		return;
	}
	mApp.setMainWindow(qobject_cast<QQuickWindow *>(object));
	if (QSystemTrayIcon::isSystemTrayAvailable())
		mApp.setSysTrayIcon();
	else
		qCWarning(lcApp) << "System tray not found on this system.";
	const bool show = !(mFirstShowing && mApp.getCommandParser()->isSet("minimized"));
	if (show) {
		qCDebug(lcApp).noquote() << mApp.log("Openning window");
		if (mMainWindow) mMainWindow->show();
	} else
		qCInfo(lcApp).noquote() << mApp.log("Stay minimized");
	mFirstShowing = false;
	releaseMemoryOnceShown();
	qCDebug(lcApp).noquote() << mApp.log("Creating KeyboardShortcuts");
	KeyboardShortcuts::getInstance(mMainWindow);
	qCInfo(lcApp).noquote() << mApp.log("Checking remote provisioning");
	if (mApp.getIsRestarting()) {
		ProvisioningRelay *provisioning = &mApp.getProvisioning();
		if (mMainWindow)
			provisioning->showProvisioningResult();
		else
			connect(
			    &mApp, &App::mainWindowChanged, provisioning,
			    [provisioning]() { provisioning->showProvisioningResult(); }, Qt::SingleShotConnection);
	}
	if (show && mMainWindow) {
		mMainWindow->show();
		mMainWindow->requestActivate();
	}
}

// Start-up frees much of what it allocated (compiling, decoding, the page stack's load), and
// glibc keeps the freed pages of every thread's heap: they go back once the page stack shows.
void AppWindows::releaseMemoryOnceShown() {
	QQuickWindow *window = mMainWindow;
	if (!window) return;
	auto connection = std::make_shared<QMetaObject::Connection>();
	*connection = connect(window, &QQuickWindow::frameSwapped, this, [window, connection]() {
		if (!window->property("stackView").value<QObject *>()) return;
		QObject::disconnect(*connection);
		malloc_trim(0);
	});
}

void AppWindows::finishLoadingViews() {
	if (!mMainWindow) return;
	constexpr int kLoaderLoading = 2; // Loader.Loading
	for (auto *item : mMainWindow->findChildren<QQuickItem *>())
		if (item->inherits("QQuickLoader") && item->property("status").toInt() == kLoaderLoading) {
			// Turning it synchronous completes the load; the next one is made in the background again.
			item->setProperty("asynchronous", false);
			item->setProperty("asynchronous", true);
		}
}

void AppWindows::destroyEngine() {
	if (!mEngine) return;
	finishLoadingViews();
	// Before the engine: its collector would free the windows' calls and conversations under
	// bindings still alive.
	delete mCallsWindow.data();
	if (auto *notifier = mApp.getNotifier()) notifier->deleteWindows();
	mEngine->clearComponentCache();
	mEngine->clearSingletons();
	delete mEngine;
	mEngine = nullptr;
}

QQuickWindow *AppWindows::getMainWindow() const {
	return mMainWindow;
}

void AppWindows::setMainWindow(QQuickWindow *window) {
	mMainWindow = window;
}

QQuickWindow *AppWindows::getCallsWindow() const {
	return mCallsWindow;
}

QQuickWindow *AppWindows::getOrCreateCallsWindow(QVariant callGui) {
	Thread::checkMainThread(mApp.log(Q_FUNC_INFO));
	if (!mCallsWindow) {
		const QUrl url(QStringLiteral("qrc:/qt/qml/Vantrope/view/Page/Window/Call/CallsWindow.qml"));
		qCInfo(lcApp).noquote() << mApp.log(QString("Creating subwindow: `%1`.").arg(url.toString()));
		QQuickWindow *window = nullptr;
		if (mEngine) {
			QQmlComponent component(mEngine, url);
			qCInfo(lcApp).noquote() << mApp.log(QString("Subwindow status: `%1`.").arg(int(component.status())));
			for (const auto &error : component.errors())
				qCWarning(lcApp).noquote() << mApp.log(error.toString());
			QObject *object = component.isReady() ? component.create() : nullptr;
			window = qobject_cast<QQuickWindow *>(object);
			if (!window) delete object;
		}
		if (!window) {
			qCCritical(lcApp).noquote() << mApp.log("Calls window could not be created.");
			return nullptr;
		}
		QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
		// Its bindings run on the engine: it must not outlive it.
		static_cast<QObject *>(window)->setParent(mEngine);
		mCallsWindow = window;
		App *app = &mApp;
		connect(window, &QWindow::activeChanged, this, [app]() { app->handleAppActivity(); });
	}
	if (callGui.isValid() && !callGui.isNull()) mCallsWindow->setProperty("call", callGui);
	return mCallsWindow;
}

void AppWindows::closeCallsWindow() {
	if (!mCallsWindow) return;
	auto calls = mApp.getCallList();
	if (!calls || calls->getHaveCall()) return;
	// Each window starts afresh: the next call makes a new one.
	QQuickWindow *window = mCallsWindow;
	mCallsWindow = nullptr;
	window->close();
	window->deleteLater();
}

void AppWindows::openAutoAnsweredCall(const QString &callId, bool retry) {
	auto calls = mApp.getCallList();
	if (!calls) return;
	if (auto call = calls->findCallByCallId(callId)) {
		// The handle goes to the window only: none is made when there is no window to hold it.
		if (getOrCreateCallsWindow()) WindowAccess::openCallsWindow(new CallGui(call));
	} else if (retry) {
		// The list hears of the call through its own relay, which may come after this one: the look-up
		// is made again behind what is queued already, not at once.
		QMetaObject::invokeMethod(
		    this, [this, callId]() { openAutoAnsweredCall(callId, false); }, Qt::QueuedConnection);
	} else {
		qCWarning(lcCore) << "[CoreModel] Auto answered call" << callId
		                  << "not found in call list, no call view displayed";
	}
}
