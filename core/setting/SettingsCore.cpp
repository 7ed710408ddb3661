/*
 * Keeps the GUI-thread copy of the settings and moves it through its edit cycle. Setters hand a
 * value to store, which compares, keeps and announces it; the kind of setter then decides whether
 * the copy counts as unsaved. save and undo post a snapshot to the bridge, and takeSaved and
 * takeUndone work out isSaved again by comparing the copy with the values they are given.
 * Construction loads from the model, so create runs in the SIP thread, with setSelf before the
 * move to the GUI thread. A few per-user values bypass the cycle and go straight to QSettings.
 */
#include "core/setting/SettingsCore.h"

#include "base/paths/AppPaths.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/setting/SettingsCoreBridge.h"
#include "core/setting/SettingsFields.h"
#include "model/setting/SettingsModel.h"

#include <QDir>
#include <QMutexLocker>
#include <type_traits>

DEFINE_ABSTRACT_OBJECT(SettingsCore)

namespace {
// Needed although the reference count is atomic: copying a QSharedPointer while another thread
// assigns the same instance is a data race.
QMutex gCurrentMutex;
// A strong reference: the current settings live at least until setCurrent replaces them, for
// instance with null.
QSharedPointer<SettingsCore> gCurrent;
} // namespace

//--------------------------------------------------------------------------------------------------
// Construction

QSharedPointer<SettingsCore> SettingsCore::create() {
	// The deleter is there because the last reference can be dropped in a thread other than the
	// one the object lives in, where a plain delete of a QObject is not allowed.
	auto settings = QSharedPointer<SettingsCore>(new SettingsCore(), &ThreadSanitizer::deleteLater);
	// Has to precede the move: reloadConfigSwitches later reads mBridge from the SIP thread
	// without a lock, which holds only if the pointer is final before the GUI thread gets the
	// object.
	settings->setSelf(settings);
	// A QObject can be pushed to another thread only by the thread it lives in, and only without a
	// parent: hence the move is made here, on an object built with none.
	GuiThread::moveToGuiThread(settings.get());
	return settings;
}

// The copy is made under the lock, so the caller's reference keeps the object alive even if
// setCurrent replaces it right after. The result can be null.
QSharedPointer<SettingsCore> SettingsCore::getCurrent() {
	QMutexLocker locker(&gCurrentMutex);
	return gCurrent;
}

void SettingsCore::setCurrent(QSharedPointer<SettingsCore> settings) {
	// Declared before the locker so that it is destroyed after it: on any way out of the function
	// the mutex is free again before this reference goes.
	QSharedPointer<SettingsCore> previous;
	QMutexLocker locker(&gCurrentMutex);
	// Takes the old pointer out without dropping it. gCurrentMutex is not recursive, so a
	// destructor that ran here and called getCurrent would deadlock.
	previous = std::exchange(gCurrent, std::move(settings));
	locker.unlock();
	// The last reference may go here: outside the lock, as its deletion may ask for the current one.
}

// Assigns the values whole instead of passing them through the setters: nothing is announced and
// mIsSaved keeps its initial true, as fits a copy just loaded.
SettingsCore::SettingsCore(QObject *parent) : QObject(parent) {
	Thread::checkSipThread(getClassName());
	// The model must exist before the first SettingsCore is built, as its instance is dereferenced
	// here.
	mValues = SettingsCoreBridge::loadValues(*SettingsModel::getInstance());
}

SettingsCore::~SettingsCore() = default;

//--------------------------------------------------------------------------------------------------
// Setters

void SettingsCore::setIsSaved(bool saved) {
	// Each edit of an already unsaved copy calls this with false again; only a real transition
	// reaches the listeners.
	if (mIsSaved == saved) return;
	mIsSaved = saved;
	emit isSavedChanged(saved);
}

void SettingsCore::markChanged(Request request) {
	// While a request of this kind is pending, a change is taken for the model's answer. Example:
	// a new video device with a count of 0 clears isSaved; with a count of 1 it is stored and
	// announced just the same, but isSaved stays as it was.
	if (!isRequestPending(request)) setIsSaved(false);
}

