/*
 * Declares the properties, invokable methods and signals through which QML bindings follow the
 * application. A property with a NOTIFY signal is read again by its bindings when that signal is
 * raised; the CONSTANT ones are not watched for changes. The accessors that only serve a property
 * are plain methods, while those marked Q_INVOKABLE can also be called by name from a view.
 */
#pragma once

#include <QObject>
#include <QString>

class AccountGui;
class AccountList;
class App;
class CallList;
class ChatGui;
class ChatList;

// The generated meta-object code needs the full types behind the pointer properties, while this
// header only forward-declares them. A property with a new pointer type needs its include here
// too.
Q_MOC_INCLUDE("core/account/AccountList.h")
Q_MOC_INCLUDE("core/account/AccountGui.h")
Q_MOC_INCLUDE("core/call/CallList.h")
Q_MOC_INCLUDE("core/chat/ChatList.h")
Q_MOC_INCLUDE("core/chat/ChatGui.h")

// What the views read and call as AppCpp: the application's state and a few of its actions. It
// holds nothing of its own; its signals repeat the application's.
class AppFace : public QObject {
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
	Q_PROPERTY(int remainingTimeBeforeOidcTimeout READ getRemainingTimeBeforeOidcTimeout WRITE
	               setRemainingTimeBeforeOidcTimeout NOTIFY remainingTimeBeforeOidcTimeoutChanged)

public:
	explicit AppFace(App &app);

	Q_INVOKABLE qint64 startupElapsedMs() const;
	Q_INVOKABLE void handleAppActivity();
	Q_INVOKABLE AccountList *getAccounts() const;
	Q_INVOKABLE CallList *getCalls() const;
	// The default argument lets a view call it without one; the check then counts as not asked for
	// by the user.
	Q_INVOKABLE void checkForUpdate(bool requestedByUser = false);
	Q_INVOKABLE void setScreenRatio(float ratio);

	bool getCoreStarted() const;
	void setCoreStarted(bool started);
	bool getNetworkReachable() const;
	void setNetworkReachable(bool reachable);
	int getCoreGlobalState() const;
	void setCoreGlobalState(int state);
	AccountGui *getCurrentAccount() const;
	ChatList *getChats() const;
	ChatGui *getCurrentChat() const;
	void setCurrentChat(ChatGui *chat);
	QString getLocaleAsString() const;
	int getRemainingTimeBeforeOidcTimeout() const;
	void setRemainingTimeBeforeOidcTimeout(int remaining);
	// These four can be static because a property's READ may be a static member; their properties
	// are CONSTANT, so the values must not change while the program runs.
	static QString getShortApplicationVersion();
	static QString getQtVersion();
	static QString getGitBranchName();
	static QString getSdkVersion();

signals:
	void coreStartedChanged(bool coreStarted);
	void networkReachableChanged(bool reachable);
	void coreGlobalStateChanged(int coreGlobalState);
	void accountsChanged();
	void currentAccountChanged();
	// The SIP core's default account changed; the views drop what they showed for the previous one.
	void defaultAccountChanged();
	void callsChanged();
	void chatsChanged();
	void currentChatChanged();
	void remainingTimeBeforeOidcTimeoutChanged();
	// Raised by the views; the application hands it to the sign-in's timer.
	void lForceOidcTimeout();

private:
	// A reference: it cannot change target, and the application must stay alive until this object
	// is gone.
	App &mApp;
};
