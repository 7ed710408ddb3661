#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>

// What the account-creation form calls (the QML singleton RegisterPageCpp), in
// the GUI thread. Each request runs on an AccountManager of its own in the SIP
// thread (RegisterPageBridge); its outcomes come back as this page's signals.
// The creation token of the last attempt is kept here, and travels with the
// next request, so that a new attempt for the same address skips the browser
// step.
class RegisterPage : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit RegisterPage(QObject *parent = nullptr);
	~RegisterPage() override;

	// With an e-mail address the code is sent by e-mail; otherwise by SMS to the
	// number, written in international form by the dial plan of the calling code.
	Q_INVOKABLE void registerNewAccount(const QString &username, const QString &password,
	                                    const QString &email = QString(), const QString &countryCallingCode = QString(),
	                                    const QString &phoneNumber = QString());
	Q_INVOKABLE void linkNewAccountUsingCode(const QString &code, bool registerWithEmail,
	                                         const QString &sipIdentityAddress);

	// What the bridge's handlers hand over, in this thread: the token obtained for `address` (empty: none).
	void storeToken(const QString &address, const QString &token);

signals:
	void newAccountCreationSucceed(bool withEmail, QString address, QString sipIdentityAddress);
	void registerNewAccountFailed(QString error);
	void errorInField(QString field, QString error);
	void phoneNumberValidationNotAvailable();
	void tokenConversionSucceed();
	void linkingNewAccountWithCodeSucceed();
	void linkingNewAccountWithCodeFailed(QString error);

private:
	QString mTokenAddress;
	QString mToken;

	DECLARE_ABSTRACT_OBJECT
};
