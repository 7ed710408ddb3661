// Start-up, the commands of this and other instances, the QML engine and main
// window, and the restart and shutdown of the core.
#include "app/App.h"

#include "app/AppCoreStates.h"
#include "app/translator/DefaultTranslatorCore.h"
#include "app/tray/TrayIcon.h"
#include "base/LogCategories.h"
#include "base/constants/Constants.h"
#include "base/constants/ProductInfo.h"
#include "base/enums/EnumsToString.h"
#include "base/enums/VantropeEnums.h"
#include "base/paths/AppPaths.h"
#include "base/proxy/VariantList.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/VariantObject.h"
#include "core/DateWatcher.h"
#include "core/InformationPopup.h"
#include "core/ProgramState.h"
#include "core/TopLevelLists.h"
#include "core/account/AccountDeviceProxy.h"
#include "core/account/AccountList.h"
#include "core/account/AccountProxy.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call-history/CallHistoryProxy.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/call/CallProxy.h"
#include "core/camera/CameraGui.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageQmlTypes.h"
#include "core/chat/ChatProxy.h"
#include "core/conference/ConferenceGui.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/directory/DirectoryQmlTypes.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/login/LoginPage.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantGui.h"
#include "core/payload-type/DownloadableCodecs.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"
#include "core/phone-number/PhoneNumber.h"
#include "core/phone-number/PhoneNumberProxy.h"
#include "core/register/RegisterPage.h"
#include "core/search/MagicSearchList.h"
#include "core/search/MagicSearchProxy.h"
#include "core/setting/SettingsCore.h"
#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/logger/QtLogger.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/ViewSetup.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/notification/EventCountNotifier.h"
#include "tool/notification/LockEventFilter.h"
#include "tool/notification/NotificationBackend.h"
#include "tool/notification/Notifier.h"
#include "tool/request/RequestDialog.h"
#include "vantrope/Core.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFileSelector>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSettings>
#include <QSystemTrayIcon>
#include <malloc.h>

DEFINE_ABSTRACT_OBJECT(App)

using namespace appcorestates;

namespace {
const QString kMainWindowUrl = QStringLiteral("qrc:/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml");

// Start-up frees much of what it allocated (compiling, decoding, the page stack's load), and
// glibc keeps the freed pages of every thread's heap: they go back once the page stack shows.
void releaseMemoryOnceShown(App *app) {
	QQuickWindow *window = app->getMainWindow();
	if (!window) return;
	auto connection = std::make_shared<QMetaObject::Connection>();
	*connection = QObject::connect(window, &QQuickWindow::frameSwapped, app, [window, connection]() {
		if (!window->property("stackView").value<QObject *>()) return;
		QObject::disconnect(*connection);
		malloc_trim(0);
	});
}
} // namespace

// Runs in the SIP thread inside the blocking call of initCore: starts the core
// and creates the settings objects, then queues the user interface back.
void startSipCore(App *app, QSharedPointer<SettingsCore> settings) {
	auto log = [app](const QString &message) { return app->log(message); };
	qCInfo(lcApp).noquote() << log("Starting Core");
	auto coreModel = CoreModel::getInstance();
	// A staged codec update replaces its library before anything can load the old one.
	ToolModel::updateCodecs();
	coreModel->start();
	ToolModel::loadDownloadedCodecs();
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
		core->setChatMessageFilesDirectories(
		    std::list<std::string>{Utils::qStringToCppString(effectiveFolder(settingsModel->getDownloadFolder()))});
		core->enableChatMessageFilesDeletion(true);
	}
	// Made once: the connection lives as long as both objects, across restarts.
	static std::once_flag downloadFolderConnection;
	std::call_once(downloadFolderConnection, [&]() {
		QObject::connect(settingsModel.get(), &SettingsModel::downloadFolderChanged, coreModel.get(),
		                 [log, effectiveFolder](const QString &folder) {
			                 const QString newFolder = effectiveFolder(folder);
			                 qCInfo(lcApp).noquote()
			                     << log("Download folder has changed, add core chat message file directory")
			                     << newFolder;
			                 auto core = CoreModel::getInstance()->getCore();
			                 if (!core) return;
			                 auto folders = core->getChatMessageFilesDirectories();
			                 folders.push_back(Utils::qStringToCppString(newFolder));
			                 core->setChatMessageFilesDirectories(folders);
		                 });
	});
	qCDebug(lcApp).noquote() << log("Creating Ui");
	QMetaObject::invokeMethod(app->thread(),
	                          ThreadSanitizer::handOver(app, [app, settings]() { app->createQmlEngine(settings); }),
	                          Qt::AutoConnection);
}

