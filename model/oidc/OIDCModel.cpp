/*
 * Runs a browser sign-in as a chain of events around one authorization-code flow object. The
 * constructor opens the redirect listener, configures the flow and fetches the discovery document;
 * its answer supplies the two endpoints and starts the grant, which opens the browser and then
 * trades the redirect's code for tokens. The shared mAuthInfo receives those tokens and is cleared
 * once the request is answered or given up, so neither can happen twice. A single timer bounds the
 * waiting, and the finished signal schedules the object's deletion.
 */
#include "model/oidc/OIDCModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/oidc/JwtPayload.h"
#include "model/oidc/OAuthHttpServerReplyHandler.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSet>
#include <QUrlQuery>
#include <atomic>
#include <iterator>

DEFINE_ABSTRACT_OBJECT(OIDCModel)

namespace {
Q_LOGGING_CATEGORY(lcOidc, "orviadesk.oidc")

std::atomic<int> gTimeoutMs{OIDCModel::kTimeoutMs};

const char *kWellKnown = "/.well-known/openid-configuration";

// Texts of the flow's stages and errors, by their number in Qt's enumerations.
constexpr const char *kStageTexts[] = {
    "oidc_authentication_request_temporary_credentials_message", "oidc_authentication_request_authorization_message",
    "oidc_authentication_request_token_message", "oidc_authentication_refresh_token_message"};
// Entry 0 stands for "no error" and has no text, which is why onRequestFailed looks up only
// indexes above 0.
constexpr const char *kErrorTexts[] = {nullptr,
                                       "oidc_authentication_network_error",
                                       "oidc_authentication_server_error",
                                       "oidc_authentication_token_not_found_error",
                                       "oidc_authentication_token_secret_not_found_error",
                                       "oidc_authentication_callback_not_verified_error"};

QByteArray base64Url(const QByteArray &data) {
	return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool sameOrigin(const QUrl &a, const QUrl &b) {
	return a.scheme() == b.scheme() && a.host() == b.host() && a.port(-1) == b.port(-1);
}

// Seconds since the epoch of a lifetime in seconds from now; 0 when none was given.
time_t expiryIn(const QVariant &seconds) {
	bool ok = false;
	// A missing value or one that is no number leaves ok false and gives 0. With 3600 the result
	// is the current time plus 3600.
	const qint64 value = seconds.toLongLong(&ok);
	return ok && value > 0 ? time_t(QDateTime::currentSecsSinceEpoch() + value) : 0;
}
} // namespace

// The constructor reads the value once, so a change reaches only models created afterwards. The
// atomic lets another thread set it.
void OIDCModel::setTimeoutInterval(int ms) {
	gTimeoutMs = ms;
}

bool OIDCModel::isSecureAddress(const QUrl &url) {
	if (!url.isValid() || url.host().isEmpty()) return false;
	if (url.scheme() == "https") return true;
	if (url.scheme() != "http") return false;
	return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

// The SHA-256 digest has 32 bytes, which become 43 base64url characters once the padding is
// dropped. Padding must stay off, because the provider compares the text with its own unpadded
// result.
QByteArray OIDCModel::codeChallenge(const QByteArray &verifier) {
	return base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256));
}

