// The settings model in its thread: every key with its default and what is
// written to the configuration file, locked keys, the rules of the special
// keys (devices and the microphone test: tst_settings_devices).
#include "../thread/ThreadTestSupport.h"
#include "SettingsFixture.h"

#include "model/setting/SettingsModel.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/Factory.h"
#include "vantrope/FriendList.h"

#include <QDir>
#include <QSignalSpy>
#include <QUdpSocket>
#include <functional>

using namespace SettingsFixture;

namespace {
using Get = std::function<QVariant(SettingsModel &)>;
using Set = std::function<void(SettingsModel &, const QVariant &)>;

// One row of the key table: where a setting lives in the configuration file, what it reads as when
// unset, a different value to write, and the text expected on disk. The getter and setter are
// wrapped to take and return QVariant, so one test body can walk through booleans, numbers, texts
// and enums alike.
struct Key {
	const char *section;
	const char *key;
	// Compared as a QVariant with what the getter returns, so it needs the getter's type too: a
	// text default is a QString, an enum default an int.
	QVariant defaultValue;
	// Has to differ from the default, otherwise a setter that writes nothing could pass the
	// read-back.
	QVariant newValue;
	// What the file holds afterwards.
	const char *stored;
	Get get;
	Set set;
};

// The new value is the opposite of the default and the stored text follows from it: a default of
// true writes false and expects "0", a default of false writes true and expects "1". Getter and
// Setter are bare member names, pasted in as calls on the model.
#define BOOL_KEY(Section, Name, Default, Getter, Setter)                                                               \
	Key {                                                                                                              \
		Section, Name, Default, !(Default), (Default) ? "0" : "1",                                                     \
		    [](SettingsModel &m) { return QVariant(m.Getter()); },                                                     \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toBool()); }                                          \
	}
// #New turns the argument's source text into the expected file content, so New must be a plain
// literal: 3 expects "3", while an expression such as 1 + 2 would expect "1 + 2".
#define INT_KEY(Section, Name, Default, New, Getter, Setter)                                                           \
	Key {                                                                                                              \
		Section, Name, Default, New, #New, [](SettingsModel &m) { return QVariant(m.Getter()); },                      \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toInt()); }                                           \
	}
// The stored text is given separately because a setter may change its input: the version check
// address is passed with blanks around it and stored without them.
#define TEXT_KEY(Section, Name, Default, New, Stored, Getter, Setter)                                                  \
	Key {                                                                                                              \
		Section, Name, QString(Default), QString(New), Stored, [](SettingsModel &m) { return QVariant(m.Getter()); },  \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toString()); }                                        \
	}