App::App(int &argc, char *argv[]) :
    SingleApplication(argc, argv, true, PerUser | KeyWithoutVersion | KeyWithoutPath, 1000) {
	mStartupTimer.start();
	QDir::setCurrent(QCoreApplication::applicationDirPath());
	QThread::currentThread()->setPriority(QThread::HighPriority);
	qCDebug(lcApp) << "app thread is" << QThread::currentThread();
	qCDebug(lcApp) << "Starting app with Qt version" << qVersion();
	setApplicationName(APPLICATION_NAME);
	setOrganizationDomain(APPLICATION_NAME);
	setApplicationVersion(APPLICATION_VERSION);
	// Before anything is written: what an older version left open to others goes back to the user,
	// and the Qt settings file exists owner-only before QSettings writes it (it keeps an existing file's mode).
	AppPaths::narrowPrivatePaths();
	AppPaths::ensureFilePathExists(QSettings().fileName());
	QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
	// The scene graph's texture atlas is as big as the window rounded up to powers of two: 8 MiB for
	// 1280x976, in main memory under software rendering. A 512x512 one holds a few hundred of the
	// views' icons; a picture over half its side, or one that finds it full, gets a texture of its own.
	if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) qputenv("QSG_ATLAS_WIDTH", "512");
	if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) qputenv("QSG_ATLAS_HEIGHT", "512");
	setWindowIcon(QIcon(":/data/image/logo.svg"));
	initFonts();
	mOidcCountdownTimer.setInterval(1000);
	mOidcCountdownTimer.setSingleShot(false);
	mState = new ProgramState(this);
	connect(mState, &ProgramState::coreStartedChanged, this, &App::coreStartedChanged);
	connect(mState, &ProgramState::sessionLockedChanged, this, &App::sessionLockedChanged);
	connect(mState, &ProgramState::currentChatChanged, this, &App::currentChatChanged);
	connect(mState, &ProgramState::localeChanged, this, &App::localeChanged);
	mLists = new TopLevelLists(this);
	connect(mLists, &TopLevelLists::accountsChanged, this, &App::accountsChanged);
	connect(mLists, &TopLevelLists::callsChanged, this, &App::callsChanged);
	connect(mLists, &TopLevelLists::chatsChanged, this, &App::chatsChanged);
	connect(mLists, &TopLevelLists::conferenceInfosChanged, this, &App::conferenceInfosChanged);
	connect(mLists, &TopLevelLists::callHistoryChanged, this, &App::callHistoryChanged);
	WindowHost::setInstance(this);
	mSipThread = new Thread(this);
	Thread::setSipThread(mSipThread);
	init();
	qCInfo(lcApp).noquote() << QStringLiteral("Starting application %1 %2 %3 %4")
	                               .arg("Orvia", "(bin:", APPLICATION_NAME, "). Version:%1 Os:%2 Qt:%3")
	                               .arg(applicationVersion(), ProductInfo::getOsProduct(), qVersion());
	qCInfo(lcApp) << "at " << QDir().absolutePath();
	mAutoStart = autoStartEnabled();
	mDateWatcher = new DateWatcher(this);
	connect(mDateWatcher, &DateWatcher::currentDateChanged, this, &App::currentDateChanged);
	connect(this, &App::restartCoreRequested, this, &App::onRestartCoreRequested);
	mEventCountNotifier = new EventCountNotifier(this);
}