// An edit: a change marks the copy unsaved.
#define EDIT_SETTER(Setter, Type, field, ...)                                                                          \
	void SettingsCore::Setter(Type value) {                                                                            \
		if (store(&SettingsValues::field, value, __VA_ARGS__)) setIsSaved(false);                                      \
	}
// A value an immediate request also applies: its answer leaves isSaved alone.
#define REQUEST_SETTER(Setter, Type, field, request, ...)                                                              \
	void SettingsCore::Setter(Type value) {                                                                            \
		if (store(&SettingsValues::field, value, __VA_ARGS__)) markChanged(request);                                   \
	}
// A state: a change is announced and leaves isSaved alone.
#define STATE_SETTER(Setter, Type, field, ...)                                                                         \
	void SettingsCore::Setter(Type value) {                                                                            \
		store(&SettingsValues::field, value, __VA_ARGS__);                                                             \
	}

// A comparison given as the last argument replaces plain equality. Example: setVfsEnabled(true) on
// a copy holding false stores true, emits vfsEnabledChanged and clears isSaved; a second call with
// true finds the value held and does nothing.
EDIT_SETTER(setVfsEnabled, bool, vfsEnabled, &SettingsCore::vfsEnabledChanged)
EDIT_SETTER(setVideoEnabled, bool, videoEnabled, &SettingsCore::videoEnabledChanged)
EDIT_SETTER(setEchoCancellationEnabled, bool, echoCancellationEnabled, &SettingsCore::echoCancellationEnabledChanged)
EDIT_SETTER(setNoiseSuppressionEnabled, bool, noiseSuppressionEnabled, &SettingsCore::noiseSuppressionEnabledChanged)
EDIT_SETTER(setAutomaticallyRecordCallsEnabled, bool, automaticallyRecordCallsEnabled,
            &SettingsCore::automaticallyRecordCallsEnabledChanged)
EDIT_SETTER(setCallToneIndicationsEnabled, bool, callToneIndicationsEnabled,
            &SettingsCore::callToneIndicationsEnabledChanged)
EDIT_SETTER(setAutoAnswerEnabled, bool, autoAnswerEnabled, &SettingsCore::autoAnswerEnabledChanged)
EDIT_SETTER(setKeepCallViewInBackground, bool, keepCallViewInBackground, &SettingsCore::keepCallViewInBackgroundChanged)
EDIT_SETTER(setAutoDownloadReceivedFiles, bool, autoDownloadReceivedFiles,
            &SettingsCore::autoDownloadReceivedFilesChanged)
EDIT_SETTER(setDisplayNotificationContent, bool, displayNotificationContent,
            &SettingsCore::displayNotificationContentChanged)
EDIT_SETTER(setShowPastMeetings, bool, showPastMeetings, &SettingsCore::showPastMeetingsChanged)
EDIT_SETTER(setIpv6Enabled, bool, ipv6Enabled, &SettingsCore::ipv6EnabledChanged)
EDIT_SETTER(setHideFps, bool, hideFps, &SettingsCore::hideFpsChanged)
EDIT_SETTER(setLogsEnabled, bool, logsEnabled, &SettingsCore::logsEnabledChanged)
EDIT_SETTER(setFullLogsEnabled, bool, fullLogsEnabled, &SettingsCore::fullLogsEnabledChanged)
EDIT_SETTER(setCrashReporterEnabled, bool, crashReporterEnabled, &SettingsCore::crashReporterEnabledChanged)
EDIT_SETTER(setCreateEndToEndEncryptedMeetingsAndGroupCalls, bool, createEndToEndEncryptedMeetingsAndGroupCalls,
            &SettingsCore::createEndToEndEncryptedMeetingsAndGroupCallsChanged)