// Built on the first call and kept until the program ends, so references to its rows stay valid. A
// new setting with a plain getter and setter needs only a row here to have its default, its stored
// form and its read-back checked.
const std::vector<Key> &keys() {
	static const std::vector<Key> table = {
	    BOOL_KEY("ui", "disable_chat_feature", false, getDisableChatFeature, setDisableChatFeature),
	    BOOL_KEY("ui", "disable_meetings_feature", false, getDisableMeetingsFeature, setDisableMeetingsFeature),
	    BOOL_KEY("ui", "disable_broadcast_feature", true, getDisableBroadcastFeature, setDisableBroadcastFeature),
	    BOOL_KEY("ui", "disable_call_forward", true, getDisableCallForward, setDisableCallForward),
	    BOOL_KEY("ui", "disable_call_recordings_feature", false, getDisableCallRecordings, setDisableCallRecordings),
	    BOOL_KEY("ui", "disable_command_line", false, getDisableCommandLine, setDisableCommandLine),
	    BOOL_KEY("ui", "hide_settings", false, getHideSettings, setHideSettings),
	    BOOL_KEY("ui", "hide_account_settings", false, getHideAccountSettings, setHideAccountSettings),
	    BOOL_KEY("ui", "hide_sip_addresses", false, getHideSipAddresses, setHideSipAddresses),
	    BOOL_KEY("ui", "hide_fps", true, getHideFps, setHideFps),
	    BOOL_KEY("ui", "hide_systray_notification_counter", false, getHideNotificationCounter,
	             setHideNotificationCounter),
	    BOOL_KEY("ui", "dark_mode_allowed", false, getDarkModeAllowed, setDarkModeAllowed),
	    BOOL_KEY("ui", "show_past_meetings", false, getShowPastMeetings, setShowPastMeetings),
	    BOOL_KEY("ui", "vfs_enabled", false, getVfsEnabled, setVfsEnabled),
	    BOOL_KEY("ui", "exit_on_close", false, getExitOnClose, setExitOnClose),
	    BOOL_KEY("ui", "auto_start", false, getAutoStart, setAutoStart),
	    BOOL_KEY("ui", "assistant_hide_create_account", false, getAssistantHideCreateAccount,
	             setAssistantHideCreateAccount),
	    BOOL_KEY("ui", "assistant_disable_qr_code", true, getAssistantDisableQrCode, setAssistantDisableQrCode),
	    BOOL_KEY("ui", "assistant_hide_third_party_account", false, getAssistantHideThirdPartyAccount,
	             setAssistantHideThirdPartyAccount),
	    BOOL_KEY("ui", "assistant_go_directly_to_third_party_sip_account_login", false,
	             getAssistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin),
	    BOOL_KEY("ui", "auto_answer", false, getAutoAnswerEnabled, setAutoAnswerEnabled),
	    BOOL_KEY("ui", "automatically_record_calls", false, getAutomaticallyRecordCallsEnabled,
	             setAutomaticallyRecordCallsEnabled),
	    BOOL_KEY("ui", "keep_calls_window_in_background", false, getKeepCallViewInBackground,
	             setKeepCallViewInBackground),
	    BOOL_KEY("ui", "do_not_disturb", false, dndEnabled, enableDnd),
	    BOOL_KEY("ui", "display_notification_content", true, getDisplayNotificationContent,
	             setDisplayNotificationContent),
	    BOOL_KEY("ui", "sync_ldap_contacts", false, getSyncLdapContacts, setSyncLdapContacts),
	    BOOL_KEY("ui", "username_only_for_ldap_lookups_in_calls", false, getUsernameOnlyForLdapLookupsInCalls,
	             setUsernameOnlyForLdapLookupsInCalls),
	    BOOL_KEY("ui", "username_only_for_carddav_lookups_in_calls", false, getUsernameOnlyForCardDAVLookupsInCalls,
	             setUsernameOnlyForCardDAVLookupsInCalls),
	    BOOL_KEY("ui", "logs_enabled", false, getLogsEnabled, setLogsEnabled),
	    BOOL_KEY("ui", "full_logs_enabled", false, getFullLogsEnabled, setFullLogsEnabled),
	    BOOL_KEY("app", "send_logs_to_crashlytics", true, getCrashReporterEnabled, setCrashReporterEnabled),
	    BOOL_KEY("app", "create_e2e_encrypted_conferences", false, getCreateEndToEndEncryptedMeetingsAndGroupCalls,
	             setCreateEndToEndEncryptedMeetingsAndGroupCalls),
	    BOOL_KEY("sip", "use_ipv6", false, getIpv6Enabled, setIpv6Enabled),
	    BOOL_KEY("sip", "media_encryption_mandatory", false, getMediaEncryptionMandatory, setMediaEncryptionMandatory),
	    BOOL_KEY("sound", "echocancellation", true, getEchoCancellationEnabled, setEchoCancellationEnabled),
	    BOOL_KEY("sound", "noisesuppression", false, getNoiseSuppressionEnabled, setNoiseSuppressionEnabled),
	    BOOL_KEY("video", "capture", true, getVideoEnabled, setVideoEnabled),
	    INT_KEY("ui", "max_account", 0, 3, getMaxAccount, setMaxAccount),
	    INT_KEY("ui", "shortcut_count", 0, 2, getShortcutCount, setShortcutCount),
	    INT_KEY("carddav_0", "min_characters", 0, 3, getCardDAVMinCharResearch, setCardDAVMinCharResearch),
	    TEXT_KEY("ui", "assistant_third_party_sip_account_domain", "", "sip.example.org", "sip.example.org",
	             getAssistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain),
	    TEXT_KEY("ui", "assistant_third_party_sip_account_transport", "TLS", "UDP", "UDP",
	             getAssistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport),
	    TEXT_KEY("ui", "locale", "", "fr_FR", "fr_FR", getConfigLocale, setConfigLocale),
	    TEXT_KEY("ui", "theme_main_color", "orvia", "blue", "blue", getThemeMainColor, setThemeMainColor),
	    TEXT_KEY("ui", "theme_about_picture_url", "", "https://example.org/a.png", "https://example.org/a.png",
	             getThemeAboutPictureUrl, setThemeAboutPictureUrl),
	    TEXT_KEY("ui", "command_line", "", "notify-send", "notify-send", getCommandLine, setCommandLine),
	    TEXT_KEY("ui", "call_forward_to_address", "", "sip:bob@example.org", "sip:bob@example.org",
	             getCallForwardToAddress, setCallForwardToAddress),
	    // A line break survives the file.
	    TEXT_KEY("misc", "bzip_download_path", "", "/opt/bz\nip", "/opt/bz\nip", getOverriddenBZipPath,
	             setOverriddenBZipPath),
	    TEXT_KEY("misc", "version_check_url_root", "", " https://example.org/v ", "https://example.org/v",
	             getVersionCheckUrl, setVersionCheckUrl),
	    TEXT_KEY("misc", "file_transfer_server_url", "", "https://files.example.org", "https://files.example.org",
	             getFileTransferServer, setFileTransferServer),
	    TEXT_KEY("misc", "log_collection_upload_server_url", "", "https://logs.example.org", "https://logs.example.org",
	             getLogsUploadUrl, setLogsUploadUrl),
	    Key{"misc", "conference_layout", 0, 1, "1",
	        [](SettingsModel &m) { return QVariant(static_cast<int>(m.getDefaultConferenceLayout())); },
	        [](SettingsModel &m, const QVariant &v) {
		        // The enum travels through the table as an int, which lets QVariant compare it.
		        // The number written to the file is the enum's own value, here 1.
		        m.setDefaultConferenceLayout(static_cast<vantrope::Conference::Layout>(v.toInt()));
	        }},
	    Key{"sip", "media_encryption", 0, 1, "1",
	        [](SettingsModel &m) { return QVariant(static_cast<int>(m.getDefaultMediaEncryption())); },
	        [](SettingsModel &m, const QVariant &v) {
		        // Same conversion as for the layout: value 1 goes in, "1" is expected in the file
		        // and 1 is read back.
		        m.setDefaultMediaEncryption(static_cast<vantrope::MediaEncryption>(v.toInt()));
	        }},
	};
	return table;
}

