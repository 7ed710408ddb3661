#include "core/setting/SettingsCore.h"

#include "app/App.h"
#include "app/LogCategories.h"
#include "app/enums/VantropeEnums.h"
#include "app/paths/AppPaths.h"
#include "app/thread/SafeConnection.h"
#include "app/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Core.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QQuickWindow>
#include <cmath>

DEFINE_ABSTRACT_OBJECT(SettingsCore)

namespace {
using SettingsConnection = SafeConnection<SettingsCore, SettingsModel>;

QVariant deviceId(const QVariantMap &device) {
	return device.value("id");
}

int layoutId(const QVariantMap &layout) {
	return layout.value("id").toInt();
}

// Gains are applied at the thousandth: finer differences are the same gain.
bool sameGain(float a, float b) {
	return static_cast<int>(a * 1000) == static_cast<int>(b * 1000);
}

bool floatChanged(float held, float value) {
	return std::isnan(held) || std::isnan(value) || held != value;
}

std::shared_ptr<vantrope::Account> defaultAccount() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core ? core->getDefaultAccount() : nullptr;
}

bool meetingsDisabled(const SettingsModel &model) {
	if (model.getDisableMeetingsFeature()) return true;
	auto account = defaultAccount();
	return !account || !account->getParams()->getAudioVideoConferenceFactoryAddress();
}
} // namespace

//--------------------------------------------------------------------------------------------------
// Construction

QSharedPointer<SettingsCore> SettingsCore::create() {
	auto settings = QSharedPointer<SettingsCore>(new SettingsCore(), &QObject::deleteLater);
	settings->setSelf(settings);
	settings->moveToThread(App::getInstance()->thread());
	return settings;
}

SettingsCore::SettingsCore(QObject *parent) : QObject(parent) {
	Thread::checkSipThread(getClassName());
	auto model = SettingsModel::getInstance();
	mVfsEnabled = model->getVfsEnabled();
	mVideoEnabled = model->getVideoEnabled();
	mEchoCancellationEnabled = model->getEchoCancellationEnabled();
	mNoiseSuppressionEnabled = model->getNoiseSuppressionEnabled();
	mAutoDownloadReceivedFiles = model->getAutoDownloadReceivedFiles();
	mDisplayNotificationContent = model->getDisplayNotificationContent();
	mFileTransferServer = model->getFileTransferServer();
	mAutomaticallyRecordCallsEnabled = model->getAutomaticallyRecordCallsEnabled();
	mAutoAnswerEnabled = mAutoAnswerActive = model->getAutoAnswerEnabled();
	mKeepCallViewInBackground = mKeepCallViewInBackgroundActive = model->getKeepCallViewInBackground();
	mRingtonePath = model->getRingtone();
	deriveRingtone();
	mIpv6Enabled = model->getIpv6Enabled();
	mAutoStart = model->getAutoStart();
	mHideFps = model->getHideFps();
	mCaptureDevices = model->getCaptureDevices();
	mPlaybackDevices = model->getPlaybackDevices();
	mRingerDevices = model->getRingerDevices();
	mCaptureDevice = model->getCaptureDevice();
	mPlaybackDevice = model->getPlaybackDevice();
	mRingerDevice = model->getRingerDevice();
	mConferenceLayouts = VantropeEnums::conferenceLayoutsToVariantList(
	    {VantropeEnums::ConferenceLayout::Grid, VantropeEnums::ConferenceLayout::ActiveSpeaker});
	mConferenceLayout = VantropeEnums::conferenceLayoutToVariant(
	    VantropeEnums::conferenceLayoutFromSip(model->getDefaultConferenceLayout()));
	mMediaEncryptions = VantropeEnums::mediaEncryptionsToVariantList(
	    {VantropeEnums::MediaEncryption::None, VantropeEnums::MediaEncryption::Srtp,
	     VantropeEnums::MediaEncryption::Zrtp, VantropeEnums::MediaEncryption::Dtls});
	mMediaEncryption = VantropeEnums::mediaEncryptionToVariant(
	    VantropeEnums::mediaEncryptionFromSip(model->getDefaultMediaEncryption()));
	mMediaEncryptionMandatory = model->getMediaEncryptionMandatory();
	mCreateEndToEndEncryptedMeetingsAndGroupCalls = model->getCreateEndToEndEncryptedMeetingsAndGroupCalls();
	mCaptureGain = model->getCaptureGain();
	mPlaybackGain = model->getPlaybackGain();
	mVideoDevice = model->getVideoDevice();
	mVideoDevices = model->getVideoDevices();
	mLogsEnabled = model->getLogsEnabled();
	mFullLogsEnabled = model->getFullLogsEnabled();
	mCrashReporterEnabled = model->getCrashReporterEnabled();
	mLogsFolder = model->getLogsFolder();
	mLogsEmail = model->getLogsEmail();
	mDnd = model->dndEnabled();
	mDefaultDomain = model->getDefaultDomain();
	mDisableMeetingsFeature = model->getDisableMeetingsFeature();
	if (auto account = defaultAccount()) {
		auto params = account->getParams();
		mShowAccountDevices = Utils::cppStringToQString(params->getDomain()) == mDefaultDomain;
		if (!model->getDisableMeetingsFeature())
			mDisableMeetingsFeature = !params->getAudioVideoConferenceFactoryAddress();
	}
	mEmojiFont = model->getEmojiFont();
	mTextMessageFont = model->getTextMessageFont();
	mDisableChatFeature = model->getDisableChatFeature();
	mShowPastMeetings = model->getShowPastMeetings();
	mDisableBroadcastFeature = model->getDisableBroadcastFeature();
	mDisableCallForward = model->getDisableCallForward();
	mHideSettings = model->getHideSettings();
	mHideAccountSettings = model->getHideAccountSettings();
	mDisableCallRecordings = model->getDisableCallRecordings();
	mAssistantHideCreateAccount = model->getAssistantHideCreateAccount();
	mAssistantDisableQrCode = model->getAssistantDisableQrCode();
	mAssistantHideThirdPartyAccount = model->getAssistantHideThirdPartyAccount();
	mHideSipAddresses = model->getHideSipAddresses();
	mDarkModeAllowed = model->getDarkModeAllowed();
	mMaxAccount = model->getMaxAccount();
	mAssistantGoDirectlyToThirdPartySipAccountLogin = model->getAssistantGoDirectlyToThirdPartySipAccountLogin();
	mAssistantThirdPartySipAccountDomain = model->getAssistantThirdPartySipAccountDomain();
	mAssistantThirdPartySipAccountTransport = model->getAssistantThirdPartySipAccountTransport();
	mExitOnClose = model->getExitOnClose();
	mSyncLdapContacts = model->getSyncLdapContacts();
	mConfigLocale = model->getConfigLocale();
	mDownloadFolder = model->getDownloadFolder();
	mShortcutCount = model->getShortcutCount();
	mShortcuts = model->getShortcuts();
	mCallToneIndicationsEnabled = model->getCallToneIndicationsEnabled();
	mCommandLine = model->getCommandLine();
	mDisableCommandLine = model->getDisableCommandLine();
	mCallForwardToAddress = model->getCallForwardToAddress();
	mThemeMainColor = model->getThemeMainColor();
	mThemeAboutPictureUrl = model->getThemeAboutPictureUrl();
}

