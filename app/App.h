#pragma once

#include "app/single/SingleApplication.h"
#include "base/abstract/AbstractObject.h"
#include "core/WindowHost.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSharedPointer>
#include <QVariant>
#include <memory>

class AppFace;
class AppLocale;
class AppNotifications;
class AppTray;
class AppWindows;
class CoreEventRelay;
class DesktopBehaviours;
class InstanceCommands;
class ProgramLife;
class ProvisioningRelay;
class ReauthenticationRelay;
class QCommandLineParser;
class QQmlApplicationEngine;
class QQuickWindow;
class QSystemTrayIcon;
class Thread;
class TopLevelLists;
class ProgramState;
class DateWatcher;
class SettingsCore;
class AccountList;
class AccountGui;
class ConferenceInfoList;
class ChatList;
class ChatGui;
class CallList;
class CallHistoryList;
class CoreModel;
class EventCountNotifier;
class Notifier;
class AbstractNotificationBackend;
class AccountCore;
class QTranslator;
template <class A, class B> class SafeConnection;

// The application object: owns the parts of the program, each of one job (its life, the commands
// of other instances, the locale, the windows, the notifications, the tray, the desktop's
// behaviours, the relays of the core's events, of provisioning and of re-authentication, and the
// face QML reads as AppCpp), and forwards to them. Its signals are the program's.
class App : public SingleApplication, public AbstractObject, public WindowHost {
	Q_OBJECT

public:
	App(int &argc, char *argv[]);
	~App() override;

	static App *getInstance();
	static Thread *getSipThread();

	// Start-up.
	void init();
	void initFonts();
	// Starts the core in the SIP thread; false, logged, when the SIP thread did not answer in time
	// (ProgramLife::kCoreStartTimeoutMs), and the program is then told to exit.
	bool initCore();
	void setSelf(QSharedPointer<App> me);
	void initCppInterfaces();
	// The back-end types and page singletons of the module, apart from the
	// singletons bound to this process's objects (also for the QML tests).
	static void registerBackEndTypes();
	void createCommandParser();
	QCommandLineParser *getCommandParser() const;
	// Hands this start's commands over (secondary) or runs them (primary);
	// false when the running instance could not be reached.
	bool sendCommand(bool firstStart);
	static constexpr int kCommandDeliveryTimeoutMs = 5000;

	// Texts follow the system's language (English when it has no catalogue);
	// formatting follows the locale set here.
	void initLocale();
	bool installLocaleTranslator(QTranslator *translator, const QLocale &locale);
	void setLocale(const QString &name); // empty: the system locale
	QLocale getLocale() const;

	// Restart and shutdown.
	void restart();
	void clean();

	// The object QML reads as AppCpp.
	AppFace *getFace() const { return mFace.get(); }
	const QSharedPointer<SafeConnection<App, CoreModel>> &getCoreModelConnection() const {
		return mCoreModelConnection;
	}
	ProgramLife &getLife() const { return *mLife; }
	AppWindows &getWindows() const { return *mWindows; }
	ProvisioningRelay &getProvisioning() const { return *mProvisioning; }
	CoreEventRelay &getCoreRelay() const { return *mCoreRelay; }
	ReauthenticationRelay &getReauthentication() const { return *mReauthentication; }
	DesktopBehaviours &getDesktop() const { return *mDesktop; }
	AppNotifications &getNotifications() const { return *mNotifications; }

	// State (QML reads it through the face).
	qint64 startupElapsedMs() const;
	void handleAppActivity();
	AccountList *getAccounts() const;
	CallList *getCalls() const;
	void checkForUpdate(bool requestedByUser = false);
	void setScreenRatio(float ratio);

	QSharedPointer<AccountList> getAccountList() const;
	QSharedPointer<CallList> getCallList() const;
	QSharedPointer<ChatList> getChatList() const;
	QSharedPointer<ConferenceInfoList> getConferenceInfoList() const;
	QSharedPointer<CallHistoryList> getCallHistoryList() const;
	ChatList *getChats() const;
	AccountGui *getCurrentAccount() const;
	ChatGui *getCurrentChat() const;
	bool getCoreStarted() const;
	int getCoreGlobalState() const;
	bool getNetworkReachable() const;
	bool getIsRestarting() const;
	int getRemainingTimeBeforeOidcTimeout() const;
	QQuickWindow *getMainWindow() const override;
	QQuickWindow *getCallsWindow() const override;
	// GUI thread: the calls window, made on first use (null when it cannot be); a valid `callGui` becomes its call.
	QQuickWindow *getOrCreateCallsWindow(QVariant callGui = QVariant()) override;
	QQuickWindow *getLastActiveWindow() const override;
	QSharedPointer<SettingsCore> getSettings() const;
	// Set by the start of the core; tests that start the core by hand set their own.
	void setSettings(QSharedPointer<SettingsCore> settings);
	QQmlApplicationEngine *getEngine() const override;
	EventCountNotifier *getEventCountNotifier() const;
	// Any thread: the notifier the SIP thread hands ringing calls to; null before the engine's set-up.
	Notifier *getNotifier() const;
	AbstractNotificationBackend *getNotificationBackend() const;
	// GUI thread: the notifier and the desktop's notification back end, made once.
	void initNotifications();
	bool getSessionLocked() const;
	float getScreenRatio() const;
	QString getLocaleAsString() const;
	static QString getQtVersion();
	static QString getSdkVersion();
	static QString getGitBranchName();
	static QString getShortApplicationVersion();