void App::initNotifications() {
	// Owned by the application, not the engine: the SIP thread may still hand it a call while the engine goes.
	if (!mNotifier) {
		mNotifier = new Notifier(this);
		connectNotifier();
	}
	if (!mNotificationBackend) {
		mNotificationBackend = new NotificationBackend(this);
		mNotifier.load()->setNotificationBackend(mNotificationBackend);
		// Without a notification server on the desktop, the notifier shows its own windows.
		connect(mNotificationBackend, &AbstractNotificationBackend::notificationUnavailable, mNotifier.load(),
		        &Notifier::showFallbackWindow);
	}
}

void App::connectNotifier() {
	auto coreModel = CoreModel::getInstance();
	Notifier *notifier = mNotifier.load();
	if (!coreModel || !notifier) return;
	const auto type = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
	connect(coreModel.get(), &CoreModel::incomingCallToNotify, notifier, &Notifier::notifyReceivedCall, type);
	connect(coreModel.get(), &CoreModel::messagesToNotify, notifier, &Notifier::notifyReceivedMessages, type);
}

App::~App() {
	mOidcCountdownTimer.stop();
	mDateWatcher->stop();
	mCliModelConnection.reset();
	mCoreModelConnection.reset();
	mLists->release();
	setSettings(nullptr);
	if (WindowHost::getInstance() == this) WindowHost::setInstance(nullptr);
	// A SIP thread still running here means clean() was skipped: end it before the objects go.
	if (mSipThread && mSipThread->isRunning()) {
		mSipThread->exit(0);
		mSipThread->wait();
	}
	Thread::setSipThread(nullptr);
	// Jobs still queued for this thread hold objects whose release queues their deletion. Left to
	// the application's own teardown, Qt 6.4 destroys them under the queue's lock and deadlocks;
	// dropped here, they are destroyed outside it.
	QCoreApplication::removePostedEvents(nullptr);
}

App *App::getInstance() {
	return qobject_cast<App *>(QCoreApplication::instance());
}

Thread *App::getSipThread() {
	return Thread::getSipThread();
}

void App::initFonts() {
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
			const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
			                   ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
			                         reinterpret_cast<const char *>(resource.data()), resource.size()))
			                   : QFontDatabase::addApplicationFont(path);
			if (id >= 0) families << QFontDatabase::applicationFontFamilies(id);
		}
	}
	families.removeDuplicates();
	qCInfo(lcApp).noquote() << "Font families loaded:\n\t" + families.join("\n\t");
}

void App::init() {
	// The translators come first: the help must read as text, not as identifiers.
	mTranslatorCore = new DefaultTranslatorCore(this);
	mDefaultTranslatorCore = new DefaultTranslatorCore(this);
	initLocale();
	createCommandParser();
	mParser->process(arguments());
	if (mParser->isSet("help")) mParser->showHelp(0);
	if (mParser->isSet("version")) mParser->showVersion();
	if (!mSipThread->isRunning()) {
		qCInfo(lcApp).noquote() << log("Starting Thread");
		// Nothing of the program runs without the thread's context object.
		if (!mSipThread->startAndWaitForContext())
			qFatal("The SIP thread did not start within %d ms", Thread::kStartTimeoutMs);
	}
	qCInfo(lcApp).noquote() << log("Display server : %1").arg(platformName());
}

