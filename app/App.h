#pragma once

#include "app/single/SingleApplication.h"
#include "base/abstract/AbstractObject.h"
#include "core/WindowHost.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <memory>

namespace vantrope {
class AuthInfo;
class Core;
enum class AuthMethod;
} // namespace vantrope

class QCommandLineParser;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class QSystemTrayIcon;
class Thread;
class TrayIcon;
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
class CliModel;
class EventCountNotifier;
class Notifier;
class AbstractNotificationBackend;
class LockEventFilter;
class AccountCore;
class DefaultTranslatorCore;
class QTranslator;
template <class A, class B> class SafeConnection;

Q_MOC_INCLUDE("core/account/AccountList.h")
Q_MOC_INCLUDE("core/account/AccountGui.h")
Q_MOC_INCLUDE("core/call/CallList.h")
Q_MOC_INCLUDE("core/chat/ChatList.h")
Q_MOC_INCLUDE("core/chat/ChatGui.h")

// The application object: start-up, the QML engine and main window, the relay
// of the core's events and the state QML reads as AppCpp.
class App : public SingleApplication, public AbstractObject, public WindowHost {
	Q_OBJECT
	Q_PROPERTY(bool coreStarted READ getCoreStarted WRITE setCoreStarted NOTIFY coreStartedChanged)
	Q_PROPERTY(bool networkReachable READ getNetworkReachable WRITE setNetworkReachable NOTIFY networkReachableChanged)
	Q_PROPERTY(int coreGlobalState READ getCoreGlobalState WRITE setCoreGlobalState NOTIFY coreGlobalStateChanged)
	Q_PROPERTY(AccountList *accounts READ getAccounts NOTIFY accountsChanged)
	Q_PROPERTY(AccountGui *currentAccount READ getCurrentAccount NOTIFY currentAccountChanged)
	Q_PROPERTY(CallList *calls READ getCalls NOTIFY callsChanged)
	Q_PROPERTY(ChatList *chats READ getChats NOTIFY chatsChanged)
	Q_PROPERTY(QString shortApplicationVersion READ getShortApplicationVersion CONSTANT)
	Q_PROPERTY(QString qtVersion READ getQtVersion CONSTANT)
	Q_PROPERTY(QString gitBranchName READ getGitBranchName CONSTANT)
	Q_PROPERTY(QString sdkVersion READ getSdkVersion CONSTANT)
	Q_PROPERTY(ChatGui *currentChat READ getCurrentChat WRITE setCurrentChat NOTIFY currentChatChanged)
	Q_PROPERTY(QString localeAsString READ getLocaleAsString CONSTANT)
	Q_PROPERTY(int remainingTimeBeforeOidcTimeout MEMBER mRemainingTimeBeforeOidcTimeout WRITE
	               setRemainingTimeBeforeOidcTimeout NOTIFY remainingTimeBeforeOidcTimeoutChanged)

public:
	App(int &argc, char *argv[]);
	~App() override;

	static App *getInstance();
	static Thread *getSipThread();

	// Start-up.
	void init();
	void initFonts();
	void initCore();
	void setSelf(QSharedPointer<App> me);
	void initCppInterfaces();
	// The back-end types and page singletons of the module, apart from the
	// singletons bound to this process's objects (also for the QML tests).
	static void registerBackEndTypes();
	void createCommandParser();
	QCommandLineParser *getCommandParser() const { return mParser; }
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

	// State for QML.
	Q_INVOKABLE qint64 startupElapsedMs() const;
	Q_INVOKABLE void handleAppActivity();
	Q_INVOKABLE AccountList *getAccounts() const;
	Q_INVOKABLE CallList *getCalls() const;
	Q_INVOKABLE void checkForUpdate(bool requestedByUser = false);
	Q_INVOKABLE void setScreenRatio(float ratio);