// Overload for the table's stored getters. It runs the getter in the SIP thread and returns once
// the value has been copied out. The instance is dereferenced without a test, so startSettings()
// must have succeeded first.
QVariant inModel(const Get &get) {
	QVariant value;
	inSipThread([&]() { value = get(*SettingsModel::getInstance()); });
	return value;
}

// Counterpart for the stored setters. It returns after the setter has run, so a caller can look at
// the file or the signals straight away.
void inModel(const Set &set, const QVariant &value) {
	inSipThread([&]() { set(*SettingsModel::getInstance(), value); });
}
} // namespace

// Runs the model against a real configuration and compares three views of each change: the getter,
// the signals, and the file read afresh through configOnDisk(). The key table covers the plain
// settings, and the remaining tests cover locks, validation, shortcuts and values that depend on
// the core. All tests share one model and mostly one configuration, so many of them put back what
// they changed. The restart test has to stay last, since it replaces the core that the others use.
class TestSettingsModel : public SettingsTestCase {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(startSettings());
		QVERIFY(SettingsModel::getInstance());
		// A second create() must hand back the existing instance rather than build another model.
		// It is called in the SIP thread like other work on the model.
		QCOMPARE(withModel([](SettingsModel &) { return SettingsModel::create(); }), SettingsModel::getInstance());
	}

	void everyKeyReadsItsDefaultAndIsWrittenBack_data() {
		QTest::addColumn<int>("index");
		// Only the index goes into the test data, since a row's functions need not be known to
		// Qt's type system. The key name labels the row, so a failure shows which setting broke.
		for (size_t i = 0; i < keys().size(); ++i)
			QTest::newRow(keys()[i].key) << static_cast<int>(i);
	}
	void everyKeyReadsItsDefaultAndIsWrittenBack() {
		QFETCH(int, index);
		// A reference into the static table, valid for the whole test.
		const Key &key = keys()[index];
		// Has to run before anything writes the key, so a test placed earlier that leaves a table
		// key changed would make this row fail.
		QCOMPARE(inModel(key.get), key.defaultValue);
		inModel(key.set, key.newValue);
		const QVariant expected =
		    key.newValue.typeId() == QMetaType::QString ? QVariant(key.newValue.toString().trimmed()) : key.newValue;
		QCOMPARE(inModel(key.get), expected);
		const auto disk = configOnDisk();
		// The fallback "<absent>" differs from each stored text in the table, so a key that was
		// never written cannot pass for an empty one.
		QCOMPARE(QString::fromStdString(disk.getString(key.section, key.key, "<absent>")), QString(key.stored));
		// Back to the default, for the tests that follow.
		inModel(key.set, key.defaultValue);
		QCOMPARE(inModel(key.get), key.defaultValue);
	}

	// Settings checked here by their value alone, without writing them. Paths that depend on the
	// machine are compared by their ending or against AppPaths, and the domain and the e-mail
	// address only for their general form.
	void readOnlyDefaults() {
		QCOMPARE(withModel([](SettingsModel &m) { return m.getEmojiFontSize(); }), 10);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getTextMessageFontSize(); }), 10);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getEphemeralNotReadLifetime(); }), -1);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getSystrayNotificationBlink(); }), true);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getSystrayNotificationFiltered(); }), false);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getSystrayNotificationGlobal(); }), true);
		QVERIFY(withModel([](SettingsModel &m) {
			        return m.getChatNotificationSoundPath();
		        }).endsWith("/incoming_chat.wav"));
		// The folder is expected cleaned and with a separator at its end, so a file name can be
		// appended directly.
		QCOMPARE(withModel([](SettingsModel &m) { return m.getSavedCallsFolder(); }),
		         QDir::cleanPath(AppPaths::getCapturesDirPath()) + QDir::separator());
		QVERIFY(!withModel([](SettingsModel &m) { return m.getDefaultDomain(); }).isEmpty());
		QVERIFY(withModel([](SettingsModel &m) { return m.getLogsEmail(); }).contains('@'));
		QCOMPARE(withModel([](SettingsModel &m) { return m.getLogsFolder(); }), AppPaths::getLogsDirPath());
	}

	// Keys written without a getter of their own, or written in another form than given.
	void keysWrittenInTheirOwnForm() {
		inModel([](SettingsModel &m) {
			// The doubled slash and the "/./" are there to be cleaned: with a temporary folder of
			// /tmp, "/tmp//sounds/./chat.wav" must be stored as "/tmp/sounds/chat.wav".
			m.setChatNotificationSoundPath(QDir::tempPath() + "//sounds/./chat.wav");
			m.setAutoCheckForUpdateOnStart(true);
			m.setCheckForUpdateEnabled(false);
		});
		const auto disk = configOnDisk();
		QCOMPARE(QString::fromStdString(disk.getString("ui", "chat_sound_notification_file", "")),
		         QDir::cleanPath(QDir::tempPath() + "/sounds/chat.wav"));
		// The fallback -1 is neither of the two stored numbers, so an unwritten key fails here and
		// cannot be taken for off.
		QCOMPARE(disk.getInt("ui", "auto_check_for_update_on_start", -1), 1);
		QCOMPARE(disk.getInt("ui", "check_for_update_enabled", -1), 0);
		// Switches stored as a number, written by hand or by a provisioning server as a word.
		auto configuration = config();
		inSipThread([&]() {
			// Written straight to the configuration, past the setters, which would store a number.
			// The getters must take "true" and "yes" as on.
			configuration->setString("ui", "show_past_meetings", "true");
			configuration->setString("ui", "disable_meetings_feature", "yes");
			configuration->setString("ui", "logs_enabled", "true");
		});
		bool logs = false;
		// The static reader takes the configuration as an argument, so it works without a model.
		// It must understand the word in the same way as the model's own getters.
		inSipThread([&]() { logs = SettingsModel::getLogsEnabled(configuration); });
		QVERIFY(logs);
		QVERIFY(withModel([](SettingsModel &m) { return m.getShowPastMeetings(); }));
		QVERIFY(withModel([](SettingsModel &m) { return m.getDisableMeetingsFeature(); }));
		// The setters replace the words with numbers again and leave the three switches off.
		inModel([](SettingsModel &m) {
			m.setShowPastMeetings(false);
			m.setDisableMeetingsFeature(false);
			m.setLogsEnabled(false);
		});
	}

	// A key locked with "/readonly" keeps its value: the change is refused and
	// reported, and the signal carries the value in force.
	void lockedKeysRefuseChanges() {
		auto configuration = config();
		// The lock entry carries the forced value itself: "1" makes the getter return true
		// although the key's own value is off.
		inSipThread([&]() { configuration->setString("ui", "hide_settings/readonly", "1"); });
		QSignalSpy refused(SettingsModel::getInstance().get(), &SettingsModel::lockedSettingRefused);
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::hideSettingsChanged);
		QVERIFY(withModel([](SettingsModel &m) { return m.getHideSettings(); }));
		inModel([](SettingsModel &m) { m.setHideSettings(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getHideSettings(); }));
		QCOMPARE(refused.count(), 1);
		// The refusal names the key without its section.
		QCOMPARE(refused.at(0).at(0).toString(), QString("hide_settings"));
		QCOMPARE(changed.count(), 1);
		// The caller asked for false, yet the signal carries true. A switch on screen that has
		// already moved is thereby set back.
		QCOMPARE(changed.at(0).at(0).toBool(), true);
		// Writing the value in force is no refusal.
		inModel([](SettingsModel &m) { m.setVfsEnabled(false); });
		inSipThread([&]() { configuration->setString("ui", "vfs_enabled/readonly", "0"); });
		// The lock forces 0 and false is written, so both agree and the refusal count stays at 1.
		inModel([](SettingsModel &m) { m.setVfsEnabled(false); });
		QCOMPARE(refused.count(), 1);
		inSipThread([&]() {
			// The spies and the model outlive this block, so the locks are removed before the next
			// part counts refusals on another key.
			configuration->cleanEntry("ui", "hide_settings/readonly");
			configuration->cleanEntry("ui", "vfs_enabled/readonly");
		});

		// Do-not-disturb locked on: turning it off is refused, tones stay off, and
		// the readers that run before the model see the lock too.
		inSipThread([&]() { configuration->setString("ui", "do_not_disturb/readonly", "1"); });
		QSignalSpy dnd(SettingsModel::getInstance().get(), &SettingsModel::dndChanged);
		// Agrees with the lock, so it is accepted: one refusal so far, still the one from
		// hide_settings.
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QCOMPARE(refused.count(), 1);
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QCOMPARE(refused.count(), 2);
		// The refused call announces the state in force, which is on.
		QCOMPARE(dnd.last().at(0).toBool(), true);
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		bool lockedOn = false;
		// This static reader needs only the configuration, and it must return the locked value
		// rather than the stored one.
		inSipThread([&]() { lockedOn = SettingsModel::dndEnabled(configuration); });
		QVERIFY(lockedOn);
		inSipThread([&]() { configuration->cleanEntry("ui", "do_not_disturb/readonly"); });
		// Works only after the lock has been removed; in the other order it would be refused and
		// the tones would stay off.
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
	}

	// Three conditions in turn. The stored 1 loses against the lock's 0, so chat is off. Without
	// the lock the stored 1 counts, so chat is on. Disabling the whole chat feature then turns it
	// off again whatever the stored value says.
	void chatSwitchesHonourTheLock() {
		auto configuration = config();
		inSipThread([&]() {
			configuration->setInt("ui", "standard_chat_enabled", 1);
			configuration->setInt("ui", "standard_chat_enabled/readonly", 0);
		});
		QVERIFY(!withModel([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
		inSipThread([&]() { configuration->cleanEntry("ui", "standard_chat_enabled/readonly"); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
		inModel([](SettingsModel &m) { m.setDisableChatFeature(true); });
		QVERIFY(!withModel([](SettingsModel &m) { return m.getStandardChatEnabled(); }));
		// Enables the feature again, so that the secure chat check below does not fail merely
		// because all chat is off.
		inModel([](SettingsModel &m) { m.setDisableChatFeature(false); });
		// No end-to-end encryption in this library: no secure chat.
		QVERIFY(!withModel([](SettingsModel &m) { return m.getSecureChatEnabled(); }));
	}

	// Both setters receive the value they already hold. One compares first and stays silent, the
	// other announces each call, and listeners may depend on either behaviour.
	void changedOnlyAndUnconditionalSetters() {
		auto model = SettingsModel::getInstance().get();
		QSignalSpy exitOnClose(model, &SettingsModel::exitOnCloseChanged);
		QSignalSpy vfs(model, &SettingsModel::vfsEnabledChanged);
		inModel([](SettingsModel &m) {
			m.setExitOnClose(m.getExitOnClose());
			m.setVfsEnabled(m.getVfsEnabled());
		});
		QCOMPARE(exitOnClose.count(), 0);
		QCOMPARE(vfs.count(), 1);
	}

	// The setter compares its raw argument with the stored text and only then adds the separator.
	// "/tmp/received" is stored as "/tmp/received/", so passing it again differs and counts as a
	// second change. Passing "/tmp/received/" matches and changes nothing, so the count stays at
	// 2.
	void downloadFolderGainsItsSeparator() {
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::downloadFolderChanged);
		const QString folder = QDir::tempPath() + "/received";
		inModel([&](SettingsModel &m) { m.setDownloadFolder(folder); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getDownloadFolder(); }), folder + QDir::separator());
		// The stored text now ends with the separator: the same argument counts as new.
		inModel([&](SettingsModel &m) { m.setDownloadFolder(folder); });
		QCOMPARE(changed.count(), 2);
		inModel([&](SettingsModel &m) { m.setDownloadFolder(folder + QDir::separator()); });
		QCOMPARE(changed.count(), 2);
	}

	void fileTransferServerAcceptsHttpsOnly_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("inForce");
		// Must be the same address that the test body sets first, since the refused rows expect to
		// find it still in force.
		const QString current = "https://files.example.org/upload";
		QTest::newRow("https, padded") << "  https://other.example.org/u "
		                               << "https://other.example.org/u";
		// The scheme is matched without regard to case, but the text is kept as typed, not turned
		// into lower case.
		QTest::newRow("upper-case scheme") << "HTTPS://other.example.org"
		                                   << "HTTPS://other.example.org";
		QTest::newRow("http") << "http://other.example.org" << current;
		// The right scheme alone is not enough: an address without a host is refused too.
		QTest::newRow("no host") << "https://" << current;
		QTest::newRow("no address") << "not a url" << current;
		// An empty text is a valid choice that removes the server, unlike the malformed addresses
		// above, which leave it in place.
		QTest::newRow("empty clears") << ""
		                              << "";
		QTest::newRow("blanks clear") << "   "
		                              << "";
	}
	void fileTransferServerAcceptsHttpsOnly() {
		QFETCH(QString, address);
		QFETCH(QString, inForce);
		// Done before the spy exists, so the single signal counted below belongs to the address
		// under test.
		inModel([](SettingsModel &m) { m.setFileTransferServer("https://files.example.org/upload"); });
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::fileTransferServerChanged);
		inModel([&](SettingsModel &m) { m.setFileTransferServer(address); });
		// Accepted or refused, the setter announces exactly once, and the signal and the getter
		// agree on the address in force.
		QCOMPARE(changed.count(), 1);
		QCOMPARE(changed.at(0).at(0).toString(), inForce);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getFileTransferServer(); }), inForce);
	}

	void shortcuts() {
		auto configuration = config();
		inSipThread([&]() {
			// Five names around the rule: a section is a shortcut when its name starts with
			// "shortcut_", in upper or lower case. "shortcut" lacks the underscore and
			// "shortcutx_1" has a letter before it, so three of the five are listed.
			for (const char *section : {"shortcut_0", "Shortcut_5", "shortcut", "shortcut_x", "shortcutx_1"})
				configuration->setString(section, "name", section);
		});
		auto list = withModel([](SettingsModel &m) { return m.getShortcuts(); });
		QCOMPARE(list.size(), 3);
		QCOMPARE(list.at(0).toMap().value("id").toInt(), 0);
		QCOMPARE(list.at(1).toMap().value("id").toInt(), 5);
		// "shortcut_x" has no number after the underscore and gets id 0, the same as "shortcut_0".
		// Only the name tells these two apart, so an id is not a unique key for sections written
		// by hand.
		QCOMPARE(list.at(2).toMap().value("id").toInt(), 0);
		QCOMPARE(list.at(2).toMap().value("name").toString(), QString("shortcut_x"));

		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::shortcutsChanged);
		// Giving back the list just read is no change, so nothing is announced.
		inModel([&](SettingsModel &m) { m.setShortcuts(m.getShortcuts()); });
		QCOMPARE(changed.count(), 0);
		// The second entry has neither link nor icon, to see how missing fields read back.
		const QVariantList two = {QVariantMap{{"name", "Web"}, {"link", "https://example.org"}, {"icon", "globe"}},
		                          QVariantMap{{"name", "Help"}}};
		inModel([&](SettingsModel &m) { m.setShortcuts(two); });
		QCOMPARE(changed.count(), 1);
		list = withModel([](SettingsModel &m) { return m.getShortcuts(); });
		QCOMPARE(list.size(), 2);
		// Identifiers are given anew from the position in the list: the second entry becomes 1,
		// whatever numbers were in use before.
		QCOMPARE(list.at(1).toMap().value("id").toInt(), 1);
		// A missing link reads as an empty text.
		QCOMPARE(list.at(1).toMap().value("link").toString(), QString());
		const auto disk = configOnDisk();
		QVERIFY(disk.hasSection("shortcut_0") && disk.hasSection("shortcut_1"));
		// Sections of the old list are removed, including the one in another case and the one
		// without a number. "shortcutx_1" never was a shortcut, so replacing the list must not
		// touch it.
		QVERIFY(!disk.hasSection("Shortcut_5") && !disk.hasSection("shortcut_x") && disk.hasSection("shortcutx_1"));
		QCOMPARE(disk.getString("shortcut_0", "link", ""), std::string("https://example.org"));
	}

	// Do-not-disturb works through the core's tones and ringing: switching it on turns the tones
	// off and writes disable_ringing as 1, and switching it off reverses both.
	void doNotDisturbSilencesTheCore() {
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		QCOMPARE(configOnDisk().getInt("sound", "disable_ringing", -1), 1);
		// Both spies start after the first switch-on, so they count only the repeated one.
		QSignalSpy tones(SettingsModel::getInstance().get(), &SettingsModel::callToneIndicationsEnabledChanged);
		QSignalSpy dnd(SettingsModel::getInstance().get(), &SettingsModel::dndChanged);
		// Tones already off: no tone change, but the switch is written and announced again.
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QCOMPARE(tones.count(), 0);
		QCOMPARE(dnd.count(), 1);
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		// Off is written as 0 and the entry is not removed; the fallback -1 would expose a missing
		// one.
		QCOMPARE(configOnDisk().getInt("sound", "disable_ringing", -1), 0);
	}

	// These static functions use the configuration and the core, hence the SIP thread. A list
	// nobody chose and a name no list has both give a null pointer, which callers must expect.
	void listForNewContacts() {
		std::shared_ptr<vantrope::FriendList> list;
		inSipThread([&]() { list = SettingsModel::getCardDAVListForNewFriends(); });
		QVERIFY(!list);
		inSipThread([&]() {
			SettingsModel::setCardDAVListForNewFriends("no such list");
			list = SettingsModel::getCardDAVListForNewFriends();
		});
		QVERIFY(!list);
		// The unknown name is stored all the same: the setter does not look the list up, only the
		// getter does.
		QCOMPARE(configOnDisk().getString("ui", "friend_list_to_store_newly_created_contacts", ""),
		         std::string("no such list"));
	}

	// The switch has no state of its own to test against: it is derived from the core's maximum
	// download size. Setting that size to 1000 directly in the core is enough to make the getter
	// report on.
	void autoDownloadFollowsTheMaximumSize() {
		inModel([](SettingsModel &m) { m.setAutoDownloadReceivedFiles(false); });
		QVERIFY(!withModel([](SettingsModel &m) { return m.getAutoDownloadReceivedFiles(); }));
		inSipThread([]() { CoreModel::getInstance()->getCore()->setMaxSizeForAutoDownloadIncomingFiles(1000); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getAutoDownloadReceivedFiles(); }));
	}

	// The re-announcement after a new configuration carries every switch,
	// those that the settings copy also saves included.
	void configurationReadyAnnouncesTheSwitches() {
		QSignalSpy chat(SettingsModel::getInstance().get(), &SettingsModel::disableChatFeatureChanged);
		QSignalSpy maxAccount(SettingsModel::getInstance().get(), &SettingsModel::maxAccountChanged);
		QSignalSpy theme(SettingsModel::getInstance().get(), &SettingsModel::themeAboutPictureUrlChanged);
		inSipThread([]() {
			// The failed status is sent first, while the counts are still 0, to show that it
			// announces nothing. Emitting in the SIP thread lets the model react there before the
			// counts are read.
			emit CoreModel::getInstance()->configuringStatus(CoreModel::getInstance()->getCore(),
			                                                 vantrope::ConfiguringState::Failed, "");
		});
		QCOMPARE(chat.count(), 0);
		inSipThread([]() {
			emit CoreModel::getInstance()->configuringStatus(CoreModel::getInstance()->getCore(),
			                                                 vantrope::ConfiguringState::Successful, "");
		});
		// Exactly one announcement each, for a switch, a number and a text taken as samples. A
		// second one would mean that the setting is announced twice for one configuration.
		QCOMPARE(chat.count(), 1);
		QCOMPARE(maxAccount.count(), 1);
		QCOMPARE(theme.count(), 1);
	}

	//----------------------------------------------------------------------------------------------
	// Devices

	// A restarted core comes with its own configuration: the settings follow it
	// instead of writing into the stopped core's. Last: the core changes here.
	void settingsFollowARestartedCore() {
		// Kept to show that the restart really brings another configuration; otherwise the checks
		// below could pass without the model following anything.
		auto before = config();
		inSipThread([]() { CoreModel::getInstance()->start(); });
		auto after = config();
		QVERIFY(after != before);
		// The model may take over the new configuration a little later than the restart returns,
		// so this is polled. Writing earlier could still reach the old one.
		QTRY_VERIFY_WITH_TIMEOUT(withModel([](SettingsModel &m) { return m.getConfig(); }) == after, 5000);
		inModel([](SettingsModel &m) { m.setHideSipAddresses(true); });
		QCOMPARE(configOnDisk().getInt("ui", "hide_sip_addresses", -1), 1);
		bool onNew = false;
		// The file check above shows that the value was saved. This one shows that it also sits in
		// the new core's configuration in memory, which is what the running core reads.
		inSipThread([&]() { onNew = after->getBool("ui", "hide_sip_addresses", false); });
		QVERIFY(onNew);
		inModel([](SettingsModel &m) { m.setHideSipAddresses(false); });
	}
};

ORVIA_SETTINGS_TEST_MAIN(TestSettingsModel)
#include "tst_settings_model.moc"
