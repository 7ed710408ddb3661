/*
 * Runs the program from the SIP thread's start to its end, passing control between that thread and
 * the GUI thread. initCore blocks the GUI thread while startSipCore starts the core; startSipCore
 * then posts startInterface back, which sets up the engine, the settings and the main window.
 * restart stops the core in the SIP thread and comes back through restartCoreRequested to
 * initCore, so the start steps can run several times in one process and must not repeat their
 * connections. clean takes things down in the reverse direction, the thread last.
 */
#include "app/ProgramLife.h"

#include "app/App.h"
#include "app/AppFace.h"
#include "app/AppNotifications.h"
#include "app/AppWindows.h"
#include "app/CoreEventRelay.h"
#include "app/DesktopBehaviours.h"
#include "app/InstanceCommands.h"
#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/DateWatcher.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/logger/QtLogger.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QResource>
#include <QTimer>
#include <cstdlib>
#include <mutex>

ProgramLife::ProgramLife(App &app) : mApp(app) {
	mSipThread = new Thread(&app);
	Thread::setSipThread(mSipThread);
	// The second half of restart() arrives through this signal, once the old core has stopped.
	connect(&app, &App::restartCoreRequested, this, &ProgramLife::onRestartCoreRequested);
}

void ProgramLife::loadFonts() {
	qCInfo(lcApp) << "Loading Fonts";
	QStringList families;
	for (const auto &folder :
	     {QStringLiteral(":/font/"), QStringLiteral(":/emoji/font/"), QStringLiteral(":/other/font/")}) {
		QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QString path = it.next();
			// An uncompressed compiled-in font is handed over in place: reading it through
			// QFile would copy it (the emoji font alone is 10 MB) and touch every page.
			const QResource resource(path);
			// fromRawData does not copy, so the bytes must outlive the font; compiled-in data
			// does. Compressed resources have no such plain bytes and go by path.
			const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
			                   ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
			                         reinterpret_cast<const char *>(resource.data()), resource.size()))
			                   : QFontDatabase::addApplicationFont(path);
			// A font that could not be loaded gives -1 and is left out of the list.
			if (id >= 0) families << QFontDatabase::applicationFontFamilies(id);
		}
	}
	// Several files, such as a regular and a bold one, can report the same family.
	families.removeDuplicates();
	qCInfo(lcApp).noquote() << "Font families loaded:\n\t" + families.join("\n\t");
}

void ProgramLife::startSipThread() {
	if (mSipThread->isRunning()) return;
	qCInfo(lcApp).noquote() << mApp.log("Starting Thread");
	if (!mSipThread->startAndWaitForContext())
		qFatal("The SIP thread did not start within %d ms", Thread::kStartTimeoutMs);
}

void ProgramLife::startSipCore(const GuiHandle<ProgramLife> &life, const QString &logFormat,
                               QSharedPointer<SettingsCore> settings, std::shared_ptr<std::atomic_bool> abandoned) {
	auto log = [logFormat](const QString &message) { return logFormat.arg(message); };
	// First of two tests of the flag. This one covers a job that begins after the wait ended; the
	// one in the posted job below covers a wait that ended while the core was starting.
	if (abandoned->load()) {
		qCWarning(lcApp).noquote() << log("The start of the core came after its wait gave up: not started");
		return;
	}
	qCInfo(lcApp).noquote() << log("Starting Core");
	auto coreModel = CoreModel::getInstance();
	// A staged codec update replaces its library before anything can load the old one.
	ToolModel::updateCodecs();
	coreModel->start();
	ToolModel::loadDownloadedCodecs();
	// Null at the first start. After a restart initCore passes the existing object, which is kept,
	// so connections made to it stay valid.
	if (!settings) {
		qCDebug(lcApp).noquote() << log("Creating SettingsModel");
		SettingsModel::create();
		qCDebug(lcApp).noquote() << log("Creating SettingsCore");
		settings = SettingsCore::create();
	}
	CoreModel::setDownloadPath();
	qCDebug(lcApp).noquote() << log("Checking downloaded codecs updates");
	DownloadableCodecs::checkUpdates();
	auto core = coreModel->getCore();
	auto settingsModel = SettingsModel::getInstance();
	auto effectiveFolder = [](const QString &folder) {
		return folder.isEmpty() ? AppPaths::getDownloadDirPath() : folder;
	};
	if (core) {
		qCDebug(lcApp).noquote() << log("Setting Video Codec Priority Policy");
		core->setVideoCodecPriorityPolicy(1);
		// Replaces the core's list with the current folder alone; later changes add to it through
		// the handler below.
		core->setChatMessageFilesDirectories(std::list<std::string>{
		    StringConversion::qStringToCppString(effectiveFolder(settingsModel->getDownloadFolder()))});
		core->enableChatMessageFilesDeletion(true);
	}
	// Made once: the connection lives as long as both objects, across restarts.
	static std::once_flag downloadFolderConnection;
	// The handler outlives this call, so it captures its helpers by value. With the core model as
	// context it runs in that object's thread.
	std::call_once(downloadFolderConnection, [&]() {
		QObject::connect(settingsModel.get(), &SettingsModel::downloadFolderChanged, coreModel.get(),
		                 [log, effectiveFolder](const QString &folder) {
			                 const QString newFolder = effectiveFolder(folder);
			                 qCInfo(lcApp).noquote()
			                     << log("Download folder has changed, add core chat message file directory")
			                     << newFolder;
			                 auto core = CoreModel::getInstance()->getCore();
			                 if (!core) return;
			                 // The last folder is where received files go; the others stay for their files.
			                 auto folders = core->getChatMessageFilesDirectories();
			                 const std::string added = StringConversion::qStringToCppString(newFolder);
			                 // With folders A, B: a change to B returns here, as B is already
			                 // last. A change to A removes it and appends it, giving B, A without
			                 // a duplicate.
			                 if (!folders.empty() && folders.back() == added) return;
			                 folders.remove(added);
			                 folders.push_back(added);
			                 core->setChatMessageFilesDirectories(folders);
		                 });
	});
	qCDebug(lcApp).noquote() << log("Creating Ui");
	// The flag is read in the GUI thread, the same one that sets it in initCore, so it cannot
	// change between this test and the start of the interface.
	life.post([settings, abandoned](ProgramLife &shown) {
		if (!abandoned->load()) shown.startInterface(settings);
	});
}

