// Start-up and shutdown in the order the program needs them; the parts do the work.
#include "app/App.h"

#include "app/AppFace.h"
#include "app/AppLocale.h"
#include "app/AppNotifications.h"
#include "app/AppWindows.h"
#include "app/CoreEventRelay.h"
#include "app/DesktopBehaviours.h"
#include "app/InstanceCommands.h"
#include "app/ProgramLife.h"
#include "app/ProvisioningRelay.h"
#include "app/ReauthenticationRelay.h"
#include "app/tray/AppTray.h"
#include "base/LogCategories.h"
#include "base/ProgramState.h"
#include "base/constants/Constants.h"
#include "base/constants/ProductInfo.h"
#include "base/desktop/DesktopTools.h"
#include "base/enums/EnumsToString.h"
#include "base/enums/VantropeEnums.h"
#include "base/paths/AppPaths.h"
#include "base/proxy/VariantList.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/VariantObject.h"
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
#include "core/conference/ConferenceInfoGui.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/conference/ConferenceInfoProxy.h"
#include "core/directory/DirectoryQmlTypes.h"
#include "core/fps/FPSCounter.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/login/LoginPage.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantDeviceProxy.h"
#include "core/participant/ParticipantGui.h"
#include "core/participant/ParticipantInfoProxy.h"
#include "core/participant/ParticipantProxy.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"
#include "core/phone-number/PhoneNumber.h"
#include "core/phone-number/PhoneNumberProxy.h"
#include "core/recorder/RecorderGui.h"
#include "core/recording/RecordingProxy.h"
#include "core/register/RegisterPage.h"
#include "core/screen/ScreenList.h"
#include "core/screen/ScreenProxy.h"
#include "core/search/MagicSearchList.h"
#include "core/search/MagicSearchProxy.h"
#include "core/setting/SettingsCore.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "core/timezone/TimeZoneProxy.h"
#include "core/video-source/VideoSourceDescriptorCore.h"
#include "core/video-source/VideoSourceDescriptorGui.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "tool/ViewSetup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

// Builds the application object, starts its parts in order, takes them down again, and names the
// C++ types QML can use. The constructor makes the state, the lists and the parts, with init() run
// in between to handle the command line and start the SIP thread. setSelf() comes later, because
// the link to CoreModel needs a shared pointer to a finished App; the core relays are joined to it
// there. The short methods in between forward to one part each, so they need that part to exist.
// The destructor stops timers and drops links before it ends the SIP thread.
DEFINE_ABSTRACT_OBJECT(App)