// A working copy for save and undo: no connection, saved, nothing pending.
SettingsCore::SettingsCore(const SettingsCore &other) :
    QObject(nullptr), mDisableChatFeature(other.mDisableChatFeature),
    mDisableBroadcastFeature(other.mDisableBroadcastFeature), mDisableCallForward(other.mDisableCallForward),
    mHideSettings(other.mHideSettings), mHideAccountSettings(other.mHideAccountSettings),
    mDisableCallRecordings(other.mDisableCallRecordings),
    mAssistantHideCreateAccount(other.mAssistantHideCreateAccount),
    mAssistantDisableQrCode(other.mAssistantDisableQrCode),
    mAssistantHideThirdPartyAccount(other.mAssistantHideThirdPartyAccount), mHideSipAddresses(other.mHideSipAddresses),
    mDarkModeAllowed(other.mDarkModeAllowed), mMaxAccount(other.mMaxAccount),
    mAssistantGoDirectlyToThirdPartySipAccountLogin(other.mAssistantGoDirectlyToThirdPartySipAccountLogin),
    mAssistantThirdPartySipAccountDomain(other.mAssistantThirdPartySipAccountDomain),
    mAssistantThirdPartySipAccountTransport(other.mAssistantThirdPartySipAccountTransport),
    mExitOnClose(other.mExitOnClose), mSyncLdapContacts(other.mSyncLdapContacts), mConfigLocale(other.mConfigLocale),
    mShortcutCount(other.mShortcutCount), mShortcuts(other.mShortcuts), mDisableCommandLine(other.mDisableCommandLine),
    mCommandLine(other.mCommandLine), mVfsEnabled(other.mVfsEnabled), mMediaEncryptions(other.mMediaEncryptions),
    mMediaEncryption(other.mMediaEncryption), mMediaEncryptionMandatory(other.mMediaEncryptionMandatory),
    mCreateEndToEndEncryptedMeetingsAndGroupCalls(other.mCreateEndToEndEncryptedMeetingsAndGroupCalls),
    mDisableMeetingsFeature(other.mDisableMeetingsFeature), mVideoEnabled(other.mVideoEnabled),
    mEchoCancellationEnabled(other.mEchoCancellationEnabled), mNoiseSuppressionEnabled(other.mNoiseSuppressionEnabled),
    mAutoDownloadReceivedFiles(other.mAutoDownloadReceivedFiles), mDownloadFolder(other.mDownloadFolder),
    mDisplayNotificationContent(other.mDisplayNotificationContent),
    mAutomaticallyRecordCallsEnabled(other.mAutomaticallyRecordCallsEnabled),
    mCallToneIndicationsEnabled(other.mCallToneIndicationsEnabled), mAutoAnswerEnabled(other.mAutoAnswerEnabled),
    mAutoAnswerActive(other.mAutoAnswerActive), mKeepCallViewInBackground(other.mKeepCallViewInBackground),
    mKeepCallViewInBackgroundActive(other.mKeepCallViewInBackgroundActive), mShowPastMeetings(other.mShowPastMeetings),
    mCaptureDevices(other.mCaptureDevices), mPlaybackDevices(other.mPlaybackDevices),
    mRingerDevices(other.mRingerDevices), mCaptureDevice(other.mCaptureDevice), mPlaybackDevice(other.mPlaybackDevice),
    mRingerDevice(other.mRingerDevice), mRingtonePath(other.mRingtonePath), mRingtoneName(other.mRingtoneName),
    mConferenceLayouts(other.mConferenceLayouts), mConferenceLayout(other.mConferenceLayout),
    mVideoDevices(other.mVideoDevices), mVideoDevice(other.mVideoDevice), mCaptureGain(other.mCaptureGain),
    mPlaybackGain(other.mPlaybackGain), mEchoCancellationCalibration(other.mEchoCancellationCalibration),
    mIpv6Enabled(other.mIpv6Enabled), mCallForwardToAddress(other.mCallForwardToAddress), mAutoStart(other.mAutoStart),
    mHideFps(other.mHideFps), mLogsEnabled(other.mLogsEnabled), mFullLogsEnabled(other.mFullLogsEnabled),
    mCrashReporterEnabled(other.mCrashReporterEnabled), mLogsFolder(other.mLogsFolder), mLogsEmail(other.mLogsEmail),
    mDnd(other.mDnd), mDefaultDomain(other.mDefaultDomain), mShowAccountDevices(other.mShowAccountDevices) {}

SettingsCore::~SettingsCore() = default;

void SettingsCore::deriveRingtone() {
	const QFileInfo file(mRingtonePath);
	if (file.exists()) {
		mRingtoneName = file.fileName();
		mRingtoneFolder = file.absolutePath();
		return;
	}
	const int at = mRingtonePath.lastIndexOf(QDir::separator());
	mRingtoneName = at < 0 ? mRingtonePath : mRingtonePath.mid(at + 1);
	mRingtoneFolder = at < 0 ? mRingtonePath : mRingtonePath.left(at);
}

