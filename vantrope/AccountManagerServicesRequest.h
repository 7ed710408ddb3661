#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/Types.h"
#include "vantrope/ams/ServiceCall.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

namespace internal {
struct ServiceContext;
struct ServiceOutcome;
class ServiceSession;
} // namespace internal

// Each request's outcome comes as exactly one of these calls, inside Core::iterate.
class AccountManagerServicesRequestListener {
public:
	virtual ~AccountManagerServicesRequestListener() = default;
	// `data`: see AccountManagerServices for what each type answers; empty for most.
	virtual void onRequestSuccessful(const std::shared_ptr<const AccountManagerServicesRequest> &request,
	                                 const std::string &data) {}
	// `statusCode`: the service's HTTP status, 0 when no answer came (no service
	// configured, network or certificate failure, time-out). `parameterErrors`:
	// the refused request parameters with the service's messages, null when the
	// service named none.
	virtual void onRequestError(const std::shared_ptr<const AccountManagerServicesRequest> &request, int statusCode,
	                            const std::string &errorMessage,
	                            const std::shared_ptr<const Dictionary> &parameterErrors) {}
	// The success of a GetDevicesList request, in the service's order.
	virtual void onDevicesListFetched(const std::shared_ptr<const AccountManagerServicesRequest> &request,
	                                  const std::list<std::shared_ptr<AccountDevice>> &devicesList) {}
};

// One call to the account-manager service, made by AccountManagerServices.
class AccountManagerServicesRequest : public std::enable_shared_from_this<AccountManagerServicesRequest> {
public:
	enum class Type { VANTROPE_ENUM_ACCOUNT_MANAGER_SERVICES_REQUEST_TYPE(VANTROPE_LIBRARY_ENUMERATOR) };

	// Use the builders of AccountManagerServices.
	AccountManagerServicesRequest(Type type, internal::ServiceCall call,
	                              std::shared_ptr<const internal::ServiceContext> context);

	Type getType() const { return mType; }
	// Sends the request; the outcome reaches the listeners in a later iterate().
	// Ignored while the request is under way; a finished request may be sent again.
	// Stopping the core abandons it: no outcome is reported.
	void submit();

	void addListener(const std::shared_ptr<AccountManagerServicesRequestListener> &listener) {
		mListeners.add(listener);
	}
	void removeListener(const std::shared_ptr<AccountManagerServicesRequestListener> &listener) {
		mListeners.remove(listener);
	}

private:
	void finish(const internal::ServiceOutcome &outcome);

	const Type mType;
	const internal::ServiceCall mCall;
	const std::shared_ptr<const internal::ServiceContext> mContext;
	internal::ListenerList<AccountManagerServicesRequestListener> mListeners;
	// Set while under way: the core's service session it was sent in.
	std::weak_ptr<internal::ServiceSession> mPending;
};

} // namespace vantrope