App::App(int &argc, char *argv[]) :
    SingleApplication(argc, argv, true, PerUser | KeyWithoutVersion | KeyWithoutPath, 1000) {
	// Started in the body, so the time the SingleApplication base took before it is not counted.
	mStartupTimer.start();
	// From here on a relative path resolves against the folder of the executable, not the one the
	// user started the program from. The log line "at" further down prints this folder.
	QDir::setCurrent(QCoreApplication::applicationDirPath());
	QThread::currentThread()->setPriority(QThread::HighPriority);
	qCDebug(lcApp) << "app thread is" << QThread::currentThread();
	qCDebug(lcApp) << "Starting app with Qt version" << qVersion();
	// The same name serves as application name and organisation domain. The default QSettings
	// below derives its file name from this identity, so the setters must stay above it, or the
	// file made ready would not be the one used later.
	setApplicationName(APPLICATION_NAME);
	setOrganizationDomain(APPLICATION_NAME);
	setApplicationVersion(APPLICATION_VERSION);
	// Before anything is written: what an older version left open to others goes back to the user,
	// and the Qt settings file exists owner-only before QSettings writes it (it keeps an existing file's mode).
	AppPaths::narrowPrivatePaths();
	AppPaths::ensureFilePathExists(QSettings().fileName());
	// Qt Quick accepts a graphics API only before its first window is initialised, so the choice
	// is made before any part is built.
	QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
	// The scene graph's texture atlas is as big as the window rounded up to powers of two: 8 MiB for
	// 1280x976, in main memory under software rendering. A 512x512 one holds a few hundred of the
	// views' icons; a picture over half its side, or one that finds it full, gets a texture of its own.
	if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) qputenv("QSG_ATLAS_WIDTH", "512");
	// Width and height are checked apart, so a value from the environment wins for its own side:
	// with QSG_ATLAS_WIDTH=1024 set and no height given, the atlas asked for is 1024 by 512.
	if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) qputenv("QSG_ATLAS_HEIGHT", "512");
	setWindowIcon(QIcon(":/data/image/logo.svg"));
	initFonts();
	// Each part receives the App while it is still being built. A part's constructor can keep the
	// reference but may use only what was made above its own line: here mState, mLists and mFace
	// are still null.
	mCoreRelay = std::make_unique<CoreEventRelay>(*this);
	mState = new ProgramState(this);
	// App passes these changes on as signals of its own, so listeners need to know only App. The
	// links are made before init(), so a change during start-up is passed on too.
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
	mFace = std::make_unique<AppFace>(*this);
	mWindows = std::make_unique<AppWindows>(*this);
	mTray = std::make_unique<AppTray>(*this);
	mProvisioning = std::make_unique<ProvisioningRelay>(*this);
	mReauthentication = std::make_unique<ReauthenticationRelay>(*this);
	// init() uses mCommands for the command line and mLife for the SIP thread, so both must be
	// made before that call. mLocale is different: init() makes it itself.
	mCommands = std::make_unique<InstanceCommands>(*this);
	WindowHost::setInstance(this);
	mLife = std::make_unique<ProgramLife>(*this);
	// May not return: for help, version or arguments that do not parse, the process ends inside.
	// The desktop and notification parts are made only for a start that goes on, so getDesktop()
	// and getNotifications() must not be used before then.
	init();
	// The text is filled in two passes. The first arg() replaces %1 to %4 at once, and its fourth
	// argument brings in new markers, "). Version:%1 Os:%2 Qt:%3". The second arg() fills those
	// three. Merged into a single call, the inner markers would stay in the log as they are.
	qCInfo(lcApp).noquote() << QStringLiteral("Starting application %1 %2 %3 %4")
	                               .arg("Orvia", "(bin:", APPLICATION_NAME, "). Version:%1 Os:%2 Qt:%3")
	                               .arg(applicationVersion(), ProductInfo::getOsProduct(), qVersion());
	qCInfo(lcApp) << "at " << QDir().absolutePath();
	mDesktop = std::make_unique<DesktopBehaviours>(*this);
	mNotifications = std::make_unique<AppNotifications>(*this);
}

App::~App() {
	// The parts are still whole here, since the unique_ptr members are destroyed only after this
	// body. Timers and watchers stop first, so that they do not fire into the connection and lists
	// dropped next.
	mCoreRelay->stopTimers();
	mDesktop->stopWatching();
	mCommands->releaseConnection();
	// App lets go of the link to CoreModel, then of the lists and the settings, before
	// endSipThread() is called. Keep that order: work for the SIP thread needs the thread to be
	// there.
	mCoreModelConnection.reset();
	mLists->release();
	setSettings(nullptr);
	// Only this object's own entry is cleared; a host registered by someone else in the meantime
	// stays in place.
	if (WindowHost::getInstance() == this) WindowHost::setInstance(nullptr);
	mLife->endSipThread();
	// Jobs still queued for this thread hold objects whose release queues their deletion. Left to
	// the application's own teardown, Qt 6.4 destroys them under the queue's lock and deadlocks;
	// dropped here, they are destroyed outside it.
	QCoreApplication::removePostedEvents(nullptr);
}

// Null when there is no application object or when it is of another class, such as a plain
// QGuiApplication. It also turns null while the base classes are being destroyed, since the object
// is no longer an App by then, so late callers have to check.
App *App::getInstance() {
	return qobject_cast<App *>(QCoreApplication::instance());
}

Thread *App::getSipThread() {
	return Thread::getSipThread();
}

// The constructor calls this before mLife exists. That works because loadFonts() is called on the
// class and needs no ProgramLife object.
void App::initFonts() {
	ProgramLife::loadFonts();
}

void App::init() {
	// The translators come first: the help must read as text, not as identifiers.
	mLocale = std::make_unique<AppLocale>(*this, mState);
	initLocale();
	createCommandParser();
	QCommandLineParser *parser = getCommandParser();
	// process() prints an error and ends the process itself when the arguments do not parse, for
	// instance on an unknown option. showHelp(0) and showVersion() below do not return either.
	parser->process(arguments());
	if (parser->isSet("help")) parser->showHelp(0);
	if (parser->isSet("version")) parser->showVersion();
	// Started after the exits above, so a run that only asks for help or the version never has a
	// SIP thread to end.
	mLife->startSipThread();
	qCInfo(lcApp).noquote() << log("Display server : %1").arg(platformName());
}

