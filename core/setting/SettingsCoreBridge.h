#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "core/setting/SettingsCore.h"
#include "core/setting/SettingsValues.h"
#include "vantrope/Core.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace vantrope {
class Account;
}
class SettingsModel;

// The settings' SIP-thread half: it reads the settings model and the default account there, writes
// the saved options into the model, carries the immediate requests to it and hears the models' news,
// handing the settings plain values.
class SettingsCoreBridge : public Bridge<SettingsCore, SettingsModel>, public AbstractObject {
public:
	using Request = SettingsCore::Request;

	SettingsCoreBridge(Road road, std::weak_ptr<SettingsModel> model);
	~SettingsCoreBridge() override;

	// Every value the settings take from the model and the default account, as their construction
	// and the reload read them.
	static SettingsValues loadValues(const SettingsModel &model);
	static std::shared_ptr<vantrope::Account> defaultAccount();

	// The settings' requests.
	// Writes the saved options of `snapshot`, then hands the settings what the model holds.
	void save(const SettingsValues &snapshot);
	// The model's values over `held`, which keeps the fields the model does not hold.
	void undo(const SettingsValues &held);
	// Runs `apply` on the model, then tells the settings that the request was answered.
	void request(Request request, const std::function<void(SettingsModel &)> &apply);
	// Asks for the capture or playback `device`; the settings are handed the device in force.
	void requestDevice(Request request, const QVariantMap &device);
	// The configuration-driven values read again, after a remote configuration.
	void reloadConfigSwitches();

	// The model's news.
	void onCaptureDeviceFailed(const QString &error);
	void onPlaybackDeviceFailed(const QString &error);
	void onDisableMeetingsFeatureChanged();
	void onConferenceLayoutChanged();
	void onMediaEncryptionChanged();
	void onMediaEncryptionMandatoryChanged();
	// The core's news.
	void onLogCollectionUploadStateChanged(const std::shared_ptr<vantrope::Core> &core,
	                                       vantrope::Core::LogCollectionUploadState state, const std::string &info);
	void onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &core,
	                             const std::shared_ptr<vantrope::Account> &account);

private:
	// A device request the model refused: the settings show the device in force again.
	void deviceFailed(Request request, const QString &error);

	// The model whose news the bridge hears; held weakly, as the settings never kept it.
	std::weak_ptr<SettingsModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