	void setAccountList(QSharedPointer<AccountList> list);
	void setCallList(QSharedPointer<CallList> list);
	void setChatList(QSharedPointer<ChatList> list);
	void setConferenceInfoList(QSharedPointer<ConferenceInfoList> list);
	void setCallHistoryList(QSharedPointer<CallHistoryList> list);
	void setCoreStarted(bool started);
	void setCoreGlobalState(int state);
	void setNetworkReachable(bool reachable);
	void setIsRestarting(bool restarting);
	void setCurrentChat(ChatGui *chat);
	void setSessionLocked(bool locked);
	void setLastActiveWindow(QQuickWindow *window) override;
	void setMainWindow(QQuickWindow *window);
	void setRemainingTimeBeforeOidcTimeout(int remaining);
	void setAutoStart(bool enabled);
	void closeCallsWindow() override;
	void onExitOnCloseChanged();

	// Tray icon and desktop behaviours.
	// A click in the main window while the calls page is open marks the missed calls as seen.
	bool notify(QObject *receiver, QEvent *event) override;
	void setSysTrayIcon();
	QSystemTrayIcon *getSystemTrayIcon() const override;
	void updatePresenceFromActivity(const QSharedPointer<AccountCore> &account);
	// Every account is Busy while calls exist, Online when none is left.
	void updatePresenceForCalls(int callCount);
	// An automatically answered call gets its window once the call list has it; one more look-up
	// is made when `retry` is set.
	void openAutoAnsweredCall(const QString &callId, bool retry);
	// Whether the program starts with the session (an XDG autostart entry).
	bool autoStartEnabled() const;
	bool getAutoStart() const;

	// Remote provisioning prompts.
	void handleFetchConfigRequest(const QString &path, bool askForConfirmation);
	void askRemoteProvisioning(const QString &path);
	void showProvisioningResult();
	void showProvisioningFailure(const QString &message);

signals:
	void mainWindowChanged();
	void coreStartedChanged(bool coreStarted);
	void networkReachableChanged(bool reachable);
	void coreGlobalStateChanged(int coreGlobalState);
	void isRestartingChanged(bool restarting);
	void accountsChanged();
	void defaultAccountChanged();
	void callsChanged();
	void currentDateChanged();
	void currentChatChanged();
	void conferenceInfosChanged();
	void chatsChanged();
	void callHistoryChanged();
	void localeChanged();
	void lForceOidcTimeout();
	void remainingTimeBeforeOidcTimeoutChanged();
	void currentAccountChanged();
	void restartCoreRequested();
	void sessionLockedChanged();

private:
	QElapsedTimer mStartupTimer;
	TopLevelLists *mLists = nullptr;
	ProgramState *mState = nullptr;
	DateWatcher *mDateWatcher = nullptr;
	QSharedPointer<SafeConnection<App, CoreModel>> mCoreModelConnection;
	// Members, so they go before QApplication does (the tray's menu is a widget), in the reverse
	// of this order; each part's connections go with it.
	std::unique_ptr<AppLocale> mLocale;
	std::unique_ptr<ProgramLife> mLife;
	std::unique_ptr<InstanceCommands> mCommands;
	std::unique_ptr<AppWindows> mWindows;
	std::unique_ptr<AppNotifications> mNotifications;
	std::unique_ptr<AppTray> mTray;
	std::unique_ptr<DesktopBehaviours> mDesktop;
	std::unique_ptr<CoreEventRelay> mCoreRelay;
	std::unique_ptr<ProvisioningRelay> mProvisioning;
	std::unique_ptr<ReauthenticationRelay> mReauthentication;
	std::unique_ptr<AppFace> mFace;

	DECLARE_ABSTRACT_OBJECT
};
