/*
 * Loads a configuration text from a local file or over HTTP and hands it, or the reason for
 * failure, to one callback. A file is read within fetch(), so the callback runs before fetch()
 * returns; a transfer ends later in the reply's finished signal. Both ways refuse more than
 * kMaxSize bytes and end in finish(), which empties the callback before calling it.
 */
#include "vantrope/internal/Provisioning.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace vantrope::internal {

namespace {
QUrl parse(const std::string &uri) {
	return QUrl(QString::fromStdString(uri), QUrl::StrictMode);
}
} // namespace

Provisioning::Provisioning(const std::string &rootCa) : mRootCa(rootCa) {}

Provisioning::~Provisioning() {
	// abort() emits finished at once and so runs our handler: with the callback cleared first,
	// nobody is called from a dying object.
	mDone = nullptr;
	if (mReply) mReply->abort();
}

bool Provisioning::isSupported(const std::string &uri) {
	const QUrl url = parse(uri);
	if (!url.isValid()) return false;
	const QString scheme = url.scheme().toLower();
	return ((scheme == "http" || scheme == "https") && !url.host().isEmpty()) ||
	       (scheme == "file" && !url.toLocalFile().isEmpty());
}

void Provisioning::finish(const std::string &data, const std::string &error) {
	// Moved out before the call, so the callback may start another fetch() without its new
	// callback being lost.
	auto done = std::move(mDone);
	mDone = nullptr;
	if (done) done(data, error);
}

void Provisioning::fetch(const std::string &uri, Done done) {
	mDone = std::move(done);
	if (!isSupported(uri)) {
		finish({}, "unsupported provisioning address");
		return;
	}
	const QUrl url = parse(uri);
	if (url.isLocalFile()) {
		QFile file(url.toLocalFile());
		if (!file.open(QIODevice::ReadOnly)) {
			finish({}, file.errorString().toStdString());
			return;
		}
		if (file.size() > kMaxSize) {
			finish({}, "the configuration is too large");
			return;
		}
		finish(file.readAll().toStdString(), {});
		return;
	}
	if (!mNetwork) mNetwork = new QNetworkAccessManager(this);
	QNetworkRequest request(url);
	request.setTransferTimeout(kTimeoutMs);
	// A redirect from http to https is followed, one from https to http is not.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	if (!mRootCa.empty()) {
		QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
		// Added to the default configuration's authorities, which stay in force.
		tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(mRootCa)));
		request.setSslConfiguration(tls);
	}
	mTooLarge = false;
	mReply = mNetwork->get(request);
	connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
		if (received > kMaxSize && mReply) {
			// Set before abort(), whose finished signal would otherwise report a cancelled
			// transfer instead of the size.
			mTooLarge = true;
			mReply->abort();
		}
	});
	connect(mReply, &QNetworkReply::finished, this, [this, reply = mReply] {
		reply->deleteLater();
		const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
		if (mTooLarge || reply->bytesAvailable() > kMaxSize) {
			finish({}, "the configuration is too large");
		} else if (reply->error() != QNetworkReply::NoError) {
			finish({}, reply->errorString().toStdString());
		} else if (status < 200 || status >= 300) {
			finish({}, "HTTP status " + std::to_string(status));
		} else {
			finish(reply->readAll().toStdString(), {});
		}
	});
}

} // namespace vantrope::internal
