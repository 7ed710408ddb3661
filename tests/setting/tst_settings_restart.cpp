// Settings edited and saved by one run of the program are those of the next
// run: the test starts itself twice, once to write, once to read.
#include "SettingsFixture.h"

#include "base/enums/VantropeEnums.h"
#include "vantrope/AudioDevice.h"

#include <QDir>
#include <QProcess>
#include <QTextStream>

using namespace SettingsFixture;

namespace {
// The value picks the role of a process. Unset or empty, main() runs the Qt test, whose runPhase()
// starts this same executable with "write" and then "read". Otherwise main() does that one phase
// and returns its result as the exit code, the only thing the test compares.
const char *kPhase = "ORVIA_SETTINGS_PHASE";

QString ringtoneFile() {
	return QDir(QDir::homePath()).filePath("ring.wav");
}

// What the first run sets, and the second must find.
QVariantMap expected() {
	// Keys are Qt property names. Both phases walk this one map, so an entry added here is written
	// and checked without further code. The comparison is exact, which is why downloadFolder
	// carries its trailing separator.
	return {
	    {"vfsEnabled", true},
	    {"videoEnabled", false},
	    {"echoCancellationEnabled", false},
	    {"noiseSuppressionEnabled", true},
	    {"ipv6Enabled", true},
	    {"autoAnswerEnabled", true},
	    {"automaticallyRecordCallsEnabled", true},
	    {"callToneIndicationsEnabled", false},
	    {"displayNotificationContent", false},
	    {"createEndToEndEncryptedMeetingsAndGroupCalls", true},
	    {"mediaEncryptionMandatory", true},
	    {"logsEnabled", true},
	    {"fullLogsEnabled", true},
	    {"callForwardToAddress", "sip:voicemail@example.org"},
	    {"downloadFolder", QDir(QDir::homePath()).filePath("received") + QDir::separator()},
	    {"ringtonePath", ringtoneFile()},
	    {"hideSettings", true},
	    {"configLocale", "fr_FR"},
	};
}

int write() {
	auto settings = start();
	if (!settings || !writeSineWav(ringtoneFile(), 0.3)) return 1;
	const auto values = expected();
	// For a name that is not a declared property, setProperty() only adds a dynamic one to this
	// object. It ends with the process, so the read phase finds no such value.
	for (auto it = values.begin(); it != values.end(); ++it)
		settings->setProperty(it.key().toUtf8(), it.value());
	settings->setMediaEncryption(VantropeEnums::mediaEncryptionToVariant(VantropeEnums::MediaEncryption::Srtp));
	settings->setConferenceLayout(
	    VantropeEnums::conferenceLayoutToVariant(VantropeEnums::ConferenceLayout::ActiveSpeaker));
	settings->setRingerDevice({{"id", vantrope::AudioDevice::NullId}});
	settings->setLastActiveTabIndex(3);
	settings->setFirstLaunch(false);
	settings->setDisplayDeviceCheckConfirmation(false);
	settings->setProperty("dnd", true);
	settings->save();
	// qWaitFor() keeps the event loop turning while it polls, so queued work can run before the
	// process ends. All three conditions must hold at once within 10 seconds; otherwise the phase
	// ends with 2, as opposed to 1 for a failed setup.
	const bool done = QTest::qWaitFor(
	    [&]() { return settings->getIsSaved() && settings->getHideSettings() && settings->dndEnabled(); }, 10000);
	if (!done)
		QTextStream(stderr) << "saved: " << settings->getIsSaved() << ", hidden: " << settings->getHideSettings()
		                    << ", do not disturb: " << settings->dndEnabled() << Qt::endl;
	return done ? 0 : 2;
}

int read() {
	auto settings = start();
	if (!settings) return 1;
	QTextStream err(stderr);
	int mismatches = 0;
	const auto values = expected();
	for (auto it = values.begin(); it != values.end(); ++it) {
		const QVariant found = settings->property(it.key().toUtf8());
		if (found == it.value()) continue;
		err << it.key() << ": " << found.toString() << " instead of " << it.value().toString() << Qt::endl;
		// Counting instead of returning lets one run report every difference.
		++mismatches;
	}
	auto check = [&](const char *name, const QVariant &found, const QVariant &wanted) {
		if (found == wanted) return;
		err << name << ": " << found.toString() << " instead of " << wanted.toString() << Qt::endl;
		++mismatches;
	};
	// toInt() gives 0 for a missing id, so an absent value also differs from the wanted 1.
	check("mediaEncryption", settings->getMediaEncryption().value("id").toInt(), 1);
	check("conferenceLayout", settings->getConferenceLayout().value("id").toInt(), 1);
	check("ringerDevice", settings->getRingerDevice().value("id"), QString(vantrope::AudioDevice::NullId));
	check("lastActiveTabIndex", settings->getLastActiveTabIndex(), 3);
	check("firstLaunch", settings->getFirstLaunch(), false);
	check("displayDeviceCheckConfirmation", settings->getDisplayDeviceCheckConfirmation(), false);
	// Do-not-disturb holds the ringing off again from the start.
	check("dnd", settings->dndEnabled(), true);
	// Read from the configuration itself, past the settings object. The default of -1 makes a
	// missing key a mismatch.
	check("disable_ringing", configOnDisk().getInt("sound", "disable_ringing", -1), 1);
	check("isSaved", settings->getIsSaved(), true);
	// The count is the exit code: two differences give 2, none gives 0. With 27 comparisons at
	// most it stays within the 8 bits a Unix exit status keeps.
	return mismatches;
}
} // namespace

class TestSettingsRestart : public QObject {
	Q_OBJECT

	static int runPhase(const char *phase) {
		QProcess run;
		auto environment = QProcessEnvironment::systemEnvironment();
		environment.insert(kPhase, phase);
		run.setProcessEnvironment(environment);
		// The child's stderr goes straight to the test's own, so the mismatch lines show up in the
		// test log.
		run.setProcessChannelMode(QProcess::ForwardedChannels);
		run.start(QCoreApplication::applicationFilePath());
		// Also false when the program could not be started. That, a timeout and a crash all give
		// -1, which no phase returns.
		if (!run.waitForFinished(60000)) {
			run.kill();
			run.waitForFinished(5000);
			return -1;
		}
		return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
	}

private slots:
	void settingsSurviveARestart() {
		// QCOMPARE leaves the function on failure, so nothing is read after a failed write.
		QCOMPARE(runPhase("write"), 0);
		QCOMPARE(runPhase("read"), 0);
	}
};

int main(int argc, char *argv[]) {
	// Looked up before any application object exists, since a phase needs App and the test a plain
	// QCoreApplication.
	const QByteArray phase = qgetenv(kPhase);
	if (!phase.isEmpty()) {
		App app(argc, argv);
		if (!SettingsFixture::startSipThread()) return 1;
		return phase == "write" ? write() : read();
	}
	QCoreApplication app(argc, argv);
	TestSettingsRestart test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_restart.moc"
