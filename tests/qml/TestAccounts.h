#pragma once

#include <QObject>
#include <QVariantMap>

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
	// What the SIP library's parameters of the account hold, read in the SIP thread, under the
	// names of the account object's properties.
	Q_INVOKABLE QVariantMap libraryParams(AccountGui *account);
};