OIDCModel::OIDCModel(const std::shared_ptr<vantrope::AuthInfo> &authInfo, QObject *parent) :
    QObject(parent), mAuthInfo(authInfo) {
	// Connected before anything can fail, so that the early returns below also end in deletion
	// through failLater.
	connect(this, &OIDCModel::finished, this, &OIDCModel::deleteLater);
	auto config = CoreModel::getInstance()->getCore()->getConfig();
	const int port = config->getInt("app", "oidc_redirect_uri_port", 0);
	qCDebug(lcOidc) << "OIDC Redirect URI Port set to [" << port << "]";
	// Port 0 stands in for a number out of range, since the cast would wrap it: 70000 would become
	// 4464. The test below still rejects such a setting instead of quietly listening elsewhere.
	auto *replyHandler = new OAuthHttpServerReplyHandler(quint16(port >= 0 && port <= 65535 ? port : 0), this);
	if (port < 0 || port > 65535 || !replyHandler->isListening()) {
		qCWarning(lcOidc).noquote() << log("OAuthHttpServerReplyHandler is not listening on port") << port;
		replyHandler->close();
		failLater(tr("OAuthHttpServerReplyHandler is not listening"));
		return;
	}
	mOAuth.setReplyHandler(replyHandler);
	// After the flow's own handler (which it connects only when the browser opens): a redirect
	// it ignores without a word ends the sign-in here.
	connect(replyHandler, &QAbstractOAuthReplyHandler::callbackReceived, this, &OIDCModel::onCallbackReceived,
	        Qt::QueuedConnection);

	const QUrl server(StringConversion::cppStringToQString(mAuthInfo->getAuthorizationServer()), QUrl::TolerantMode);
	// Must come before the connections to networkAccessManager() below, because setupFlow installs
	// the manager they attach to.
	setupFlow(server);

	mTimeout.setSingleShot(true);
	mTimeout.setInterval(gTimeoutMs.load());
	connect(&mTimeout, &QTimer::timeout, this, &OIDCModel::onTimeout);
	connect(mOAuth.networkAccessManager(), &QNetworkAccessManager::authenticationRequired, this,
	        &OIDCModel::onAuthenticationRequired);
	// The manager reports every reply that it carries, discovery included; the slot picks out the
	// token endpoint's.
	connect(mOAuth.networkAccessManager(), &QNetworkAccessManager::finished, this, &OIDCModel::onNetworkReplyFinished);
	connect(&mOAuth, &QAbstractOAuth::statusChanged, this, &OIDCModel::onStatusChanged);
	connect(&mOAuth, &QAbstractOAuth::requestFailed, this, &OIDCModel::onRequestFailed);
	connect(&mOAuth, &QAbstractOAuth::authorizeWithBrowser, this, &OIDCModel::openBrowser);
	connect(&mOAuth, &QAbstractOAuth2::error, this, [this](const QString &error, const QString &description) {
		// The provider refused in the redirect (the user said no, or the request was wrong).
		qCWarning(lcOidc).noquote() << log("Authorization refused:") << error << description;
		// Takes the common failure path, so a refusal also stops the timer and ends the sign-in.
		onRequestFailed(QAbstractOAuth::Error::ServerError);
	});
	// This first run covers discovery; openBrowser starts the interval afresh for the user.
	mTimeout.start();
	emit timeoutTimerStarted();
	connect(this, &OIDCModel::authenticated, this, &OIDCModel::onGranted);
	// Installed before the grant, as the flow calls it for each request it builds, and the PKCE
	// parameters are added there.
	mOAuth.setModifyParametersFunction([this](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
		modifyParameters(stage, parameters);
	});

	// The discovery document only names endpoints we then send the user and the code to.
	if (!isSecureAddress(server)) {
		qCWarning(lcOidc).noquote() << log("The authorization server is not reached over https:") << server.host();
		failLater(tr("oidc_authentication_insecure_address_error"));
		return;
	}
	QUrl discovery = server;
	// The path is read decoded and written back decoded, so that escapes are not encoded twice.
	// Dropping one trailing slash avoids a double one: /realm/ becomes
	// /realm/.well-known/openid-configuration.
	QString path = discovery.path(QUrl::FullyDecoded);
	if (path.endsWith('/')) path.chop(1);
	discovery.setPath(path + kWellKnown, QUrl::DecodedMode);
	QNetworkReply *reply = mOAuth.networkAccessManager()->get(QNetworkRequest(discovery));
	// With this as context, the connection goes away with the model and the lambda cannot run on a
	// deleted object.
	connect(reply, &QNetworkReply::finished, this, [this, reply] { onDiscoveryReply(reply); });
}

