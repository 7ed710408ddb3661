#include "vantrope/directory/DavTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "vantrope/internal/Log.h"

namespace vantrope::directory {

namespace {
QString originOf(const QUrl &url) {
	return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
	    .toString(QUrl::FullyEncoded);
}

bool isRedirect(int status) {
	return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string megabytes(qint64 bytes) {
	return std::to_string(bytes / (1024 * 1024)) + " MB";
}
} // namespace

DavTransport::DavTransport(Credentials credentials, std::string rootCa) :
    mCredentials(std::move(credentials)), mRootCa(std::move(rootCa)),
    mNetwork(std::make_unique<QNetworkAccessManager>()) {
	// Redirects and logins are ours to decide.
	mNetwork->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavTransport::~DavTransport() {
	*mAlive = false;
	// Aborting the replies still running must reach no handler: their handlers go first, here.
	mExchanges.reset();
	mNetwork->disconnect();
	for (auto *reply : mNetwork->findChildren<QNetworkReply *>()) {
		reply->disconnect();
		reply->abort();
	}
}

void DavTransport::send(Request request, Done done) {
	// Credentials never travel inside the address.
	request.url.setUserInfo({});
	attempt(std::move(request), 0, false, std::move(done));
}

void DavTransport::attempt(Request request, int redirects, bool authRetried, Done done) {
	QNetworkRequest networkRequest(request.url);
	networkRequest.setTransferTimeout(kTimeoutMs);
	networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
	if (!mRootCa.empty()) {
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(mRootCa)));
		networkRequest.setSslConfiguration(tls);
	}
	if (!request.contentType.isEmpty()) networkRequest.setRawHeader("Content-Type", request.contentType);
	for (const auto &[name, value] : request.headers)
		networkRequest.setRawHeader(name, value);
	const auto authorizer = mAuthorizers.find(originOf(request.url));
	if (authorizer != mAuthorizers.end() && authorizer->second.ready())
		networkRequest.setRawHeader(
		    "Authorization", authorizer->second.header(request.method, request.url.path(QUrl::FullyEncoded).toUtf8()));

	QNetworkReply *reply = mNetwork->sendCustomRequest(networkRequest, request.method, request.body);
	// The handlers' context, deleted in this thread before the reply. A reply that goes with its
	// handlers still on it leaves their freeing to Qt, which may do it in its HTTP thread, and the
	// handlers hold what the exchange carries (its request, its `done`).
	auto *exchange = new QObject(mExchanges.get());
	auto tooLarge = std::make_shared<bool>(false);
	const auto checkSize = [reply, tooLarge](qint64 size) {
		if (size > kMaxResponseBytes && !*tooLarge) {
			*tooLarge = true;
			reply->abort();
		}
	};
	QObject::connect(reply, &QNetworkReply::metaDataChanged, exchange, [reply, checkSize] {
		checkSize(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
	});
	QObject::connect(reply, &QNetworkReply::downloadProgress, exchange,
	                 [checkSize](qint64 received, qint64) { checkSize(received); });
	QObject::connect(
	    reply, &QNetworkReply::finished, exchange,
	    [this, alive = mAlive, reply, exchange, tooLarge, request = std::move(request), redirects, authRetried,
	     done = std::move(done)]() mutable {
		    exchange->deleteLater();
		    reply->deleteLater();
		    if (!*alive) return;
		    Response response;
		    response.url = request.url;
		    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		    if (*tooLarge) {
			    response.error = "the answer is larger than " + megabytes(kMaxResponseBytes) + ": refused";
			    internal::logWarning("CardDAV: " + request.url.toString().toStdString() + ": " + response.error);
			    return done(response);
		    }
		    if (response.status == 0) {
			    response.error = reply->errorString().toStdString();
			    return done(response);
		    }
		    if (isRedirect(response.status)) {
			    const QUrl target =
			        request.url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
			    if (redirects >= kMaxRedirects) {
				    response.error = "too many redirects";
			    } else if (request.url.scheme() == "https" && target.scheme() != "https") {
				    response.error = "a redirect from https to " + target.scheme().toStdString() + " is refused";
			    } else if (target.scheme() != "https" && target.scheme() != "http") {
				    response.error = "a redirect to a non-web address is refused";
			    }
			    if (!response.error.empty()) {
				    internal::logWarning("CardDAV: " + request.url.toString().toStdString() + ": " + response.error);
				    return done(response);
			    }
			    request.url = target;
			    request.url.setUserInfo({});
			    return attempt(std::move(request), redirects + 1, authRetried, std::move(done));
		    }
		    if (response.status == 401) {
			    QList<QByteArray> headers;
			    for (const auto &[name, value] : reply->rawHeaderPairs())
				    if (name.compare("WWW-Authenticate", Qt::CaseInsensitive) == 0) headers << value;
			    const auto challenges = HttpAuthorizer::parse(headers);
			    const QString origin = originOf(request.url);
			    // A second refusal means the credentials are wrong.
			    if (!authRetried) {
				    response.error = mAuthorizers[origin].accept(challenges, request.url.scheme() == "https",
				                                                 mCredentials(HttpAuthorizer::realmOf(challenges)));
				    if (response.error.empty()) return attempt(std::move(request), redirects, true, std::move(done));
			    } else {
				    response.error = "the server refused the credentials (401)";
			    }
			    mAuthorizers.erase(origin);
			    internal::logWarning("CardDAV: " + request.url.toString().toStdString() + ": " + response.error);
			    return done(response);
		    }
		    response.body = reply->readAll();
		    response.etag = reply->rawHeader("ETag");
		    done(response);
	    });
}

} // namespace vantrope::directory