// Has to run before the parser is fetched: init() takes the pointer from getCommandParser()
// straight afterwards and uses it at once.
void App::createCommandParser() {
	mCommands->createCommandParser();
}

QCommandLineParser *App::getCommandParser() const {
	return mCommands->getCommandParser();
}

bool App::initCore() {
	return mLife->initCore();
}

// Takes the shared pointer from outside because App cannot make one to itself in its constructor.
// The connection is stored first, since the relays reach it through getCoreModelConnection().
void App::setSelf(QSharedPointer<App> me) {
	mCoreModelConnection = SafeConnection<App, CoreModel>::create(me, CoreModel::getInstance());
	mCoreRelay->connectCoreModel();
	mReauthentication->connectCoreModel();
	// Read after the relay has connected: a change that falls between the two steps is then still
	// reported as a signal, while the reverse order could lose it.
	mCoreRelay->readCurrentState();
	mCommands->connectCliModel(me);
}

// mLocale exists only from init() on, so this method and the three locale forwarders below must
// not be called earlier.
void App::initLocale() {
	mLocale->initLocale();
}

bool App::installLocaleTranslator(QTranslator *translator, const QLocale &locale) {
	return mLocale->installLocaleTranslator(translator, locale);
}

void App::setLocale(const QString &name) {
	mLocale->setLocale(name);
}

QLocale App::getLocale() const {
	return mLocale->getLocale();
}

bool App::sendCommand(bool firstStart) {
	return mCommands->sendCommand(firstStart, kCommandDeliveryTimeoutMs);
}

void App::restart() {
	mLife->restart();
}

void App::clean() {
	mLife->clean();
}

namespace {
// A page object for the whole process: made on first use, never owned by the QML engine.
template <class T> void registerProcessSingleton(const char *name) {
	// The static belongs to the template's instance, so there is one object for each T whatever
	// name it is registered under. It is built when QML first asks for it, not at registration,
	// and a second engine receives the same object.
	qmlRegisterSingletonType<T>("Vantrope", 1, 0, name, [](QQmlEngine *, QJSEngine *) -> QObject * {
		static T *const object = [] {
			auto *created = new T();
			// Without this mark the engine would own the object and delete it with itself, and the
			// static pointer would hand a dead object to the next engine.
			QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
			return created;
		}();
		return object;
	});
}
} // namespace

