/*
 * Joins the settings object to the settings model and the core model in both directions. Outgoing,
 * a signal of the settings becomes a job for the bridge or a direct call of a model setter;
 * incoming, a model signal either sets the settings' copy through relay or goes to a bridge
 * handler when more must be read or converted first. Requests named in the Request enum are
 * counted in mPendingRequests from posting to answer, so that the values coming back are not
 * mistaken for edits. setSelf has to come first, and inside it the connection, the bridge and the
 * signals are set up in that order, each needing the one before.
 */
#include "core/setting/SettingsCore.h"

#include "base/LogCategories.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/WindowHost.h"
#include "core/setting/SettingsCoreBridge.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <QQuickWindow>

// The settings object's connections with the settings model and the core
// model, made in the SIP thread before the object moves to the GUI thread. A
// request runs in the GUI thread and hands its values to the bridge; a model's
// news is heard by the bridge in the SIP thread.

namespace {
using SettingsConnection = SafeConnection<SettingsCore, SettingsModel>;

// A map without "id", or with one that is not a number, gives 0, and the caller converts that like
// any other id.
int layoutId(const QVariantMap &layout) {
	return layout.value("id").toInt();
}
} // namespace

// Links a one-argument model signal to `apply`, which is either a setter of the settings or a
// lambda taking the settings first and the value second. mBridge is handed over at the moment of
// the call, so it must already exist.
template <class T, class Apply> void SettingsCore::relay(void (SettingsModel::*signal)(T), Apply apply) {
	mSettingsConnection->connectModelSignal(signal, relayTo(mBridge, apply));
}

// The job has to end in the bridge's request(), since the takeAnswer sent from there is what
// lowers the count again. Both callers respect this: postModelRequest calls request() directly and
// the device request goes through requestDevice.
template <class Job> void SettingsCore::postRequest(Request request, Job job) {
	// Tested before counting: with no model nothing would be posted that could answer.
	if (!SettingsModel::getInstance()) return;
	// Counted here, in the thread that reads the count, and released once the
	// model has answered: only the answers to this request keep isSaved.
	++mPendingRequests[static_cast<size_t>(request)];
	toBridge(mSettingsConnection, mBridge, std::move(job));
}

// For requests that need just a model setter. `apply` is moved into the job and runs later in the
// SIP thread, so it should capture values and not references to locals.
void SettingsCore::postModelRequest(Request request, std::function<void(SettingsModel &)> apply) {
	postRequest(request,
	            [request, apply = std::move(apply)](SettingsCoreBridge &bridge) { bridge.request(request, apply); });
}

// Pairs one for one with the increment in postRequest. Two quick gain changes bring the count to
// 2; the first answer leaves 1, so the request still under way keeps its protection until the
// second answer brings 0.
void SettingsCore::takeAnswer(Request request) {
	--mPendingRequests[static_cast<size_t>(request)];
}

void SettingsCore::takeRefusedDevice(Request request, const QVariantMap &current, const QString &error) {
	// That return is no edit.
	++mPendingRequests[static_cast<size_t>(request)];
	// The raised count covers just these setters and is lowered right after them. With one request
	// still pending it goes from 1 to 2 and back to 1, so that request's own answer remains
	// accounted for.
	if (request == Request::CaptureDevice)
		setCaptureDevice(current, true);
	else
		setPlaybackDevice(current, true);
	--mPendingRequests[static_cast<size_t>(request)];
	// Comes last, so the view already shows the device in force when the popup opens.
	showError(error);
}

// Applies the same comparison as loadValues when the default account changes later on.
// defaultDomain is read here, from the settings' own copy.
void SettingsCore::takeDefaultAccountDomain(const QString &domain) {
	setShowAccountDevices(domain == mValues.defaultDomain);
}

// Logs the error and shows it to the user. Without a window host the popup gets a null window.
void SettingsCore::showError(const QString &error) {
	qCWarning(lcSettings).noquote() << log(error);
	auto windows = WindowHost::getInstance();
	InformationPopup::show(tr("info_popup_error_title"), error, false,
	                       windows ? windows->getLastActiveWindow() : nullptr);
}

