// The state QML reads as AppCpp, and its setters.
#include "app/App.h"

#include "base/LogCategories.h"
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

AccountList *App::getAccounts() const {
	return mAccountList.get();
}

CallList *App::getCalls() const {
	return mCallList.get();
}

ChatList *App::getChats() const {
	return mChatList.get();
}

AccountGui *App::getCurrentAccount() const {
	return mAccountList ? mAccountList->getDefaultAccount() : nullptr;
}

void App::checkForUpdate(bool) {}

void App::setScreenRatio(float ratio) {
	mScreenRatio = ratio;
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
	QMutexLocker locker(&mSettingsMutex);
	return mSettings;
}

void App::setSettings(QSharedPointer<SettingsCore> settings) {
	QMutexLocker locker(&mSettingsMutex);
	mSettings = settings;
}

void App::setAccountList(QSharedPointer<AccountList> list) {
	if (mAccountList == list) return;
	mAccountList = list;
	emit accountsChanged();
}

void App::setCallList(QSharedPointer<CallList> list) {
	if (mCallList == list) return;
	mCallList = list;
	emit callsChanged();
}

void App::setChatList(QSharedPointer<ChatList> list) {
	if (mChatList == list) return;
	mChatList = list;
	emit chatsChanged();
}

void App::setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) {
	if (mConferenceInfoList == list) return;
	mConferenceInfoList = list;
	emit conferenceInfosChanged();
}

void App::setCallHistoryList(QSharedPointer<CallHistoryList> list) {
	if (mCallHistoryList == list) return;
	mCallHistoryList = list;
	emit callHistoryChanged();
}

void App::setCoreStarted(bool started) {
	if (mCoreStarted == started) return;
	// The views made while the core is on go with it: none may be left half loaded.
	if (!started) finishLoadingViews();
	mCoreStarted = started;
	emit coreStartedChanged(started);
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
	if (mCurrentChat == chat) return;
	mCurrentChat = chat;
	emit currentChatChanged();
}

void App::setSessionLocked(bool locked) {
	if (mSessionLocked == locked) return;
	mSessionLocked = locked;
	emit sessionLockedChanged();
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