OIDCModel::~OIDCModel() = default;

// Fills in what is known before discovery: network manager, client id, secret and scopes. For the
// client id, the server address's query wins over the configuration, which wins over the
// application name.
void OIDCModel::setupFlow(const QUrl &server) {
	mOAuth.setNetworkAccessManager(new QNetworkAccessManager(&mOAuth));
	auto config = CoreModel::getInstance()->getCore()->getConfig();
	const QUrlQuery query(server);
	QString clientId = StringConversion::cppStringToQString(config->getString(
	    "app", "oidc_client_id", StringConversion::qStringToCppString(QCoreApplication::applicationName())));
	if (query.hasQueryItem("client_id")) clientId = query.queryItemValue("client_id", QUrl::FullyDecoded);
	mOAuth.setClientIdentifier(clientId);
	mAuthInfo->setClientId(StringConversion::qStringToCppString(clientId));
	qCInfo(lcOidc) << "OIDC Client ID set to [" << clientId << "]";

	// A stored secret goes only to the issuer it was stored for.
	const std::string chosen = StringConversion::qStringToCppString(clientId);
	for (const auto &info : CoreModel::getInstance()->getCore()->getAuthInfoList()) {
		// Both the client id and the server must match; the first entry that does ends the search.
		if (info->getClientId() != chosen || info->getAuthorizationServer() != mAuthInfo->getAuthorizationServer())
			continue;
		qCInfo(lcOidc) << "AuthInfo found for client id [" << clientId << "]";
		qCInfo(lcOidc) << "client secret found for client id [" << clientId << "]";
		mOAuth.setClientIdentifierSharedKey(StringConversion::cppStringToQString(info->getClientSecret()));
		break;
	}

	// The set removes duplicates and the sort below gives a fixed order, which a QSet does not
	// have: "openid email openid" is sent as "email openid".
	QSet<QByteArray> scopes;
	if (query.hasQueryItem("scope")) {
		for (const QString &scope : query.queryItemValue("scope", QUrl::FullyDecoded).split(' '))
			scopes.insert(scope.toUtf8());
	}
	if (scopes.isEmpty()) {
		scopes.insert("offline_access");
		qCDebug(lcOidc) << "No scope found in authorization URL, using default scope ["
		                << "offline_access"
		                << "]";
	}
	QList<QByteArray> ordered(scopes.begin(), scopes.end());
	std::sort(ordered.begin(), ordered.end());
	mOAuth.setScope(QString::fromUtf8(ordered.join(' ')));
}

bool OIDCModel::isTimerRunning() const {
	return mTimeout.isActive();
}

// Milliseconds left, or -1 when the timer is not running, as QTimer defines it.
int OIDCModel::getRemainingTime() const {
	return mTimeout.remainingTime();
}

// The timer is bound to this, so nothing is emitted if the model is deleted first. The error goes
// out before finished, because finished starts the deletion.
void OIDCModel::failLater(const QString &error) {
	QTimer::singleShot(0, this, [this, error] {
		emit requestFailed(error);
		// Whoever created us may have ended us already; if not, the request is given up here.
		abortAuthentication();
		emit finished();
	});
}

// The cast gives null when no such handler is installed, and then there is nothing to close.
void OIDCModel::closeListener() {
	if (auto *handler = qobject_cast<QOAuthHttpServerReplyHandler *>(mOAuth.replyHandler())) handler->close();
}

// Can be called repeatedly: the first call releases mAuthInfo and later ones return at once. After
// a successful sign-in onGranted has already released it, so an answered request is not aborted.
void OIDCModel::abortAuthentication() {
	if (!mAuthInfo) return;
	if (auto core = CoreModel::getInstance()->getCore()) core->abortAuthentication(mAuthInfo);
	mAuthInfo.reset();
}

// The signal is emitted even if the timer was already idle, so receivers must accept it more than
// once.
void OIDCModel::stopTimeoutTimer() {
	mTimeout.stop();
	emit timeoutTimerStopped();
}

