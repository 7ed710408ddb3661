#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QString>
#include <memory>
#include <string>

namespace vantrope {
class Account;
class Core;
enum class ConfiguringState;
enum class GlobalState;
} // namespace vantrope
class App;
class CoreModel;

// The SIP-thread half of the relay of the core's events: it hears the core model there, reads what the
// program's state needs of the library (global state, reachability, the badge's count, a new account's
// registration) and hands it to the application in the GUI thread.
class CoreEventRelayBridge : public Bridge<App, CoreModel>, public AbstractObject {
public:
	explicit CoreEventRelayBridge(QWeakPointer<Connection> connection);
	~CoreEventRelayBridge() override;

	// The core model's signals, to the bridge's handlers; the links go with the application.
	static void connectModel(const std::shared_ptr<CoreEventRelayBridge> &bridge, Connection &connection);

	// The state of a core started before the connections existed, applied as at start-up.
	void readStartupState();
	// The current global state, applied as its change would be.
	void readGlobalState();
	// The badge's count and the settings that show it, handed to the badge.
	void postEventCount();

private:
	// The badge's count, then `then(app)`, in the GUI thread.
	template <class Then> void postEventCountThen(Then then);
	void onRequestRestart();
	void onGlobalStateChanged(const std::shared_ptr<vantrope::Core> &core, vantrope::GlobalState state,
	                          const std::string &message);
	void onRequestFetchConfig(const QString &path, bool askForConfirmation);
	void onNetworkReachableChanged(const std::shared_ptr<vantrope::Core> &core, bool reachable);
	void onConfiguringStatus(const std::shared_ptr<vantrope::Core> &core, vantrope::ConfiguringState status,
	                         const std::string &message);
	void onFetchConfigFailed(const QString &message);
	void onAccountAdded(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Account> &account);
	void onCallCountChanged(int callCount);
	void onCallAutoAnswered(const QString &callId);
	void onAnnouncementRequested(const QString &text);
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account);
	void onOidcRemainingTimeChanged(int remaining);
	void onTimeoutTimerStarted();
	void onTimeoutTimerStopped();

	DECLARE_ABSTRACT_OBJECT
};