void SettingsCore::setSelf(QSharedPointer<SettingsCore> me) {
	Thread::checkSipThread(getClassName());
	auto model = SettingsModel::getInstance();
	// Both the bridge and connectModel use this connection, so it is created before them.
	mSettingsConnection = SettingsConnection::create(me, model);
	// The bridge gets a weak reference to the connection and so does not keep it alive.
	mBridge = makeBridge<SettingsCoreBridge>(mSettingsConnection.toWeakRef(), model);
	// Needs mBridge, because the handlers connected inside are bound to it.
	connectModel();

	// The core's news comes from CoreModel, while mSettingsConnection is typed for SettingsModel,
	// hence a second connection.
	auto coreConnection = SafeConnection<SettingsCore, CoreModel>::create(me, CoreModel::getInstance());
	coreConnection->connectModelSignal(&CoreModel::logCollectionUploadStateChanged,
	                                   onBridge(mBridge, &SettingsCoreBridge::onLogCollectionUploadStateChanged));
	coreConnection->connectModelSignal(&CoreModel::defaultAccountChanged,
	                                   onBridge(mBridge, &SettingsCoreBridge::onDefaultAccountChanged));
}

// A device request answers with the device in force: the model announces none
// by itself. A refused device brings the view back to the device in force.
void SettingsCore::connectDevice(Request request) {
	const bool capture = request == Request::CaptureDevice;
	// Each pair of members has the same signature, which is what lets a conditional expression
	// pick between them.
	const auto requested = capture ? &SettingsCore::lSetCaptureDevice : &SettingsCore::lSetPlaybackDevice;
	const auto changed = capture ? &SettingsModel::captureDeviceChanged : &SettingsModel::playbackDeviceChanged;
	const auto failed = capture ? &SettingsModel::setCaptureDeviceFailed : &SettingsModel::setPlaybackDeviceFailed;
	const auto onFailed =
	    capture ? &SettingsCoreBridge::onCaptureDeviceFailed : &SettingsCoreBridge::onPlaybackDeviceFailed;

	// The device travels by value through both lambdas, as the job runs in another thread after
	// the signal has returned.
	mSettingsConnection->connectCoreSignal(requested, [this, request](QVariantMap device) {
		postRequest(request, [request, device](SettingsCoreBridge &bridge) { bridge.requestDevice(request, device); });
	});
	// An if instead of a conditional expression: the two lambdas have different types. Lambdas are
	// used because the device setters also accept a second argument, which a plain relay of one
	// value could not supply.
	if (capture)
		relay(changed, [](SettingsCore &settings, QVariantMap device) { settings.setCaptureDevice(device); });
	else
		relay(changed, [](SettingsCore &settings, QVariantMap device) { settings.setPlaybackDevice(device); });
	// Goes to the bridge and not through relay, since the news carries just the error and the
	// device in force must be read from the model in the SIP thread.
	mSettingsConnection->connectModelSignal(failed, onBridge(mBridge, onFailed));
}