//--------------------------------------------------------------------------------------------------
// Setters of the saved options

void SettingsCore::setIsSaved(bool saved) {
	if (mIsSaved == saved) return;
	mIsSaved = saved;
	emit isSavedChanged(saved);
}

void SettingsCore::markChanged(Request request) {
	if (!isRequestPending(request)) setIsSaved(false);
}

#define SAVED_BOOL_SETTER(Setter, Member, Signal)                                                                      \
	void SettingsCore::Setter(bool value) {                                                                            \
		if (Member == value) return;                                                                                   \
		Member = value;                                                                                                \
		emit Signal();                                                                                                 \
		setIsSaved(false);                                                                                             \
	}

SAVED_BOOL_SETTER(setVfsEnabled, mVfsEnabled, vfsEnabledChanged)
SAVED_BOOL_SETTER(setVideoEnabled, mVideoEnabled, videoEnabledChanged)
SAVED_BOOL_SETTER(setEchoCancellationEnabled, mEchoCancellationEnabled, echoCancellationEnabledChanged)
SAVED_BOOL_SETTER(setNoiseSuppressionEnabled, mNoiseSuppressionEnabled, noiseSuppressionEnabledChanged)
SAVED_BOOL_SETTER(setAutomaticallyRecordCallsEnabled, mAutomaticallyRecordCallsEnabled,
                  automaticallyRecordCallsEnabledChanged)
SAVED_BOOL_SETTER(setCallToneIndicationsEnabled, mCallToneIndicationsEnabled, callToneIndicationsEnabledChanged)
SAVED_BOOL_SETTER(setAutoAnswerEnabled, mAutoAnswerEnabled, autoAnswerEnabledChanged)
SAVED_BOOL_SETTER(setKeepCallViewInBackground, mKeepCallViewInBackground, keepCallViewInBackgroundChanged)
SAVED_BOOL_SETTER(setAutoDownloadReceivedFiles, mAutoDownloadReceivedFiles, autoDownloadReceivedFilesChanged)
SAVED_BOOL_SETTER(setDisplayNotificationContent, mDisplayNotificationContent, displayNotificationContentChanged)
SAVED_BOOL_SETTER(setShowPastMeetings, mShowPastMeetings, showPastMeetingsChanged)
SAVED_BOOL_SETTER(setIpv6Enabled, mIpv6Enabled, ipv6EnabledChanged)
SAVED_BOOL_SETTER(setHideFps, mHideFps, hideFpsChanged)
SAVED_BOOL_SETTER(setLogsEnabled, mLogsEnabled, logsEnabledChanged)
SAVED_BOOL_SETTER(setFullLogsEnabled, mFullLogsEnabled, fullLogsEnabledChanged)
SAVED_BOOL_SETTER(setCrashReporterEnabled, mCrashReporterEnabled, crashReporterEnabledChanged)

void SettingsCore::setCreateEndToEndEncryptedMeetingsAndGroupCalls(bool value) {
	if (mCreateEndToEndEncryptedMeetingsAndGroupCalls == value) return;
	mCreateEndToEndEncryptedMeetingsAndGroupCalls = value;
	emit createEndToEndEncryptedMeetingsAndGroupCallsChanged(value);
	setIsSaved(false);
}

// Takes effect at save, which announces it.
void SettingsCore::setMediaEncryptionMandatory(bool mandatory) {
	if (mMediaEncryptionMandatory == mandatory) return;
	mMediaEncryptionMandatory = mandatory;
	emit mediaEncryptionMandatoryChanged(mandatory);
	setIsSaved(false);
}

void SettingsCore::setAutoStart(bool value) {
	if (mAutoStart == value) return;
	mAutoStart = value;
	setIsSaved(false);
}

// No signal: the call-forward switch of the page folds when the address empties.
void SettingsCore::setCallForwardToAddress(QString address) {
	if (mCallForwardToAddress == address) return;
	mCallForwardToAddress = address;
	setIsSaved(false);
}

QString SettingsCore::getDownloadFolder() const {
	QString folder;
	{
		QMutexLocker locker(&mDownloadFolderMutex);
		folder = mDownloadFolder;
	}
	if (folder.isEmpty()) folder = AppPaths::getDownloadDirPath();
	folder = QDir::cleanPath(folder);
	if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
	return folder;
}

void SettingsCore::setDownloadFolder(QString folder) {
	{
		QMutexLocker locker(&mDownloadFolderMutex);
		if (mDownloadFolder == folder) return;
		// Empty means the default folder, not the root.
		if (!folder.isEmpty() && !folder.endsWith(QDir::separator())) folder += QDir::separator();
		mDownloadFolder = folder;
	}
	emit downloadFolderChanged();
	setIsSaved(false);
}

void SettingsCore::setLogsFolder(QString folder) {
	if (mLogsFolder == folder) return;
	mLogsFolder = folder;
	emit logsFolderChanged(folder);
	setIsSaved(false);
}

void SettingsCore::setAutoAnswerActive(bool value) {
	if (mAutoAnswerActive == value) return;
	mAutoAnswerActive = value;
	emit autoAnswerActiveChanged();
}

void SettingsCore::setDisableMeetingsFeature(bool value) {
	if (mDisableMeetingsFeature == value) return;
	mDisableMeetingsFeature = value;
	emit disableMeetingsFeatureChanged();
}

void SettingsCore::setDnd(bool value) {
	if (mDnd == value) return;
	mDnd = value;
	emit dndChanged();
}

void SettingsCore::setShowAccountDevices(bool show) {
	if (mShowAccountDevices == show) return;
	mShowAccountDevices = show;
	emit showAccountDevicesChanged(show);
}

void SettingsCore::setCardDAVMinCharForResearch(int min) {
	if (mCardDAVMinCharForResearch == min) return;
	mCardDAVMinCharForResearch = min;
	emit cardDAVMinCharForResearchChanged(min);
}

void SettingsCore::setShortcutCount(int count) {
	if (mShortcutCount == count) return;
	mShortcutCount = count;
	emit shortcutCountChanged();
}

void SettingsCore::setShortcuts(QVariantList shortcuts) {
	if (mShortcuts == shortcuts) return;
	mShortcuts = shortcuts;
	emit shortcutsChanged();
}