// Used for the first start and for restarts. The command line must have been parsed before, since
// the parser is queried here.
bool ProgramLife::initCore(int timeoutMs) {
	Thread::checkMainThread(mApp.log(Q_FUNC_INFO));
	if (CoreModel::getInstance())
		qCDebug(lcApp).noquote() << mApp.log("CoreModel already exists, juste start core");
	else
		CoreModel::create("", mSipThread);
	mApp.getNotifications().connectNotifier();
	QCommandLineParser *parser = mApp.getCommandParser();
	if (parser->isSet("verbose")) QtLogger::enableVerbose(true);
	if (parser->isSet("qt-logs-only")) QtLogger::enableQtOnly(true);
	qCDebug(lcApp) << "vantrope thread is" << mSipThread;
	// Shared, not a local flag: after a timeout the job may still run when this function has
	// returned.
	auto abandoned = std::make_shared<std::atomic_bool>(false);
	// The captures are evaluated here, in the GUI thread, so the job gets copies of the log format
	// and the settings handle and need not touch App from the SIP thread.
	const bool answered = ThreadSanitizer::blockingCall(
	    mSipThread->getContextObject(),
	    [life = GuiHandle<ProgramLife>(this), logFormat = mApp.logFormat(), settings = mApp.getSettings(),
	     abandoned]() { startSipCore(life, logFormat, settings, abandoned); },
	    [this]() { mApp.getWindows().prepareMainWindow(); }, timeoutMs);
	if (answered) return true;
	// Set before anything else, so a start that comes late finds it. exit() acts on a running
	// event loop only, hence the false that tells the caller to stop too.
	abandoned->store(true);
	qCCritical(lcApp).noquote() << mApp.log(
	    QStringLiteral("The SIP thread did not start the core within %1 ms: the program exits").arg(timeoutMs));
	QCoreApplication::exit(EXIT_FAILURE);
	return false;
}

