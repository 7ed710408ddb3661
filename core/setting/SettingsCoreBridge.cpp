/*
 * Serves the settings from the SIP thread: it reads or writes the settings model there and passes
 * the outcome on through toCore. Requests and model news follow one path: lock the weak model
 * pointer, work on the model, then capture the result by value in a lambda that receives the
 * settings object. When the model is gone, the methods that lock it return without a word, except
 * request(), which still answers because the caller is counting. The core's two news items need no
 * settings model and take what they use from their arguments.
 */
#include "core/setting/SettingsCoreBridge.h"

#include "base/StringConversion.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Thread.h"
#include "core/setting/SettingsFields.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"

// Its lines are the settings': they keep the core's name.
QString SettingsCoreBridge::getClassName() const {
	return QStringLiteral("SettingsCore");
}

SettingsCoreBridge::SettingsCoreBridge(Road road, std::weak_ptr<SettingsModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

SettingsCoreBridge::~SettingsCoreBridge() = default;

// Null has three causes: no core model, no core inside it, or a core without a default account.
// Callers need to test the result before they use it.
std::shared_ptr<vantrope::Account> SettingsCoreBridge::defaultAccount() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core ? core->getDefaultAccount() : nullptr;
}

// The order matters: the fields are loaded first, since the ringtone and the account checks below
// work on values that are already filled in.
SettingsValues SettingsCoreBridge::loadValues(const SettingsModel &model) {
	auto values = SettingsFields::load(model);
	values.deriveRingtone();
	// Without a default account the meetings keep the configured flag.
	if (auto account = defaultAccount()) {
		auto params = account->getParams();
		// Needs defaultDomain from the load above. Without an account this line is skipped and the
		// loaded showAccountDevices stands.
		values.showAccountDevices = StringConversion::cppStringToQString(params->getDomain()) == values.defaultDomain;
		// A configured true wins. A configured false turns true when the account has no conference
		// factory address, and stays false when it has one.
		if (!values.disableMeetingsFeature)
			values.disableMeetingsFeature = !params->getAudioVideoConferenceFactoryAddress();
	}
	return values;
}

//--------------------------------------------------------------------------------------------------
// The settings' requests

void SettingsCoreBridge::save(const SettingsValues &snapshot) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// The strong pointer lives until the method returns, so the model cannot vanish between the
	// write and the read back.
	const auto model = mModel.lock();
	if (!model) return;
	SettingsFields::writeIntoModel(snapshot, *model);
	// What the model holds now: a value it refused differs from the snapshot.
	SettingsValues inForce = snapshot;
	// Starts from the snapshot because the read replaces just the fields the model holds. If the
	// snapshot asks for A and the model kept B, the settings receive B.
	SettingsFields::readFromModel(inForce, *model);
	toCore([inForce](SettingsCore &settings) { settings.takeSaved(inForce); });
}

void SettingsCoreBridge::undo(const SettingsValues &held) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto model = mModel.lock();
	if (!model) return;
	// A copy, since `held` is const and the read overwrites the fields the model knows.
	SettingsValues restored = held;
	SettingsFields::readFromModel(restored, *model);
	toCore([restored](SettingsCore &settings) { settings.takeUndone(restored); });
}

// `apply` runs to its end before the answer is sent, so anything it hands to the settings itself
// is issued while the request still counts as pending.
void SettingsCoreBridge::request(Request request, const std::function<void(SettingsModel &)> &apply) {
	if (const auto model = mModel.lock()) apply(*model);
	// Sent even when the model is gone: postRequest has already raised the count, and without this
	// answer it would stay raised.
	toCore([request](SettingsCore &settings) { settings.takeAnswer(request); });
}

void SettingsCoreBridge::requestDevice(Request request, const QVariantMap &device) {
	const bool capture = request == Request::CaptureDevice;
	// `this->` is required, as the parameter `request` hides the method of the same name.
	this->request(request, [this, capture, device](SettingsModel &model) {
		capture ? model.setCaptureDevice(device) : model.setPlaybackDevice(device);
		// The model announces no device by itself: the one in force is handed back.
		const QVariantMap current = capture ? model.getCaptureDevice() : model.getPlaybackDevice();
		// Issued from inside `apply`, hence ahead of takeAnswer: the device reaches the settings
		// as part of the answer and not as a new edit.
		toCore([capture, current](SettingsCore &settings) {
			capture ? settings.setCaptureDevice(current) : settings.setPlaybackDevice(current);
		});
	});
}