void App::createCommandParser() {
	delete mParser;
	mParser = new QCommandLineParser();
	mParser->setApplicationDescription(tr("application_description"));
	mParser->addPositionalArgument("command", tr("command_line_arg_order").replace("%1", "Orvia"), "[command]");
	mParser->addOptions({
	    {{"h", "help"}, tr("command_line_option_show_help")},
	    {{"v", "version"}, tr("command_line_option_show_app_version")},
	    {"fetch-config", tr("command_line_option_config_to_fetch").replace("%1", APPLICATION_NAME),
	     tr("command_line_option_config_to_fetch_arg")},
	    {"minimized", tr("command_line_option_minimized")},
	    {{"V", "verbose"}, tr("command_line_option_log_to_stdout")},
	    {"qt-logs-only", tr("command_line_option_print_app_logs_only")},
	});
}

void App::initCore() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (CoreModel::getInstance())
		qCDebug(lcApp).noquote() << log("CoreModel already exists, juste start core");
	else
		CoreModel::create("", mSipThread);
	connectNotifier();
	if (mParser->isSet("verbose")) QtLogger::enableVerbose(true);
	if (mParser->isSet("qt-logs-only")) QtLogger::enableQtOnly(true);
	qCDebug(lcApp) << "vantrope thread is" << mSipThread;
	ThreadSanitizer::blockingCall(
	    mSipThread->getContextObject(), [this, settings = getSettings()]() { startSipCore(this, settings); },
	    [this]() { prepareMainWindow(); });
}

// Runs in the GUI thread while the SIP thread starts the core: the main window's views and the
// modules they import are read and compiled meanwhile, so that once the settings exist the
// window is only made. Compiled here, not in the engine's loader thread: under load, handing
// each file between the two threads cost more than it saved.
void App::prepareMainWindow() {
	if (mMainWindow) return;
	if (!mEngine) mEngine = new QQmlApplicationEngine(this);
	if (!mInterfacesReady) {
		initCppInterfaces();
		mInterfacesReady = true;
	}
	if (!mMainWindowComponent)
		mMainWindowComponent =
		    new QQmlComponent(mEngine, QUrl(kMainWindowUrl), QQmlComponent::PreferSynchronous, mEngine);
}

void App::setSelf(QSharedPointer<App> me) {
	mCoreModelConnection = SafeConnection<App, CoreModel>::create(me, CoreModel::getInstance());
	connectCoreModel();
	// The core runs from initCore on and may have changed state before these connections existed:
	// start from the state it is in, read in its thread, in order with the changes that follow.
	mCoreModelConnection->postToModel([this]() {
		auto core = CoreModel::getInstance()->getCore();
		if (!core) return;
		const int state = static_cast<int>(core->getGlobalState());
		const bool reachable = state == kGlobalStateOn && core->isNetworkReachable();
		mCoreModelConnection->postToCore([this, state, reachable]() { applyGlobalState(state, reachable); });
	});
	mCliModelConnection = SafeConnection<App, CliModel>::create(me, CliModel::getInstance());
	connectCliModel();
}

void App::initLocale() {
	mState->setLocale(QLocale(QLocale::English));
	if (!installLocaleTranslator(mDefaultTranslatorCore, mState->getLocale()))
		qFatal("Unable to install default translator.");
	const QLocale sysLocale(QLocale::system().name());
	if (installLocaleTranslator(mTranslatorCore, sysLocale)) {
		qCDebug(lcApp).noquote() << log(QStringLiteral("installed sys locale \"%1\"").arg(sysLocale.name()));
		setLocale(sysLocale.name());
	}
}

bool App::installLocaleTranslator(QTranslator *translator, const QLocale &locale) {
	// Qt shortens the name at "_" until a catalogue is found: fr_FR finds fr.qm.
	if (!translator->load(locale.name(), QStringLiteral(":/data/languages/")) || !installTranslator(translator))
		return false;
	QLocale::setDefault(locale);
	return true;
}

void App::setLocale(const QString &name) {
	mState->setLocale(name.isEmpty() ? QLocale(QLocale::system().name()) : QLocale(name));
}

QLocale App::getLocale() const {
	return mState->getLocale();
}