void OIDCModel::onDiscoveryReply(QNetworkReply *reply) {
	const QByteArray body = reply->readAll();
	qCDebug(lcOidc).noquote() << log("Reply :") << body;
	const QJsonDocument document = QJsonDocument::fromJson(body);
	// The reply's network error is not examined separately; an empty body or one that is not JSON
	// ends here.
	if (document.isNull()) {
		qCWarning(lcOidc).noquote() << log("Reply is empty");
		emit requestFailed(tr("oidc_authentication_empty_reply_error"));
		emit finished();
		return;
	}
	// A JSON document that is not an object, such as an array, gives an empty map and so fails the
	// endpoint test below.
	const QVariantMap values = document.object().toVariantMap();
	if (!values.contains("authorization_endpoint")) {
		qCWarning(lcOidc).noquote() << log("No authorization endpoint found in OpenID configuration");
		emit requestFailed(tr("oidc_authentication_no_auth_found_in_config_error"));
		emit finished();
		return;
	}
	const QUrl authorization(values.value("authorization_endpoint").toString());
	mOAuth.setAuthorizationUrl(authorization);
	if (!values.contains("token_endpoint")) {
		qCWarning(lcOidc).noquote() << log("No token endpoint found in OpenID configuration");
		emit requestFailed(tr("oidc_authentication_no_token_found_in_config_error"));
		emit finished();
		return;
	}
	const QUrl token(values.value("token_endpoint").toString());
	// Both endpoints are tested before the grant, because the user is sent to the first and the
	// code to the second.
	if (!isSecureAddress(authorization) || !isSecureAddress(token)) {
		qCWarning(lcOidc).noquote() << log("An endpoint of the OpenID configuration is not https");
		emit requestFailed(tr("oidc_authentication_insecure_address_error"));
		emit finished();
		return;
	}
	mOAuth.setAccessTokenUrl(token);
	mAuthInfo->setTokenEndpointUri(StringConversion::qStringToCppString(token.toString()));
	// From here the flow drives the sequence: it calls modifyParameters for the authorization
	// request, then asks openBrowser to show the page. Both endpoints must be set by now.
	mOAuth.grant();
	reply->deleteLater();
}

// Called by the flow just before it sends each request. replace() keeps a single value per key
// where insert() would add a second one to the multimap.
void OIDCModel::modifyParameters(QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
	parameters->replace("application_type", "native");
	// PKCE: the code is worth nothing to whoever catches it without the verifier.
	if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
		// The 32 bytes are filled as eight 32-bit numbers and encode to 43 characters, the
		// shortest verifier PKCE allows. The system generator is used because the verifier must be
		// unpredictable.
		QByteArray random(32, Qt::Uninitialized);
		QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
		// Kept as a member because the token request must present the very verifier from which
		// this challenge was computed.
		mCodeVerifier = base64Url(random);
		parameters->replace("code_challenge", codeChallenge(mCodeVerifier));
		parameters->replace("code_challenge_method", "S256");
	} else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
		parameters->replace("code_verifier", mCodeVerifier);
	}
	const int index = int(stage);
	// A stage number outside the table produces no text; the request itself goes on unchanged.
	if (index >= 0 && index < int(std::size(kStageTexts))) emit statusChanged(tr(kStageTexts[index]));
}

void OIDCModel::openBrowser(const QUrl &url) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	qCDebug(lcOidc) << "Browser authentication url : " << url;
	// Only a web page of the provider is opened, never a file or another program.
	if (!isSecureAddress(url)) {
		qCWarning(lcOidc).noquote() << log("Refusing to open a sign-in page that is not https");
		onRequestFailed(QAbstractOAuth::Error::OAuthCallbackNotVerified);
		return;
	}
	emit statusChanged(tr("oidc_authentication_request_auth_message"));
	// Restarts the full interval, so the time spent on discovery is not taken from the user's.
	mTimeout.start();
	emit timeoutTimerStarted();
	QDesktopServices::openUrl(url);
}

