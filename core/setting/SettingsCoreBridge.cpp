#include "core/setting/SettingsCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/WindowHost.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Core.h"

#include <QQuickWindow>

// The settings object's connections with the settings model and the core
// model, made in the SIP thread before the object moves to the GUI thread.

namespace {
using SettingsConnection = SafeConnection<SettingsCore, SettingsModel>;

int layoutId(const QVariantMap &layout) {
	return layout.value("id").toInt();
}
} // namespace

template <class T, class Apply> void SettingsCore::relay(void (SettingsModel::*signal)(T), Apply apply) {
	QWeakPointer<SettingsConnection> connection = mSettingsConnection;
	mSettingsConnection->connectModelSignal(signal, [connection, apply](T value) {
		if (auto strong = connection.toStrongRef()) strong->postToCore([apply, value]() { apply(value); });
	});
}

void SettingsCore::postRequest(Request request, std::function<void(SettingsModel &)> apply) {
	if (!SettingsModel::getInstance()) return;
	// Counted here, in the thread that reads the count, and released once the
	// model has answered: only the answers to this request keep isSaved.
	++mPendingRequests[static_cast<size_t>(request)];
	mSettingsConnection->postToModel([this, request, apply]() {
		auto model = SettingsModel::getInstance();
		apply(*model);
		mSettingsConnection->postToCore([this, request]() { --mPendingRequests[static_cast<size_t>(request)]; });
	});
}

void SettingsCore::showError(const QString &error) {
	qCWarning(lcSettings).noquote() << log(error);
	auto windows = WindowHost::getInstance();
	InformationPopup::show(tr("info_popup_error_title"), error, false,
	                       windows ? windows->getLastActiveWindow() : nullptr);
}

void SettingsCore::setSelf(QSharedPointer<SettingsCore> me) {
	Thread::checkSipThread(getClassName());
	auto model = SettingsModel::getInstance();
	mSettingsConnection = SettingsConnection::create(me, model);
	connectModel(model);

	auto coreModel = CoreModel::getInstance();
	auto coreConnection = SafeConnection<SettingsCore, CoreModel>::create(me, coreModel);
	QWeakPointer<SettingsConnection> connection = mSettingsConnection;
	coreConnection->connectModelSignal(
	    &CoreModel::logCollectionUploadStateChanged,
	    [this, connection](const auto &, vantrope::Core::LogCollectionUploadState state, const std::string &info) {
		    auto strong = connection.toStrongRef();
		    if (!strong) return;
		    const int value = static_cast<int>(state);
		    strong->postToCore([this, value, info]() {
			    if (value == 1 || value == 2)
				    emit logsUploadTerminated(value == 1, StringConversion::cppStringToQString(info));
		    });
	    });
	coreConnection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this, connection](const auto &, const std::shared_ptr<vantrope::Account> &account) {
		    auto strong = connection.toStrongRef();
		    if (!strong) return;
		    const QString domain =
		        account ? StringConversion::cppStringToQString(account->getParams()->getDomain()) : QString();
		    strong->postToCore([this, domain]() { setShowAccountDevices(domain == mValues.defaultDomain); });
	    });
}

