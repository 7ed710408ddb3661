/*
 * Implements the settings stored as configuration keys. Plain ones are generated from a table,
 * where one row gives the getter, the setter, the key, its default and the way of announcing; the
 * others are written out below because they need a fallback, a normalised value or an effect
 * outside the configuration. Reads and writes pass mostly through the read and write helpers,
 * which honour locked entries. Static variants take a configuration as argument and call entryName
 * themselves, so they work without a model. Do-not-disturb and the download folder also reach into
 * the core or the library's factory, and do so only after the write was accepted.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/constants/Constants.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendList.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QSysInfo>

namespace {
// The provider's SIP domain: the accounts on it get the provider's features.
const char *kDefaultDomain = Constants::DefaultDomain;
const char *kMisc = "misc";
// The Linux 64-bit build of the downloadable H.264 codec, bzip2-compressed, on the vendor's host.
const char *kH264DownloadUrl = "http://ciscobinary.openh264.org/libopenh264-2.2.0-linux64.6.so.bz2";
const char *kShortcutPrefix = "shortcut";

// Splits a section name at its underscores and ignores the case of the prefix: "shortcut_3" and
// "Shortcut_3" both give 3, while a bare "shortcut" is rejected for having one part. A second part
// that is not a number gives 0. On false, *id is left untouched.
bool isShortcutSection(const QString &name, int *id) {
	const QStringList parts = name.split('_', Qt::KeepEmptyParts);
	if (parts.size() < 2 || parts.first().compare(kShortcutPrefix, Qt::CaseInsensitive) != 0) return false;
	*id = parts.at(1).toInt();
	return true;
}

// ChangedOnly returns without writing or emitting when the value is already in force.
// Unconditional writes and emits at each call, so receivers must tolerate a repeated value.
enum Form { ChangedOnly, Unconditional };
// Which of the pair begins with the SIP-thread check.
enum Checks { NoCheck = 0, CheckGet = 1, CheckSet = 2, CheckBoth = CheckGet | CheckSet };
// Tests one bit of the row's mask: CheckBoth is 3, and 3 & CheckSet gives 2, so the setter checks;
// CheckGet is 1, and 1 & CheckSet gives 0. Being constexpr, it lets the macro drop the unused
// check at compile time. A setter marked CheckGet is still covered, because it calls its getter.
constexpr bool checks(int checked, Checks which) {
	return (checked & which) != 0;
}
} // namespace

//--------------------------------------------------------------------------------------------------
// Plain keys
//
// A getter reads its key; a setter writes it and announces what the configuration holds afterwards,
// which differs from the value asked for only when a lock refused it. A changed-only setter stops on
// the value in force.

#define PLAIN_KEY(Type, Param, Read, Write, Getter, Setter, Signal, Section, Key, Default, SetterForm, Checked)        \
	Type SettingsModel::Getter() const {                                                                               \
		if constexpr (checks(Checked, CheckGet)) checkSipThread(Q_FUNC_INFO);                                          \
		return Read(Section, Key, Default);                                                                            \
	}                                                                                                                  \
	void SettingsModel::Setter(Param value) {                                                                          \
		if constexpr (checks(Checked, CheckSet)) checkSipThread(Q_FUNC_INFO);                                          \
		if constexpr ((SetterForm) == ChangedOnly)                                                                     \
			if (value == Getter()) return;                                                                             \
		Write(Section, Key, value);                                                                                    \
		emit Signal(Getter());                                                                                         \
	}
// A switch stored as a boolean, a switch stored as 0 or 1, a number, a text.
#define BOOL_KEY(...) PLAIN_KEY(bool, bool, readBool, writeBool, __VA_ARGS__)
// Differs from BOOL_KEY in the writer alone. The getter still uses readBool, so moving a row
// between the two changes how the key is stored, not how it is read.
#define INT_SWITCH_KEY(...) PLAIN_KEY(bool, bool, readBool, writeIntSwitch, __VA_ARGS__)
#define INT_KEY(...) PLAIN_KEY(int, int, readInt, writeInt, __VA_ARGS__)
// The reason the macro takes a parameter type apart from the return type: a text is returned by
// value but passed to the setter by const reference.
#define TEXT_KEY(...) PLAIN_KEY(QString, const QString &, readString, writeString, __VA_ARGS__)

// Getter, setter, signal, section, key, default, setter form, checks.
// clang-format off
BOOL_KEY(getDisableChatFeature, setDisableChatFeature, disableChatFeatureChanged, kUi, "disable_chat_feature", false, ChangedOnly, CheckGet)
BOOL_KEY(getDisableBroadcastFeature, setDisableBroadcastFeature, disableBroadcastFeatureChanged, kUi, "disable_broadcast_feature", true, ChangedOnly, CheckGet)
BOOL_KEY(getDisableCallForward, setDisableCallForward, disableCallForwardChanged, kUi, "disable_call_forward", true, ChangedOnly, CheckGet)
BOOL_KEY(getDisableCallRecordings, setDisableCallRecordings, disableCallRecordingsChanged, kUi, "disable_call_recordings_feature", false, ChangedOnly, CheckGet)
BOOL_KEY(getDisableCommandLine, setDisableCommandLine, disableCommandLineChanged, kUi, "disable_command_line", false, ChangedOnly, CheckGet)
BOOL_KEY(getHideSettings, setHideSettings, hideSettingsChanged, kUi, "hide_settings", false, ChangedOnly, CheckGet)
BOOL_KEY(getHideAccountSettings, setHideAccountSettings, hideAccountSettingsChanged, kUi, "hide_account_settings", false, ChangedOnly, CheckGet)
BOOL_KEY(getHideSipAddresses, setHideSipAddresses, hideSipAddressesChanged, kUi, "hide_sip_addresses", false, ChangedOnly, CheckGet)
BOOL_KEY(getHideFps, setHideFps, hideFpsChanged, kUi, "hide_fps", true, ChangedOnly, CheckGet)
BOOL_KEY(getHideNotificationCounter, setHideNotificationCounter, hideNotificationCounterChanged, kUi, "hide_systray_notification_counter", false, ChangedOnly, CheckGet)
BOOL_KEY(getDarkModeAllowed, setDarkModeAllowed, darkModeAllowedChanged, kUi, "dark_mode_allowed", false, ChangedOnly, CheckGet)
INT_SWITCH_KEY(getShowPastMeetings, setShowPastMeetings, showPastMeetingsChanged, kUi, "show_past_meetings", false, Unconditional, NoCheck)
INT_SWITCH_KEY(getVfsEnabled, setVfsEnabled, vfsEnabledChanged, kUi, "vfs_enabled", false, Unconditional, CheckBoth)
INT_KEY(getMaxAccount, setMaxAccount, maxAccountChanged, kUi, "max_account", 0, ChangedOnly, CheckGet)
BOOL_KEY(getExitOnClose, setExitOnClose, exitOnCloseChanged, kUi, "exit_on_close", false, ChangedOnly, CheckGet)
BOOL_KEY(getAutoStart, setAutoStart, autoStartChanged, kUi, "auto_start", false, ChangedOnly, CheckGet)

BOOL_KEY(getAssistantHideCreateAccount, setAssistantHideCreateAccount, assistantHideCreateAccountChanged, kUi, "assistant_hide_create_account", false, ChangedOnly, CheckGet)
BOOL_KEY(getAssistantDisableQrCode, setAssistantDisableQrCode, assistantDisableQrCodeChanged, kUi, "assistant_disable_qr_code", true, ChangedOnly, CheckGet)
BOOL_KEY(getAssistantHideThirdPartyAccount, setAssistantHideThirdPartyAccount, assistantHideThirdPartyAccountChanged, kUi, "assistant_hide_third_party_account", false, ChangedOnly, CheckGet)
BOOL_KEY(getAssistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin, assistantGoDirectlyToThirdPartySipAccountLoginChanged, kUi, "assistant_go_directly_to_third_party_sip_account_login", false, ChangedOnly, CheckGet)
TEXT_KEY(getAssistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain, assistantThirdPartySipAccountDomainChanged, kUi, "assistant_third_party_sip_account_domain", QString(), ChangedOnly, CheckGet)
TEXT_KEY(getAssistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport, assistantThirdPartySipAccountTransportChanged, kUi, "assistant_third_party_sip_account_transport", "TLS", ChangedOnly, CheckGet)

TEXT_KEY(getConfigLocale, setConfigLocale, configLocaleChanged, kUi, "locale", QString(), ChangedOnly, CheckGet)
TEXT_KEY(getThemeMainColor, setThemeMainColor, themeMainColorChanged, kUi, "theme_main_color", "orvia", ChangedOnly, CheckGet)
TEXT_KEY(getThemeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged, kUi, "theme_about_picture_url", QString(), ChangedOnly, CheckGet)
TEXT_KEY(getCommandLine, setCommandLine, commandLineChanged, kUi, "command_line", QString(), ChangedOnly, CheckGet)
INT_KEY(getShortcutCount, setShortcutCount, shortcutCountChanged, kUi, "shortcut_count", 0, ChangedOnly, CheckGet)

INT_SWITCH_KEY(getAutoAnswerEnabled, setAutoAnswerEnabled, autoAnswerEnabledChanged, kUi, "auto_answer", false, ChangedOnly, CheckBoth)
INT_SWITCH_KEY(getAutomaticallyRecordCallsEnabled, setAutomaticallyRecordCallsEnabled, automaticallyRecordCallsEnabledChanged, kUi, "automatically_record_calls", false, Unconditional, CheckBoth)
INT_SWITCH_KEY(getKeepCallViewInBackground, setKeepCallViewInBackground, keepCallViewInBackgroundChanged, kUi, "keep_calls_window_in_background", false, ChangedOnly, CheckBoth)
TEXT_KEY(getCallForwardToAddress, setCallForwardToAddress, callForwardToAddressChanged, kUi, "call_forward_to_address", QString(), Unconditional, CheckGet)
INT_SWITCH_KEY(getDisplayNotificationContent, setDisplayNotificationContent, displayNotificationContentChanged, kUi, "display_notification_content", true, Unconditional, CheckBoth)

BOOL_KEY(getSyncLdapContacts, setSyncLdapContacts, syncLdapContactsChanged, kUi, "sync_ldap_contacts", false, ChangedOnly, CheckGet)
BOOL_KEY(getUsernameOnlyForLdapLookupsInCalls, setUsernameOnlyForLdapLookupsInCalls, usernameOnlyForLdapLookupsInCallsChanged, kUi, "username_only_for_ldap_lookups_in_calls", false, ChangedOnly, CheckGet)
BOOL_KEY(getUsernameOnlyForCardDAVLookupsInCalls, setUsernameOnlyForCardDAVLookupsInCalls, usernameOnlyForCardDAVLookupsInCallsChanged, kUi, "username_only_for_carddav_lookups_in_calls", false, ChangedOnly, CheckGet)
INT_KEY(getCardDAVMinCharResearch, setCardDAVMinCharResearch, cardDAVMinCharResearchChanged, kCardDav, "min_characters", 0, Unconditional, CheckBoth)

INT_SWITCH_KEY(getCrashReporterEnabled, setCrashReporterEnabled, crashReporterEnabledChanged, kApp, "send_logs_to_crashlytics", true, Unconditional, CheckBoth)
BOOL_KEY(getCreateEndToEndEncryptedMeetingsAndGroupCalls, setCreateEndToEndEncryptedMeetingsAndGroupCalls, createEndToEndEncryptedMeetingsAndGroupCallsChanged, kApp, "create_e2e_encrypted_conferences", false, Unconditional, CheckBoth)
// clang-format on

#undef TEXT_KEY
#undef INT_KEY
#undef INT_SWITCH_KEY
#undef BOOL_KEY
#undef PLAIN_KEY

//--------------------------------------------------------------------------------------------------
// Features, application and folders

bool SettingsModel::getDisableMeetingsFeature() const {
	return readBool(kUi, "disable_meetings_feature", false);
}

// Cannot be a row of the table, since the macro emits the signal with the getter's value and this
// signal has no parameter. It is sent at each call, changed or not.
void SettingsModel::setDisableMeetingsFeature(bool value) {
	writeBool(kUi, "disable_meetings_feature", value);
	emit disableMeetingsFeatureChanged();
}

QVariantList SettingsModel::getShortcuts() const {
	checkSipThread(Q_FUNC_INFO);
	QVariantList shortcuts;
	// The sections themselves are the list: no count is read, and shortcuts come in the order in
	// which the configuration names its sections. The key "shortcut_count" plays no part here.
	for (const auto &section : mConfig->getSectionsNamesList()) {
		int id = 0;
		if (!isShortcutSection(StringConversion::cppStringToQString(section), &id)) continue;
		QVariantMap shortcut;
		shortcut["id"] = id;
		// A missing key gives an empty text, so each map holds all three entries next to its id.
		for (const char *key : {"name", "link", "icon"})
			shortcut[key] = StringConversion::cppStringToQString(mConfig->getString(section, key, ""));
		shortcuts << shortcut;
	}
	return shortcuts;
}

void SettingsModel::setShortcuts(const QVariantList &shortcuts) {
	// The comparison covers the whole maps, "id" included. A list whose maps lack the id therefore
	// counts as changed and is written again.
	if (shortcuts == getShortcuts()) return;
	// Old sections are emptied before the new ones are written. Otherwise, going from three
	// shortcuts to two would leave the content of "shortcut_2" behind, and getShortcuts would
	// still return it.
	for (const auto &section : mConfig->getSectionsNamesList()) {
		int id = 0;
		if (isShortcutSection(StringConversion::cppStringToQString(section), &id)) mConfig->cleanSection(section);
	}
	for (int i = 0; i < shortcuts.size(); ++i) {
		const QVariantMap shortcut = shortcuts.at(i).toMap();
		// Sections are numbered by position and the incoming id is ignored: shortcuts with ids 2
		// and 5 are stored as "shortcut_0" and "shortcut_1". Order in the list is thus what is
		// kept.
		const std::string section = "shortcut_" + std::to_string(i);
		for (const char *key : {"name", "link", "icon"})
			mConfig->setString(section, key, StringConversion::qStringToCppString(shortcut.value(key).toString()));
	}
	emit shortcutsChanged(shortcuts);
}

QFont SettingsModel::getEmojiFont() const {
	// Finds the family to use when "emoji_font" is not set. If the emoji font is not installed, Qt
	// answers with the application's default font, so there is always a family to fall back on.
	const QString family = QFontDatabase::font("Noto Color Emoji", QString(), 10).family();
	return QFont(readString(kUi, "emoji_font", family), getEmojiFontSize());
}

int SettingsModel::getEmojiFontSize() const {
	return readInt(kUi, "emoji_font_size", 10);
}

QFont SettingsModel::getTextMessageFont() const {
	// Without a configured family, messages follow the application's own font; the size comes from
	// its own key and not from that font.
	return QFont(readString(kUi, "text_message_font", QApplication::font().family()), getTextMessageFontSize());
}

int SettingsModel::getTextMessageFontSize() const {
	return readInt(kUi, "text_message_font_size", 10);
}

QString SettingsModel::getDownloadFolder() const {
	return readString(kUi, "download_folder");
}

void SettingsModel::setDownloadFolder(const QString &folder) {
	// Compares the folder as given, before the separator is added. With "/data/" stored, "/data"
	// passes this test and is simply stored as "/data/" again.
	if (folder == getDownloadFolder()) return;
	QString path = folder;
	// Empty means the default folder, not the root.
	if (!path.isEmpty() && !path.endsWith(QDir::separator())) path += QDir::separator();
	// A lock refused the change: the view gets the folder in force back, and the factory keeps the
	// directory it had.
	if (!writeString(kUi, "download_folder", path)) {
		emit downloadFolderChanged(getDownloadFolder());
		return;
	}
	qCInfo(lcSettings).noquote() << log(QStringLiteral("Set download folder %1").arg(path));
	// The key stays empty for the default folder, but the factory needs a real path, so the
	// default is resolved only here. A later change of the default is then not frozen in the
	// configuration.
	vantrope::Factory::get()->setDownloadDir(
	    StringConversion::qStringToCppString(path.isEmpty() ? AppPaths::getDownloadDirPath() : path));
	emit downloadFolderChanged(path);
}

// Falls back in steps: the calls folder, then the configured videos folder, then the application's
// captures directory.
QString SettingsModel::getSavedCallsFolder() const {
	QString folder = readString(kUi, "saved_calls_folder");
	if (folder.isEmpty()) folder = getSavedVideosFolder(mConfig);
	// Cleaning first removes a trailing separator, so that adding one yields exactly one:
	// "/data/calls" and "/data/calls/" both end as "/data/calls/".
	return QDir::cleanPath(folder) + QDir::separator();
}

// Reads the configuration directly, having no instance to read through, and goes through entryName
// so that a locked entry still counts. The configuration is dereferenced and must not be null.
QString SettingsModel::getSavedVideosFolder(const std::shared_ptr<vantrope::Config> &config) {
	const QString folder = StringConversion::cppStringToQString(
	    config->getString(kUi, entryName(*config, kUi, "saved_videos_folder"), ""));
	return folder.isEmpty() ? AppPaths::getCapturesDirPath() : folder;
}

// The machine's host name serves until a name is configured. As above, the configuration must not
// be null.
QString SettingsModel::getDeviceName(const std::shared_ptr<vantrope::Config> &config) {
	return StringConversion::cppStringToQString(
	    config->getString(kUi, entryName(*config, kUi, "device_name"),
	                      StringConversion::qStringToCppString(QSysInfo::machineHostName())));
}

// The signal has no argument and is sent at each call, whether or not the value changed.
void SettingsModel::setAutoCheckForUpdateOnStart(bool value) {
	writeIntSwitch(kUi, "auto_check_for_update_on_start", value);
	emit autoCheckForUpdateOnStartChanged();
}

void SettingsModel::setCheckForUpdateEnabled(bool value) {
	writeIntSwitch(kUi, "check_for_update_enabled", value);
	emit checkForUpdateEnabledChanged();
}

//--------------------------------------------------------------------------------------------------
// Calls, chat and notifications

bool SettingsModel::dndEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return dndEnabled(mConfig);
}

bool SettingsModel::dndEnabled(const std::shared_ptr<vantrope::Config> &config) {
	// Unlike the folder and device name readers, this one accepts a null configuration and then
	// reports do-not-disturb as off.
	if (!config) return false;
	return config->getBool(kUi, entryName(*config, kUi, "do_not_disturb"), false);
}

void SettingsModel::enableDnd(bool enable) {
	checkSipThread(Q_FUNC_INFO);
	// Locked on the other value: refused, and tones and ringing stay as the lock wants them.
	if (!writeIntSwitch(kUi, "do_not_disturb", enable) && dndEnabled() != enable) {
		emit dndChanged(dndEnabled());
		return;
	}
	// Tones and ringing are the inverse of do-not-disturb. They are set even when the switch
	// itself did not change, which brings them back in line if one was altered separately. The
	// signal follows last, when all three agree.
	setCallToneIndicationsEnabled(!enable);
	enableRinging(!enable);
	emit dndChanged(dndEnabled());
}

QString SettingsModel::getChatNotificationSoundPath() const {
	// Computed once, at the first call, and kept for the life of the process. The factory must
	// know its sound resources directory by then; a later change of it is not seen here.
	static const QString defaultPath =
	    StringConversion::cppStringToQString(vantrope::Factory::get()->getSoundResourcesDir()) + "/incoming_chat.wav";
	return readString(kUi, "chat_sound_notification_file", defaultPath);
}

void SettingsModel::setChatNotificationSoundPath(const QString &path) {
	// Cleaning normalises the path before it is stored, so "sounds/../ring.wav" is kept as
	// "ring.wav". The getter then supplies the announced value, which shows the path in force if a
	// lock refused this one.
	writeString(kUi, "chat_sound_notification_file", QDir::cleanPath(path));
	emit chatNotificationSoundPathChanged(getChatNotificationSoundPath());
}

bool SettingsModel::getStandardChatEnabled() const {
	// The general chat switch outranks this key: with chat disabled, the result is false whatever
	// the key says.
	if (getDisableChatFeature()) return false;
	return readBool(kUi, "standard_chat_enabled", true);
}

// Each condition can only refuse: chat enabled, its own key, encryption support in the core, then
// a default account with a Vexa server and a conference factory. The configuration is asked first,
// so the core is not consulted when a key already says no.
bool SettingsModel::getSecureChatEnabled() const {
	if (getDisableChatFeature()) return false;
	if (!readBool(kUi, "secure_chat_enabled", true)) return false;
	if (!isVexaAvailable()) return false;
	auto account = core()->getDefaultAccount();
	// The account is tested before its parameters are read, since there may be no default account,
	// for instance before the first sign-in.
	if (!account || account->getParams()->getVexaServerUrl().empty()) return false;
	return defaultAccountHasConferenceFactory();
}

bool SettingsModel::defaultAccountHasConferenceFactory() const {
	auto account = core()->getDefaultAccount();
	// No default account counts as no factory, so callers need no check of their own.
	return account && !account->getParams()->getConferenceFactoryUri().empty();
}

bool SettingsModel::isVexaAvailable() const {
	return core()->vexaX3DhAvailable();
}

// Static, so the core is reached through CoreModel instead of the instance. What is stored is the
// list's name, looked up at each call: a list renamed afterwards is no longer found under the
// saved name.
std::shared_ptr<vantrope::FriendList> SettingsModel::getCardDAVListForNewFriends() {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto current = coreModel ? coreModel->getCore() : nullptr;
	// Covers both a missing CoreModel and a model that has no core yet.
	if (!current) return nullptr;
	const std::string name = current->getConfig()->getString(kUi, "friend_list_to_store_newly_created_contacts", "");
	return name.empty() ? nullptr : current->getFriendListByName(name);
}

void SettingsModel::setCardDAVListForNewFriends(const std::string &name) {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto current = coreModel ? coreModel->getCore() : nullptr;
	// Without a core the choice is dropped silently. An empty name is how the choice is cleared,
	// as the getter then returns null without a lookup.
	if (current) current->getConfig()->setString(kUi, "friend_list_to_store_newly_created_contacts", name);
}

bool SettingsModel::getSystrayNotificationBlink() const {
	return readBool(kUi, "systray_notification_blink", true);
}

bool SettingsModel::getSystrayNotificationFiltered() const {
	return readBool(kUi, "systray_notification_filtered", false);
}

bool SettingsModel::getSystrayNotificationGlobal() const {
	return readBool(kUi, "systray_notification_global", true);
}

//--------------------------------------------------------------------------------------------------
// Directories

bool SettingsModel::clearLocalLdapFriendsUponStartup(const std::shared_ptr<vantrope::Config> &config) {
	Thread::checkSipThread(QStringLiteral("[SettingsModel]: %1").arg(Q_FUNC_INFO));
	// A null configuration gives false, so local friends are kept unless the key explicitly asks
	// for clearing.
	return config && config->getBool(kUi, entryName(*config, kUi, "clear_local_ldap_friends_upon_startup"), false);
}

//--------------------------------------------------------------------------------------------------
// Other keys

QString SettingsModel::getDefaultDomain() const {
	return getDefaultDomain(mConfig);
}

// Accepts a null configuration and then answers with the built-in domain, the same value used when
// the key is absent. Callers always get a domain to work with, even before a configuration is
// loaded.
QString SettingsModel::getDefaultDomain(const std::shared_ptr<vantrope::Config> &config) {
	return StringConversion::cppStringToQString(
	    config ? config->getString(kApp, entryName(*config, kApp, "default_domain"), kDefaultDomain) : kDefaultDomain);
}

int SettingsModel::getEphemeralNotReadLifetime() const {
	// The default of -1 is what callers receive when the key is absent, so they must be ready for
	// a negative number.
	return readInt(kMisc, "ephemeral_not_read_lifetime", -1);
}

QString SettingsModel::getOverriddenBZipPath() const {
	checkSipThread(Q_FUNC_INFO);
	return readString(kMisc, "bzip_download_path");
}

// Sends no signal: whoever shows or uses the path has to call the getter again to see the change.
void SettingsModel::setOverriddenBZipPath(const QString &path) {
	writeString(kMisc, "bzip_download_path", path);
}

// The key replaces the built-in address. Since a digest matches one archive only, a configuration
// that changes this URL has to change "h264_download_sha256" along with it.
QString SettingsModel::getH264DownloadUrl() const {
	return readString(kMisc, "h264_download_url", kH264DownloadUrl);
}

QString SettingsModel::getH264DownloadChecksum() const {
	return readString(kMisc, "h264_download_sha256");
}

QString SettingsModel::getVersionCheckUrl() const {
	return readString(kMisc, "version_check_url_root");
}

void SettingsModel::setVersionCheckUrl(const QString &url) {
	// Compares the text as typed, while the trimmed form is stored. The current URL with a space
	// after it therefore passes this test, is written again without the space and is announced.
	if (url == getVersionCheckUrl()) return;
	writeString(kMisc, "version_check_url_root", url.trimmed());
	emit versionCheckUrlChanged();
}