void SettingsCore::setMicVolume(float volume) {
	if (!floatChanged(mMicVolume, volume)) return;
	mMicVolume = volume;
	emit micVolumeChanged(volume);
}

//--------------------------------------------------------------------------------------------------
// Media setters

void SettingsCore::setCaptureDevice(QVariantMap device, bool force) {
	if (!force && deviceId(mCaptureDevice) == deviceId(device)) return;
	mCaptureDevice = device;
	emit captureDeviceChanged(device);
	markChanged(Request::CaptureDevice);
}

void SettingsCore::setPlaybackDevice(QVariantMap device, bool force) {
	if (!force && deviceId(mPlaybackDevice) == deviceId(device)) return;
	mPlaybackDevice = device;
	emit playbackDeviceChanged(device);
	markChanged(Request::PlaybackDevice);
}

void SettingsCore::setRingerDevice(QVariantMap device) {
	if (deviceId(mRingerDevice) == deviceId(device)) return;
	mRingerDevice = device;
	emit ringerDeviceChanged(device);
	setIsSaved(false);
}

void SettingsCore::setCaptureDevices(QVariantList devices) {
	mCaptureDevices = devices;
	emit captureDevicesChanged(devices);
}

void SettingsCore::setPlaybackDevices(QVariantList devices) {
	mPlaybackDevices = devices;
	emit playbackDevicesChanged(devices);
}

void SettingsCore::setRingerDevices(QVariantList devices) {
	mRingerDevices = devices;
	emit ringerDevicesChanged(devices);
}

void SettingsCore::setCaptureGain(float gain) {
	if (!floatChanged(mCaptureGain, gain)) return;
	mCaptureGain = gain;
	emit captureGainChanged(gain);
	markChanged(Request::CaptureGain);
}

void SettingsCore::updateCaptureGain(float gain) {
	if (!floatChanged(mCaptureGain, gain)) return;
	mCaptureGain = gain;
	emit captureGainChanged(gain);
}

void SettingsCore::setPlaybackGain(float gain) {
	if (!floatChanged(mPlaybackGain, gain)) return;
	mPlaybackGain = gain;
	emit playbackGainChanged(gain);
	markChanged(Request::PlaybackGain);
}

void SettingsCore::updatePlaybackGain(float gain) {
	if (!floatChanged(mPlaybackGain, gain)) return;
	mPlaybackGain = gain;
	emit playbackGainChanged(gain);
}

void SettingsCore::setVideoDevice(QString device) {
	if (mVideoDevice == device) return;
	mVideoDevice = device;
	emit videoDeviceChanged();
	markChanged(Request::VideoDevice);
}

int SettingsCore::getVideoDeviceIndex() const {
	return mVideoDevices.indexOf(mVideoDevice);
}

void SettingsCore::setVideoDevices(QStringList devices) {
	if (mVideoDevices == devices) return;
	mVideoDevices = devices;
	emit videoDevicesChanged();
}

void SettingsCore::setRingtonePath(QString path) {
	if (mRingtonePath == path) return;
	mRingtonePath = path;
	deriveRingtone();
	emit ringtoneChanged();
	setIsSaved(false);
}

void SettingsCore::setRingtoneFolder(QString folder) {
	if (mRingtoneFolder == folder) return;
	mRingtoneFolder = folder;
	emit ringtoneChanged();
}

void SettingsCore::setConferenceLayout(QVariantMap layout) {
	if (deviceId(mConferenceLayout) == deviceId(layout)) return;
	mConferenceLayout = layout;
	emit conferenceLayoutChanged();
	markChanged(Request::ConferenceLayout);
}

void SettingsCore::setConferenceLayouts(QVariantList layouts) {
	mConferenceLayouts = layouts;
	emit conferenceLayoutsChanged(layouts);
}

void SettingsCore::setMediaEncryption(QVariantMap encryption) {
	if (mMediaEncryption == encryption) return;
	mMediaEncryption = encryption;
	emit mediaEncryptionChanged();
	setIsSaved(false);
}

void SettingsCore::setMediaEncryptions(QVariantList encryptions) {
	mMediaEncryptions = encryptions;
	emit mediaEncryptionsChanged(encryptions);
}

//--------------------------------------------------------------------------------------------------
// Save and undo

void SettingsCore::save() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!SettingsModel::getInstance() || !mSettingsConnection) return;
	// Released (deferred) with the request that carries it, run or dropped.
	QSharedPointer<SettingsCore> snapshot(new SettingsCore(*this), &QObject::deleteLater);
	mSettingsConnection->postToModel([this, snapshot]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		auto model = SettingsModel::getInstance();
		snapshot->writeIntoModel(model);
		// What the model holds now: a value it refused differs from the snapshot.
		QSharedPointer<SettingsCore> inForce(new SettingsCore(*snapshot), &QObject::deleteLater);
		inForce->writeFromModel(model);
		inForce->moveToThread(App::getInstance()->thread());
		mSettingsConnection->postToCore([this, inForce]() {
			// The model's answers to the writes have arrived: the copy is saved
			// unless it was edited meanwhile or keeps a refused value.
			setIsSaved(hasSameSavedOptions(*inForce));
			// Start with the system only now that the choice is in the configuration.
			emit autoStartChanged();
		});
	});
}

void SettingsCore::undo() {
	if (!SettingsModel::getInstance() || !mSettingsConnection) return;
	// The copy is made here, in the thread that owns this object.
	QSharedPointer<SettingsCore> copy(new SettingsCore(*this), &QObject::deleteLater);
	mSettingsConnection->postToModel([this, copy]() {
		copy->writeFromModel(SettingsModel::getInstance());
		mSettingsConnection->postToCore([this, copy]() {
			reset(*copy);
			// The options now hold the model's values.
			setIsSaved(hasSameSavedOptions(*copy));
		});
	});
}