// Only NotAuthenticated and Granted stop the timer; the other states just update the text. For
// Granted, finished is not emitted here but at the end of onGranted, which runs from the
// authenticated signal.
void OIDCModel::onStatusChanged(QAbstractOAuth::Status status) {
	switch (status) {
	case QAbstractOAuth::Status::NotAuthenticated:
		stopTimeoutTimer();
		emit statusChanged(tr("oidc_authentication_not_authenticated_message"));
		emit finished();
		break;
	case QAbstractOAuth::Status::TemporaryCredentialsReceived:
		emit statusChanged(tr("oidc_authentication_temporary_credentials_message"));
		break;
	case QAbstractOAuth::Status::Granted:
		stopTimeoutTimer();
		emit statusChanged(tr("oidc_authentication_granted_message"));
		emit authenticated();
		break;
	case QAbstractOAuth::Status::RefreshingToken:
		emit statusChanged(tr("oidc_authentication_refresh_message"));
		break;
	}
}

void OIDCModel::onCallbackReceived(const QVariantMap &values) {
	// The flow took the redirect: it is asking for the token now.
	if (mOAuth.status() != QAbstractOAuth::Status::NotAuthenticated) return;
	// An error is the flow's error signal.
	if (values.contains("error")) return;
	qCWarning(lcOidc).noquote() << log("The redirect does not belong to this sign-in (state or code missing or wrong)");
	onRequestFailed(QAbstractOAuth::Error::OAuthCallbackNotVerified);
}

// Before discovery has set the token address it is not valid, so the discovery reply is passed
// over here and left to onDiscoveryReply.
void OIDCModel::onNetworkReplyFinished(QNetworkReply *reply) {
	if (!mOAuth.accessTokenUrl().isValid() || reply->url() != mOAuth.accessTokenUrl()) return;
	if (reply->error() != QNetworkReply::NoError) {
		// The status is 0 when no HTTP answer arrived. A 400 is therefore reported as a server
		// error, a refused connection as a network error with Qt's own code in the log.
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		qCWarning(lcOidc).noquote() << log("The token request failed:") << (status ? status : int(reply->error()));
		onRequestFailed(status ? QAbstractOAuth::Error::ServerError : QAbstractOAuth::Error::NetworkError);
		return;
	}
	// Peeked, so that the flow still reads the answer.
	const QJsonObject answer = QJsonDocument::fromJson(reply->peek(reply->bytesAvailable())).object();
	if (answer.value("access_token").toString().isEmpty()) {
		qCWarning(lcOidc).noquote() << log("The token answer holds no access token");
		onRequestFailed(QAbstractOAuth::Error::OAuthTokenNotFoundError);
	}
}

// Returning without filling in the authenticator sends no credentials, and the request then fails
// as unauthorized.
void OIDCModel::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator) {
	qCInfo(lcOidc) << "authenticationRequired  url [" << reply->url().toString(QUrl::RemoveQuery) << "]";
	// The client's credentials go to the token endpoint and nowhere else.
	if (!sameOrigin(reply->url(), mOAuth.accessTokenUrl())) {
		qCWarning(lcOidc).noquote() << log("HTTP credentials asked by a server that is not the token endpoint");
		return;
	}
	if (mOAuth.clientIdentifierSharedKey().isEmpty()) {
		qCWarning(lcOidc).noquote() << log("client secret not found for client id [") << mOAuth.clientIdentifier()
		                            << "]";
		return;
	}
	authenticator->setUser(mOAuth.clientIdentifier());
	authenticator->setPassword(mOAuth.clientIdentifierSharedKey());
}