// Requires mSettingsConnection and mBridge to be set. Each option needs its own line here: without
// one, a change in the model does not reach the settings' copy.
void SettingsCore::connectModel() {
	auto &connection = *mSettingsConnection;
	using S = SettingsCore;

	// A switch: a write from QML asks the model; the model's answer updates the copy.
#define SWITCH(Type, Member, Request, Changed)                                                                         \
	connection.connectCoreSignal(&S::Request, [weak = mSettingsConnection.toWeakRef()](Type data) {                    \
		if (auto strong = weak.toStrongRef())                                                                          \
			strong->postToModel([data](SettingsModel &model) { model.Request(data); });                                \
	});                                                                                                                \
	relay(&SettingsModel::Changed,                                                                                     \
	      [](S &settings, Type value) { settings.store(&SettingsValues::Member, value, &S::Changed); });

	// Live state kept in its own member, apart from mValues, and announced each time the model
	// reports it, even if unchanged.
	relay(&SettingsModel::captureGraphRunningChanged, [](S &settings, bool running) {
		settings.mCaptureGraphRunning = running;
		emit settings.captureGraphRunningChanged(running);
	});
	// Where the model's value can be stored as it comes, the setter itself is passed to relay. The
	// lambdas among these lines mark the options that need more than one step.
	relay(&SettingsModel::vfsEnabledChanged, &S::setVfsEnabled);
	relay(&SettingsModel::videoEnabledChanged, &S::setVideoEnabled);
	relay(&SettingsModel::echoCancellationEnabledChanged, &S::setEchoCancellationEnabled);
	relay(&SettingsModel::noiseSuppressionEnabledChanged, &S::setNoiseSuppressionEnabled);
	relay(&SettingsModel::ipv6EnabledChanged, &S::setIpv6Enabled);
	relay(&SettingsModel::callForwardToAddressChanged, &S::setCallForwardToAddress);
	relay(&SettingsModel::hideFpsChanged, &S::setHideFps);
	relay(&SettingsModel::autoStartChanged, [](S &settings, bool value) {
		// Read before the setter overwrites it. Going from false to true emits the signal below;
		// true followed by true does not.
		const bool held = settings.mValues.autoStart;
		settings.setAutoStart(value);
		if (held != value) emit settings.autoStartChanged();
	});
	relay(&SettingsModel::autoDownloadReceivedFilesChanged, &S::setAutoDownloadReceivedFiles);
	relay(&SettingsModel::displayNotificationContentChanged, &S::setDisplayNotificationContent);
	relay(&SettingsModel::downloadFolderChanged, &S::setDownloadFolder);
	relay(&SettingsModel::automaticallyRecordCallsEnabledChanged, &S::setAutomaticallyRecordCallsEnabled);
	// One news item updates two values, the option and its active counterpart, so both agree with
	// the model afterwards.
	relay(&SettingsModel::autoAnswerEnabledChanged, [](S &settings, bool value) {
		settings.setAutoAnswerEnabled(value);
		settings.setAutoAnswerActive(value);
	});
	relay(&SettingsModel::keepCallViewInBackgroundChanged, [](S &settings, bool value) {
		settings.setKeepCallViewInBackground(value);
		// Assigned directly, so this line announces nothing, unlike the auto-answer pair above,
		// where both values pass through setters.
		settings.mValues.keepCallViewInBackgroundActive = value;
	});

	connectDevice(Request::CaptureDevice);
	connectDevice(Request::PlaybackDevice);
	relay(&SettingsModel::ringerDeviceChanged, &S::setRingerDevice);
	// Counted as a request: news the model emits while setPlaybackGain runs is handed on before
	// request() sends its answer, so the gain comes back while the count is still raised. The
	// capture gain works the same way with its own counter.
	connection.connectCoreSignal(&S::lSetPlaybackGain, [this](float gain) {
		postModelRequest(Request::PlaybackGain, [gain](SettingsModel &model) { model.setPlaybackGain(gain); });
	});
	relay(&SettingsModel::playbackGainChanged, &S::updatePlaybackGain);
	connection.connectCoreSignal(&S::lSetCaptureGain, [this](float gain) {
		postModelRequest(Request::CaptureGain, [gain](SettingsModel &model) { model.setCaptureGain(gain); });
	});
	relay(&SettingsModel::captureGainChanged, &S::updateCaptureGain);
	// Passed straight on to listeners; no copy is kept in the settings.
	relay(&SettingsModel::micVolumeChanged, [](S &settings, float volume) { emit settings.micVolumeChanged(volume); });
	relay(&SettingsModel::captureDevicesChanged, &S::setCaptureDevices);
	relay(&SettingsModel::playbackDevicesChanged, &S::setPlaybackDevices);
	relay(&SettingsModel::ringerDevicesChanged, &S::setRingerDevices);
	// `id` is captured by value, and VideoDevice has its own counter, so a pending camera change
	// does not cover edits of other options.
	connection.connectCoreSignal(&S::lSetVideoDevice, [this](QString id) {
		postModelRequest(Request::VideoDevice, [id](SettingsModel &model) { model.setVideoDevice(id); });
	});
	relay(&SettingsModel::ringtoneChanged, &S::setRingtonePath);
	// Handled by the bridge because the flag alone does not decide: the default account and its
	// conference factory address count too.
	connection.connectModelSignal(&SettingsModel::disableMeetingsFeatureChanged,
	                              onBridge(mBridge, &SettingsCoreBridge::onDisableMeetingsFeatureChanged));
	relay(&SettingsModel::videoDeviceChanged, &S::setVideoDevice);
	// Converted here, where the request comes from.
	connection.connectCoreSignal(&S::lSetConferenceLayout, [this](QVariantMap layout) {
		// The id becomes the application's enum and then the SIP value, so the job carries a
		// single plain value. An id of 1, for instance, is cast to the layout numbered 1 before
		// conversion. onConferenceLayoutChanged makes the opposite journey.
		const auto converted =
		    VantropeEnums::conferenceLayoutToSip(static_cast<VantropeEnums::ConferenceLayout>(layoutId(layout)));
		postModelRequest(Request::ConferenceLayout,
		                 [converted](SettingsModel &model) { model.setDefaultConferenceLayout(converted); });
	});
	connection.connectModelSignal(&SettingsModel::conferenceLayoutChanged,
	                              onBridge(mBridge, &SettingsCoreBridge::onConferenceLayoutChanged));
	// The model's value is a SIP type, which the bridge turns into the variant map that the
	// settings hold.
	connection.connectModelSignal(&SettingsModel::mediaEncryptionChanged,
	                              onBridge(mBridge, &SettingsCoreBridge::onMediaEncryptionChanged));
	connection.connectModelSignal(&SettingsModel::mediaEncryptionMandatoryChanged,
	                              onBridge(mBridge, &SettingsCoreBridge::onMediaEncryptionMandatoryChanged));
	relay(&SettingsModel::createEndToEndEncryptedMeetingsAndGroupCallsChanged,
	      &S::setCreateEndToEndEncryptedMeetingsAndGroupCalls);
	relay(&SettingsModel::videoDevicesChanged, &S::setVideoDevices);
	// Crash reporting has no model signal of its own here: it follows the logs switch, so both
	// take the same status.
	relay(&SettingsModel::logsEnabledChanged, [](S &settings, bool status) {
		settings.setCrashReporterEnabled(status);
		settings.setLogsEnabled(status);
	});
	relay(&SettingsModel::fullLogsEnabledChanged, &S::setFullLogsEnabled);
	// Posted through the connection without a pending count. The weak reference keeps the lambda
	// from holding the connection alive; once that is gone, the request is dropped.
	connection.connectCoreSignal(&S::lEnableDnd, [weak = mSettingsConnection.toWeakRef()](bool value) {
		if (auto strong = weak.toStrongRef())
			strong->postToModel([value]() { SettingsModel::getInstance()->enableDnd(value); });
	});
	relay(&SettingsModel::dndChanged, &S::setDnd);
	relay(&SettingsModel::cardDAVMinCharResearchChanged, &S::setCardDAVMinCharForResearch);
	// Each SWITCH relies on shared names. Here the settings' signal setDisableChatFeature calls
	// the model setter of that name, and the model's disableChatFeatureChanged stores
	// disableChatFeature and is paired with the settings' signal of the same name. Renaming one
	// side alone breaks the build. These writes are not counted in mPendingRequests.
	SWITCH(bool, disableChatFeature, setDisableChatFeature, disableChatFeatureChanged)
	relay(&SettingsModel::showPastMeetingsChanged, [](S &settings, bool value) {
		// No SWITCH, as this option has no request to connect here. neverSame takes the place of
		// the usual comparison, so a repeated value is announced as well.
		settings.store(&SettingsValues::showPastMeetings, value, &S::showPastMeetingsChanged, neverSame<bool>);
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
	relay(&SettingsModel::shortcutCountChanged, [](S &settings, int count) {
		// The count and the list below arrive as separate news, so a listener may see one updated
		// before the other.
		settings.store(&SettingsValues::shortcutCount, count, &S::shortcutCountChanged, neverSame<int>);
	});
	relay(&SettingsModel::shortcutsChanged, [](S &settings, QVariantList shortcuts) {
		// Passing neverSame also spares comparing the whole list with the one held.
		settings.store(&SettingsValues::shortcuts, shortcuts, &S::shortcutsChanged, neverSame<QVariantList>);
	});
	relay(&SettingsModel::callToneIndicationsEnabledChanged, [](S &settings, bool enabled) {
		// Flows from the model to the settings only; no write request is connected for it in this
		// method.
		settings.store(&SettingsValues::callToneIndicationsEnabled, enabled, &S::callToneIndicationsEnabledChanged,
		               neverSame<bool>);
	});
	// The type given first must suit the settings' signal, the model's setter and the stored field
	// alike: QString for texts such as this one, bool for the next.
	SWITCH(QString, commandLine, setCommandLine, commandLineChanged)
	SWITCH(bool, disableCommandLine, setDisableCommandLine, disableCommandLineChanged)
	SWITCH(QString, themeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged)
	SWITCH(QString, themeMainColor, setThemeMainColor, themeMainColorChanged)
#undef SWITCH
	relay(&SettingsModel::lockedSettingRefused,
	      [](S &settings, QString key) { settings.showError(tr("settings_locked_error").arg(key)); });
}
