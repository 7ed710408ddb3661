/*
 * Relays between the QML views and the application object. Reads, writes and calls pass straight
 * to the App it was built with, and nothing is cached here. A write comes back as a signal: the
 * view sets a property, the setter passes the value on, and when App announces the change the same
 * signal leaves here and the bindings read the getter again. One signal, lForceOidcTimeout,
 * travels the other way, from the views to App.
 */
#include "app/AppFace.h"

#include "app/App.h"
#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"

#include <QJSEngine>

// No QObject parent is set, so whoever creates this object must also see to its deletion.
AppFace::AppFace(App &app) : mApp(app) {
	// The engines that read it as a singleton never own it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// Signals are tied straight to signals, so no slot is needed and an argument such as the
	// started flag passes through. A property whose signal is left out here would keep its old
	// value in the views' bindings.
	connect(&app, &App::coreStartedChanged, this, &AppFace::coreStartedChanged);
	connect(&app, &App::networkReachableChanged, this, &AppFace::networkReachableChanged);
	connect(&app, &App::coreGlobalStateChanged, this, &AppFace::coreGlobalStateChanged);
	connect(&app, &App::accountsChanged, this, &AppFace::accountsChanged);
	connect(&app, &App::currentAccountChanged, this, &AppFace::currentAccountChanged);
	connect(&app, &App::defaultAccountChanged, this, &AppFace::defaultAccountChanged);
	connect(&app, &App::callsChanged, this, &AppFace::callsChanged);
	connect(&app, &App::chatsChanged, this, &AppFace::chatsChanged);
	connect(&app, &App::currentChatChanged, this, &AppFace::currentChatChanged);
	connect(&app, &App::remainingTimeBeforeOidcTimeoutChanged, this, &AppFace::remainingTimeBeforeOidcTimeoutChanged);
	connect(this, &AppFace::lForceOidcTimeout, &app, &App::lForceOidcTimeout);
}

qint64 AppFace::startupElapsedMs() const {
	return mApp.startupElapsedMs();
}

void AppFace::handleAppActivity() {
	mApp.handleAppActivity();
}

AccountList *AppFace::getAccounts() const {
	return mApp.getAccounts();
}

CallList *AppFace::getCalls() const {
	return mApp.getCalls();
}

void AppFace::checkForUpdate(bool requestedByUser) {
	mApp.checkForUpdate(requestedByUser);
}

void AppFace::setScreenRatio(float ratio) {
	mApp.setScreenRatio(ratio);
}

bool AppFace::getCoreStarted() const {
	return mApp.getCoreStarted();
}

void AppFace::setCoreStarted(bool started) {
	mApp.setCoreStarted(started);
}

bool AppFace::getNetworkReachable() const {
	return mApp.getNetworkReachable();
}

void AppFace::setNetworkReachable(bool reachable) {
	mApp.setNetworkReachable(reachable);
}

int AppFace::getCoreGlobalState() const {
	return mApp.getCoreGlobalState();
}

void AppFace::setCoreGlobalState(int state) {
	mApp.setCoreGlobalState(state);
}

AccountGui *AppFace::getCurrentAccount() const {
	return mApp.getCurrentAccount();
}

ChatList *AppFace::getChats() const {
	return mApp.getChats();
}

ChatGui *AppFace::getCurrentChat() const {
	return mApp.getCurrentChat();
}

void AppFace::setCurrentChat(ChatGui *chat) {
	mApp.setCurrentChat(chat);
}

QString AppFace::getLocaleAsString() const {
	return mApp.getLocaleAsString();
}

int AppFace::getRemainingTimeBeforeOidcTimeout() const {
	return mApp.getRemainingTimeBeforeOidcTimeout();
}

void AppFace::setRemainingTimeBeforeOidcTimeout(int remaining) {
	mApp.setRemainingTimeBeforeOidcTimeout(remaining);
}

// Static, so it needs no application object and does not use mApp; the three below work alike.
QString AppFace::getShortApplicationVersion() {
	return App::getShortApplicationVersion();
}

QString AppFace::getQtVersion() {
	return App::getQtVersion();
}

QString AppFace::getGitBranchName() {
	return App::getGitBranchName();
}

QString AppFace::getSdkVersion() {
	return App::getSdkVersion();
}