//--------------------------------------------------------------------------------------------------
// Commands

bool App::sendCommand(bool firstStart) {
	QStringList commands = mParser->positionalArguments();
	if (mParser->isSet("fetch-config")) commands << "fetch-config=" + mParser->value("fetch-config");
	// An empty text means "run the waiting commands" on the channel: an empty
	// argument is nobody's command.
	if (commands.removeAll(QString()) > 0) qCWarning(lcApp).noquote() << log("Ignoring empty command");
	const auto shown = [](QStringList texts) {
		for (auto &text : texts)
			text = CliModel::withoutCredentials(text);
		return texts;
	};
	if (firstStart && isSecondaryInstance()) {
		if (commands.isEmpty()) {
			qCDebug(lcApp).noquote() << log("No arguments. Sending show command");
			commands << "show";
		} else
			qCDebug(lcApp).noquote() << log("Sending") << shown(commands);
		for (const auto &command : std::as_const(commands)) {
			// Bounded: a primary that stopped answering must not hold this process forever.
			if (!sendMessageToPrimary(command.toUtf8(), kCommandDeliveryTimeoutMs, ReturnAtOnce)) {
				qCWarning(lcApp).noquote() << log("The running instance did not take the command `%1`.")
				                                  .arg(CliModel::withoutCredentials(command));
				return false;
			}
		}
	} else if (firstStart) {
		if (commands.isEmpty()) return true;
		qCDebug(lcApp).noquote() << log("Executing ") << shown(commands);
		for (const auto &command : std::as_const(commands))
			emit receivedMessage(0, command.toUtf8());
	} else if (isPrimaryInstance()) {
		qCDebug(lcApp).noquote() << log("Run waiting process");
		emit receivedMessage(0, QByteArray());
	}
	return true;
}

void App::connectCliModel() {
	mCliModelConnection->connectCoreSignal(&SingleApplication::receivedMessage, [this](quint32 id, QByteArray message) {
		onSingleInstanceMessage(id, message);
	});
	mCliModelConnection->connectModelSignal(&CliModel::showMainWindow, [this]() {
		mCliModelConnection->postToCore([this]() { Utils::smartShowWindow(getMainWindow()); });
	});
	mCliModelConnection->connectModelSignal(
	    &CliModel::informationPopupRequested, [this](QString title, QString description, bool isSuccess) {
		    mCliModelConnection->postToCore(
		        [title, description, isSuccess]() { InformationPopup::show(title, description, isSuccess); });
	    });
}

void App::onSingleInstanceMessage(quint32, const QByteArray &message) {
	const QString command = QString::fromUtf8(message);
	if (command.isEmpty()) {
		qCInfo(lcApp).noquote() << log("Check with CliModel for commands");
		mCliModelConnection->postToModel([]() { CliModel::getInstance()->runProcess(); });
	} else {
		qCInfo(lcApp).noquote()
		    << log("Received command from other application: `%1`.").arg(CliModel::withoutCredentials(command));
		mCliModelConnection->postToModel([command]() { CliModel::getInstance()->executeCommand(command); });
	}
}

//--------------------------------------------------------------------------------------------------
// QML engine and main window

