#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "vantrope/ams/ServiceApi.h"
#include "vantrope/internal/Credentials.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrope::internal {

// One HTTPS request to the account-manager service and, when the service asks
// for it, the same request again with a digest answer to its challenge. Lives in
// the core's thread, whose event loop carries the transfer. Deleting it abandons
// the request without a word.
class ServiceExchange : public QObject {
public:
	struct Settings {
		QUrl url;
		QByteArray method;
		QByteArray body;
		// The account whose credentials answer a challenge; without one a 401 is final.
		bool authenticate = false;
		std::string username;
		std::string domain;
		int timeoutMs = 30000;
		// Certificate authorities to trust besides the system's (PEM file, may be empty).
		std::string rootCa;
		std::string userAgent;
	};
	using Credentials = std::function<std::vector<Credential>()>;
	// Called once, unless the exchange is deleted first.
	using Done = std::function<void(const ServiceApi::Answer &answer)>;

	ServiceExchange(QNetworkAccessManager *network, Settings settings, Credentials credentials, Done done);
	~ServiceExchange() override;

	void start();

	// The Authorization value that answers one of the challenges of a
	// WWW-Authenticate header (several may be joined by commas); empty when none can.
	static std::string answerChallenges(const std::string &header, const std::vector<Credential> &credentials,
	                                    const std::string &username, const std::string &domain,
	                                    const std::string &method, const std::string &uri);

private:
	void send(const QByteArray &authorization);
	void onFinished();
	void finish(ServiceApi::Answer answer);

	QNetworkAccessManager *mNetwork;
	Settings mSettings;
	Credentials mCredentials;
	Done mDone;
	QPointer<QNetworkReply> mReply;
	QTimer mDeadline;
	bool mAnsweredChallenge = false;
	bool mTooLarge = false;
};

} // namespace vantrope::internal
