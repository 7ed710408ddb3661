#pragma once

#include <QObject>

class AccountGui;

// Accounts of the running core for the views under test, as QML gets them
// (singleton TestAccounts of the module OrviaTest). They are never registered.
class TestAccounts : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// A new account with this identity, built in the SIP thread like the account list builds one.
	Q_INVOKABLE AccountGui *create(const QString &identity);
	// The same account added to the core, so the application's account list shows it.
	Q_INVOKABLE void add(const QString &identity);
	// Every account of the core removed.
	Q_INVOKABLE void removeAll();
	// The counts the account model reports after a refresh while registered.
	Q_INVOKABLE void report(AccountGui *account, int missedCalls, int unreadMessages);
};