void App::createQmlEngine(QSharedPointer<SettingsCore> settings) {
	qCWarning(lcApp) << "[Main] The application doesn't support the CrashReporter.";
	if (!mEngine) mEngine = new QQmlApplicationEngine(this);
	setSettings(settings);
	qCDebug(lcApp).noquote() << log("Starting HID devices detection");
	mCoreModelConnection->postToModel([]() {
		if (auto core = CoreModel::getInstance()->getCore()) core->startHidDevicesDetection();
	});
	auto selector = new QQmlFileSelector(mEngine, mEngine);
	selector->setExtraSelectors({"custom"});
	qCInfo(lcApp).noquote() << log("Activated selectors:") << selector->selector()->allSelectors();
	// Done once per start: the first one did it while the core was starting.
	if (!std::exchange(mInterfacesReady, false)) initCppInterfaces();
	initNotifications();
	if (settings) QQmlEngine::setObjectOwnership(settings.get(), QQmlEngine::CppOwnership);
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	if (getCoreStarted())
		onCoreStartedChanged();
	else
		connect(this, &App::coreStartedChanged, this, &App::onCoreStartedChanged, Qt::UniqueConnection);
	if (settings) {
		setLocale(settings->getConfigLocale());
		setAutoStart(settings->getAutoStart());
		setQuitOnLastWindowClosed(settings->getExitOnClose());
		connect(settings.get(), &SettingsCore::exitOnCloseChanged, this, &App::onExitOnCloseChanged,
		        Qt::UniqueConnection);
		// The settings object is the same across restarts: one connection of each is enough.
		if (!isUniqueConnectionDone("settings")) {
			connect(
			    settings.get(), &SettingsCore::autoStartChanged, settings.get(),
			    [this]() {
				    Thread::checkMainThread(log(Q_FUNC_INFO));
				    setAutoStart(getSettings()->getAutoStart());
			    },
			    Qt::DirectConnection);
			connect(
			    settings.get(), &SettingsCore::configLocaleChanged, settings.get(),
			    [this]() {
				    Thread::checkMainThread(log(Q_FUNC_INFO));
				    if (auto settings = getSettings()) setLocale(settings->getConfigLocale());
			    },
			    Qt::DirectConnection);
		}
	}
	if (!mMainWindow) {
		const QUrl url(kMainWindowUrl);
		connect(
		    mEngine, &QQmlApplicationEngine::objectCreated, this,
		    [this, url](QObject *object, const QUrl &objectUrl) { onMainWindowCreated(object, objectUrl, url); },
		    Qt::QueuedConnection);
		mEngine->load(url);
		// The window holds what it needs of the views read ahead.
		delete mMainWindowComponent;
	}
}

void App::onMainWindowCreated(QObject *object, const QUrl &url, const QUrl &expectedUrl) {
	if (url != expectedUrl) return;
	if (!object) {
		qCCritical(lcApp).noquote() << log("MainWindow.qml couldn't be load. The app will exit");
		exit(-1);
		return;
	}
	setMainWindow(qobject_cast<QQuickWindow *>(object));
	if (QSystemTrayIcon::isSystemTrayAvailable())
		setSysTrayIcon();
	else
		qCWarning(lcApp) << "System tray not found on this system.";
	const bool show = !(mFirstShowing && mParser->isSet("minimized"));
	if (show) {
		qCDebug(lcApp).noquote() << log("Openning window");
		if (mMainWindow) mMainWindow->show();
	} else
		qCInfo(lcApp).noquote() << log("Stay minimized");
	mFirstShowing = false;
	releaseMemoryOnceShown(this);
	qCInfo(lcApp).noquote() << log("Checking remote provisioning");
	if (mIsRestarting) {
		if (mMainWindow)
			showProvisioningResult();
		else
			connect(
			    this, &App::mainWindowChanged, this, [this]() { showProvisioningResult(); }, Qt::SingleShotConnection);
	}
	if (show && mMainWindow) {
		mMainWindow->show();
		mMainWindow->requestActivate();
	}
}

namespace {
// A page object for the whole process: made on first use, never owned by the QML engine.
template <class T>
void registerProcessSingleton(const char *name) {
	qmlRegisterSingletonType<T>("Vantrope", 1, 0, name, [](QQmlEngine *, QJSEngine *) -> QObject * {
		static T *const object = [] {
			auto *created = new T();
			QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
			return created;
		}();
		return object;
	});
}
} // namespace