void SettingsCoreBridge::reloadConfigSwitches() {
	const auto model = mModel.lock();
	if (!model) return;
	// Read here, where the model lives.
	const SettingsValues fresh = loadValues(*model);
	// Passed separately because the loaded values alone do not tell whether an account took part
	// in them.
	const bool hasDefaultAccount = defaultAccount() != nullptr;
	toCore([fresh, hasDefaultAccount](SettingsCore &settings) { settings.takeReload(fresh, hasDefaultAccount); });
}

//--------------------------------------------------------------------------------------------------
// The models' news, heard inside their emissions

void SettingsCoreBridge::deviceFailed(Request request, const QString &error) {
	const auto model = mModel.lock();
	if (!model) return;
	// The refused device is not in the news, so the one still in force is read from the model.
	const QVariantMap current =
	    request == Request::CaptureDevice ? model->getCaptureDevice() : model->getPlaybackDevice();
	toCore([request, current, error](SettingsCore &settings) { settings.takeRefusedDevice(request, current, error); });
}

void SettingsCoreBridge::onCaptureDeviceFailed(const QString &error) {
	deviceFailed(Request::CaptureDevice, error);
}

void SettingsCoreBridge::onPlaybackDeviceFailed(const QString &error) {
	deviceFailed(Request::PlaybackDevice, error);
}

void SettingsCoreBridge::onDisableMeetingsFeatureChanged() {
	const auto model = mModel.lock();
	if (!model) return;
	auto account = defaultAccount();
	// True if the flag is set, if there is no account, or if the account has no factory address.
	// The account test has to stay ahead of the dereference.
	const bool disabled = model->getDisableMeetingsFeature() || !account ||
	                      !account->getParams()->getAudioVideoConferenceFactoryAddress();
	toCore([disabled](SettingsCore &settings) { settings.setDisableMeetingsFeature(disabled); });
}

void SettingsCoreBridge::onConferenceLayoutChanged() {
	const auto model = mModel.lock();
	if (!model) return;
	// The SIP value becomes the application's enum here; the variant map is built later, when the
	// lambda runs for the settings.
	const auto layout = VantropeEnums::conferenceLayoutFromSip(model->getDefaultConferenceLayout());
	toCore([layout](SettingsCore &settings) {
		settings.setConferenceLayout(VantropeEnums::conferenceLayoutToVariant(layout));
	});
}

void SettingsCoreBridge::onMediaEncryptionChanged() {
	const auto model = mModel.lock();
	if (!model) return;
	const QVariantMap encryption = VantropeEnums::mediaEncryptionToVariant(
	    VantropeEnums::mediaEncryptionFromSip(model->getDefaultMediaEncryption()));
	toCore([encryption](SettingsCore &settings) { settings.setMediaEncryption(encryption); });
}

void SettingsCoreBridge::onMediaEncryptionMandatoryChanged() {
	const auto model = mModel.lock();
	if (!model) return;
	const bool mandatory = model->getMediaEncryptionMandatory();
	toCore([mandatory](SettingsCore &settings) { settings.setMediaEncryptionMandatory(mandatory); });
}

void SettingsCoreBridge::onLogCollectionUploadStateChanged(const std::shared_ptr<vantrope::Core> &,
                                                           vantrope::Core::LogCollectionUploadState state,
                                                           const std::string &info) {
	const int value = static_cast<int>(state);
	// State 1 emits true and state 2 emits false, both with `info`; another state, such as 0,
	// emits nothing. `info` is copied because the lambda may run after the emission has ended.
	toCore([value, info](SettingsCore &settings) {
		if (value == 1 || value == 2)
			emit settings.logsUploadTerminated(value == 1, StringConversion::cppStringToQString(info));
	});
}

void SettingsCoreBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Core> &,
                                                 const std::shared_ptr<vantrope::Account> &account) {
	// The domain is taken out here so that the settings never touch the account; a null account
	// gives an empty domain.
	const QString domain =
	    account ? StringConversion::cppStringToQString(account->getParams()->getDomain()) : QString();
	toCore([domain](SettingsCore &settings) { settings.takeDefaultAccountDomain(domain); });
}
