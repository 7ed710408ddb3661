#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/account/LoginAttempt.h"
#include "vantrope/Enums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <memory>

class AccountManager;

// The back end of the sign-in form (QML singleton LoginPageCpp), in the GUI
// thread: one attempt at a time, each done in the SIP thread (LoginPageBridge)
// by a fresh AccountManager; its registration state, an error text, a time-out
// and cancel.
class LoginPage : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(vantrope::RegistrationState registrationState READ getRegistrationState NOTIFY registrationStateChanged)
	Q_PROPERTY(QString errorMessage READ getErrorMessage NOTIFY errorMessageChanged)
	Q_PROPERTY(bool badIds MEMBER mBadIds NOTIFY reasonChanged)
	DECLARE_ABSTRACT_OBJECT
public:
	static constexpr int kTimeoutMs = 20000;

	explicit LoginPage(QObject *parent = nullptr);
	~LoginPage() override;

	Q_INVOKABLE void login(const QString &username, const QString &password, QString displayName = QString(),
	                       QString domain = QString(),
	                       VantropeEnums::TransportType transportType = VantropeEnums::TransportType::Tls,
	                       QString registrarUri = QString(), QString outboundProxyAddress = QString(),
	                       QString connectionId = QString(), bool automaticTransport = false);
	// The first field of the sign-in form that cannot be sent, as {field, message};
	// empty when the form may go. Runs in the GUI thread, before anything is sent.
	Q_INVOKABLE QVariantMap checkForm(const QVariantMap &form) const;
	// Gives the current attempt up; false only when its account has just registered.
	Q_INVOKABLE bool cancelLogin();

	vantrope::RegistrationState getRegistrationState() const { return mRegistrationState; }
	QString getErrorMessage() const { return mErrorMessage; }
	bool getBadIds() const { return mBadIds; }
	void setRegistrationState(vantrope::RegistrationState state);
	void setErrorMessage(const QString &error);
	// How long an attempt may take; tests shorten it.
	void setTimeoutInterval(int ms) { mTimer.setInterval(ms); }

	// What the bridge's jobs hand over, in this thread: the steps of attempt `number`, each ignored
	// once the attempt is not the current one.
	void storeManager(QPointer<AccountManager> manager, quint64 number);
	void onRegistrationStateChanged(quint64 number, vantrope::RegistrationState state, vantrope::Reason reason,
	                                const QString &message);
	void onLoginRefused(quint64 number, const QString &error);

signals:
	void registrationStateChanged();
	void errorMessageChanged(QString error);
	void reasonChanged();

private:
	void onTimeout();
	void endAttempt();
	// Has the SIP thread cancel and delete `manager`, when it still exists.
	static void postCancel(QPointer<AccountManager> manager);

	vantrope::RegistrationState mRegistrationState = vantrope::RegistrationState::None;
	QString mErrorMessage;
	bool mBadIds = false;
	quint64 mAttemptNumber = 0;
	QPointer<AccountManager> mManager;
	QTimer mTimer;
	std::shared_ptr<LoginAttempt> mAttempt;
};