EDIT_SETTER(setLogsFolder, QString, logsFolder, &SettingsCore::logsFolderChanged)
// No signal: save announces it once the choice is in the configuration.
EDIT_SETTER(setAutoStart, bool, autoStart, nullptr)
// No signal: the call-forward switch of the page folds when the address empties.
EDIT_SETTER(setCallForwardToAddress, QString, callForwardToAddress, nullptr)
// Takes effect at save, which announces it.
EDIT_SETTER(setMediaEncryptionMandatory, bool, mediaEncryptionMandatory, &SettingsCore::mediaEncryptionMandatoryChanged)
EDIT_SETTER(setMediaEncryption, QVariantMap, mediaEncryption, &SettingsCore::mediaEncryptionChanged)
EDIT_SETTER(setRingerDevice, QVariantMap, ringerDevice, &SettingsCore::ringerDeviceChanged, SettingsFields::sameId)

REQUEST_SETTER(setCaptureGain, float, captureGain, Request::CaptureGain, &SettingsCore::captureGainChanged)
REQUEST_SETTER(setPlaybackGain, float, playbackGain, Request::PlaybackGain, &SettingsCore::playbackGainChanged)
REQUEST_SETTER(setVideoDevice, QString, videoDevice, Request::VideoDevice, &SettingsCore::videoDeviceChanged)
REQUEST_SETTER(setConferenceLayout, QVariantMap, conferenceLayout, Request::ConferenceLayout,
               &SettingsCore::conferenceLayoutChanged, SettingsFields::sameId)

STATE_SETTER(setAutoAnswerActive, bool, autoAnswerActive, &SettingsCore::autoAnswerActiveChanged)
STATE_SETTER(setDisableMeetingsFeature, bool, disableMeetingsFeature, &SettingsCore::disableMeetingsFeatureChanged)
STATE_SETTER(setDnd, bool, dnd, &SettingsCore::dndChanged)
STATE_SETTER(setShowAccountDevices, bool, showAccountDevices, &SettingsCore::showAccountDevicesChanged)
STATE_SETTER(setCardDAVMinCharForResearch, int, cardDAVMinCharForResearch,
             &SettingsCore::cardDAVMinCharForResearchChanged)
STATE_SETTER(setShortcutCount, int, shortcutCount, &SettingsCore::shortcutCountChanged)
STATE_SETTER(setShortcuts, QVariantList, shortcuts, &SettingsCore::shortcutsChanged)
STATE_SETTER(setRingtoneFolder, QString, ringtoneFolder, &SettingsCore::ringtoneChanged)
STATE_SETTER(setVideoDevices, QStringList, videoDevices, &SettingsCore::videoDevicesChanged)
// The model's answers to the gain requests.
STATE_SETTER(updateCaptureGain, float, captureGain, &SettingsCore::captureGainChanged)
STATE_SETTER(updatePlaybackGain, float, playbackGain, &SettingsCore::playbackGainChanged)
STATE_SETTER(setCaptureDevices, QVariantList, captureDevices, &SettingsCore::captureDevicesChanged,
             SettingsCore::neverSame<QVariantList>)
STATE_SETTER(setPlaybackDevices, QVariantList, playbackDevices, &SettingsCore::playbackDevicesChanged,
             SettingsCore::neverSame<QVariantList>)
STATE_SETTER(setRingerDevices, QVariantList, ringerDevices, &SettingsCore::ringerDevicesChanged,
             SettingsCore::neverSame<QVariantList>)
STATE_SETTER(setConferenceLayouts, QVariantList, conferenceLayouts, &SettingsCore::conferenceLayoutsChanged,
             SettingsCore::neverSame<QVariantList>)
STATE_SETTER(setMediaEncryptions, QVariantList, mediaEncryptions, &SettingsCore::mediaEncryptionsChanged,
             SettingsCore::neverSame<QVariantList>)

#undef EDIT_SETTER
#undef REQUEST_SETTER
#undef STATE_SETTER

