// The settings model in its thread: every key with its default and what is
// written to the configuration file, locked keys, the rules of the special
// keys, the devices and the microphone test on the null sound card.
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

struct Key {
	const char *section;
	const char *key;
	QVariant defaultValue;
	QVariant newValue;
	// What the file holds afterwards.
	const char *stored;
	Get get;
	Set set;
};

#define BOOL_KEY(Section, Name, Default, Getter, Setter)                                                               \
	Key {                                                                                                              \
		Section, Name, Default, !(Default), (Default) ? "0" : "1",                                                     \
		    [](SettingsModel &m) { return QVariant(m.Getter()); },                                                     \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toBool()); }                                          \
	}
#define INT_KEY(Section, Name, Default, New, Getter, Setter)                                                           \
	Key {                                                                                                              \
		Section, Name, Default, New, #New, [](SettingsModel &m) { return QVariant(m.Getter()); },                      \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toInt()); }                                           \
	}
#define TEXT_KEY(Section, Name, Default, New, Stored, Getter, Setter)                                                  \
	Key {                                                                                                              \
		Section, Name, QString(Default), QString(New), Stored, [](SettingsModel &m) { return QVariant(m.Getter()); },  \
		    [](SettingsModel &m, const QVariant &v) { m.Setter(v.toString()); }                                        \
	}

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
		        m.setDefaultConferenceLayout(static_cast<vantrope::Conference::Layout>(v.toInt()));
	        }},
	    Key{"sip", "media_encryption", 0, 1, "1",
	        [](SettingsModel &m) { return QVariant(static_cast<int>(m.getDefaultMediaEncryption())); },
	        [](SettingsModel &m, const QVariant &v) {
		        m.setDefaultMediaEncryption(static_cast<vantrope::MediaEncryption>(v.toInt()));
	        }},
	};
	return table;
}

QVariant inModel(const Get &get) {
	QVariant value;
	inSipThread([&]() { value = get(*SettingsModel::getInstance()); });
	return value;
}

void inModel(const Set &set, const QVariant &value) {
	inSipThread([&]() { set(*SettingsModel::getInstance(), value); });
}
} // namespace