void SettingsCore::reset(const SettingsCore &source) {
	setVfsEnabled(source.mVfsEnabled);
	setVideoEnabled(source.mVideoEnabled);
	setEchoCancellationEnabled(source.mEchoCancellationEnabled);
	setNoiseSuppressionEnabled(source.mNoiseSuppressionEnabled);
	setAutomaticallyRecordCallsEnabled(source.mAutomaticallyRecordCallsEnabled);
	setAutoAnswerEnabled(source.mAutoAnswerEnabled);
	setAutoAnswerActive(source.mAutoAnswerActive);
	setKeepCallViewInBackground(source.mKeepCallViewInBackground);
	mKeepCallViewInBackgroundActive = source.mKeepCallViewInBackgroundActive;
	setAutoDownloadReceivedFiles(source.mAutoDownloadReceivedFiles);
	setDisplayNotificationContent(source.mDisplayNotificationContent);
	setCaptureDevices(source.mCaptureDevices);
	setPlaybackDevices(source.mPlaybackDevices);
	setRingerDevices(source.mRingerDevices);
	setCaptureDevice(source.mCaptureDevice);
	setPlaybackDevice(source.mPlaybackDevice);
	setRingerDevice(source.mRingerDevice);
	setRingtonePath(source.mRingtonePath);
	setConferenceLayouts(source.mConferenceLayouts);
	setConferenceLayout(source.mConferenceLayout);
	setMediaEncryptions(source.mMediaEncryptions);
	setMediaEncryption(source.mMediaEncryption);
	setMediaEncryptionMandatory(source.mMediaEncryptionMandatory);
	setCreateEndToEndEncryptedMeetingsAndGroupCalls(source.mCreateEndToEndEncryptedMeetingsAndGroupCalls);
	setCaptureGain(source.mCaptureGain);
	setPlaybackGain(source.mPlaybackGain);
	setVideoDevice(source.mVideoDevice);
	setVideoDevices(source.mVideoDevices);
	setLogsEnabled(source.mLogsEnabled);
	setFullLogsEnabled(source.mFullLogsEnabled);
	setCrashReporterEnabled(source.mCrashReporterEnabled);
	setLogsFolder(source.mLogsFolder);
	setDnd(source.mDnd);
	setDisableMeetingsFeature(source.mDisableMeetingsFeature);
	setShowPastMeetings(source.mShowPastMeetings);
	setHideFps(source.mHideFps);
	setCardDAVMinCharForResearch(source.mCardDAVMinCharForResearch);
	setIpv6Enabled(source.mIpv6Enabled);
	setAutoStart(source.mAutoStart);
	setDownloadFolder(source.mDownloadFolder);
	setCallToneIndicationsEnabled(source.mCallToneIndicationsEnabled);
	setCallForwardToAddress(source.mCallForwardToAddress);
}

void SettingsCore::writeIntoModel(std::shared_ptr<SettingsModel> model) const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	model->setVfsEnabled(mVfsEnabled);
	model->setVideoEnabled(mVideoEnabled);
	model->setEchoCancellationEnabled(mEchoCancellationEnabled);
	model->setNoiseSuppressionEnabled(mNoiseSuppressionEnabled);
	model->setAutomaticallyRecordCallsEnabled(mAutomaticallyRecordCallsEnabled);
	model->setAutoAnswerEnabled(mAutoAnswerEnabled);
	model->setKeepCallViewInBackground(mKeepCallViewInBackground);
	model->setAutoDownloadReceivedFiles(mAutoDownloadReceivedFiles);
	model->setDisplayNotificationContent(mDisplayNotificationContent);
	model->setRingerDevice(mRingerDevice);
	model->setCaptureDevice(mCaptureDevice);
	model->setPlaybackDevice(mPlaybackDevice);
	model->setRingtone(mRingtonePath);
	model->setDefaultConferenceLayout(VantropeEnums::conferenceLayoutToSip(
	    static_cast<VantropeEnums::ConferenceLayout>(layoutId(mConferenceLayout))));
	model->setDefaultMediaEncryption(VantropeEnums::mediaEncryptionToSip(
	    static_cast<VantropeEnums::MediaEncryption>(mMediaEncryption.value("id").toInt())));
	model->setMediaEncryptionMandatory(mMediaEncryptionMandatory);
	model->setCreateEndToEndEncryptedMeetingsAndGroupCalls(mCreateEndToEndEncryptedMeetingsAndGroupCalls);
	model->setCaptureGain(mCaptureGain);
	model->setPlaybackGain(mPlaybackGain);
	model->setVideoDevice(mVideoDevice);
	model->setLogsEnabled(mLogsEnabled);
	model->setFullLogsEnabled(mFullLogsEnabled);
	// The crash reporter follows the logs switch.
	model->setCrashReporterEnabled(mLogsEnabled);
	model->setShowPastMeetings(mShowPastMeetings);
	model->setHideFps(mHideFps);
	model->setIpv6Enabled(mIpv6Enabled);
	model->setAutoStart(mAutoStart);
	model->setDownloadFolder(mDownloadFolder);
	model->setCallForwardToAddress(mCallForwardToAddress);
	// The switches are not written: the copy only holds what the model
	// announced, and writing that back could undo a request still on its way.
	// Edited on the calls page like the others: saved like them.
	model->setCallToneIndicationsEnabled(mCallToneIndicationsEnabled);
}

