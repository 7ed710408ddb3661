#pragma once

#include <QObject>
#include <QPointer>
#include <ctime>
#include <functional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrope::internal {

// One OAuth 2 refresh grant (RFC 6749 §6) at a token endpoint: a new access
// token for a refresh token. Lives in the core's thread, whose event loop
// carries the exchange.
class TokenRefresh : public QObject {
	Q_OBJECT

public:
	struct Result {
		bool ok = false;
		std::string accessToken;
		time_t accessTokenExpiry = 0;
		// Empty when the server keeps the refresh token it had given.
		std::string refreshToken;
		time_t refreshTokenExpiry = 0;
		// Why it failed, without any secret.
		std::string error;
	};
	using Done = std::function<void(const Result &result)>;

	TokenRefresh(const std::string &rootCa);
	~TokenRefresh() override;

	// `done` runs once, later, from the event loop.
	void refresh(const std::string &tokenEndpoint, const std::string &clientId, const std::string &clientSecret,
	             const std::string &refreshToken, Done done);

	// Tokens travel over https only; plain http is taken for the loopback interface alone.
	static bool isAcceptableEndpoint(const std::string &tokenEndpoint);
	static constexpr int kTimeoutMs = 20000;

private:
	void finish(const Result &result);

	std::string mRootCa;
	QNetworkAccessManager *mNetwork = nullptr;
	QPointer<QNetworkReply> mReply;
	Done mDone;
};

} // namespace vantrope::internal