void App::registerBackEndTypes() {
	qmlRegisterType<VariantObject>("Vantrope", 1, 0, "VariantObject"); // no default constructor: name only
	qmlRegisterType<VariantList>("Vantrope", 1, 0, "VariantList");
	registerProcessSingleton<LoginPage>("LoginPageCpp");
	qmlRegisterType<AccountGui>("Vantrope", 1, 0, "AccountGui"); // no default constructor: name only
	qmlRegisterType<AccountProxy>("Vantrope", 1, 0, "AccountProxy");
	qmlRegisterUncreatableType<AccountCore>("Vantrope", 1, 0, "AccountCore", "Uncreatable");
	registerProcessSingleton<RegisterPage>("RegisterPageCpp");
	qmlRegisterType<AccountDeviceProxy>("Vantrope", 1, 0, "AccountDeviceProxy");
	qmlRegisterType<AccountDeviceGui>("Vantrope", 1, 0, "AccountDeviceGui"); // no default constructor: name only
	qmlRegisterUncreatableType<AccountDeviceCore>("Vantrope", 1, 0, "AccountDeviceCore", "Uncreatable");
	qmlRegisterType<CallHistoryProxy>("Vantrope", 1, 0, "CallHistoryProxy");
	qmlRegisterType<CallHistoryGui>("Vantrope", 1, 0, "CallHistoryGui"); // no default constructor: name only
	qmlRegisterUncreatableType<CallHistoryCore>("Vantrope", 1, 0, "CallHistoryCore", "Uncreatable");
	qmlRegisterType<FriendGui>("Vantrope", 1, 0, "FriendGui");
	qmlRegisterUncreatableType<FriendCore>("Vantrope", 1, 0, "FriendCore", "Uncreatable");
	qmlRegisterType<PhoneNumberProxy>("Vantrope", 1, 0, "PhoneNumberProxy");
	qmlRegisterUncreatableType<PhoneNumber>("Vantrope", 1, 0, "PhoneNumber", "Uncreatable");
	qmlRegisterType<MagicSearchList>("Vantrope", 1, 0, "MagicSearchList");
	qmlRegisterType<MagicSearchProxy>("Vantrope", 1, 0, "MagicSearchProxy");
	qmlRegisterType<ChatProxy>("Vantrope", 1, 0, "ChatProxy");
	qmlRegisterType<ChatGui>("Vantrope", 1, 0, "ChatGui"); // no default constructor: name only
	qmlRegisterType<CallProxy>("Vantrope", 1, 0, "CallProxy");
	qmlRegisterType<CallGui>("Vantrope", 1, 0, "CallGui"); // no default constructor: name only
	qmlRegisterUncreatableType<CallCore>("Vantrope", 1, 0, "CallCore", "Uncreatable");
	qmlRegisterType<ConferenceGui>("Vantrope", 1, 0, "ConferenceGui");
	qmlRegisterUncreatableType<ConferenceCore>("Vantrope", 1, 0, "ConferenceCore", "Uncreatable");
	qmlRegisterType<ParticipantGui>("Vantrope", 1, 0, "ParticipantGui"); // no default constructor: name only
	qmlRegisterUncreatableType<ParticipantCore>("Vantrope", 1, 0, "ParticipantCore", "Uncreatable");
	qmlRegisterType<ParticipantDeviceGui>("Vantrope", 1, 0, "ParticipantDeviceGui"); // no default constructor: name only
	qmlRegisterUncreatableType<ParticipantDeviceCore>("Vantrope", 1, 0, "ParticipantDeviceCore", "Uncreatable");
	qmlRegisterType<CameraGui>("Vantrope", 1, 0, "CameraGui");
	qmlRegisterType<PayloadTypeGui>("Vantrope", 1, 0, "PayloadTypeGui"); // no default constructor: name only
	qmlRegisterType<PayloadTypeProxy>("Vantrope", 1, 0, "PayloadTypeProxy");
	qmlRegisterType<PayloadTypeCore>("Vantrope", 1, 0, "PayloadTypeCore");
	// QML names the downloadable codecs by their own type; they are payload types to it.
	qmlRegisterType<PayloadTypeCore>("Vantrope", 1, 0, "DownloadablePayloadTypeCore");
	registerDirectoryQmlTypes();
	registerChatMessageQmlTypes();
}