void ProgramLife::startInterface(QSharedPointer<SettingsCore> settings) {
	qCWarning(lcApp) << "[Main] The application doesn't support the CrashReporter.";
	AppWindows &windows = mApp.getWindows();
	windows.ensureEngine();
	mApp.setSettings(settings);
	qCDebug(lcApp).noquote() << mApp.log("Starting HID devices detection");
	mApp.getCoreModelConnection()->postToModel([](CoreModel &model) {
		if (auto core = model.getCore()) core->startHidDevicesDetection();
	});
	windows.setUpEngine();
	mApp.initNotifications();
	// Without this the QML engine could take ownership of a parentless object and delete it,
	// although C++ code still holds it.
	if (settings) QQmlEngine::setObjectOwnership(settings.get(), QQmlEngine::CppOwnership);
	QQmlEngine::setObjectOwnership(&mApp, QQmlEngine::CppOwnership);
	QQmlEngine::setObjectOwnership(mApp.getFace(), QQmlEngine::CppOwnership);
	CoreEventRelay &relay = mApp.getCoreRelay();
	// If the core has already started, its signal may have passed, so the relay is called
	// directly.
	if (mApp.getCoreStarted())
		relay.onCoreStartedChanged();
	else
		connect(&mApp, &App::coreStartedChanged, &relay, &CoreEventRelay::onCoreStartedChanged, Qt::UniqueConnection);
	if (settings) {
		mApp.setLocale(settings->getConfigLocale());
		mApp.setAutoStart(settings->getAutoStart());
		mApp.setQuitOnLastWindowClosed(settings->getExitOnClose());
		connect(settings.get(), &SettingsCore::exitOnCloseChanged, &mApp, &App::onExitOnCloseChanged,
		        Qt::UniqueConnection);
		// The settings object is the same across restarts: one connection of each is enough.
		if (!isUniqueConnectionDone("settings")) {
			// Qt::UniqueConnection cannot recognise a repeated lambda, so a key guards these two,
			// unlike the member-function connections above.
			App *app = &mApp;
			connect(
			    settings.get(), &SettingsCore::autoStartChanged, settings.get(),
			    [app]() {
				    Thread::checkMainThread(app->log(Q_FUNC_INFO));
				    app->setAutoStart(app->getSettings()->getAutoStart());
			    },
			    Qt::DirectConnection);
			connect(
			    settings.get(), &SettingsCore::configLocaleChanged, settings.get(),
			    [app]() {
				    Thread::checkMainThread(app->log(Q_FUNC_INFO));
				    if (auto settings = app->getSettings()) app->setLocale(settings->getConfigLocale());
			    },
			    Qt::DirectConnection);
		}
	}
	// Last, so that the views load with the settings, the locale and the engine in place.
	windows.loadMainWindow();
}

// Tests and marks in one step: "settings" gives false at the first start and true at the next. A
// caller that gets false must connect at once, because the key already counts as done.
bool ProgramLife::isUniqueConnectionDone(const char *key) {
	if (mUniqueConnections.contains(key)) return true;
	mUniqueConnections.insert(key);
	return false;
}

void ProgramLife::setIsRestarting(bool restarting) {
	if (mIsRestarting == restarting) return;
	mIsRestarting = restarting;
	emit mApp.isRestartingChanged(restarting);
}

void ProgramLife::restart() {
	setIsRestarting(true);
	const auto &connection = mApp.getCoreModelConnection();
	// The stop is the SIP thread's; the rest is handed back to the application.
	connection->postToModel([weak = connection.toWeakRef()](CoreModel &model) {
		FriendsManager::getInstance()->clearMaps();
		if (auto core = model.getCore()) core->stop();
		SafeConnection<App, CoreModel>::postToCoreIfAlive(weak, [](App &app) {
			app.getCoreRelay().resetLists();
			app.closeCallsWindow();
			// Must precede the restart request: startInterface chooses by getCoreStarted() whether
			// to call the relay now or wait for the signal.
			app.setCoreStarted(false);
			emit app.restartCoreRequested();
		});
	});
}

void ProgramLife::onRestartCoreRequested() {
	AppWindows &windows = mApp.getWindows();
	// Makes the engine load the QML components afresh instead of reusing those of the previous
	// run.
	if (auto engine = windows.getEngine()) engine->clearComponentCache();
	windows.releaseMemoryOnceShown();
	if (!initCore()) return;
	mApp.sendCommand(false);
}

// Call after the main event loop has returned, since it runs one of its own. The engine goes
// before the settings, so no view is left reading them.
void ProgramLife::clean() {
	mApp.getDesktop().stopWatching();
	mApp.getWindows().destroyEngine();
	mApp.setSettings(nullptr);
	// Queued calls, posted jobs and deferred deletions finish in this half second.
	QTimer::singleShot(500, &mApp, []() { QCoreApplication::exit(0); });
	// Returns when the timer above calls exit(0).
	mApp.exec();
	if (mSipThread) {
		stopSipThreadOrExit();
		// Reached only if the thread has stopped. Clearing both pointers afterwards makes a later
		// endSipThread harmless.
		delete mSipThread;
		Thread::setSipThread(nullptr);
		mSipThread = nullptr;
	}
}

void ProgramLife::endSipThread() {
	if (mSipThread && mSipThread->isRunning()) stopSipThreadOrExit();
	Thread::setSipThread(nullptr);
}

// A thread stuck past the bound cannot be deleted (that aborts), nor outlived by the objects it
// uses: the process ends here, without tearing anything down.
void ProgramLife::stopSipThreadOrExit() {
	if (mSipThread->stop()) return;
	// _Exit runs no destructors and no atexit handlers, so the message has to be logged before it.
	qCCritical(lcApp) << "[App] The SIP thread did not end: exiting without clean-up";
	std::_Exit(EXIT_FAILURE);
}