void SettingsCore::writeFromModel(const std::shared_ptr<SettingsModel> &model) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mVfsEnabled = model->getVfsEnabled();
	mVideoEnabled = model->getVideoEnabled();
	mEchoCancellationEnabled = model->getEchoCancellationEnabled();
	mNoiseSuppressionEnabled = model->getNoiseSuppressionEnabled();
	mAutomaticallyRecordCallsEnabled = model->getAutomaticallyRecordCallsEnabled();
	mAutoAnswerEnabled = mAutoAnswerActive = model->getAutoAnswerEnabled();
	mKeepCallViewInBackground = mKeepCallViewInBackgroundActive = model->getKeepCallViewInBackground();
	mCallToneIndicationsEnabled = model->getCallToneIndicationsEnabled();
	mRingtonePath = model->getRingtone();
	mAutoStart = model->getAutoStart();
	mAutoDownloadReceivedFiles = model->getAutoDownloadReceivedFiles();
	mDisplayNotificationContent = model->getDisplayNotificationContent();
	mCaptureDevices = model->getCaptureDevices();
	mPlaybackDevices = model->getPlaybackDevices();
	mRingerDevices = model->getRingerDevices();
	mRingerDevice = model->getRingerDevice();
	mCaptureDevice = model->getCaptureDevice();
	mPlaybackDevice = model->getPlaybackDevice();
	mConferenceLayout = VantropeEnums::conferenceLayoutToVariant(
	    VantropeEnums::conferenceLayoutFromSip(model->getDefaultConferenceLayout()));
	mMediaEncryption = VantropeEnums::mediaEncryptionToVariant(
	    VantropeEnums::mediaEncryptionFromSip(model->getDefaultMediaEncryption()));
	mMediaEncryptionMandatory = model->getMediaEncryptionMandatory();
	mCreateEndToEndEncryptedMeetingsAndGroupCalls = model->getCreateEndToEndEncryptedMeetingsAndGroupCalls();
	mCaptureGain = model->getCaptureGain();
	mPlaybackGain = model->getPlaybackGain();
	mVideoDevice = model->getVideoDevice();
	mVideoDevices = model->getVideoDevices();
	mLogsEnabled = model->getLogsEnabled();
	mFullLogsEnabled = model->getFullLogsEnabled();
	mCrashReporterEnabled = model->getCrashReporterEnabled();
	mLogsFolder = model->getLogsFolder();
	mDisableChatFeature = model->getDisableChatFeature();
	mShowPastMeetings = model->getShowPastMeetings();
	mDisableBroadcastFeature = model->getDisableBroadcastFeature();
	mDisableCallForward = model->getDisableCallForward();
	mHideSettings = model->getHideSettings();
	mHideAccountSettings = model->getHideAccountSettings();
	mHideFps = model->getHideFps();
	mDisableCallRecordings = model->getDisableCallRecordings();
	mAssistantHideCreateAccount = model->getAssistantHideCreateAccount();
	mAssistantDisableQrCode = model->getAssistantDisableQrCode();
	mAssistantHideThirdPartyAccount = model->getAssistantHideThirdPartyAccount();
	mHideSipAddresses = model->getHideSipAddresses();
	mDarkModeAllowed = model->getDarkModeAllowed();
	mMaxAccount = model->getMaxAccount();
	mAssistantGoDirectlyToThirdPartySipAccountLogin = model->getAssistantGoDirectlyToThirdPartySipAccountLogin();
	mAssistantThirdPartySipAccountDomain = model->getAssistantThirdPartySipAccountDomain();
	mAssistantThirdPartySipAccountTransport = model->getAssistantThirdPartySipAccountTransport();
	mExitOnClose = model->getExitOnClose();
	mSyncLdapContacts = model->getSyncLdapContacts();
	mCardDAVMinCharForResearch = model->getCardDAVMinCharResearch();
	mIpv6Enabled = model->getIpv6Enabled();
	mConfigLocale = model->getConfigLocale();
	{
		QMutexLocker locker(&mDownloadFolderMutex);
		mDownloadFolder = model->getDownloadFolder();
	}
	mCallForwardToAddress = model->getCallForwardToAddress();
}

bool SettingsCore::hasSameSavedOptions(const SettingsCore &other) const {
	QString folder, otherFolder;
	{
		QMutexLocker locker(&mDownloadFolderMutex);
		folder = mDownloadFolder;
	}
	{
		QMutexLocker locker(&other.mDownloadFolderMutex);
		otherFolder = other.mDownloadFolder;
	}
	return mVfsEnabled == other.mVfsEnabled && mVideoEnabled == other.mVideoEnabled &&
	       mEchoCancellationEnabled == other.mEchoCancellationEnabled &&
	       mNoiseSuppressionEnabled == other.mNoiseSuppressionEnabled &&
	       mAutomaticallyRecordCallsEnabled == other.mAutomaticallyRecordCallsEnabled &&
	       mAutoAnswerEnabled == other.mAutoAnswerEnabled &&
	       mKeepCallViewInBackground == other.mKeepCallViewInBackground &&
	       mAutoDownloadReceivedFiles == other.mAutoDownloadReceivedFiles &&
	       mDisplayNotificationContent == other.mDisplayNotificationContent &&
	       deviceId(mRingerDevice) == deviceId(other.mRingerDevice) &&
	       deviceId(mCaptureDevice) == deviceId(other.mCaptureDevice) &&
	       deviceId(mPlaybackDevice) == deviceId(other.mPlaybackDevice) && mRingtonePath == other.mRingtonePath &&
	       layoutId(mConferenceLayout) == layoutId(other.mConferenceLayout) &&
	       layoutId(mMediaEncryption) == layoutId(other.mMediaEncryption) &&
	       mMediaEncryptionMandatory == other.mMediaEncryptionMandatory &&
	       mCreateEndToEndEncryptedMeetingsAndGroupCalls == other.mCreateEndToEndEncryptedMeetingsAndGroupCalls &&
	       sameGain(mCaptureGain, other.mCaptureGain) && sameGain(mPlaybackGain, other.mPlaybackGain) &&
	       mVideoDevice == other.mVideoDevice && mLogsEnabled == other.mLogsEnabled &&
	       mFullLogsEnabled == other.mFullLogsEnabled && mCrashReporterEnabled == other.mCrashReporterEnabled &&
	       mShowPastMeetings == other.mShowPastMeetings &&

	       mHideFps == other.mHideFps &&

	       mIpv6Enabled == other.mIpv6Enabled && mAutoStart == other.mAutoStart && folder == otherFolder &&
	       mCallForwardToAddress == other.mCallForwardToAddress &&
	       mCallToneIndicationsEnabled == other.mCallToneIndicationsEnabled;
}

//--------------------------------------------------------------------------------------------------
// Per-user values

bool SettingsCore::getFirstLaunch() const {
	return mAppSettings.value("firstLaunch", 1).toBool();
}

void SettingsCore::setFirstLaunch(bool first) {
	if (getFirstLaunch() == first) return;
	mAppSettings.setValue("firstLaunch", first ? 1 : 0);
	mAppSettings.sync();
	emit firstLaunchChanged(first);
}

