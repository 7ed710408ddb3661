/*
 * Reads and writes the application's settings as entries of the core's configuration, and keeps up
 * with that configuration. One shared instance is made by create(), handed out by getInstance()
 * and let go when the SIP thread ends. The constructor ties it to the core: a restarted core or a
 * provisioned configuration replaces mConfig, after which notifyConfigReady() announces the values
 * again. The microphone test gives way to calls and comes back after the last one if still wanted.
 * Keys are read and written through small helpers that honour a lock set in the configuration.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/logger/LoggerModel.h"
#include "model/setting/CaptureGraph.h"
#include "model/setting/CaptureGraphRetirement.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QMutex>
#include <QThread>

DEFINE_ABSTRACT_OBJECT(SettingsModel)

namespace {
// Guards the pointer alone: getInstance() can be called from another thread, but the object's own
// work belongs to the SIP thread.
QMutex gInstanceMutex;
std::shared_ptr<SettingsModel> gInstance;
} // namespace

// CoreModel must already exist and hold a core: its thread, configuration and logger are used
// right here.
SettingsModel::SettingsModel() : mRetiredCaptureGraphs(std::make_unique<CaptureGraphRetirement>()) {
	checkSipThread(Q_FUNC_INFO);
	auto coreModel = CoreModel::getInstance();
	connect(coreModel->thread(), &QThread::finished, this, &SettingsModel::onThreadFinished);
	mConfig = coreModel->getCore()->getConfig();
	coreModel->getLogger()->applyConfig(mConfig);
	// Call tones and ringing stay off with do-not-disturb, from the start on.
	if (dndEnabled()) enableDnd(true);
	connect(coreModel.get(), &CoreModel::globalStateChanged, this,
	        [this](const auto &, vantrope::GlobalState state, const auto &) { onGlobalStateChanged(state); });
	connect(coreModel.get(), &CoreModel::configuringStatus, this,
	        [this](const auto &, vantrope::ConfiguringState status, const auto &) { onConfiguringStatus(status); });
	connect(coreModel.get(), &CoreModel::defaultAccountChanged, this, [this]() {
		checkSipThread(Q_FUNC_INFO);
		emit disableMeetingsFeatureChanged();
	});
	connect(this, &SettingsModel::callForwardToAddressChanged, this, &SettingsModel::applyCallForward);
	connect(this, &SettingsModel::disableCallForwardChanged, this, &SettingsModel::applyCallForward);
	// The two signals report later changes only, so the state at the start is applied by this
	// call.
	applyCallForward();
	// The microphone test ends when the first call starts. After the last call it is made again
	// only if the reference count shows that a user of it remains.
	connect(coreModel.get(), &CoreModel::firstCallStarted, this, [this]() { deleteCaptureGraph(); });
	connect(coreModel.get(), &CoreModel::lastCallEnded, this, [this]() {
		if (mCaptureGraphReferenceCount > 0) createCaptureGraph();
	});
	connect(coreModel.get(), &CoreModel::audioDevicesListUpdated, this, [this]() {
		qCInfo(lcSettings).noquote() << log("audio device list updated");
		updateCallSettings();
	});
	connect(coreModel.get(), &CoreModel::audioDeviceChanged, this,
	        [this](const auto &, const std::shared_ptr<vantrope::AudioDevice> &device) {
		        qCInfo(lcSettings).noquote() << log("audio device changed");
		        if (device)
			        qCInfo(lcSettings).noquote()
			            << log("device :") << StringConversion::cppStringToQString(device->getDeviceName());
	        });
}

SettingsModel::~SettingsModel() {
	// The last owner usually lets go as the SIP thread ends, while the
	// application goes away: compare threads without asking the application.
	if (QThread::currentThread() != thread())
		qCCritical(lcThread).noquote() << "[Thread] Not processing in Vantrope thread from " << log(Q_FUNC_INFO);
	// A test whose card still opens is left to the process with those retired before.
	mRetiredCaptureGraphs->retire(std::move(mCaptureGraph));
	// Its destructor checks the waiting tests one last time and leaves those still opening
	// undestroyed, as destroying them would wait for their card.
	mRetiredCaptureGraphs.reset();
	mConfig.reset();
}

std::shared_ptr<SettingsModel> SettingsModel::create() {
	QMutexLocker locker(&gInstanceMutex);
	// The constructor runs with the mutex held, and a QMutex is not recursive by default: nothing
	// it calls in this thread may call getInstance() or create(), or the thread would wait for
	// itself.
	if (!gInstance) gInstance = std::make_shared<SettingsModel>();
	return gInstance;
}

// Null before create() and after the SIP thread has ended, so callers have to test the result.
std::shared_ptr<SettingsModel> SettingsModel::getInstance() {
	QMutexLocker locker(&gInstanceMutex);
	return gInstance;
}

void SettingsModel::onThreadFinished() {
	// Declared outside the locked block: if this is the last owner, the destructor runs once the
	// mutex is released, and code called from it can still use getInstance(), which then answers
	// null.
	std::shared_ptr<SettingsModel> last;
	{
		QMutexLocker locker(&gInstanceMutex);
		last = std::move(gInstance);
	}
}

std::shared_ptr<vantrope::Core> SettingsModel::core() const {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

void SettingsModel::checkSipThread(const char *function) const {
	Thread::checkSipThread(log(function));
}

// A new core (a restart, a remote configuration) comes with its own
// configuration: follow it, or settings would go to a stopped core's file.
void SettingsModel::onGlobalStateChanged(vantrope::GlobalState state) {
	checkSipThread(Q_FUNC_INFO);
	if (state != vantrope::GlobalState::On) return;
	// The configuration is replaced before anything is announced, because the read helpers go
	// through mConfig and would otherwise answer from the old one.
	if (auto current = core()) mConfig = current->getConfig();
	notifyConfigReady();
	applyCallForward();
}

void SettingsModel::onConfiguringStatus(vantrope::ConfiguringState status) {
	checkSipThread(Q_FUNC_INFO);
	if (status != vantrope::ConfiguringState::Successful) return;
	if (auto current = core()) mConfig = current->getConfig();
	notifyConfigReady();
}

// Sends the values whether they changed or not, since the new configuration is not compared with
// the old one. A setting left out here gets no signal when the configuration is replaced, and its
// listeners keep the former value.
void SettingsModel::notifyConfigReady() {
	emit disableChatFeatureChanged(getDisableChatFeature());
	emit hideNotificationCounterChanged(getHideNotificationCounter());
	emit disableMeetingsFeatureChanged();
	emit hideSettingsChanged(getHideSettings());
	emit hideAccountSettingsChanged(getHideAccountSettings());
	emit hideFpsChanged(getHideFps());
	emit disableCallRecordingsChanged(getDisableCallRecordings());
	emit assistantHideCreateAccountChanged(getAssistantHideCreateAccount());
	emit assistantDisableQrCodeChanged(getAssistantDisableQrCode());
	emit assistantHideThirdPartyAccountChanged(getAssistantHideThirdPartyAccount());
	emit hideSipAddressesChanged(getHideSipAddresses());
	emit darkModeAllowedChanged(getDarkModeAllowed());
	emit fileTransferServerChanged(getFileTransferServer());
	emit assistantGoDirectlyToThirdPartySipAccountLoginChanged(getAssistantGoDirectlyToThirdPartySipAccountLogin());
	emit assistantThirdPartySipAccountDomainChanged(getAssistantThirdPartySipAccountDomain());
	emit assistantThirdPartySipAccountTransportChanged(getAssistantThirdPartySipAccountTransport());
	emit autoStartChanged(getAutoStart());
	emit exitOnCloseChanged(getExitOnClose());
	emit syncLdapContactsChanged(getSyncLdapContacts());
	emit configLocaleChanged(getConfigLocale());
	emit downloadFolderChanged(getDownloadFolder());
	emit shortcutCountChanged(getShortcutCount());
	emit shortcutsChanged(getShortcuts());
	emit usernameOnlyForLdapLookupsInCallsChanged(getUsernameOnlyForLdapLookupsInCalls());
	emit usernameOnlyForCardDAVLookupsInCallsChanged(getUsernameOnlyForCardDAVLookupsInCalls());
	emit commandLineChanged(getCommandLine());
	emit disableCommandLineChanged(getDisableCommandLine());
	emit themeMainColorChanged(getThemeMainColor());
	emit themeAboutPictureUrlChanged(getThemeAboutPictureUrl());
	// Also saved from the settings copy: a copy that missed a provisioned value would write the old one back.
	emit disableBroadcastFeatureChanged(getDisableBroadcastFeature());
	// Reaches applyCallForward() too, through the connection made in the constructor, so
	// onConfiguringStatus() needs no call of its own.
	emit disableCallForwardChanged(getDisableCallForward());
	emit maxAccountChanged(getMaxAccount());
}

//--------------------------------------------------------------------------------------------------
// Reading and writing keys

std::string SettingsModel::entryName(const vantrope::Config &config, const std::string &section,
                                     const std::string &key) {
	// A locked setting is stored under its key with "/readonly" added, and that entry wins over
	// the plain one. If a section holds both "volume=5" and "volume/readonly=3", the name returned
	// is "volume/readonly" and 3 is read.
	const std::string locked = key + "/readonly";
	return config.hasEntry(section, locked) ? locked : key;
}

std::string SettingsModel::getEntryFullName(const std::string &section, const std::string &key) const {
	return entryName(*mConfig, section, key);
}

bool SettingsModel::isReadOnly(const std::string &section, const std::string &key) const {
	return mConfig->hasEntry(section, key + "/readonly");
}

bool SettingsModel::readBool(const char *section, const char *key, bool defaultValue) const {
	return mConfig->getBool(section, getEntryFullName(section, key), defaultValue);
}

int SettingsModel::readInt(const char *section, const char *key, int defaultValue) const {
	return mConfig->getInt(section, getEntryFullName(section, key), defaultValue);
}

QString SettingsModel::readString(const char *section, const char *key, const QString &defaultValue) const {
	return StringConversion::cppStringToQString(mConfig->getString(section, getEntryFullName(section, key),
	                                                               StringConversion::qStringToCppString(defaultValue)));
}

// True means locked, so the caller must not write. An unchanged value gives true as well, but
// without log or signal: with 3 locked, writing 5 warns and emits lockedSettingRefused, while
// writing 3 ends quietly.
bool SettingsModel::refuseLocked(const char *section, const char *key, bool sameValue) {
	if (!isReadOnly(section, key)) return false;
	if (!sameValue) {
		qCWarning(lcSettings).noquote() << log(
		    QStringLiteral("[%1] %2 is locked by the configuration: the change is refused").arg(section, key));
		emit lockedSettingRefused(QString::fromUtf8(key));
	}
	return true;
}

bool SettingsModel::writeBool(const char *section, const char *key, bool value) {
	if (refuseLocked(section, key, readBool(section, key, !value) == value)) return false;
	// Written under the plain key, since a locked one has already returned. The result true means
	// stored, even if the value was the same before.
	mConfig->setBool(section, key, value);
	return true;
}

bool SettingsModel::writeInt(const char *section, const char *key, int value) {
	if (refuseLocked(section, key, readInt(section, key, value) == value)) return false;
	mConfig->setInt(section, key, value);
	return true;
}

bool SettingsModel::writeString(const char *section, const char *key, const QString &value) {
	if (refuseLocked(section, key, readString(section, key, value) == value)) return false;
	mConfig->setString(section, key, StringConversion::qStringToCppString(value));
	return true;
}

// Kept as the integers 1 and 0 and written through writeInt(), so a lock is honoured here too.
bool SettingsModel::writeIntSwitch(const char *section, const char *key, bool value) {
	return writeInt(section, key, value ? 1 : 0);
}