// Uses no member of App, so it can run without an App object. It must run before any QML that
// imports these names is loaded.
void App::registerBackEndTypes() {
	qmlRegisterType<VariantObject>("Vantrope", 1, 0, "VariantObject"); // no default constructor: name only
	qmlRegisterType<VariantList>("Vantrope", 1, 0, "VariantList");
	registerProcessSingleton<LoginPage>("LoginPageCpp");
	qmlRegisterType<AccountGui>("Vantrope", 1, 0, "AccountGui"); // no default constructor: name only
	qmlRegisterType<AccountProxy>("Vantrope", 1, 0, "AccountProxy");
	// An uncreatable type can still be named in QML, for its enums or as the type of a property.
	// Writing AccountCore { } there fails, with the last argument as the error text.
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
	qmlRegisterType<ConferenceInfoGui>("Vantrope", 1, 0, "ConferenceInfoGui");
	qmlRegisterUncreatableType<ConferenceInfoCore>("Vantrope", 1, 0, "ConferenceInfoCore", "Uncreatable");
	qmlRegisterType<ConferenceInfoProxy>("Vantrope", 1, 0, "ConferenceInfoProxy");
	qmlRegisterType<TimeZoneProxy>("Vantrope", 1, 0, "TimeZoneProxy");
	qmlRegisterType<ParticipantGui>("Vantrope", 1, 0, "ParticipantGui");
	qmlRegisterUncreatableType<ParticipantCore>("Vantrope", 1, 0, "ParticipantCore", "Uncreatable");
	qmlRegisterType<ParticipantDeviceGui>("Vantrope", 1, 0,
	                                      "ParticipantDeviceGui"); // no default constructor: name only
	qmlRegisterUncreatableType<ParticipantDeviceCore>("Vantrope", 1, 0, "ParticipantDeviceCore", "Uncreatable");
	qmlRegisterType<ParticipantDeviceProxy>("Vantrope", 1, 0, "ParticipantDeviceProxy");
	qmlRegisterType<ParticipantProxy>("Vantrope", 1, 0, "ParticipantProxy");
	qmlRegisterType<ParticipantInfoProxy>("Vantrope", 1, 0, "ParticipantInfoProxy");
	qmlRegisterType<CameraGui>("Vantrope", 1, 0, "CameraGui");
	qmlRegisterType<SoundPlayerGui>("Vantrope", 1, 0, "SoundPlayerGui");
	qmlRegisterUncreatableType<SoundPlayerCore>("Vantrope", 1, 0, "SoundPlayerCore", "Uncreatable");
	qmlRegisterType<RecorderGui>("Vantrope", 1, 0, "RecorderGui");
	qmlRegisterUncreatableType<RecorderCore>("Vantrope", 1, 0, "RecorderCore", "Uncreatable");
	qmlRegisterType<RecordingGui>("Vantrope", 1, 0, "RecordingGui"); // no default constructor: name only
	qmlRegisterUncreatableType<RecordingCore>("Vantrope", 1, 0, "RecordingCore", "Uncreatable");
	qmlRegisterType<RecordingProxy>("Vantrope", 1, 0, "RecordingProxy");
	qmlRegisterType<FPSCounter>("Vantrope", 1, 0, "FPSCounter");
	qmlRegisterUncreatableType<ScreenList>("Vantrope", 1, 0, "ScreenList", "Uncreatable");
	qmlRegisterType<ScreenProxy>("Vantrope", 1, 0, "ScreenProxy");
	qmlRegisterUncreatableType<VideoSourceDescriptorCore>("Vantrope", 1, 0, "VideoSourceDescriptorCore", "Uncreatable");
	qmlRegisterType<VideoSourceDescriptorGui>("Vantrope", 1, 0,
	                                          "VideoSourceDescriptorGui"); // no default constructor: name only
	qmlRegisterType<PayloadTypeGui>("Vantrope", 1, 0, "PayloadTypeGui");   // no default constructor: name only
	qmlRegisterType<PayloadTypeProxy>("Vantrope", 1, 0, "PayloadTypeProxy");
	// Registered with qmlRegisterType, unlike the other Core classes in this function, which QML
	// may name but not create.
	qmlRegisterType<PayloadTypeCore>("Vantrope", 1, 0, "PayloadTypeCore");
	// QML names the downloadable codecs by their own type; they are payload types to it.
	qmlRegisterType<PayloadTypeCore>("Vantrope", 1, 0, "DownloadablePayloadTypeCore");
	// These two functions register the directory and chat message types. Calling them here gives
	// whoever uses registerBackEndTypes() alone the same set of types as the program.
	registerDirectoryQmlTypes();
	registerChatMessageQmlTypes();
}

void App::initCppInterfaces() {
	qmlRegisterSingletonType<AppFace>("Vantrope", 1, 0, "AppCpp", [](QQmlEngine *, QJSEngine *) -> QObject * {
		return App::getInstance()->getFace();
	});
	// These helpers are made anew for each engine and have it as their parent, so they go when it
	// goes. Nothing outside QML should keep a pointer to them.
	qmlRegisterSingletonType<Constants>(
	    "ConstantsCpp", 1, 0, "ConstantsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Constants(engine); });
	qmlRegisterSingletonType<Utils>("UtilsCpp", 1, 0, "UtilsCpp",
	                                [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Utils(engine); });
	qmlRegisterSingletonType<EnumsToString>(
	    "EnumsToStringCpp", 1, 0, "EnumsToStringCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new EnumsToString(engine); });
	// The settings are looked up when QML first uses SettingsCpp, not at registration, so they
	// must have been set by then. An engine keeps the object it was given: a later setSettings()
	// does not change what its QML sees.
	qmlRegisterSingletonType<SettingsCore>(
	    "SettingsCpp", 1, 0, "SettingsCpp",
	    [this](QQmlEngine *, QJSEngine *) -> QObject * { return getSettings().get(); });
	qmlRegisterSingletonType<DesktopTools>(
	    "DesktopToolsCpp", 1, 0, "DesktopToolsCpp",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new DesktopTools(engine); });
	registerBackEndTypes();
	VantropeEnums::registerEnumsForQml();
	ViewSetup::registerTypes(QDBusConnection::sessionBus());
	// Needs the engine to exist already, and comes last so that the types and singletons above are
	// registered when the engine is set up.
	ViewSetup::setUpEngine(getEngine());
}