// Stored as a boolean ("true"/"false" in the file): read it as one.
bool SettingsCore::getDisplayDeviceCheckConfirmation() const {
	return mAppSettings.value("displayDeviceCheckConfirmation", 1).toBool();
}

void SettingsCore::setDisplayDeviceCheckConfirmation(bool display) {
	if (getDisplayDeviceCheckConfirmation() == display) return;
	mAppSettings.setValue("displayDeviceCheckConfirmation", display);
	mAppSettings.sync();
	emit showVerifyDeviceConfirmationChanged(display);
}

int SettingsCore::getLastActiveTabIndex() {
	return mAppSettings.value("lastActiveTabIndex", 1).toInt();
}

void SettingsCore::setLastActiveTabIndex(int index) {
	if (getLastActiveTabIndex() == index) return;
	mAppSettings.setValue("lastActiveTabIndex", index);
	mAppSettings.sync();
	emit lastActiveTabIndexChanged();
}

//--------------------------------------------------------------------------------------------------
// Call settings and diagnostics

#define POST_TO_MODEL(Call)                                                                                            \
	if (mSettingsConnection) mSettingsConnection->postToModel([]() { SettingsModel::getInstance()->Call; })

void SettingsCore::startEchoCancellerCalibration() {
	POST_TO_MODEL(startEchoCancellerCalibration());
}

void SettingsCore::accessCallSettings() {
	POST_TO_MODEL(accessCallSettings());
}

void SettingsCore::closeCallSettings() {
	POST_TO_MODEL(closeCallSettings());
}

void SettingsCore::updateMicVolume() const {
	POST_TO_MODEL(getMicVolume());
}

void SettingsCore::cleanLogs() const {
	POST_TO_MODEL(cleanLogs());
}

void SettingsCore::sendLogs() const {
	POST_TO_MODEL(sendLogs());
}

//--------------------------------------------------------------------------------------------------
// Wiring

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
	auto app = App::getInstance();
	Utils::showInformationPopup(tr("info_popup_error_title"), error, false,
	                            app ? static_cast<QObject *>(app->getLastActiveWindow()) : nullptr);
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
			    if (value == 1 || value == 2) emit logsUploadTerminated(value == 1, Utils::cppStringToQString(info));
		    });
	    });
	coreConnection->connectModelSignal(
	    &CoreModel::defaultAccountChanged,
	    [this, connection](const auto &, const std::shared_ptr<vantrope::Account> &account) {
		    auto strong = connection.toStrongRef();
		    if (!strong) return;
		    const QString domain = account ? Utils::cppStringToQString(account->getParams()->getDomain()) : QString();
		    strong->postToCore([this, domain]() { setShowAccountDevices(domain == mDefaultDomain); });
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
	relay(&SettingsModel::Changed, [this](Type value) {                                                                \
		if (Member == value) return;                                                                                   \
		Member = value;                                                                                                \
		emit Changed();                                                                                                \
	});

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
		const bool held = mAutoStart;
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
		mKeepCallViewInBackgroundActive = value;
	});

	// A device request answers with the device in force: the model announces none by itself.
	connection->connectCoreSignal(&SettingsCore::lSetCaptureDevice, [this](QVariantMap device) {
		postRequest(Request::CaptureDevice, [this, device](SettingsModel &model) {
			model.setCaptureDevice(device);
			const QVariantMap current = model.getCaptureDevice();
			mSettingsConnection->postToCore([this, current]() { setCaptureDevice(current); });
		});
	});
	relay(&SettingsModel::captureDeviceChanged, [this](QVariantMap device) { setCaptureDevice(device); });
	connection->connectModelSignal(&SettingsModel::setCaptureDeviceFailed, [this, weak, modelObject](QString error) {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const QVariantMap current = modelObject->getCaptureDevice();
		strong->postToCore([this, current, error]() {
			// The view returns to the device in force; that is no edit.
			++mPendingRequests[static_cast<size_t>(Request::CaptureDevice)];
			setCaptureDevice(current, true);
			--mPendingRequests[static_cast<size_t>(Request::CaptureDevice)];
			showError(error);
		});
	});
	connection->connectCoreSignal(&SettingsCore::lSetPlaybackDevice, [this](QVariantMap device) {
		postRequest(Request::PlaybackDevice, [this, device](SettingsModel &model) {
			model.setPlaybackDevice(device);
			const QVariantMap current = model.getPlaybackDevice();
			mSettingsConnection->postToCore([this, current]() { setPlaybackDevice(current); });
		});
	});
	relay(&SettingsModel::playbackDeviceChanged, [this](QVariantMap device) { setPlaybackDevice(device); });
	connection->connectModelSignal(&SettingsModel::setPlaybackDeviceFailed, [this, weak, modelObject](QString error) {
		auto strong = weak.toStrongRef();
		if (!strong) return;
		const QVariantMap current = modelObject->getPlaybackDevice();
		strong->postToCore([this, current, error]() {
			++mPendingRequests[static_cast<size_t>(Request::PlaybackDevice)];
			setPlaybackDevice(current, true);
			--mPendingRequests[static_cast<size_t>(Request::PlaybackDevice)];
			showError(error);
		});
	});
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
		const bool disabled = meetingsDisabled(*modelObject);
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
	SWITCH(bool, mDisableChatFeature, setDisableChatFeature, disableChatFeatureChanged)
	relay(&SettingsModel::showPastMeetingsChanged, [this](bool value) {
		mShowPastMeetings = value;
		emit showPastMeetingsChanged();
	});
	SWITCH(bool, mDisableBroadcastFeature, setDisableBroadcastFeature, disableBroadcastFeatureChanged)
	SWITCH(bool, mDisableCallForward, setDisableCallForward, disableCallForwardChanged)
	SWITCH(bool, mHideSettings, setHideSettings, hideSettingsChanged)
	SWITCH(bool, mHideAccountSettings, setHideAccountSettings, hideAccountSettingsChanged)
	SWITCH(bool, mDisableCallRecordings, setDisableCallRecordings, disableCallRecordingsChanged)
	SWITCH(bool, mAssistantHideCreateAccount, setAssistantHideCreateAccount, assistantHideCreateAccountChanged)
	SWITCH(bool, mAssistantDisableQrCode, setAssistantDisableQrCode, assistantDisableQrCodeChanged)
	SWITCH(bool, mAssistantHideThirdPartyAccount, setAssistantHideThirdPartyAccount,
	       assistantHideThirdPartyAccountChanged)
	SWITCH(bool, mHideSipAddresses, setHideSipAddresses, hideSipAddressesChanged)
	SWITCH(bool, mDarkModeAllowed, setDarkModeAllowed, darkModeAllowedChanged)
	SWITCH(QString, mFileTransferServer, setFileTransferServer, fileTransferServerChanged)
	SWITCH(int, mMaxAccount, setMaxAccount, maxAccountChanged)
	SWITCH(bool, mAssistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin,
	       assistantGoDirectlyToThirdPartySipAccountLoginChanged)
	SWITCH(QString, mAssistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain,
	       assistantThirdPartySipAccountDomainChanged)
	SWITCH(QString, mAssistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport,
	       assistantThirdPartySipAccountTransportChanged)
	SWITCH(bool, mExitOnClose, setExitOnClose, exitOnCloseChanged)
	SWITCH(bool, mSyncLdapContacts, setSyncLdapContacts, syncLdapContactsChanged)
	SWITCH(QString, mConfigLocale, setConfigLocale, configLocaleChanged)
	relay(&SettingsModel::shortcutCountChanged, [this](int count) {
		mShortcutCount = count;
		emit shortcutCountChanged();
	});
	relay(&SettingsModel::shortcutsChanged, [this](QVariantList shortcuts) {
		mShortcuts = shortcuts;
		emit shortcutsChanged();
	});
	relay(&SettingsModel::callToneIndicationsEnabledChanged, [this](bool enabled) {
		mCallToneIndicationsEnabled = enabled;
		emit callToneIndicationsEnabledChanged();
	});
	SWITCH(QString, mCommandLine, setCommandLine, commandLineChanged)
	SWITCH(bool, mDisableCommandLine, setDisableCommandLine, disableCommandLineChanged)
	SWITCH(QString, mThemeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged)
	SWITCH(QString, mThemeMainColor, setThemeMainColor, themeMainColorChanged)
