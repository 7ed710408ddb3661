#include "vantrope/AccountManagerServicesRequest.h"

#include <QUrl>

#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/ams/ServiceApi.h"
#include "vantrope/ams/ServiceContext.h"
#include "vantrope/ams/ServiceOutcome.h"
#include "vantrope/ams/ServiceSession.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope {

namespace {
constexpr const char *kSection = "account_creator";
constexpr int kDefaultTimeoutMs = 30000;

// The service address and the request's path, or an empty address.
QUrl target(const std::string &serviceUrl, const std::string &path) {
	QString base = QString::fromStdString(serviceUrl).trimmed();
	while (base.endsWith('/'))
		base.chop(1);
	const QUrl url(base + QString::fromStdString(path), QUrl::StrictMode);
	return url.isValid() && url.scheme() == "https" && !url.host().isEmpty() ? url : QUrl();
}
} // namespace

AccountManagerServicesRequest::AccountManagerServicesRequest(Type type, internal::ServiceCall call,
                                                             std::shared_ptr<const internal::ServiceContext> context) :
    mType(type),
    mCall(std::move(call)), mContext(std::move(context)) {}

void AccountManagerServicesRequest::submit() {
	const std::string name = "AccountManagerServices: request " + std::to_string(static_cast<int>(mType));
	if (!mPending.expired()) {
		internal::logWarning(name + " is already under way");
		return;
	}
	const auto core = mContext->core.lock();
	const auto session = core && mContext->session ? mContext->session() : nullptr;
	if (!session) {
		internal::logWarning(name + " not sent: its core is gone");
		return;
	}
	mPending = session;
	// Outcomes wait for iterate(), and are dropped if the core stopped meanwhile.
	auto report = [self = shared_from_this(), weakSession = mPending,
	               weakEvents = mContext->events](const internal::ServiceOutcome &outcome) {
		if (const auto events = weakEvents.lock())
			events->post([self, weakSession, outcome] {
				if (!weakSession.expired()) self->finish(outcome);
			});
	};
	const auto config = core->getConfig();
	const std::string serviceUrl = config->getString(kSection, "url", "");
	const QUrl url = target(serviceUrl, mCall.path);
	if (serviceUrl.empty() || url.isEmpty() || !mCall.invalid.empty()) {
		const std::string why = !mCall.invalid.empty() ? mCall.invalid
		                        : serviceUrl.empty()   ? "No account-manager service is configured"
		                                               : "The account-manager service address is not an https address";
		internal::logWarning(name + " not sent: " + why);
		report(internal::ServiceOutcome::failure(0, why));
		return;
	}
	internal::ServiceExchange::Settings settings;
	settings.url = url;
	settings.method = QByteArray::fromStdString(mCall.method);
	settings.body = QByteArray::fromStdString(mCall.body);
	settings.authenticate = mCall.authenticated;
	if (mCall.identity) {
		settings.username = mCall.identity->getUsername();
		settings.domain = mCall.identity->getDomain();
	}
	const int timeout = config->getInt(kSection, "request_timeout_ms", kDefaultTimeoutMs);
	settings.timeoutMs = timeout > 0 ? timeout : kDefaultTimeoutMs;
	settings.rootCa = core->getRootCa();
	settings.userAgent = core->getUserAgent();
	internal::logMessage(name + " sent");
	session->send(std::move(settings), mContext->credentials,
	              [report, type = mType](const internal::ServiceApi::Answer &answer) {
		              report(internal::ServiceApi::interpret(type, answer));
	              });
}

void AccountManagerServicesRequest::finish(const internal::ServiceOutcome &outcome) {
	mPending.reset();
	internal::logMessage("AccountManagerServices: request " + std::to_string(static_cast<int>(mType)) +
	                     (outcome.success ? " succeeded" : " failed: " + outcome.errorMessage));
	const std::shared_ptr<const AccountManagerServicesRequest> self = shared_from_this();
	mListeners.notify([&](AccountManagerServicesRequestListener &listener) {
		if (!outcome.success)
			listener.onRequestError(self, outcome.statusCode, outcome.errorMessage, outcome.parameterErrors);
		else if (outcome.isDeviceList)
			listener.onDevicesListFetched(self, outcome.devices);
		else
			listener.onRequestSuccessful(self, outcome.data);
	});
}

} // namespace vantrope
