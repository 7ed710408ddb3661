#include "vantrope/ams/ServiceExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "vantrope/internal/DigestAuth.h"

namespace vantrope::internal {

namespace {
std::string cnonce() {
	QByteArray bytes(16, Qt::Uninitialized);
	QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
	return bytes.toHex().toStdString();
}
} // namespace

std::string ServiceExchange::answerChallenges(const std::string &header, const std::vector<Credential> &credentials,
                                              const std::string &username, const std::string &domain,
                                              const std::string &method, const std::string &uri) {
	std::vector<DigestChallenge> challenges;
	for (const auto &text : splitAuthChallenges(header)) {
		DigestChallenge challenge;
		if (parseDigestChallenge(text, challenge) && !challenge.qopUnsupported &&
		    !digestHashName(challenge.algorithm).empty())
			challenges.push_back(challenge);
	}
	// The strongest hash first.
	std::stable_sort(challenges.begin(), challenges.end(), [](const auto &a, const auto &b) {
		return digestHashName(a.algorithm) == "SHA-256" && digestHashName(b.algorithm) != "SHA-256";
	});
	for (const auto &challenge : challenges) {
		const Credential *credential = findCredential(credentials, username, domain, challenge);
		if (!credential) continue;
		const std::string hashName = digestHashName(challenge.algorithm);
		const std::string user = credential->userid.empty() ? credential->username : credential->userid;
		const bool storedDigestFits = !credential->ha1.empty() && credential->realm == challenge.realm &&
		                              digestHashName(credential->ha1Algorithm) == hashName;
		const std::string ha1 =
		    storedDigestFits ? credential->ha1 : digestHa1(hashName, user, challenge.realm, credential->password);
		return digestAuthorization(challenge, method, uri, user, ha1, cnonce(), 1);
	}
	return {};
}

ServiceExchange::ServiceExchange(QNetworkAccessManager *network, Settings settings, Credentials credentials,
                                 Done done) :
    mNetwork(network),
    mSettings(std::move(settings)), mCredentials(std::move(credentials)), mDone(std::move(done)) {
	mDeadline.setSingleShot(true);
	connect(&mDeadline, &QTimer::timeout, this, [this] {
		ServiceApi::Answer answer;
		answer.failure = "The account-manager service did not answer in time";
		finish(answer);
	});
}

ServiceExchange::~ServiceExchange() {
	mDone = nullptr;
	if (mReply) {
		mReply->disconnect(this);
		mReply->abort();
		mReply->deleteLater();
	}
}

void ServiceExchange::start() {
	mDeadline.start(mSettings.timeoutMs);
	send({});
}

void ServiceExchange::send(const QByteArray &authorization) {
	QNetworkRequest request(mSettings.url);
	request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
	request.setRawHeader("Accept", "application/json");
	if (!mSettings.userAgent.empty())
		request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(mSettings.userAgent));
	if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
	// Credentials are for this service only: a redirection is an answer like any other.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
	if (!mSettings.rootCa.empty()) {
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(mSettings.rootCa)));
		request.setSslConfiguration(tls);
	}
	mReply = mNetwork->sendCustomRequest(request, mSettings.method, mSettings.body);
	connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
		if (received > ServiceApi::kMaxAnswerSize || total > ServiceApi::kMaxAnswerSize) mTooLarge = true;
		if (mTooLarge) {
			ServiceApi::Answer answer;
			answer.failure = "The account-manager service's answer is too large";
			finish(answer);
		}
	});
	connect(mReply, &QNetworkReply::finished, this, &ServiceExchange::onFinished);
}

void ServiceExchange::onFinished() {
	QNetworkReply *reply = mReply;
	if (!reply) return;
	const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
	if (status == 401 && mSettings.authenticate && !mAnsweredChallenge) {
		const std::string uri =
		    mSettings.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment).toStdString();
		const std::string authorization =
		    answerChallenges(reply->rawHeader("WWW-Authenticate").toStdString(),
		                     mCredentials ? mCredentials() : std::vector<Credential>(), mSettings.username,
		                     mSettings.domain, mSettings.method.toStdString(), uri);
		if (!authorization.empty()) {
			mAnsweredChallenge = true;
			reply->deleteLater();
			send(QByteArray::fromStdString(authorization));
			return;
		}
	}
	ServiceApi::Answer answer;
	if (status > 0 && reply->bytesAvailable() <= ServiceApi::kMaxAnswerSize) {
		answer.status = status;
		answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
		answer.body = reply->readAll();
	} else if (status > 0) {
		answer.failure = "The account-manager service's answer is too large";
	} else {
		answer.failure = reply->errorString().toStdString();
	}
	finish(answer);
}

void ServiceExchange::finish(ServiceApi::Answer answer) {
	mDeadline.stop();
	if (mReply) {
		mReply->disconnect(this);
		mReply->abort();
		mReply->deleteLater();
		mReply = nullptr;
	}
	const auto done = std::move(mDone);
	mDone = nullptr;
	if (done) done(answer);
	deleteLater();
}

} // namespace vantrope::internal
