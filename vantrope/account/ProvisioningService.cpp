#include "vantrope/account/ProvisioningService.h"

#include <utility>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/account/AccountService.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Provisioning.h"

namespace vantrope::internal {

ProvisioningService::ProvisioningService(Core &core, AccountService &accounts) : mCore(core), mAccounts(accounts) {}

ProvisioningService::~ProvisioningService() = default;

std::string ProvisioningService::uri() const {
	return mCore.getConfig()->getString("misc", "config-uri", "");
}

int ProvisioningService::setUri(const std::string &uri) {
	if (uri.empty()) {
		mCore.getConfig()->cleanEntry("misc", "config-uri");
		return 0;
	}
	if (!Provisioning::isSupported(uri)) return -1;
	mCore.getConfig()->setString("misc", "config-uri", uri);
	return 0;
}

void ProvisioningService::fetch(std::function<void()> then) {
	mThen = std::move(then);
	mFetch = std::make_unique<Provisioning>(mCore.getRootCa());
	std::weak_ptr<Core> weak = mCore.shared_from_this();
	mFetch->fetch(uri(),
	              [this, weak, events = mCore.getEventQueue()](const std::string &data, const std::string &error) {
		              events->post([this, weak, data, error] {
			              // This service lives as long as its core.
			              if (weak.lock()) onFetched(data, error);
		              });
	              });
}

void ProvisioningService::cancel() {
	mFetch.reset();
}

void ProvisioningService::onFetched(const std::string &data, const std::string &fetchError) {
	// Stopped while it was fetched.
	if (mCore.getGlobalState() != GlobalState::Configuring) return;
	mFetch.reset();
	const std::string error = fetchError.empty() ? mCore.getConfig()->loadFromXmlData(data) : fetchError;
	if (error.empty()) {
		logMessage("Core: remote configuration applied");
		mAccounts.configurationMerged();
	} else {
		logWarning("Core: remote configuration failed: " + error);
	}
	mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onConfiguringStatus(self, error.empty() ? ConfiguringState::Successful : ConfiguringState::Failed,
		                             error);
	});
	if (mThen) std::exchange(mThen, nullptr)();
}

} // namespace vantrope::internal