	QSharedPointer<AccountList> getAccountList() const;
	QSharedPointer<CallList> getCallList() const;
	QSharedPointer<ChatList> getChatList() const;
	QSharedPointer<ConferenceInfoList> getConferenceInfoList() const;
	QSharedPointer<CallHistoryList> getCallHistoryList() const;
	ChatList *getChats() const;
	AccountGui *getCurrentAccount() const;
	ChatGui *getCurrentChat() const;
	bool getCoreStarted() const;
	int getCoreGlobalState() const { return mCoreGlobalState; }
	bool getNetworkReachable() const { return mNetworkReachable; }
	bool getIsRestarting() const { return mIsRestarting; }
	QQuickWindow *getMainWindow() const override { return mMainWindow; }
	QQuickWindow *getCallsWindow() const override { return mCallsWindow; }
	// GUI thread: the calls window, made on first use (null when it cannot be); a valid `callGui` becomes its call.
	QQuickWindow *getOrCreateCallsWindow(QVariant callGui = QVariant()) override;
	QQuickWindow *getLastActiveWindow() const override { return mLastActiveWindow; }
	// Any thread: the SIP thread reads it when an account is added.
	QSharedPointer<SettingsCore> getSettings() const;
	// Set by the start of the core; tests that start the core by hand set their own.
	void setSettings(QSharedPointer<SettingsCore> settings);
	QQmlApplicationEngine *getEngine() const override { return mEngine; }
	EventCountNotifier *getEventCountNotifier() const { return mEventCountNotifier; }
	// Any thread: the notifier the SIP thread hands ringing calls to; null before the engine's set-up.
	Notifier *getNotifier() const { return mNotifier.load(); }
	AbstractNotificationBackend *getNotificationBackend() const { return mNotificationBackend; }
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
	bool getAutoStart() const { return mAutoStart; }

	// Remote provisioning prompts.
	void handleFetchConfigRequest(const QString &path, bool askForConfirmation);
	void askRemoteProvisioning(const QString &path);
	void showProvisioningResult();
	void showProvisioningFailure(const QString &message);

	// Re-authentication (AppReauthentication.cpp). SIP thread: credentials of one of the
	// accounts were refused or are missing; the user is asked in the main window.
	void onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method);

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
	friend void startSipCore(App *app, QSharedPointer<SettingsCore> settings);
	void createQmlEngine(QSharedPointer<SettingsCore> settings);
	void prepareMainWindow();
	void onMainWindowCreated(QObject *object, const QUrl &url, const QUrl &expectedUrl);
	void onCoreStartedChanged();
	void connectCoreModel();
	void connectCliModel();
	// The SIP thread hands ringing calls and received messages to the notifier.
	void connectNotifier();
	void onSingleInstanceMessage(quint32 instanceId, const QByteArray &message);
	void onRestartCoreRequested();
	void applyGlobalState(int state, bool reachable);
	void resetLists();
	void finishLoadingViews();
	void refreshEventCount();
	void postEventCount();
	void showErrorPopupWhenWindow(const QString &message);
	void promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method,
	                            const QString &username, const QString &domain);
	void reauthenticate(const std::shared_ptr<vantrope::Core> &core,
	                    const std::shared_ptr<vantrope::AuthInfo> &authInfo, const QVariant &answer);
	bool isUniqueConnectionDone(const char *key);

	QQmlApplicationEngine *mEngine = nullptr;
	QPointer<QQmlComponent> mMainWindowComponent;
	bool mInterfacesReady = false;
	QCommandLineParser *mParser = nullptr;
	Thread *mSipThread = nullptr;
	EventCountNotifier *mEventCountNotifier = nullptr;
	std::atomic<Notifier *> mNotifier = nullptr;
	AbstractNotificationBackend *mNotificationBackend = nullptr;
	// A member, so it goes before QApplication does: its menu is a widget.
	std::unique_ptr<TrayIcon> mTrayIcon;
	LockEventFilter *mLockEventFilter = nullptr;
	QQuickWindow *mMainWindow = nullptr;
	QQuickWindow *mCallsWindow = nullptr;
	QQuickWindow *mLastActiveWindow = nullptr;
	TopLevelLists *mLists = nullptr;
	ProgramState *mState = nullptr;
	DateWatcher *mDateWatcher = nullptr;
	QSharedPointer<SafeConnection<App, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<App, CliModel>> mCliModelConnection;
	bool mAutoStart = false;
	bool mNetworkReachable = false;
	QElapsedTimer mStartupTimer;
	int mCoreGlobalState = 0;
	bool mIsRestarting = false;
	bool mProvisioningSucceeded = false;
	QTimer mOidcCountdownTimer;
	int mRemainingTimeBeforeOidcTimeout = 0;
	DefaultTranslatorCore *mTranslatorCore = nullptr;        // the system's language, searched first
	DefaultTranslatorCore *mDefaultTranslatorCore = nullptr; // English fallback
	bool mFirstShowing = true;
	// Connections made once per process although their step runs at every core start.
	QList<QMetaObject::Connection> mListConnections;
	QSet<QByteArray> mUniqueConnections;

	DECLARE_ABSTRACT_OBJECT
};
