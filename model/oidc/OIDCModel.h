#pragma once

#include "base/abstract/AbstractObject.h"

#include <QAuthenticator>
#include <QOAuth2AuthorizationCodeFlow>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace vantrope {
class AuthInfo;
}
class QNetworkReply;

// One OpenID Connect sign-in in the system browser, for a SIP server that
// asked for a bearer token: discovery, the authorization-code flow with PKCE,
// the local redirect listener, and a time-out that bounds the wait for the
// user. The tokens go to the SIP library's authentication information; the
// model then deletes itself. Lives in the SIP thread.
class OIDCModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	OIDCModel(const std::shared_ptr<vantrope::AuthInfo> &authInfo, QObject *parent = nullptr);
	~OIDCModel() override;

	bool isTimerRunning() const;
	int getRemainingTime() const;
	// Ends the sign-in now: the listener closes and the SIP library's request is given up.
	void forceTimeout();
	// The token handed to the SIP library.
	QString idToken() const;

	static constexpr int kTimeoutMs = 120000;
	// How long the user has to sign in; tests shorten it.
	static void setTimeoutInterval(int ms);

	// Tokens and pages of the provider travel over https; plain http only to this machine.
	static bool isSecureAddress(const QUrl &url);
	// The PKCE (RFC 7636) challenge of a verifier, method S256.
	static QByteArray codeChallenge(const QByteArray &verifier);

signals:
	void authenticated();
	void requestFailed(QString error);
	void statusChanged(QString status);
	void finished();
	void timeoutTimerStarted();
	void timeoutTimerStopped();

private:
	void onTimeout();
	void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
	void onStatusChanged(QAbstractOAuth::Status status);
	void onRequestFailed(QAbstractOAuth::Error error);
	void openBrowser(const QUrl &url);
	void modifyParameters(QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters);
	void onGranted();
	void onDiscoveryReply(QNetworkReply *reply);
	void onCallbackReceived(const QVariantMap &values);
	void onNetworkReplyFinished(QNetworkReply *reply);
	void stopTimeoutTimer();
	void closeListener();
	void abortAuthentication();
	// Reports a failure from the event loop, so that whoever created the model hears it.
	void failLater(const QString &error);
	void setupFlow(const QUrl &server);

	QOAuth2AuthorizationCodeFlow mOAuth;
	std::shared_ptr<vantrope::AuthInfo> mAuthInfo;
	QTimer mTimeout;
	QByteArray mCodeVerifier;

	DECLARE_ABSTRACT_OBJECT
};
