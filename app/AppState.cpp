// The state QML reads as AppCpp, and its setters.
#include "app/App.h"

#include "base/LogCategories.h"
#include "core/ProgramState.h"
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

AccountList *App::getAccounts() const {
	return getAccountList().get();
}

CallList *App::getCalls() const {
	return getCallList().get();
}

ChatList *App::getChats() const {
	return getChatList().get();
}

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

QSharedPointer<SettingsCore> App::getSettings() const {
	return SettingsCore::getCurrent();
}

void App::setSettings(QSharedPointer<SettingsCore> settings) {
	SettingsCore::setCurrent(std::move(settings));
}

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
	if (getCoreStarted() == started) return;
	// The views made while the core is on go with it: none may be left half loaded.
	if (!started) finishLoadingViews();
	mState->setCoreStarted(started);
}

void App::setCoreGlobalState(int state) {
	if (mCoreGlobalState == state) return;
	mCoreGlobalState = state;
	emit coreGlobalStateChanged(state);
}

void App::setNetworkReachable(bool reachable) {
	if (mNetworkReachable == reachable) return;
	qCInfo(lcApp).noquote() << QStringLiteral("[Orvia] Core network reachability: %1 -> %2")
	                               .arg(int(mNetworkReachable))
	                               .arg(int(reachable));
	mNetworkReachable = reachable;
	emit networkReachableChanged(reachable);
}

void App::setIsRestarting(bool restarting) {
	if (mIsRestarting == restarting) return;
	mIsRestarting = restarting;
	emit isRestartingChanged(restarting);
}

void App::setCurrentChat(ChatGui *chat) {
	mState->setCurrentChat(chat);
}

void App::setSessionLocked(bool locked) {
	mState->setSessionLocked(locked);
}

void App::setLastActiveWindow(QQuickWindow *window) {
	mLastActiveWindow = window;
}

void App::setRemainingTimeBeforeOidcTimeout(int remaining) {
	if (mRemainingTimeBeforeOidcTimeout == remaining) return;
	mRemainingTimeBeforeOidcTimeout = remaining;
	emit remainingTimeBeforeOidcTimeoutChanged();
}

bool App::isUniqueConnectionDone(const char *key) {
	if (mUniqueConnections.contains(key)) return true;
	mUniqueConnections.insert(key);
	return false;
}
