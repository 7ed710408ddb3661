#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/AccountDevice.h"
#include "vantrope/Dictionary.h"

namespace vantrope::internal {

// How one request ended, as its listeners hear it.
struct ServiceOutcome {
	bool success = false;
	std::string data;
	// A device list: reported through onDevicesListFetched.
	bool isDeviceList = false;
	std::list<std::shared_ptr<AccountDevice>> devices;
	int statusCode = 0;
	std::string errorMessage;
	std::shared_ptr<const Dictionary> parameterErrors;

	static ServiceOutcome failure(int statusCode, const std::string &message,
	                              std::shared_ptr<const Dictionary> parameterErrors = nullptr) {
		ServiceOutcome outcome;
		outcome.statusCode = statusCode;
		outcome.errorMessage = message;
		outcome.parameterErrors = std::move(parameterErrors);
		return outcome;
	}
};

} // namespace vantrope::internal
