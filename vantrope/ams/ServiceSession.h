#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "vantrope/ams/ServiceExchange.h"

class QNetworkAccessManager;

namespace vantrope::internal {

// The account-manager service requests of one running core. The core drops its
// session when it stops: the requests still under way are abandoned, and the
// outcomes already waiting for iterate() are not reported (they hold it weakly).
class ServiceSession {
public:
	ServiceSession();
	~ServiceSession();
	ServiceSession(const ServiceSession &) = delete;
	ServiceSession &operator=(const ServiceSession &) = delete;

	void send(ServiceExchange::Settings settings, ServiceExchange::Credentials credentials, ServiceExchange::Done done);

private:
	std::unique_ptr<QNetworkAccessManager> mNetwork;
	std::vector<QPointer<ServiceExchange>> mExchanges;
};

} // namespace vantrope::internal