// `force` announces the device even when it is the one held.
void SettingsCore::setCaptureDevice(QVariantMap device, bool force) {
	// With force the comparison fails each time, so even the held device is stored, announced and
	// passed to markChanged, which clears isSaved unless a CaptureDevice request is pending.
	if (store(&SettingsValues::captureDevice, device, &SettingsCore::captureDeviceChanged,
	          force ? SettingsCore::neverSame<QVariantMap> : SettingsFields::sameId))
		markChanged(Request::CaptureDevice);
}

// Consults its own pending count: a capture request on its way does not keep a playback change
// from marking the copy unsaved.
void SettingsCore::setPlaybackDevice(QVariantMap device, bool force) {
	if (store(&SettingsValues::playbackDevice, device, &SettingsCore::playbackDeviceChanged,
	          force ? SettingsCore::neverSame<QVariantMap> : SettingsFields::sameId))
		markChanged(Request::PlaybackDevice);
}

// store gets no signal because deriveRingtone must run first: ringtoneChanged also notifies
// ringtoneName and ringtoneFolder, and a binding reading them too early could see values of the
// previous path.
void SettingsCore::setRingtonePath(QString path) {
	if (!store(&SettingsValues::ringtonePath, path, nullptr)) return;
	mValues.deriveRingtone();
	emit ringtoneChanged();
	setIsSaved(false);
}

// Works the folder out on each call and leaves the stored value alone, so an empty one keeps
// following the default.
QString SettingsCore::getDownloadFolder() const {
	QString folder = mValues.downloadFolder;
	if (folder.isEmpty()) folder = AppPaths::getDownloadDirPath();
	// cleanPath drops a trailing slash, so the separator can only be added after it. With "/" as
	// separator, "/data/in//" becomes "/data/in" and then "/data/in/"; the root "/" comes through
	// unchanged.
	folder = QDir::cleanPath(folder);
	if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
	return folder;
}

// Does not use store because the value is altered before it is kept: with "/" as separator,
// "/data/in" is held as "/data/in/".
void SettingsCore::setDownloadFolder(QString folder) {
	if (mValues.downloadFolder == folder) return;
	// Empty means the default folder, not the root.
	if (!folder.isEmpty() && !folder.endsWith(QDir::separator())) folder += QDir::separator();
	mValues.downloadFolder = folder;
	emit downloadFolderChanged();
	setIsSaved(false);
}

// Searches by value: the first position if the device is listed twice, -1 if it is not in the
// list.
int SettingsCore::getVideoDeviceIndex() const {
	return mValues.videoDevices.indexOf(mValues.videoDevice);
}

// A NaN is never equal to itself: it always counts as a change.
void SettingsCore::setMicVolume(float volume) {
	if (mMicVolume == volume) return;
	mMicVolume = volume;
	emit micVolumeChanged(volume);
}

//--------------------------------------------------------------------------------------------------
// Save and undo

void SettingsCore::save() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Without a model or a connection the call is dropped and isSaved is left alone, so unsaved
	// edits still show as such.
	if (!SettingsModel::getInstance() || !mSettingsConnection) return;
	// The job owns a copy of the values, so the GUI can go on editing mValues while the job waits
	// or runs, without a lock and without altering what is written.
	toBridge(mSettingsConnection, mBridge, [snapshot = mValues](SettingsCoreBridge &bridge) { bridge.save(snapshot); });
}

// isSaved comes from a comparison and is not simply set to true. Example: save posts videoEnabled
// as true and the user turns it off before the answer; inForce holds true, the copy false, and the
// copy stays unsaved.
void SettingsCore::takeSaved(const SettingsValues &inForce) {
	setIsSaved(hasSameSavedOptions(inForce));
	// Start with the system only now that the choice is in the configuration.
	emit autoStartChanged();
}

// Does not look at isSaved: an undo on an unedited copy reads the model back as well.
void SettingsCore::undo() {
	if (!SettingsModel::getInstance() || !mSettingsConnection) return;
	// The fields the model does not hold keep this object's values.
	toBridge(mSettingsConnection, mBridge, [held = mValues](SettingsCoreBridge &bridge) { bridge.undo(held); });
}