// A device request answers with the device in force: the model announces none
// by itself. A refused device brings the view back to the device in force.
void SettingsCore::connectDevice(Request request, SettingsModel *modelObject) {
	const bool capture = request == Request::CaptureDevice;
	const auto requested = capture ? &SettingsCore::lSetCaptureDevice : &SettingsCore::lSetPlaybackDevice;
	const auto set = capture ? &SettingsModel::setCaptureDevice : &SettingsModel::setPlaybackDevice;
	const auto get = capture ? &SettingsModel::getCaptureDevice : &SettingsModel::getPlaybackDevice;
	const auto changed = capture ? &SettingsModel::captureDeviceChanged : &SettingsModel::playbackDeviceChanged;
	const auto failed = capture ? &SettingsModel::setCaptureDeviceFailed : &SettingsModel::setPlaybackDeviceFailed;
	const auto show = capture ? &SettingsCore::setCaptureDevice : &SettingsCore::setPlaybackDevice;

	mSettingsConnection->connectCoreSignal(requested, [this, request, set, get, show](QVariantMap device) {
		postRequest(request, [this, device, set, get, show](SettingsModel &model) {
			(model.*set)(device);
			const QVariantMap current = (model.*get)();
			mSettingsConnection->postToCore([this, current, show]() { (this->*show)(current, false); });
		});
	});
	relay(changed, [this, show](QVariantMap device) { (this->*show)(device, false); });
	QWeakPointer<SettingsConnection> weak = mSettingsConnection;
	mSettingsConnection->connectModelSignal(failed, [this, weak, modelObject, request, get, show](QString error) {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const QVariantMap current = (modelObject->*get)();
		strong->postToCore([this, current, error, request, show]() {
			// That return is no edit.
			++mPendingRequests[static_cast<size_t>(request)];
			(this->*show)(current, true);
			--mPendingRequests[static_cast<size_t>(request)];
			showError(error);
		});
	});
}