void App::initCppInterfaces() {
	qmlRegisterSingletonType<App>("Vantrope", 1, 0, "AppCpp",
	                              [](QQmlEngine *, QJSEngine *) -> QObject * { return App::getInstance(); });
	qmlRegisterSingletonType<Constants>(
	    "ConstantsCpp", 1, 0, "ConstantsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Constants(engine); });
	qmlRegisterSingletonType<Utils>("UtilsCpp", 1, 0, "UtilsCpp",
	                                [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Utils(engine); });
	qmlRegisterSingletonType<EnumsToString>(
	    "EnumsToStringCpp", 1, 0, "EnumsToStringCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new EnumsToString(engine); });
	qmlRegisterSingletonType<SettingsCore>(
	    "SettingsCpp", 1, 0, "SettingsCpp",
	    [this](QQmlEngine *, QJSEngine *) -> QObject * { return getSettings().get(); });
	qmlRegisterSingletonType<DesktopTools>(
	    "DesktopToolsCpp", 1, 0, "DesktopToolsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new DesktopTools(engine); });
	registerBackEndTypes();
	VantropeEnums::registerEnumsForQml();
	ViewSetup::registerTypes(QDBusConnection::sessionBus());
	ViewSetup::setUpEngine(mEngine);
}

//--------------------------------------------------------------------------------------------------
// Restart and shutdown

// Empties the top-level lists; the objects stay for the next core.
void App::resetLists() {
	mLists->resetData();
}

// Qt 6.4 drops a component, or deletes its engine, without stopping the loader thread's work on it:
// a view still loading in the background (the main window's page stack) is finished here, at once.
void App::finishLoadingViews() {
	if (!mMainWindow) return;
	constexpr int kLoaderLoading = 2; // Loader.Loading
	for (auto *item : mMainWindow->findChildren<QQuickItem *>())
		if (item->inherits("QQuickLoader") && item->property("status").toInt() == kLoaderLoading) {
			// Turning it synchronous completes the load; the next one is made in the background again.
			item->setProperty("asynchronous", false);
			item->setProperty("asynchronous", true);
		}
}

void App::restart() {
	setIsRestarting(true);
	mCoreModelConnection->postToModel([this]() {
		FriendsManager::getInstance()->clearMaps();
		if (auto core = CoreModel::getInstance()->getCore()) core->stop();
		mCoreModelConnection->postToCore([this]() {
			resetLists();
			closeCallsWindow();
			setCoreStarted(false);
			emit restartCoreRequested();
		});
	});
}

void App::onRestartCoreRequested() {
	if (mEngine) mEngine->clearComponentCache();
	releaseMemoryOnceShown(this);
	initCore();
	sendCommand(false);
}

void App::clean() {
	mDateWatcher->stop();
	if (mLockEventFilter) removeNativeEventFilter(mLockEventFilter);
	finishLoadingViews();
	if (mEngine) {
		mEngine->clearComponentCache();
		mEngine->clearSingletons();
		delete mEngine;
		mEngine = nullptr;
	}
	setSettings(nullptr);
	// Queued calls, posted jobs and deferred deletions finish in this half second.
	QTimer::singleShot(500, this, []() { QCoreApplication::exit(0); });
	exec();
	if (mSipThread) {
		// A thread stuck past the bound is left to the process's end: deleting it would abort.
		if (mSipThread->stop())
			delete mSipThread;
		else
			mSipThread->setParent(nullptr);
		Thread::setSipThread(nullptr);
		mSipThread = nullptr;
	}
}

void App::closeCallsWindow() {
	if (!mCallsWindow) return;
	mCallsWindow->close();
	mCallsWindow = nullptr;
}
