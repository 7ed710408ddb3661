#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vantrope/directory/HttpAuthorizer.h"

class QNetworkAccessManager;

namespace vantrope {
class AuthInfo;
}

namespace vantrope::directory {

struct DavTransportResponse {
	// Empty when the server answered; the status may still be any.
	std::string error;
	int status = 0;
	QByteArray body;
	QByteArray etag;
	// Where the answer came from, after redirects.
	QUrl url;
};

// HTTP exchanges with a WebDAV server over Qt Network, in the thread that made it
// (whose event loop carries them). Follows a few redirects, never from https to
// http; answers authentication challenges once; refuses answers past a size.
class DavTransport {
public:
	struct Request {
		QByteArray method;
		QUrl url;
		QByteArray body;
		QByteArray contentType;
		QList<QPair<QByteArray, QByteArray>> headers;
	};
	using Response = DavTransportResponse;
	using Done = std::function<void(const Response &)>;
	// The credentials for a realm, or null.
	using Credentials = std::function<std::shared_ptr<const AuthInfo>(const std::string &realm)>;

	static constexpr qint64 kMaxResponseBytes = 16 * 1024 * 1024;
	static constexpr int kMaxRedirects = 5;
	static constexpr int kTimeoutMs = 30000;

	DavTransport(Credentials credentials, std::string rootCa);
	~DavTransport();
	DavTransport(const DavTransport &) = delete;
	DavTransport &operator=(const DavTransport &) = delete;

	// `done` runs once, from the event loop, unless the transport goes first.
	void send(Request request, Done done);

private:
	void attempt(Request request, int redirects, bool authRetried, Done done);

	Credentials mCredentials;
	std::string mRootCa;
	std::unique_ptr<QNetworkAccessManager> mNetwork;
	// The running exchanges' handler contexts, one per reply.
	std::unique_ptr<QObject> mExchanges = std::make_unique<QObject>();
	// By origin ("https://host:port"): the credentials go to no other server.
	std::map<QString, HttpAuthorizer> mAuthorizers;
	// Cleared when the transport goes, so late signals do nothing.
	std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vantrope::directory