#undef SWITCH
	relay(&SettingsModel::lockedSettingRefused,
	      [this](QString key) { showError(tr("settings_locked_error").arg(key)); });
}

//--------------------------------------------------------------------------------------------------
// Reload after a remote configuration

void SettingsCore::reloadConfigSwitches() {
	Thread::checkSipThread(getClassName());
	if (!mSettingsConnection) return;
	// A fresh object reads every value here, where the model lives.
	QSharedPointer<SettingsCore> fresh(new SettingsCore(), &QObject::deleteLater);
	fresh->moveToThread(App::getInstance()->thread());
	const bool hasDefaultAccount = defaultAccount() != nullptr;
	mSettingsConnection->postToCore([this, fresh, hasDefaultAccount]() { applyReload(*fresh, hasDefaultAccount); });
}

void SettingsCore::applyReload(const SettingsCore &fresh, bool hasDefaultAccount) {
	setVfsEnabled(fresh.mVfsEnabled);
	setVideoEnabled(fresh.mVideoEnabled);
	setEchoCancellationEnabled(fresh.mEchoCancellationEnabled);
	setNoiseSuppressionEnabled(fresh.mNoiseSuppressionEnabled);
	setAutoDownloadReceivedFiles(fresh.mAutoDownloadReceivedFiles);
	setDisplayNotificationContent(fresh.mDisplayNotificationContent);
	setAutomaticallyRecordCallsEnabled(fresh.mAutomaticallyRecordCallsEnabled);
	setAutoAnswerEnabled(fresh.mAutoAnswerEnabled);
	setAutoAnswerActive(fresh.mAutoAnswerEnabled);
	setKeepCallViewInBackground(fresh.mKeepCallViewInBackground);
	mKeepCallViewInBackgroundActive = fresh.mKeepCallViewInBackground;
	setRingtonePath(fresh.mRingtonePath);
	setIpv6Enabled(fresh.mIpv6Enabled);
	setAutoStart(fresh.mAutoStart);
	setHideFps(fresh.mHideFps);
	setCaptureDevices(fresh.mCaptureDevices);
	setPlaybackDevices(fresh.mPlaybackDevices);
	setRingerDevices(fresh.mRingerDevices);
	setCaptureDevice(fresh.mCaptureDevice);
	setPlaybackDevice(fresh.mPlaybackDevice);
	setRingerDevice(fresh.mRingerDevice);
	setConferenceLayout(fresh.mConferenceLayout);
	setMediaEncryption(fresh.mMediaEncryption);
	setMediaEncryptionMandatory(fresh.mMediaEncryptionMandatory);
	setCreateEndToEndEncryptedMeetingsAndGroupCalls(fresh.mCreateEndToEndEncryptedMeetingsAndGroupCalls);
	setCaptureGain(fresh.mCaptureGain);
	setPlaybackGain(fresh.mPlaybackGain);
	setVideoDevice(fresh.mVideoDevice);
	setVideoDevices(fresh.mVideoDevices);
	setLogsEnabled(fresh.mLogsEnabled);
	setFullLogsEnabled(fresh.mFullLogsEnabled);
	setCrashReporterEnabled(fresh.mCrashReporterEnabled);
	setLogsFolder(fresh.mLogsFolder);
	mLogsEmail = fresh.mLogsEmail;
	setDnd(fresh.mDnd);
	mDefaultDomain = fresh.mDefaultDomain;
	// Without a default account the fresh object kept the configured flag.
	setDisableMeetingsFeature(fresh.mDisableMeetingsFeature);
	if (hasDefaultAccount) setShowAccountDevices(fresh.mShowAccountDevices);
	mEmojiFont = fresh.mEmojiFont;
	mTextMessageFont = fresh.mTextMessageFont;
	setShowPastMeetings(fresh.mShowPastMeetings);
	setDownloadFolder(fresh.mDownloadFolder);
	setCallToneIndicationsEnabled(fresh.mCallToneIndicationsEnabled);
	setCallForwardToAddress(fresh.mCallForwardToAddress);
}