void SettingsCore::takeUndone(const SettingsValues &restored) {
	// Must come before isSaved is worked out: the setters it runs through clear the flag for
	// options that change, which would leave a restored copy marked as edited.
	reset(restored);
	// The options now hold the model's values.
	setIsSaved(hasSameSavedOptions(restored));
}

// Leaves isSaved as the setters left it; a caller whose values match the model has to work it out
// again, as takeUndone does.
void SettingsCore::reset(const SettingsValues &source) {
	SettingsFields::apply(*this, mValues, source, SettingsFields::Reset);
}

// Only this thread writes the values: reading them here needs no lock.
bool SettingsCore::hasSameSavedOptions(const SettingsValues &other) const {
	return SettingsFields::sameSavedOptions(mValues, other);
}

//--------------------------------------------------------------------------------------------------
// Per-user values

bool SettingsCore::getFirstLaunch() const {
	// A missing key counts as 1, so a new profile reports a first launch until
	// setFirstLaunch(false) stores 0.
	return mAppSettings.value("firstLaunch", 1).toBool();
}

void SettingsCore::setFirstLaunch(bool first) {
	// Compares with the default too: on a new profile, true is already the answer, so nothing is
	// written or announced.
	if (getFirstLaunch() == first) return;
	mAppSettings.setValue("firstLaunch", first ? 1 : 0);
	// Writes now instead of at a later pass of the event loop, so the value is kept even if the
	// program ends abruptly.
	mAppSettings.sync();
	emit firstLaunchChanged(first);
}

// Stored as a boolean ("true"/"false" in the file): read it as one.
bool SettingsCore::getDisplayDeviceCheckConfirmation() const {
	// Without a stored key, the default 1 converts to true.
	return mAppSettings.value("displayDeviceCheckConfirmation", 1).toBool();
}

void SettingsCore::setDisplayDeviceCheckConfirmation(bool display) {
	if (getDisplayDeviceCheckConfirmation() == display) return;
	mAppSettings.setValue("displayDeviceCheckConfirmation", display);
	mAppSettings.sync();
	// This signal's name differs from that of the value: listeners to
	// displayDeviceCheckConfirmation have to connect to this one.
	emit showVerifyDeviceConfirmationChanged(display);
}

// Gives 1 until an index is stored, and 0 for a stored value that does not convert to a number.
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

// The posted job captures nothing and looks the model up when it runs, so no pointer to it is held
// while it waits. Without a settings connection the call does nothing.
void SettingsCore::startEchoCancellerCalibration() {
	POST_TO_MODEL(startEchoCancellerCalibration());
}

void SettingsCore::accessCallSettings() {
	POST_TO_MODEL(accessCallSettings());
}

void SettingsCore::closeCallSettings() {
	POST_TO_MODEL(closeCallSettings());
}

// Whatever getMicVolume returns is dropped by the job: the caller gets no level from here and
// reads the one setMicVolume has stored.
void SettingsCore::updateMicVolume() const {
	POST_TO_MODEL(getMicVolume());
}

void SettingsCore::cleanLogs() const {
	POST_TO_MODEL(cleanLogs());
}

void SettingsCore::sendLogs() const {
	POST_TO_MODEL(sendLogs());
}
#undef POST_TO_MODEL

//--------------------------------------------------------------------------------------------------
// Reload after a remote configuration

void SettingsCore::reloadConfigSwitches() {
	Thread::checkSipThread(getClassName());
	// Runs in the SIP thread, so it must not touch mValues, which the GUI thread uses without a
	// lock; the fresh values come back through takeReload.
	if (mBridge) mBridge->reloadConfigSwitches();
}

// setShowAccountDevices is a state setter: a value changed by the remote configuration is
// announced without making the copy look edited.
void SettingsCore::takeReload(const SettingsValues &fresh, bool hasDefaultAccount) {
	SettingsFields::apply(*this, mValues, fresh, SettingsFields::Reload);
	// Without a default account the fresh values say nothing of its devices.
	if (hasDefaultAccount) setShowAccountDevices(fresh.showAccountDevices);
}