void SettingsCore::connectModel(const std::shared_ptr<SettingsModel> &model) {
	auto connection = mSettingsConnection;
	SettingsModel *modelObject = model.get();
	QWeakPointer<SettingsConnection> weak = connection;

	// A switch: a write from QML asks the model; the model's answer updates the copy.
#define SWITCH(Type, Member, Request, Changed)                                                                         \
	connection->connectCoreSignal(&SettingsCore::Request, [weak, modelObject](Type data) {                             \
		if (auto strong = weak.toStrongRef())                                                                          \
			strong->postToModel([modelObject, data]() { modelObject->Request(data); });                                \
	});                                                                                                                \
	relay(&SettingsModel::Changed,                                                                                     \
	      [this](Type value) { store(&SettingsValues::Member, value, &SettingsCore::Changed); });

	relay(&SettingsModel::captureGraphRunningChanged, [this](bool running) {
		mCaptureGraphRunning = running;
		emit captureGraphRunningChanged(running);
	});
	relay(&SettingsModel::vfsEnabledChanged, [this](bool value) { setVfsEnabled(value); });
	relay(&SettingsModel::videoEnabledChanged, [this](bool value) { setVideoEnabled(value); });
	relay(&SettingsModel::echoCancellationEnabledChanged, [this](bool value) { setEchoCancellationEnabled(value); });
	relay(&SettingsModel::noiseSuppressionEnabledChanged, [this](bool value) { setNoiseSuppressionEnabled(value); });
	relay(&SettingsModel::ipv6EnabledChanged, [this](bool value) { setIpv6Enabled(value); });
	relay(&SettingsModel::callForwardToAddressChanged, [this](QString value) { setCallForwardToAddress(value); });
	relay(&SettingsModel::hideFpsChanged, [this](bool value) { setHideFps(value); });
	relay(&SettingsModel::autoStartChanged, [this](bool value) {
		const bool held = mValues.autoStart;
		setAutoStart(value);
		if (held != value) emit autoStartChanged();
	});
	relay(&SettingsModel::autoDownloadReceivedFilesChanged,
	      [this](bool value) { setAutoDownloadReceivedFiles(value); });
	relay(&SettingsModel::displayNotificationContentChanged,
	      [this](bool value) { setDisplayNotificationContent(value); });
	relay(&SettingsModel::downloadFolderChanged, [this](QString value) { setDownloadFolder(value); });
	relay(&SettingsModel::automaticallyRecordCallsEnabledChanged,
	      [this](bool value) { setAutomaticallyRecordCallsEnabled(value); });
	relay(&SettingsModel::autoAnswerEnabledChanged, [this](bool value) {
		setAutoAnswerEnabled(value);
		setAutoAnswerActive(value);
	});
	relay(&SettingsModel::keepCallViewInBackgroundChanged, [this](bool value) {
		setKeepCallViewInBackground(value);
		mValues.keepCallViewInBackgroundActive = value;
	});

	connectDevice(Request::CaptureDevice, modelObject);
	connectDevice(Request::PlaybackDevice, modelObject);
	relay(&SettingsModel::ringerDeviceChanged, [this](QVariantMap device) { setRingerDevice(device); });
	connection->connectCoreSignal(&SettingsCore::lSetPlaybackGain, [this](float gain) {
		postRequest(Request::PlaybackGain, [gain](SettingsModel &model) { model.setPlaybackGain(gain); });
	});
	relay(&SettingsModel::playbackGainChanged, [this](float gain) { updatePlaybackGain(gain); });
	connection->connectCoreSignal(&SettingsCore::lSetCaptureGain, [this](float gain) {
		postRequest(Request::CaptureGain, [gain](SettingsModel &model) { model.setCaptureGain(gain); });
	});
	relay(&SettingsModel::captureGainChanged, [this](float gain) { updateCaptureGain(gain); });
	relay(&SettingsModel::micVolumeChanged, [this](float volume) { emit micVolumeChanged(volume); });
	relay(&SettingsModel::captureDevicesChanged, [this](QVariantList devices) { setCaptureDevices(devices); });
	relay(&SettingsModel::playbackDevicesChanged, [this](QVariantList devices) { setPlaybackDevices(devices); });
	relay(&SettingsModel::ringerDevicesChanged, [this](QVariantList devices) { setRingerDevices(devices); });
	connection->connectCoreSignal(&SettingsCore::lSetVideoDevice, [this](QString id) {
		postRequest(Request::VideoDevice, [id](SettingsModel &model) { model.setVideoDevice(id); });
	});
	relay(&SettingsModel::ringtoneChanged, [this](QString path) { setRingtonePath(path); });
	connection->connectModelSignal(&SettingsModel::disableMeetingsFeatureChanged, [this, weak, modelObject]() {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		auto account = defaultAccount();
		const bool disabled = modelObject->getDisableMeetingsFeature() || !account ||
		                      !account->getParams()->getAudioVideoConferenceFactoryAddress();
		strong->postToCore([this, disabled]() { setDisableMeetingsFeature(disabled); });
	});
	relay(&SettingsModel::videoDeviceChanged, [this](QString device) { setVideoDevice(device); });
	connection->connectCoreSignal(&SettingsCore::lSetConferenceLayout, [this](QVariantMap layout) {
		const auto converted =
		    VantropeEnums::conferenceLayoutToSip(static_cast<VantropeEnums::ConferenceLayout>(layoutId(layout)));
		postRequest(Request::ConferenceLayout,
		            [converted](SettingsModel &model) { model.setDefaultConferenceLayout(converted); });
	});
	connection->connectModelSignal(&SettingsModel::conferenceLayoutChanged, [this, weak, modelObject]() {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const auto layout = VantropeEnums::conferenceLayoutFromSip(modelObject->getDefaultConferenceLayout());
		strong->postToCore([this, layout]() { setConferenceLayout(VantropeEnums::conferenceLayoutToVariant(layout)); });
	});
	connection->connectModelSignal(&SettingsModel::mediaEncryptionChanged, [this, weak, modelObject]() {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const QVariantMap encryption = VantropeEnums::mediaEncryptionToVariant(
		    VantropeEnums::mediaEncryptionFromSip(modelObject->getDefaultMediaEncryption()));
		strong->postToCore([this, encryption]() { setMediaEncryption(encryption); });
	});
	connection->connectModelSignal(&SettingsModel::mediaEncryptionMandatoryChanged, [this, weak, modelObject]() {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const bool mandatory = modelObject->getMediaEncryptionMandatory();
		strong->postToCore([this, mandatory]() { setMediaEncryptionMandatory(mandatory); });
	});
	relay(&SettingsModel::createEndToEndEncryptedMeetingsAndGroupCallsChanged,
	      [this](bool value) { setCreateEndToEndEncryptedMeetingsAndGroupCalls(value); });
	relay(&SettingsModel::videoDevicesChanged, [this](QStringList devices) { setVideoDevices(devices); });
	relay(&SettingsModel::logsEnabledChanged, [this](bool status) {
		setCrashReporterEnabled(status);
		setLogsEnabled(status);
	});
	relay(&SettingsModel::fullLogsEnabledChanged, [this](bool status) { setFullLogsEnabled(status); });
	connection->connectCoreSignal(&SettingsCore::lEnableDnd, [weak](bool value) {
		if (auto strong = weak.toStrongRef())
			strong->postToModel([value]() { SettingsModel::getInstance()->enableDnd(value); });
	});
	relay(&SettingsModel::dndChanged, [this](bool value) { setDnd(value); });
	relay(&SettingsModel::cardDAVMinCharResearchChanged, [this](int min) { setCardDAVMinCharForResearch(min); });
	SWITCH(bool, disableChatFeature, setDisableChatFeature, disableChatFeatureChanged)
	relay(&SettingsModel::showPastMeetingsChanged, [this](bool value) {
		store(&SettingsValues::showPastMeetings, value, &SettingsCore::showPastMeetingsChanged, neverSame<bool>);
	});
	SWITCH(bool, disableBroadcastFeature, setDisableBroadcastFeature, disableBroadcastFeatureChanged)
	SWITCH(bool, disableCallForward, setDisableCallForward, disableCallForwardChanged)
	SWITCH(bool, hideSettings, setHideSettings, hideSettingsChanged)
	SWITCH(bool, hideAccountSettings, setHideAccountSettings, hideAccountSettingsChanged)
	SWITCH(bool, disableCallRecordings, setDisableCallRecordings, disableCallRecordingsChanged)
	SWITCH(bool, assistantHideCreateAccount, setAssistantHideCreateAccount, assistantHideCreateAccountChanged)
	SWITCH(bool, assistantDisableQrCode, setAssistantDisableQrCode, assistantDisableQrCodeChanged)
	SWITCH(bool, assistantHideThirdPartyAccount, setAssistantHideThirdPartyAccount,
	       assistantHideThirdPartyAccountChanged)
	SWITCH(bool, hideSipAddresses, setHideSipAddresses, hideSipAddressesChanged)
	SWITCH(bool, darkModeAllowed, setDarkModeAllowed, darkModeAllowedChanged)
	SWITCH(QString, fileTransferServer, setFileTransferServer, fileTransferServerChanged)
	SWITCH(int, maxAccount, setMaxAccount, maxAccountChanged)
	SWITCH(bool, assistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin,
	       assistantGoDirectlyToThirdPartySipAccountLoginChanged)
	SWITCH(QString, assistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain,
	       assistantThirdPartySipAccountDomainChanged)
	SWITCH(QString, assistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport,
	       assistantThirdPartySipAccountTransportChanged)
	SWITCH(bool, exitOnClose, setExitOnClose, exitOnCloseChanged)
	SWITCH(bool, syncLdapContacts, setSyncLdapContacts, syncLdapContactsChanged)
	SWITCH(QString, configLocale, setConfigLocale, configLocaleChanged)
	relay(&SettingsModel::shortcutCountChanged, [this](int count) {
		store(&SettingsValues::shortcutCount, count, &SettingsCore::shortcutCountChanged, neverSame<int>);
	});
	relay(&SettingsModel::shortcutsChanged, [this](QVariantList shortcuts) {
		store(&SettingsValues::shortcuts, shortcuts, &SettingsCore::shortcutsChanged, neverSame<QVariantList>);
	});
	relay(&SettingsModel::callToneIndicationsEnabledChanged, [this](bool enabled) {
		store(&SettingsValues::callToneIndicationsEnabled, enabled, &SettingsCore::callToneIndicationsEnabledChanged,
		      neverSame<bool>);
	});
	SWITCH(QString, commandLine, setCommandLine, commandLineChanged)
	SWITCH(bool, disableCommandLine, setDisableCommandLine, disableCommandLineChanged)
	SWITCH(QString, themeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged)
	SWITCH(QString, themeMainColor, setThemeMainColor, themeMainColorChanged)
#undef SWITCH
	relay(&SettingsModel::lockedSettingRefused,
	      [this](QString key) { showError(tr("settings_locked_error").arg(key)); });
}
