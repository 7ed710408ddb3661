/*
 * Runs requests on one shared network manager, keeping guarded pointers so those unfinished can be
 * deleted with the session.
 */
#include "vantrope/ams/ServiceSession.h"

#include <QNetworkAccessManager>
#include <algorithm>

namespace vantrope::internal {

ServiceSession::ServiceSession() : mNetwork(std::make_unique<QNetworkAccessManager>()) {}

ServiceSession::~ServiceSession() {
	// Before the network manager, whose replies they abort.
	for (const auto &exchange : mExchanges)
		delete exchange.data();
}

void ServiceSession::send(ServiceExchange::Settings settings, ServiceExchange::Credentials credentials,
                          ServiceExchange::Done done) {
	// A guarded pointer turns null once its exchange is deleted; dropping those here keeps the
	// list from growing with each request.
	mExchanges.erase(std::remove_if(mExchanges.begin(), mExchanges.end(), [](const auto &e) { return e.isNull(); }),
	                 mExchanges.end());
	auto *exchange = new ServiceExchange(mNetwork.get(), std::move(settings), std::move(credentials), std::move(done));
	mExchanges.emplace_back(exchange);
	exchange->start();
}

} // namespace vantrope::internal
