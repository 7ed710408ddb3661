// The application's state and actions as its parts hold them: forwards.
#include "app/App.h"

#include "app/AppFace.h"
#include "app/AppNotifications.h"
#include "app/AppWindows.h"
#include "app/CoreEventRelay.h"
#include "app/DesktopBehaviours.h"
#include "app/ProgramLife.h"
#include "app/ProvisioningRelay.h"
#include "app/ReauthenticationRelay.h"
#include "app/tray/AppTray.h"
#include "base/ProgramState.h"
#include "core/TopLevelLists.h"
#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatList.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/setting/SettingsCore.h"
#include "vantrope/Version.h"

qint64 App::startupElapsedMs() const {
	return mStartupTimer.elapsed();
}

// The five lists are reached through mLists; the shared pointer returned keeps the list alive for
// as long as the caller holds it.
QSharedPointer<AccountList> App::getAccountList() const {
	return mLists->getAccountList();
}

QSharedPointer<CallList> App::getCallList() const {
	return mLists->getCallList();
}

QSharedPointer<ChatList> App::getChatList() const {
	return mLists->getChatList();
}

QSharedPointer<ConferenceInfoList> App::getConferenceInfoList() const {
	return mLists->getConferenceInfoList();
}

QSharedPointer<CallHistoryList> App::getCallHistoryList() const {
	return mLists->getCallHistoryList();
}

// For callers that need a plain pointer, such as the AppFace property: the shared pointer taken
// here is dropped at return, so the result is good only while another holder keeps the list.
AccountList *App::getAccounts() const {
	return getAccountList().get();
}

CallList *App::getCalls() const {
	return getCallList().get();
}

ChatList *App::getChats() const {
	return getChatList().get();
}

// Null without an account list, so a view may ask before one is set.
AccountGui *App::getCurrentAccount() const {
	auto accounts = getAccountList();
	return accounts ? accounts->getDefaultAccount() : nullptr;
}

void App::checkForUpdate(bool) {}

void App::setScreenRatio(float ratio) {
	mState->setScreenRatio(ratio);
}

float App::getScreenRatio() const {
	return mState->getScreenRatio();
}

ChatGui *App::getCurrentChat() const {
	return mState->getCurrentChat();
}

bool App::getCoreStarted() const {
	return mState->getCoreStarted();
}

bool App::getSessionLocked() const {
	return mState->getSessionLocked();
}

QString App::getLocaleAsString() const {
	return getLocale().name();
}

// qVersion gives the version of the Qt library loaded at run time, which may differ from the one
// compiled against.
QString App::getQtVersion() {
	return qVersion();
}

QString App::getSdkVersion() {
	return QString::fromStdString(vantrope::version());
}

QString App::getGitBranchName() {
	return GIT_BRANCH_NAME;
}

QString App::getShortApplicationVersion() {
	return APPLICATION_VERSION;
}

// The settings are held by SettingsCore, not by this object. Callers test the result, as
// onExitOnCloseChanged does, since there may be none.
QSharedPointer<SettingsCore> App::getSettings() const {
	return SettingsCore::getCurrent();
}

void App::setSettings(QSharedPointer<SettingsCore> settings) {
	SettingsCore::setCurrent(std::move(settings));
}

// The list is moved on, so this call keeps no owner of its own; the same holds for the four
// setters below.
void App::setAccountList(QSharedPointer<AccountList> list) {
	mLists->setAccountList(std::move(list));
}

void App::setCallList(QSharedPointer<CallList> list) {
	mLists->setCallList(std::move(list));
}

void App::setChatList(QSharedPointer<ChatList> list) {
	mLists->setChatList(std::move(list));
}

void App::setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) {
	mLists->setConferenceInfoList(std::move(list));
}

void App::setCallHistoryList(QSharedPointer<CallHistoryList> list) {
	mLists->setCallHistoryList(std::move(list));
}

void App::setCoreStarted(bool started) {
	// A repeated value stops here, so turning off twice finishes the loading views once.
	if (getCoreStarted() == started) return;
	// The views made while the core is on go with it: none may be left half loaded.
	if (!started) mWindows->finishLoadingViews();
	// Changed last: while the views finish loading, getCoreStarted still returns true.
	mState->setCoreStarted(started);
}

// The core's global state, the network's reachability and the time left before the OIDC timeout
// are all reached through mCoreRelay, by the six accessors from here on.
int App::getCoreGlobalState() const {
	return mCoreRelay->getCoreGlobalState();
}

void App::setCoreGlobalState(int state) {
	mCoreRelay->setCoreGlobalState(state);
}

bool App::getNetworkReachable() const {
	return mCoreRelay->getNetworkReachable();
}

void App::setNetworkReachable(bool reachable) {
	mCoreRelay->setNetworkReachable(reachable);
}

int App::getRemainingTimeBeforeOidcTimeout() const {
	return mCoreRelay->getRemainingTimeBeforeOidcTimeout();
}

