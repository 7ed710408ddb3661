/*
 * Trades a refresh token for a new access token by an HTTP form post and hands the outcome to a
 * callback. Each refresh ends in finish(), from the reply handler or, for a refused endpoint, from
 * a queued call.
 */
#include "vantrope/internal/TokenRefresh.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

namespace {
// Turns a lifetime into a clock time: 300 seconds at time 1000 gives 1300. A missing, non-numeric
// or non-positive value gives 0.
time_t expiryIn(const QJsonValue &seconds) {
	const qint64 value = seconds.toInteger(0);
	return value > 0 ? internal::wallClockNow() + time_t(value) : 0;
}
} // namespace

TokenRefresh::TokenRefresh(const std::string &rootCa) : mRootCa(rootCa) {}

TokenRefresh::~TokenRefresh() {
	// abort() emits finished at once, so the callback is dropped first; otherwise it would run
	// during destruction.
	mDone = nullptr;
	if (mReply) mReply->abort();
}

bool TokenRefresh::isAcceptableEndpoint(const std::string &tokenEndpoint) {
	const QUrl url(QString::fromStdString(tokenEndpoint), QUrl::StrictMode);
	if (!url.isValid() || url.host().isEmpty()) return false;
	if (url.scheme() == "https") return true;
	// Plain http is accepted for this machine alone. A host name other than localhost is not
	// resolved, so it fails the loopback test.
	return url.scheme() == "http" && (url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}

void TokenRefresh::finish(const Result &result) {
	// Moved out before the call, so that the callback can start another refresh without its new
	// callback being cleared.
	auto done = std::move(mDone);
	mDone = nullptr;
	if (done) done(result);
}

void TokenRefresh::refresh(const std::string &tokenEndpoint, const std::string &clientId,
                           const std::string &clientSecret, const std::string &refreshToken, Done done) {
	mDone = std::move(done);
	if (!isAcceptableEndpoint(tokenEndpoint)) {
		// Queued so that the callback does not run before refresh() returns.
		QTimer::singleShot(0, this, [this] { finish({false, {}, 0, {}, 0, "the token endpoint is not https"}); });
		return;
	}
	if (!mNetwork) mNetwork = new QNetworkAccessManager(this);
	QNetworkRequest request(QUrl(QString::fromStdString(tokenEndpoint)));
	request.setTransferTimeout(kTimeoutMs);
	request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
	// A token endpoint that moves elsewhere does not get the refresh token.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
	if (!mRootCa.empty()) {
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		// Added to the default authorities, not put in their place.
		tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(mRootCa)));
		request.setSslConfiguration(tls);
	}
	const auto field = [](const char *name, const std::string &value) {
		// A raw plus sign would be read as a space in a form: "a+b&c" is sent as a%2Bb%26c.
		return QByteArray(name) + '=' + QUrl::toPercentEncoding(QString::fromStdString(value));
	};
	QByteArray form =
	    "grant_type=refresh_token&" + field("refresh_token", refreshToken) + '&' + field("client_id", clientId);
	if (!clientSecret.empty()) form += '&' + field("client_secret", clientSecret);
	mReply = mNetwork->post(request, form);
	connect(mReply, &QNetworkReply::finished, this, [this, reply = mReply] {
		reply->deleteLater();
		Result result;
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		// A longer answer is cut off, fails to parse and so counts as having no token.
		const QJsonObject answer = QJsonDocument::fromJson(reply->read(64 * 1024)).object();
		result.accessToken = answer.value("access_token").toString().toStdString();
		// Redirects and a 200 without a token fail too. Status 0 means that no HTTP answer came.
		if (status != 200 || result.accessToken.empty()) {
			result.error = status ? "HTTP " + std::to_string(status) : reply->errorString().toStdString();
			if (answer.contains("error")) result.error += " (" + answer.value("error").toString().toStdString() + ")";
			result.accessToken.clear();
			finish(result);
			return;
		}
		result.ok = true;
		result.accessTokenExpiry = expiryIn(answer.value("expires_in"));
		result.refreshToken = answer.value("refresh_token").toString().toStdString();
		result.refreshTokenExpiry = expiryIn(answer.value("refresh_expires_in"));
		finish(result);
	});
}

} // namespace vantrope::internal