// The common end of failures once the flow is set up. A value without a text emits no
// requestFailed, but finished still follows, so the model does not linger.
void OIDCModel::onRequestFailed(QAbstractOAuth::Error error) {
	stopTimeoutTimer();
	qCWarning(lcOidc).noquote() << log("RequestFailed:")
	                            << QAbstractOAuth::staticMetaObject
	                                   .enumerator(QAbstractOAuth::staticMetaObject.indexOfEnumerator("Error"))
	                                   .valueToKey(int(error));
	const int index = int(error);
	if (index > 0 && index < int(std::size(kErrorTexts))) emit requestFailed(tr(kErrorTexts[index]));
	emit finished();
}

// Despite the name, this gives the access token unless the configuration asks for the id token and
// the provider sent one.
QString OIDCModel::idToken() const {
	auto config = CoreModel::getInstance()->getCore()->getConfig();
	const QString id = mOAuth.extraTokens().value("id_token").toString();
	if (config->getBool("app", "oidc_use_id_token", false) && !id.isEmpty()) return id;
	return mOAuth.token();
}

// Does nothing once mAuthInfo is released, so a grant that arrives after a time-out is dropped.
void OIDCModel::onGranted() {
	if (!mAuthInfo) return;
	const QDateTime expiration = mOAuth.expirationAt();
	// Stays 0 when the provider gave no expiry.
	time_t expiry = 0;
	if (expiration.isValid()) {
		qCDebug(lcOidc) << "Authenticated for " << QDateTime::currentDateTime().secsTo(expiration) << "s";
		expiry = time_t(expiration.toSecsSinceEpoch());
	}
	auto factory = vantrope::Factory::get();
	const auto accessToken = factory->createBearerToken(StringConversion::qStringToCppString(idToken()), expiry);
	mAuthInfo->setAccessToken(accessToken);

	// Reads the claims of whichever token idToken chose. A token that is not a JWT decodes to an
	// empty object, and the user name in mAuthInfo is then left as it was.
	const QJsonObject payload = JwtPayload::decode(StringConversion::cppStringToQString(accessToken->getToken()));
	QString username = payload.value("preferred_username").toString();
	if (username.isEmpty()) username = payload.value("username").toString();
	if (username.isEmpty()) {
		qCWarning(lcOidc) << "Username not found in bearer access token, account removal could failed";
	} else {
		qCDebug(lcOidc) << "Username found in bearer access token, set in authInfo" << username;
		mAuthInfo->setUsername(StringConversion::qStringToCppString(username));
	}

	if (mOAuth.refreshToken().isEmpty()) {
		qCWarning(lcOidc).noquote() << log("No refresh token found");
	} else {
		// The refresh token lives longer than the access token: its own lifetime, when the provider gives one.
		const time_t refreshExpiry = expiryIn(mOAuth.extraTokens().value("refresh_expires_in"));
		mAuthInfo->setRefreshToken(
		    factory->createBearerToken(StringConversion::qStringToCppString(mOAuth.refreshToken()), refreshExpiry));
	}
	auto coreModel = CoreModel::getInstance();
	// Added only now, when tokens, expiry and user name are all in place.
	coreModel->getCore()->addAuthInfo(mAuthInfo);
	// Answered: nothing is left to give up.
	mAuthInfo.reset();
	emit coreModel->bearerAccountAdded();
	emit finished();
}

// The timer is single-shot and has already stopped, so only the signal is emitted. The listener
// closes first, so that a late redirect finds nobody.
void OIDCModel::onTimeout() {
	qCWarning(lcOidc).noquote() << log("Timeout reached for OpenID connection.");
	closeListener();
	abortAuthentication();
	emit timeoutTimerStopped();
	emit statusChanged(tr("oidc_authentication_timeout_message"));
	emit finished();
}

// Same ending as onTimeout, except that the timer may still be running and must be stopped, or it
// could fire before the deferred deletion.
void OIDCModel::forceTimeout() {
	qCInfo(lcOidc).noquote() << log("Froce timeout for OpenID connection.");
	stopTimeoutTimer();
	closeListener();
	abortAuthentication();
	emit statusChanged(tr("oidc_authentication_timeout_message"));
	emit finished();
}