void App::setRemainingTimeBeforeOidcTimeout(int remaining) {
	mCoreRelay->setRemainingTimeBeforeOidcTimeout(remaining);
}

bool App::getIsRestarting() const {
	return mLife->getIsRestarting();
}

void App::setIsRestarting(bool restarting) {
	mLife->setIsRestarting(restarting);
}

void App::setCurrentChat(ChatGui *chat) {
	mState->setCurrentChat(chat);
}

void App::setSessionLocked(bool locked) {
	mState->setSessionLocked(locked);
}

QQuickWindow *App::getMainWindow() const {
	return mWindows->getMainWindow();
}

QQuickWindow *App::getCallsWindow() const {
	return mWindows->getCallsWindow();
}

// callGui is taken by value and moved on, which spares a further copy.
QQuickWindow *App::getOrCreateCallsWindow(QVariant callGui) {
	return mWindows->getOrCreateCallsWindow(std::move(callGui));
}

QQuickWindow *App::getLastActiveWindow() const {
	return mWindows->getLastActiveWindow();
}

void App::setLastActiveWindow(QQuickWindow *window) {
	mWindows->setLastActiveWindow(window);
}

void App::setMainWindow(QQuickWindow *window) {
	// Read before the replacement: afterwards mWindows returns the new window, and mDesktop could
	// not be told of the old one.
	QQuickWindow *previous = mWindows->getMainWindow();
	mWindows->setMainWindow(window);
	mDesktop->followMainWindow(previous, window);
	// Raised last, so that its listeners run after both parts have been given the new window.
	emit mainWindowChanged();
}

void App::closeCallsWindow() {
	mWindows->closeCallsWindow();
}

void App::openAutoAnsweredCall(const QString &callId, bool retry) {
	mWindows->openAutoAnsweredCall(callId, retry);
}

QQmlApplicationEngine *App::getEngine() const {
	return mWindows->getEngine();
}

EventCountNotifier *App::getEventCountNotifier() const {
	// Gives null instead of failing while mNotifications is not set; the two getters below do the
	// same.
	return mNotifications ? mNotifications->getEventCountNotifier() : nullptr;
}

Notifier *App::getNotifier() const {
	return mNotifications ? mNotifications->getNotifier() : nullptr;
}

AbstractNotificationBackend *App::getNotificationBackend() const {
	return mNotifications ? mNotifications->getNotificationBackend() : nullptr;
}

// Unlike the getters above, this does not test mNotifications: it must be set before the call.
void App::initNotifications() {
	mNotifications->initNotifications();
}

bool App::notify(QObject *receiver, QEvent *event) {
	// Delivery comes first and its result is returned unchanged, whatever afterClick does.
	const bool done = QApplication::notify(receiver, event);
	// Every thread's events pass here, also while the parts go: only a click, which the GUI thread
	// has, reaches them.
	if (event->type() == QEvent::MouseButtonPress && mDesktop) mDesktop->afterClick(receiver);
	return done;
}

void App::setSysTrayIcon() {
	// mTray must be set by now, here and in getSystemTrayIcon: neither tests it.
	mTray->setSysTrayIcon();
}

QSystemTrayIcon *App::getSystemTrayIcon() const {
	return mTray->getSystemTrayIcon();
}

void App::onExitOnCloseChanged() {
	// The icon is refreshed even when there are no settings; the quit rule and the autostart then
	// stay as they were.
	setSysTrayIcon();
	if (auto settings = getSettings()) {
		setQuitOnLastWindowClosed(settings->getExitOnClose());
		setAutoStart(settings->getAutoStart());
	}
}

void App::handleAppActivity() {
	// From here to setAutoStart, except in autoStartEnabled, mDesktop is used without the test
	// that notify makes, so it must exist.
	mDesktop->handleAppActivity();
}

void App::updatePresenceFromActivity(const QSharedPointer<AccountCore> &account) {
	mDesktop->updatePresenceFromActivity(account);
}

void App::updatePresenceForCalls(int callCount) {
	mDesktop->updatePresenceForCalls(callCount);
}

bool App::autoStartEnabled() const {
	// A static call, unlike getAutoStart below, so it can be answered without mDesktop.
	return DesktopBehaviours::autoStartEnabled();
}

bool App::getAutoStart() const {
	return mDesktop->getAutoStart();
}

void App::setAutoStart(bool enabled) {
	mDesktop->setAutoStart(enabled);
}

// The four provisioning calls go to mProvisioning without a test, so it must be set before the
// first of them.
void App::handleFetchConfigRequest(const QString &path, bool askForConfirmation) {
	mProvisioning->handleFetchConfigRequest(path, askForConfirmation);
}

void App::askRemoteProvisioning(const QString &path) {
	mProvisioning->askRemoteProvisioning(path);
}

void App::showProvisioningResult() {
	mProvisioning->showProvisioningResult();
}

void App::showProvisioningFailure(const QString &message) {
	mProvisioning->showProvisioningFailure(message);
}
