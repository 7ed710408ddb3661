#include "core/login/LoginPage.h"

#include "base/thread/Thread.h"
#include "core/login/LoginFormCheck.h"
#include "core/login/LoginPageBridge.h"
#include "model/account/AccountManager.h"
#include "model/core/SipJobs.h"

DEFINE_ABSTRACT_OBJECT(LoginPage)

LoginPage::LoginPage(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mTimer.setSingleShot(true);
	mTimer.setInterval(kTimeoutMs);
	connect(&mTimer, &QTimer::timeout, this, &LoginPage::onTimeout);
}

LoginPage::~LoginPage() {
	Thread::checkMainThread(QStringLiteral("~") + getClassName());
	mTimer.stop();
	if (!mAttempt || cancelAttempt(mAttempt)) postCancel(mManager);
}

void LoginPage::setRegistrationState(vantrope::RegistrationState state) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (mRegistrationState == state) return;
	mRegistrationState = state;
	emit registrationStateChanged();
}

void LoginPage::setErrorMessage(const QString &error) {
	if (mErrorMessage == error) return;
	mErrorMessage = error;
	emit errorMessageChanged(error);
}

void LoginPage::login(const QString &username, const QString &password, QString displayName, QString domain,
                      VantropeEnums::TransportType transportType, QString registrarUri, QString outboundProxyAddress,
                      QString connectionId, bool automaticTransport) {
	if (mRegistrationState == vantrope::RegistrationState::Progress ||
	    mRegistrationState == vantrope::RegistrationState::Refreshing)
		return;
	setErrorMessage(QString());
	mBadIds = false;
	emit reasonChanged();
	const quint64 number = ++mAttemptNumber;
	setRegistrationState(vantrope::RegistrationState::Progress);
	mTimer.start();
	auto attempt = std::make_shared<LoginAttempt>();
	mAttempt = attempt;
	const LoginPageBridge::Form form{username,
	                                 password,
	                                 displayName,
	                                 domain,
	                                 VantropeEnums::transportTypeToSip(transportType),
	                                 registrarUri,
	                                 outboundProxyAddress,
	                                 connectionId,
	                                 automaticTransport};
	const GuiHandle<LoginPage> page(this);
	if (!SipJobs::post([page, attempt, number, form]() { LoginPageBridge::runLogin(page, attempt, number, form); }))
		onLoginRefused(number, tr("default_account_connection_state_error_toast"));
}

void LoginPage::storeManager(QPointer<AccountManager> manager, quint64 number) {
	if (number == mAttemptNumber)
		mManager = manager;
	else
		postCancel(manager);
}

void LoginPage::onRegistrationStateChanged(quint64 number, vantrope::RegistrationState state, vantrope::Reason reason,
                                           const QString &message) {
	if (number != mAttemptNumber) return;
	setRegistrationState(state);
	mBadIds = reason == vantrope::Reason::Forbidden;
	emit reasonChanged();
	if (!LoginPageBridge::isEndState(state)) return;
	endAttempt();
	if (state == vantrope::RegistrationState::Failed)
		setErrorMessage(message.isEmpty() ? tr("default_account_connection_state_error_toast") : message);
}

void LoginPage::onLoginRefused(quint64 number, const QString &error) {
	if (number != mAttemptNumber) return;
	endAttempt();
	setRegistrationState(vantrope::RegistrationState::None);
	setErrorMessage(error);
}

void LoginPage::endAttempt() {
	mTimer.stop();
	mManager.clear();
	mAttempt.reset();
}

QVariantMap LoginPage::checkForm(const QVariantMap &form) const {
	const auto fault = LoginFormCheck::check(form);
	if (fault.field.isEmpty()) return {};
	return {{QStringLiteral("field"), fault.field}, {QStringLiteral("message"), fault.message}};
}

bool LoginPage::cancelLogin() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	mTimer.stop();
	if (mAttempt && !cancelAttempt(mAttempt)) return false;
	mAttempt.reset();
	++mAttemptNumber;
	const QPointer<AccountManager> manager = mManager;
	mManager.clear();
	setRegistrationState(vantrope::RegistrationState::None);
	setErrorMessage(QString());
	postCancel(manager);
	return true;
}

void LoginPage::onTimeout() {
	if (cancelLogin()) setErrorMessage(tr("Connection timed out. Check the server address and try again."));
}

void LoginPage::postCancel(QPointer<AccountManager> manager) {
	SipJobs::post([manager]() {
		if (!manager) return;
		manager->cancelLogin();
		manager->deleteLater();
	});
}