class TestSettingsModel : public SettingsTestCase {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(startSettings());
		QVERIFY(SettingsModel::getInstance());
		QCOMPARE(withModel([](SettingsModel &) { return SettingsModel::create(); }), SettingsModel::getInstance());
	}

	void everyKeyReadsItsDefaultAndIsWrittenBack_data() {
		QTest::addColumn<int>("index");
		for (size_t i = 0; i < keys().size(); ++i)
			QTest::newRow(keys()[i].key) << static_cast<int>(i);
	}
	void everyKeyReadsItsDefaultAndIsWrittenBack() {
		QFETCH(int, index);
		const Key &key = keys()[index];
		QCOMPARE(inModel(key.get), key.defaultValue);
		inModel(key.set, key.newValue);
		const QVariant expected =
		    key.newValue.typeId() == QMetaType::QString ? QVariant(key.newValue.toString().trimmed()) : key.newValue;
		QCOMPARE(inModel(key.get), expected);
		const auto disk = configOnDisk();
		QCOMPARE(QString::fromStdString(disk.getString(key.section, key.key, "<absent>")), QString(key.stored));
		// Back to the default, for the tests that follow.
		inModel(key.set, key.defaultValue);
		QCOMPARE(inModel(key.get), key.defaultValue);
	}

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
		QCOMPARE(withModel([](SettingsModel &m) { return m.getSavedCallsFolder(); }),
		         QDir::cleanPath(AppPaths::getCapturesDirPath()) + QDir::separator());
		QVERIFY(!withModel([](SettingsModel &m) { return m.getDefaultDomain(); }).isEmpty());
		QVERIFY(withModel([](SettingsModel &m) { return m.getLogsEmail(); }).contains('@'));
		QCOMPARE(withModel([](SettingsModel &m) { return m.getLogsFolder(); }), AppPaths::getLogsDirPath());
	}

	// Keys written without a getter of their own, or written in another form than given.
	void keysWrittenInTheirOwnForm() {
		inModel([](SettingsModel &m) {
			m.setChatNotificationSoundPath(QDir::tempPath() + "//sounds/./chat.wav");
			m.setAutoCheckForUpdateOnStart(true);
			m.setCheckForUpdateEnabled(false);
		});
		const auto disk = configOnDisk();
		QCOMPARE(QString::fromStdString(disk.getString("ui", "chat_sound_notification_file", "")),
		         QDir::cleanPath(QDir::tempPath() + "/sounds/chat.wav"));
		QCOMPARE(disk.getInt("ui", "auto_check_for_update_on_start", -1), 1);
		QCOMPARE(disk.getInt("ui", "check_for_update_enabled", -1), 0);
		// Switches stored as a number, written by hand or by a provisioning server as a word.
		auto configuration = config();
		inSipThread([&]() {
			configuration->setString("ui", "show_past_meetings", "true");
			configuration->setString("ui", "disable_meetings_feature", "yes");
			configuration->setString("ui", "logs_enabled", "true");
		});
		bool logs = false;
		inSipThread([&]() { logs = SettingsModel::getLogsEnabled(configuration); });
		QVERIFY(logs);
		QVERIFY(withModel([](SettingsModel &m) { return m.getShowPastMeetings(); }));
		QVERIFY(withModel([](SettingsModel &m) { return m.getDisableMeetingsFeature(); }));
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
		inSipThread([&]() { configuration->setString("ui", "hide_settings/readonly", "1"); });
		QSignalSpy refused(SettingsModel::getInstance().get(), &SettingsModel::lockedSettingRefused);
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::hideSettingsChanged);
		QVERIFY(withModel([](SettingsModel &m) { return m.getHideSettings(); }));
		inModel([](SettingsModel &m) { m.setHideSettings(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getHideSettings(); }));
		QCOMPARE(refused.count(), 1);
		QCOMPARE(refused.at(0).at(0).toString(), QString("hide_settings"));
		QCOMPARE(changed.count(), 1);
		QCOMPARE(changed.at(0).at(0).toBool(), true);
		// Writing the value in force is no refusal.
		inModel([](SettingsModel &m) { m.setVfsEnabled(false); });
		inSipThread([&]() { configuration->setString("ui", "vfs_enabled/readonly", "0"); });
		inModel([](SettingsModel &m) { m.setVfsEnabled(false); });
		QCOMPARE(refused.count(), 1);
		inSipThread([&]() {
			configuration->cleanEntry("ui", "hide_settings/readonly");
			configuration->cleanEntry("ui", "vfs_enabled/readonly");
		});

		// Do-not-disturb locked on: turning it off is refused, tones stay off, and
		// the readers that run before the model see the lock too.
		inSipThread([&]() { configuration->setString("ui", "do_not_disturb/readonly", "1"); });
		QSignalSpy dnd(SettingsModel::getInstance().get(), &SettingsModel::dndChanged);
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QCOMPARE(refused.count(), 1);
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QCOMPARE(refused.count(), 2);
		QCOMPARE(dnd.last().at(0).toBool(), true);
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		bool lockedOn = false;
		inSipThread([&]() { lockedOn = SettingsModel::dndEnabled(configuration); });
		QVERIFY(lockedOn);
		inSipThread([&]() { configuration->cleanEntry("ui", "do_not_disturb/readonly"); });
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
	}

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
		inModel([](SettingsModel &m) { m.setDisableChatFeature(false); });
		// No end-to-end encryption in this library: no secure chat.
		QVERIFY(!withModel([](SettingsModel &m) { return m.getSecureChatEnabled(); }));
	}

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
		const QString current = "https://files.example.org/upload";
		QTest::newRow("https, padded") << "  https://other.example.org/u "
		                               << "https://other.example.org/u";
		QTest::newRow("upper-case scheme") << "HTTPS://other.example.org"
		                                   << "HTTPS://other.example.org";
		QTest::newRow("http") << "http://other.example.org" << current;
		QTest::newRow("no host") << "https://" << current;
		QTest::newRow("no address") << "not a url" << current;
		QTest::newRow("empty clears") << ""
		                              << "";
		QTest::newRow("blanks clear") << "   "
		                              << "";
	}
	void fileTransferServerAcceptsHttpsOnly() {
		QFETCH(QString, address);
		QFETCH(QString, inForce);
		inModel([](SettingsModel &m) { m.setFileTransferServer("https://files.example.org/upload"); });
		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::fileTransferServerChanged);
		inModel([&](SettingsModel &m) { m.setFileTransferServer(address); });
		QCOMPARE(changed.count(), 1);
		QCOMPARE(changed.at(0).at(0).toString(), inForce);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getFileTransferServer(); }), inForce);
	}

	void shortcuts() {
		auto configuration = config();
		inSipThread([&]() {
			for (const char *section : {"shortcut_0", "Shortcut_5", "shortcut", "shortcut_x", "shortcutx_1"})
				configuration->setString(section, "name", section);
		});
		auto list = withModel([](SettingsModel &m) { return m.getShortcuts(); });
		QCOMPARE(list.size(), 3);
		QCOMPARE(list.at(0).toMap().value("id").toInt(), 0);
		QCOMPARE(list.at(1).toMap().value("id").toInt(), 5);
		QCOMPARE(list.at(2).toMap().value("id").toInt(), 0);
		QCOMPARE(list.at(2).toMap().value("name").toString(), QString("shortcut_x"));

		QSignalSpy changed(SettingsModel::getInstance().get(), &SettingsModel::shortcutsChanged);
		inModel([&](SettingsModel &m) { m.setShortcuts(m.getShortcuts()); });
		QCOMPARE(changed.count(), 0);
		const QVariantList two = {QVariantMap{{"name", "Web"}, {"link", "https://example.org"}, {"icon", "globe"}},
		                          QVariantMap{{"name", "Help"}}};
		inModel([&](SettingsModel &m) { m.setShortcuts(two); });
		QCOMPARE(changed.count(), 1);
		list = withModel([](SettingsModel &m) { return m.getShortcuts(); });
		QCOMPARE(list.size(), 2);
		QCOMPARE(list.at(1).toMap().value("id").toInt(), 1);
		QCOMPARE(list.at(1).toMap().value("link").toString(), QString());
		const auto disk = configOnDisk();
		QVERIFY(disk.hasSection("shortcut_0") && disk.hasSection("shortcut_1"));
		QVERIFY(!disk.hasSection("Shortcut_5") && !disk.hasSection("shortcut_x") && disk.hasSection("shortcutx_1"));
		QCOMPARE(disk.getString("shortcut_0", "link", ""), std::string("https://example.org"));
	}

	void doNotDisturbSilencesTheCore() {
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		QCOMPARE(configOnDisk().getInt("sound", "disable_ringing", -1), 1);
		QSignalSpy tones(SettingsModel::getInstance().get(), &SettingsModel::callToneIndicationsEnabledChanged);
		QSignalSpy dnd(SettingsModel::getInstance().get(), &SettingsModel::dndChanged);
		// Tones already off: no tone change, but the switch is written and announced again.
		inModel([](SettingsModel &m) { m.enableDnd(true); });
		QCOMPARE(tones.count(), 0);
		QCOMPARE(dnd.count(), 1);
		inModel([](SettingsModel &m) { m.enableDnd(false); });
		QVERIFY(withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }));
		QCOMPARE(configOnDisk().getInt("sound", "disable_ringing", -1), 0);
	}

	void listForNewContacts() {
		std::shared_ptr<vantrope::FriendList> list;
		inSipThread([&]() { list = SettingsModel::getCardDAVListForNewFriends(); });
		QVERIFY(!list);
		inSipThread([&]() {
			SettingsModel::setCardDAVListForNewFriends("no such list");
			list = SettingsModel::getCardDAVListForNewFriends();
		});
		QVERIFY(!list);
		QCOMPARE(configOnDisk().getString("ui", "friend_list_to_store_newly_created_contacts", ""),
		         std::string("no such list"));
	}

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
			emit CoreModel::getInstance()->configuringStatus(CoreModel::getInstance()->getCore(),
			                                                 vantrope::ConfiguringState::Failed, "");
		});
		QCOMPARE(chat.count(), 0);
		inSipThread([]() {
			emit CoreModel::getInstance()->configuringStatus(CoreModel::getInstance()->getCore(),
			                                                 vantrope::ConfiguringState::Successful, "");
		});
		QCOMPARE(chat.count(), 1);
		QCOMPARE(maxAccount.count(), 1);
		QCOMPARE(theme.count(), 1);
	}

	//----------------------------------------------------------------------------------------------
	// Devices

	void theNullDeviceIsAlwaysThere() {
		const QString nullId = vantrope::AudioDevice::NullId;
		auto ids = [](const QVariantList &devices) {
			QStringList list;
			for (const auto &device : devices)
				list << device.toMap().value("id").toString();
			return list;
		};
		QVERIFY(ids(withModel([](SettingsModel &m) { return m.getCaptureDevices(); })).contains(nullId));
		QVERIFY(ids(withModel([](SettingsModel &m) { return m.getPlaybackDevices(); })).contains(nullId));
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingerDevices(); }),
		         withModel([](SettingsModel &m) { return m.getPlaybackDevices(); }));
		// Without a sound card, the null device is the default of both roles.
		if (ids(withModel([](SettingsModel &m) { return m.getCaptureDevices(); })).size() == 1) {
			QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }).value("id").toString(), nullId);
			QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }).value("display_name").toString(),
			         QString("Null: null"));
		}
	}

	void unknownDevicesAreRefused() {
		auto model = SettingsModel::getInstance().get();
		QSignalSpy captureFailed(model, &SettingsModel::setCaptureDeviceFailed);
		QSignalSpy playbackFailed(model, &SettingsModel::setPlaybackDeviceFailed);
		const QVariantMap before = withModel([](SettingsModel &m) { return m.getCaptureDevice(); });
		inModel([](SettingsModel &m) {
			m.setCaptureDevice({{"id", "Nowhere: mic"}});
			m.setPlaybackDevice({{"id", "Nowhere: speaker"}});
		});
		QCOMPARE(captureFailed.count(), 1);
		QVERIFY(captureFailed.at(0).at(0).toString().contains("Nowhere: mic"));
		QCOMPARE(playbackFailed.count(), 1);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }), before);
	}

	void ringerFlagFollowsTheChoice() {
		QSignalSpy ringer(SettingsModel::getInstance().get(), &SettingsModel::ringerDeviceChanged);
		const QVariantMap nullDevice = {{"id", vantrope::AudioDevice::NullId}};
		inModel([&](SettingsModel &m) { m.setRingerDevice(nullDevice); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingerDevice(); }).value("id"), nullDevice.value("id"));
		QCOMPARE(configOnDisk().getString("sound", "ringer_dev_id", ""), std::string(vantrope::AudioDevice::NullId));
		// An identifier no device has leaves none ringing, and says so.
		inModel([](SettingsModel &m) { m.setRingerDevice({{"id", "Nowhere: bell"}}); });
		QCOMPARE(ringer.count(), 2);
		QCOMPARE(ringer.at(1).at(0).toMap().value("id").toString(), QString());
		inModel([&](SettingsModel &m) { m.setRingerDevice(nullDevice); });
	}

	void ringtoneMustNameAFile() {
		QSignalSpy ringtone(SettingsModel::getInstance().get(), &SettingsModel::ringtoneChanged);
		const QString inForce = withModel([](SettingsModel &m) { return m.getRingtone(); });
		inModel([](SettingsModel &m) { m.setRingtone("/nowhere/ring.wav"); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingtone(); }), inForce);
		QCOMPARE(ringtone.count(), 1);
		QCOMPARE(ringtone.at(0).at(0).toString(), inForce);
		const QString file = QDir::temp().filePath("ring.wav");
		QVERIFY(writeSineWav(file, 0.5));
		inModel([&](SettingsModel &m) { m.setRingtone(file); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingtone(); }), file);
	}

	// Nothing takes a gain without a test or a call: the gain in force (0) is announced.
	void gainWithoutTestOrCallIsNotShownApplied() {
		QSignalSpy gain(SettingsModel::getInstance().get(), &SettingsModel::captureGainChanged);
		inModel([](SettingsModel &m) { m.setCaptureGain(0.5f); });
		QCOMPARE(gain.count(), 1);
		QCOMPARE(gain.at(0).at(0).toFloat(), 0.f);
		inModel([](SettingsModel &m) { m.setCaptureGain(0.0009f); });
		QCOMPARE(gain.count(), 1);
	}

	//----------------------------------------------------------------------------------------------
	// Microphone test

	void levelMapping_data() {
		QTest::addColumn<float>("decibels");
		QTest::addColumn<float>("volume");
		QTest::newRow("no sound") << -120.f << 0.f;
		QTest::newRow("-20 dB") << -20.f << 0.f;
		QTest::newRow("-10 dB") << -10.f << 0.5f;
		QTest::newRow("0 dB") << 0.f << 1.f;
		QTest::newRow("above") << 3.f << 1.f;
	}
	void levelMapping() {
		QFETCH(float, decibels);
		QFETCH(float, volume);
		QCOMPARE(SettingsModel::levelToVolume(decibels), volume);
	}

	void microphoneTestReferences() {
		LogCapture log;
		auto model = SettingsModel::getInstance().get();
		QSignalSpy running(model, &SettingsModel::captureGraphRunningChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(running.count(), 1);
		QCOMPARE(running.at(0).at(0).toBool(), true);
		// A second form takes a reference and builds nothing.
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(running.count(), 1);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 2);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(running.last().at(0).toBool(), true);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(running.last().at(0).toBool(), false);
		// One close too many.
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), -1);
		QCOMPARE(log.matching("Removing too much capture graph reference [-1]").size(), 1);
		// Without a graph, the next form starts one, whatever the count.
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }), true);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 0);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }), false);
	}

	void gainsApplyToTheRunningTest() {
		QSignalSpy gain(SettingsModel::getInstance().get(), &SettingsModel::playbackGainChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getPlaybackGain(); }), 1.f);
		gain.clear();
		inModel([](SettingsModel &m) { m.setPlaybackGain(0.5f); });
		QCOMPARE(gain.count(), 1);
		QCOMPARE(gain.at(0).at(0).toFloat(), 0.5f);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getPlaybackGain(); }), 0.5f);
		// Below a thousandth: the same gain, nothing announced.
		inModel([](SettingsModel &m) { m.setPlaybackGain(0.5004f); });
		QCOMPARE(gain.count(), 1);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
	}

	// The null card records silence: the level stays at 0 while samples flow.
	void silenceGivesNoLevel() {
		QSignalSpy volume(SettingsModel::getInstance().get(), &SettingsModel::micVolumeChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		for (int poll = 0; poll < 10; ++poll) {
			QTest::qWait(50);
			inModel([](SettingsModel &m) { m.getMicVolume(); });
		}
		QCOMPARE(volume.count(), 10);
		for (const auto &args : volume)
			QCOMPARE(args.at(0).toFloat(), 0.f);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
	}

	// A WAV file through the null card: the meter measures the real samples.
	// A sine at half of full scale is -9 dBFS, a volume of 0.55.
	void aRecordingGivesItsLevel() {
		const QString file = QDir::temp().filePath("sine.wav");
		QVERIFY(writeSineWav(file, 0.5));
		auto configuration = config();
		inSipThread([&]() { configuration->setString("sound", "null_capture_wav", file.toStdString()); });
		QSignalSpy volume(SettingsModel::getInstance().get(), &SettingsModel::micVolumeChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		// The first blocks may still hold the silence from before the file started.
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    inModel([](SettingsModel &m) { m.getMicVolume(); });
			    return std::abs(volume.last().at(0).toFloat() - 0.55f) < 0.05f;
		    }(),
		    5000);
		// A capture gain halves the samples: 6 dB less.
		inModel([](SettingsModel &m) { m.setCaptureGain(0.5f); });
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    inModel([](SettingsModel &m) { m.getMicVolume(); });
			    return std::abs(volume.last().at(0).toFloat() - 0.25f) < 0.05f;
		    }(),
		    5000);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		inSipThread([&]() { configuration->cleanEntry("sound", "null_capture_wav"); });
	}

	// A call takes the microphone: the test stops while it runs, a form opened
	// meanwhile builds nothing, and the test comes back when the call ends.
	void callsHoldTheMicrophoneTest() {
		const QString file = QDir::temp().filePath("sine.wav");
		QVERIFY(writeSineWav(file, 0.5));
		auto configuration = config();
		inSipThread([&]() { configuration->setString("sound", "null_capture_wav", file.toStdString()); });
		auto model = SettingsModel::getInstance().get();
		// The end of the call reports from inside the core's iteration: counted there.
		int reports = 0;
		bool running = false;
		QMetaObject::Connection connection;
		inSipThread([&]() {
			connection = QObject::connect(model, &SettingsModel::captureGraphRunningChanged, [&](bool value) {
				++reports;
				running = value;
			});
		});
		auto reported = [&]() {
			std::pair<int, bool> last;
			inSipThread([&]() { last = {reports, running}; });
			return last;
		};
		QSignalSpy volume(model, &SettingsModel::micVolumeChanged);
		auto level = [&]() {
			inModel([](SettingsModel &m) { m.getMicVolume(); });
			return volume.last().at(0).toFloat();
		};
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QTRY_VERIFY_WITH_TIMEOUT(level() > 0.3f, 5000);

		// A peer that never answers keeps the call ringing until it is ended here.
		QUdpSocket silent;
		QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
		const std::string peer = "sip:nobody@127.0.0.1:" + std::to_string(silent.localPort());
		std::shared_ptr<vantrope::Call> call;
		inSipThread([&]() {
			call = CoreModel::getInstance()->getCore()->inviteAddress(vantrope::Factory::get()->createAddress(peer));
		});
		QVERIFY(call);
		QTRY_COMPARE_WITH_TIMEOUT(level(), 0.f, 5000);
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }));
		const int before = reported().first;
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(reported().first, before);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 2);
		QCOMPARE(level(), 0.f);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });

		inSipThread([&]() { call->terminate(); });
		QTRY_VERIFY_WITH_TIMEOUT(reported().first > before + 1 && reported().second, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(level() > 0.3f, 5000);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 0);
		inSipThread([&]() {
			QObject::disconnect(connection);
			call.reset();
			configuration->cleanEntry("sound", "null_capture_wav");
		});
	}

	void echoCalibrationOnTheNullCardFindsNoEcho() {
		// Recorded in the SIP thread, where the core reports it.
		int status = -1;
		QMetaObject::Connection connection;
		inSipThread([&]() {
			connection = QObject::connect(CoreModel::getInstance().get(), &CoreModel::ecCalibrationResult,
			                              [&status](const auto &, vantrope::EcCalibratorStatus result, int) {
				                              status = static_cast<int>(result);
			                              });
		});
		inModel([](SettingsModel &m) { m.startEchoCancellerCalibration(); });
		auto reported = [&]() {
			int value = -1;
			inSipThread([&]() { value = status; });
			return value;
		};
		QTRY_VERIFY_WITH_TIMEOUT(reported() >= 0, 10000);
		QCOMPARE(reported(), static_cast<int>(vantrope::EcCalibratorStatus::DoneNoEcho));
		inSipThread([&]() { QObject::disconnect(connection); });
	}

	// A restarted core comes with its own configuration: the settings follow it
	// instead of writing into the stopped core's. Last: the core changes here.
	void settingsFollowARestartedCore() {
		auto before = config();
		inSipThread([]() { CoreModel::getInstance()->start(); });
		auto after = config();
		QVERIFY(after != before);
		QTRY_VERIFY_WITH_TIMEOUT(withModel([](SettingsModel &m) { return m.getConfig(); }) == after, 5000);
		inModel([](SettingsModel &m) { m.setHideSipAddresses(true); });
		QCOMPARE(configOnDisk().getInt("ui", "hide_sip_addresses", -1), 1);
		bool onNew = false;
		inSipThread([&]() { onNew = after->getBool("ui", "hide_sip_addresses", false); });
		QVERIFY(onNew);
		inModel([](SettingsModel &m) { m.setHideSipAddresses(false); });
	}
};

ORVIA_SETTINGS_TEST_MAIN(TestSettingsModel)
#include "tst_settings_model.moc"
