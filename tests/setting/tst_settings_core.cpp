// The settings object of the GUI thread over the real settings model: edits,
// save and undo in every order, the immediate requests and their answers,
// the switches, the per-user values, the microphone test, and edits racing
// with the SIP thread.
#include "../thread/ThreadTestSupport.h"
#include "SettingsFixture.h"

#include "base/enums/VantropeEnums.h"
#include "core/setting/SettingsFields.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Factory.h"

#include <QDir>
#include <QSignalSpy>
#include <atomic>
#include <functional>

using namespace SettingsFixture;

namespace {
// Lets every crossing in flight arrive, both ways, chained ones included.
void settle() {
	// One round carries a request to the SIP thread and its answer back here. The empty job waits
	// behind the jobs already queued there, and sendPostedEvents then delivers what they posted to
	// this thread. An answer can itself send something new, so the trip is made three times. A
	// longer chain of crossings would need more rounds.
	for (int round = 0; round < 3; ++round) {
		inSipThread([]() {});
		QCoreApplication::sendPostedEvents();
	}
}

// One step of a sequence of edits, saves and undos.
using Step = std::function<void(SettingsCore &)>;
} // namespace

// QTest::addColumn and QFETCH keep the steps in the meta-type system, which has to know the list
// type. The macro must stand outside any namespace, after Step is visible.
Q_DECLARE_METATYPE(QList<Step>)

class TestSettingsCore : public SettingsTestCase {
	Q_OBJECT

	// Back to the model's values, saved.
	void restore() {
		// The undo only asks the SIP thread for the model's values, so isSaved can be checked only
		// after the answers have landed. A failed QVERIFY leaves just this helper, but it still
		// marks the test as failed.
		mSettings->undo();
		settle();
		QVERIFY(mSettings->getIsSaved());
	}

private slots:
	void initTestCase() {
		// These entries are what later tests count on: the limit of 3 accounts in the construction
		// and copy tests, and sip.example.org in the test of the devices section.
		QVERIFY(startSettings("[ui]\nmax_account=3\n[app]\ndefault_domain=sip.example.org\n"));
		QCOMPARE(mSettings->thread(), QThread::currentThread());
	}

	// Runs before each test function and each data row. Undo drops unsaved edits, but what an
	// earlier test saved or set in the model stays there, so most tests start from the current
	// value and invert it instead of assuming a default.
	void init() { restore(); }

	void constructionReadsTheModel() {
		QCOMPARE(mSettings->getMaxAccount(), 3);
		QCOMPARE(mSettings->getConferenceLayouts().size(), 2);
		QCOMPARE(mSettings->getMediaEncryptions().size(), 4);
		// The position in the list matches the id: entry 2 has id 2. The save test relies on this
		// when it picks entry 1 and expects the model to hold 1.
		QCOMPARE(mSettings->getMediaEncryptions().at(2).toMap().value("id").toInt(), 2);
		QVERIFY(mSettings->getCaptureDevices().size() >= 1);
		QCOMPARE(mSettings->getThemeMainColor(), QString("orvia"));
		// No account yet: the devices section stays hidden.
		QVERIFY(!mSettings->getShowAccountDevices());
		QVERIFY(mSettings->getIsSaved());
	}

	// The working copy of save and undo holds the edits; later edits do not reach it.
	void workingCopiesAreValues() {
		mSettings->setVfsEnabled(!mSettings->getVfsEnabled());
		// Taken by value after the first edit, so it holds the inverted vfsEnabled. The ipv6 edit
		// below comes later and must make the copy differ from the settings object.
		const SettingsValues copy = mSettings->values();
		QCOMPARE(copy.vfsEnabled, mSettings->getVfsEnabled());
		QCOMPARE(copy.maxAccount, 3);
		QVERIFY(mSettings->hasSameSavedOptions(copy));
		mSettings->setIpv6Enabled(!mSettings->getIpv6Enabled());
		QCOMPARE(copy.ipv6Enabled, !mSettings->getIpv6Enabled());
		QVERIFY(!mSettings->hasSameSavedOptions(copy));
	}

	// Undo restores the fields in this order; save writes those marked, in the same order.
	void fieldsAreWalkedInOrder() {
		// The flag tells whether save writes the field too. False marks what undo refreshes but
		// save leaves out, such as the device lists. For example, autoAnswerEnabled is restored
		// and written, the autoAnswerActive after it only restored, so in the written list
		// keepCallViewInBackground comes right after autoAnswerEnabled.
		const QList<QPair<QString, bool>> fields = {
		    {"vfsEnabled", true},
		    {"videoEnabled", true},
		    {"echoCancellationEnabled", true},
		    {"noiseSuppressionEnabled", true},
		    {"automaticallyRecordCallsEnabled", true},
		    {"autoAnswerEnabled", true},
		    {"autoAnswerActive", false},
		    {"keepCallViewInBackground", true},
		    {"keepCallViewInBackgroundActive", false},
		    {"autoDownloadReceivedFiles", true},
		    {"displayNotificationContent", true},
		    {"captureDevices", false},
		    {"playbackDevices", false},
		    {"ringerDevices", false},
		    {"captureDevice", true},
		    {"playbackDevice", true},
		    {"ringerDevice", true},
		    {"ringtonePath", true},
		    {"conferenceLayouts", false},
		    {"conferenceLayout", true},
		    {"mediaEncryptions", false},
		    {"mediaEncryption", true},
		    {"mediaEncryptionMandatory", true},
		    {"createEndToEndEncryptedMeetingsAndGroupCalls", true},
		    {"captureGain", true},
		    {"playbackGain", true},
		    {"videoDevice", true},
		    {"videoDevices", false},
		    {"logsEnabled", true},
		    {"fullLogsEnabled", true},
		    {"crashReporterEnabled", true},
		    {"logsFolder", false},
		    {"dnd", false},
		    {"disableMeetingsFeature", false},
		    {"showPastMeetings", true},
		    {"hideFps", true},
		    {"cardDAVMinCharForResearch", false},
		    {"ipv6Enabled", true},
		    {"autoStart", true},
		    {"downloadFolder", true},
		    {"callToneIndicationsEnabled", true},
		    {"callForwardToAddress", true},
		};
		QStringList restored, written;
		for (const auto &[name, saved] : fields) {
			restored << name;
			if (saved) written << name;
		}
		// List equality includes the order, so a field added to the settings must be added above
		// at the same position and with the right flag.
		QCOMPARE(SettingsFields::names(SettingsFields::Reset), restored);
		QCOMPARE(SettingsFields::names(SettingsFields::Write), written);
	}

	void settersStoreOnlyChanges() {
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		QSignalSpy vfs(mSettings.get(), &SettingsCore::vfsEnabledChanged);
		// Writing the current value must be a complete no-op: no change signal, and isSaved stays
		// as it was.
		mSettings->setVfsEnabled(mSettings->getVfsEnabled());
		QCOMPARE(vfs.count(), 0);
		QCOMPARE(saved.count(), 0);
		// A device that differs only outside its identifier is the same device.
		QVariantMap device = mSettings->getCaptureDevice();
		device["display_name"] = "Renamed";
		QSignalSpy capture(mSettings.get(), &SettingsCore::captureDeviceChanged);
		mSettings->setCaptureDevice(device);
		QCOMPARE(capture.count(), 0);
		// NaN is never equal to itself.
		QSignalSpy gain(mSettings.get(), &SettingsCore::captureGainChanged);
		// Since NaN differs even from a stored NaN, the second call counts as a change as well:
		// two calls, two signals. The undo in the next init() removes the NaN from the copy.
		mSettings->setCaptureGain(std::nanf(""));
		mSettings->setCaptureGain(std::nanf(""));
		QCOMPARE(gain.count(), 2);
		QVERIFY(!mSettings->getIsSaved());
	}

	void silentSettersStillMarkUnsaved() {
		QSignalSpy autoStart(mSettings.get(), &SettingsCore::autoStartChanged);
		QSignalSpy forward(mSettings.get(), &SettingsCore::callForwardToAddressChanged);
		mSettings->setAutoStart(!mSettings->getAutoStart());
		QVERIFY(!mSettings->getIsSaved());
		// Marked saved by hand so that the next check proves the second setter clears the flag
		// itself, rather than finding it already cleared by the first.
		mSettings->setIsSaved(true);
		mSettings->setCallForwardToAddress("sip:carol@example.org");
		QVERIFY(!mSettings->getIsSaved());
		// Neither setter announces its value; anything bound to these two properties hears nothing
		// of the edit at this point.
		QCOMPARE(autoStart.count(), 0);
		QCOMPARE(forward.count(), 0);
	}

	void downloadFolder() {
		const QString folder = QDir::tempPath() + "/a//b/";
		mSettings->setDownloadFolder(QDir::tempPath() + "/a//b");
		// The getter returns the cleaned path with a closing separator, while the model receives
		// the path as typed plus the separator. With /tmp as the temporary directory, the input
		// /tmp/a//b reads here as /tmp/a/b/ and arrives in the model as /tmp/a//b/.
		QCOMPARE(mSettings->getDownloadFolder(), QDir::cleanPath(folder) + QDir::separator());
		mSettings->save();
		settle();
		QCOMPARE(withModel([](SettingsModel &m) { return m.getDownloadFolder(); }), folder);
		// An empty folder reads as the default download directory. This edit is not saved, so the
		// model still holds the earlier folder.
		mSettings->setDownloadFolder("");
		QCOMPARE(mSettings->getDownloadFolder(), QDir::cleanPath(AppPaths::getDownloadDirPath()) + QDir::separator());
		// chopped(1) drops the trailing slash, which gives the same input as at the start of the
		// test.
		mSettings->setDownloadFolder(folder.chopped(1));
		mSettings->save();
		settle();
	}

	// isSaved after each sequence: true only when every option equals the model's.
	void isSavedTellsTheTruth_data() {
		QTest::addColumn<QList<Step>>("steps");
		QTest::addColumn<bool>("saved");
		const Step toggleVfs = [](SettingsCore &s) { s.setVfsEnabled(!s.getVfsEnabled()); };
		const Step toggleIpv6 = [](SettingsCore &s) { s.setIpv6Enabled(!s.getIpv6Enabled()); };
		const Step save = [](SettingsCore &s) { s.save(); };
		const Step undo = [](SettingsCore &s) { s.undo(); };
		// Where this step stands in a row matters: without it, the next step runs while the
		// previous save or undo is still crossing between the threads.
		const Step wait = [](SettingsCore &) { settle(); };
		// Picks a layout other than the current one, entry 1 when the id is 0 and entry 0
		// otherwise. A fixed choice could equal the current layout, and the setter would then
		// ignore it.
		const Step otherLayout = [](SettingsCore &s) {
			const int id = s.getConferenceLayout().value("id").toInt();
			s.setConferenceLayout(s.getConferenceLayouts().at(id == 0 ? 1 : 0).toMap());
		};
		// Emits the request signal instead of calling the setter: the value goes straight to the
		// model and is not an edit waiting for a save.
		const Step gainRequest = [](SettingsCore &s) { emit s.lSetPlaybackGain(0.3f); };
		const Step currentCaptureRequest = [](SettingsCore &s) { emit s.lSetCaptureDevice(s.getCaptureDevice()); };
		const Step markSaved = [](SettingsCore &s) { s.setIsSaved(true); };

		QTest::newRow("edit") << QList<Step>{toggleVfs, wait} << false;
		QTest::newRow("edit, save") << QList<Step>{toggleVfs, save, wait} << true;
		QTest::newRow("save without edit") << QList<Step>{save, wait} << true;
		QTest::newRow("edit, undo") << QList<Step>{toggleVfs, undo, wait} << true;
		QTest::newRow("edit, save, edit") << QList<Step>{toggleVfs, save, wait, toggleIpv6, wait} << false;
		QTest::newRow("edit, save, edit, undo") << QList<Step>{toggleVfs, save, wait, toggleIpv6, undo, wait} << true;
		QTest::newRow("edit, undo, edit") << QList<Step>{toggleVfs, undo, wait, toggleIpv6, wait} << false;
		// Save and undo cross in the order they were sent, so undo reads the model after the write
		// and brings back the edited value, not the one before it.
		QTest::newRow("edit, save, undo") << QList<Step>{toggleVfs, save, undo, wait} << true;
		QTest::newRow("edit, edit back, save") << QList<Step>{toggleVfs, toggleVfs, save, wait} << true;
		// An edit made while the save crosses is not in it.
		QTest::newRow("edit, save, edit at once") << QList<Step>{toggleVfs, save, toggleIpv6, wait} << false;
		// The undo is already on its way when the edit is made. Its answer lands afterwards and
		// overwrites the edit with the model's value, so the result is saved, unlike in the row
		// above.
		QTest::newRow("save, undo, edit at once") << QList<Step>{save, undo, toggleVfs, wait} << true;
		// A gain request and its answer leave isSaved alone; a later edit does not.
		QTest::newRow("gain request") << QList<Step>{gainRequest, wait} << true;
		QTest::newRow("gain request, then layout edit") << QList<Step>{gainRequest, wait, otherLayout, wait} << false;
		QTest::newRow("request of the current device, then layout edit")
		    << QList<Step>{currentCaptureRequest, wait, otherLayout, wait} << false;
		// setIsSaved(true) takes the caller's word without comparing: vfsEnabled still differs
		// from the model here, and the flag stays true.
		QTest::newRow("edit, marked saved by the page") << QList<Step>{toggleVfs, markSaved, wait} << true;
	}
	void isSavedTellsTheTruth() {
		QFETCH(QList<Step>, steps);
		QFETCH(bool, saved);
		// The graph makes the gains real.
		mSettings->accessCallSettings();
		settle();
		for (const auto &step : steps)
			step(*mSettings);
		QCOMPARE(mSettings->getIsSaved(), saved);
		mSettings->closeCallSettings();
		settle();
	}

	void saveWritesIntoTheModelAndUndoReadsBack() {
		// Inverted values make sure that each setter sees a real change, whatever earlier tests
		// left in the model.
		const bool vfs = !mSettings->getVfsEnabled();
		const bool tones = !mSettings->getCallToneIndicationsEnabled();
		mSettings->setVfsEnabled(vfs);
		mSettings->setCallToneIndicationsEnabled(tones);
		mSettings->setMediaEncryption(mSettings->getMediaEncryptions().at(1).toMap());
		// AudioOnly is sent as Grid: the copy follows the model.
		mSettings->setConferenceLayout(
		    VantropeEnums::conferenceLayoutToVariant(VantropeEnums::ConferenceLayout::AudioOnly));
		QSignalSpy autoStart(mSettings.get(), &SettingsCore::autoStartChanged);
		mSettings->save();
		// The start-with-the-system choice is applied once the save has landed.
		QCOMPARE(autoStart.count(), 0);
		settle();
		// The signal the setter withholds arrives once, with the answer to the save.
		QCOMPARE(autoStart.count(), 1);
		QVERIFY(mSettings->getIsSaved());
		QCOMPARE(withModel([](SettingsModel &m) { return m.getVfsEnabled(); }), vfs);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCallToneIndicationsEnabled(); }), tones);
		QCOMPARE(static_cast<int>(withModel([](SettingsModel &m) { return m.getDefaultMediaEncryption(); })), 1);
		// AudioOnly was chosen above, but the layout that comes back has id 0, the Grid the model
		// stored.
		QCOMPARE(mSettings->getConferenceLayout().value("id").toInt(), 0);

		QSignalSpy vfsChanged(mSettings.get(), &SettingsCore::vfsEnabledChanged);
		mSettings->setVfsEnabled(!vfs);
		mSettings->undo();
		settle();
		QCOMPARE(mSettings->getVfsEnabled(), vfs);
		// One signal for the edit and one for the undo that takes it back.
		QCOMPARE(vfsChanged.count(), 2);
		QVERIFY(mSettings->getIsSaved());
	}

	void aModelChangeOverwritesAnUnsavedEdit() {
		const bool vfs = mSettings->getVfsEnabled();
		mSettings->setVfsEnabled(!vfs);
		mSettings->setIpv6Enabled(!mSettings->getIpv6Enabled());
		// After init() the model already holds this value, yet setting it again is announced and
		// resets the copy. A model that kept quiet about equal values would leave the edit in
		// place.
		inModel([&](SettingsModel &m) { m.setVfsEnabled(vfs); });
		settle();
		QCOMPARE(mSettings->getVfsEnabled(), vfs);
		// Only vfsEnabled was overwritten. The ipv6 edit still differs from the model, so the
		// settings remain unsaved.
		QVERIFY(!mSettings->getIsSaved());
	}

	// A value the model refuses comes back to the copy; the save is then truthful.
	void refusedValuesDoNotStaySaved() {
		LogCapture log;
		const QString ringtone = mSettings->getRingtonePath();
		// No such file exists, so the model keeps its old ringtone. Until the save is answered,
		// the copy shows the refused path, split into name and folder.
		mSettings->setRingtonePath("/nowhere/bell.wav");
		QCOMPARE(mSettings->getRingtoneName(), QString("bell.wav"));
		QCOMPARE(mSettings->getRingtoneFolder(), QString("/nowhere"));
		mSettings->save();
		settle();
		QCOMPARE(mSettings->getRingtonePath(), ringtone);
		QVERIFY(mSettings->getIsSaved());

		auto configuration = config();
		// While this entry is in the configuration, the write of auto_answer does not take hold.
		// The copy has to fall back to false, and isSaved is true because copy and model agree
		// again, not because the edit was stored.
		inSipThread([&]() { configuration->setString("ui", "auto_answer/readonly", "0"); });
		mSettings->setAutoAnswerEnabled(true);
		mSettings->save();
		settle();
		QVERIFY(!mSettings->getAutoAnswerEnabled());
		QVERIFY(!withModel([](SettingsModel &m) { return m.getAutoAnswerEnabled(); }));
		QVERIFY(mSettings->getIsSaved());
		QCOMPARE(log.matching("auto_answer").size() >= 1, true);
		// Removed so that the tests after this one can write auto_answer again.
		inSipThread([&]() { configuration->cleanEntry("ui", "auto_answer/readonly"); });
	}

	// The view returns to the device in force, with an error, and nothing is left unsaved.
	void aRefusedDeviceReturnsToTheDeviceInForce_data() {
		QTest::addColumn<bool>("capture");
		QTest::newRow("microphone") << true;
		QTest::newRow("speaker") << false;
	}
	void aRefusedDeviceReturnsToTheDeviceInForce() {
		QFETCH(bool, capture);
		LogCapture log;
		// Read before the request, because the refused request must lead back to exactly this
		// identifier.
		const QVariantMap current = capture ? mSettings->getCaptureDevice() : mSettings->getPlaybackDevice();
		QSignalSpy changed(mSettings.get(),
		                   capture ? &SettingsCore::captureDeviceChanged : &SettingsCore::playbackDeviceChanged);
		const QVariantMap unknown = {{"id", "Nowhere: device"}};
		if (capture)
			emit mSettings->lSetCaptureDevice(unknown);
		else
			emit mSettings->lSetPlaybackDevice(unknown);
		settle();
		// The view gets one signal although the device in force has not changed; without it, a
		// selector would go on showing the refused choice.
		QCOMPARE(changed.count(), 1);
		QCOMPARE(changed.at(0).at(0).toMap().value("id"), current.value("id"));
		QVERIFY(mSettings->getIsSaved());
		QCOMPARE(log.matching("Nowhere: device").isEmpty(), false);
		const auto request = capture ? SettingsCore::Request::CaptureDevice : SettingsCore::Request::PlaybackDevice;
		// A refusal has to end the request just as an acceptance does, otherwise it would count as
		// pending from here on.
		QVERIFY(!mSettings->isRequestPending(request));
		// The next edit is an edit.
		mSettings->setVfsEnabled(!mSettings->getVfsEnabled());
		QVERIFY(!mSettings->getIsSaved());
	}

	void aRequestedDeviceIsAppliedAtOnce() {
		// The null device needs no sound hardware, so the model can accept it on any machine. No
		// save is called: the request alone changes the model, and since undo reads the model, the
		// choice outlasts this test.
		const QVariantMap nullDevice = {{"id", vantrope::AudioDevice::NullId}};
		emit mSettings->lSetPlaybackDevice(nullDevice);
		settle();
		QCOMPARE(mSettings->getPlaybackDevice().value("id"), nullDevice.value("id"));
		QCOMPARE(withModel([](SettingsModel &m) { return m.getPlaybackDevice(); }).value("id"), nullDevice.value("id"));
		QVERIFY(mSettings->getIsSaved());
	}

	void switchesChangeOnlyThroughTheModel() {
		QSignalSpy hide(mSettings.get(), &SettingsCore::hideSettingsChanged);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		// The property write only sends the value to the model. The getter keeps the old one until
		// the answer arrives, which is why the check on the next line expects false.
		mSettings->setProperty("hideSettings", true);
		QVERIFY(!mSettings->getHideSettings());
		settle();
		QVERIFY(mSettings->getHideSettings());
		QCOMPARE(hide.count(), 1);
		QCOMPARE(saved.count(), 0);
		mSettings->setProperty("hideSettings", false);
		settle();

		QSignalSpy server(mSettings.get(), &SettingsCore::fileTransferServerChanged);
		// The surrounding spaces are cut off before the address is stored.
		mSettings->setProperty("fileTransferServer", " https://files.example.org ");
		settle();
		QCOMPARE(mSettings->getFileTransferServer(), QString("https://files.example.org"));
		// An http address is refused and the https one stays, so the spy counts a single change
		// for both writes.
		mSettings->setProperty("fileTransferServer", "http://files.example.org");
		settle();
		QCOMPARE(mSettings->getFileTransferServer(), QString("https://files.example.org"));
		QCOMPARE(server.count(), 1);
	}

	void doNotDisturbRoundTrip() {
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		mSettings->setProperty("dnd", true);
		QVERIFY(!mSettings->dndEnabled());
		settle();
		QVERIFY(mSettings->dndEnabled());
		// The tone option moves opposite to do-not-disturb: switching it on turns the tones off,
		// switching it off turns them on. Although callToneIndicationsEnabled is a saved option,
		// this change comes from the model and so does not mark the settings unsaved.
		QVERIFY(!mSettings->getCallToneIndicationsEnabled());
		mSettings->setProperty("dnd", false);
		settle();
		QVERIFY(!mSettings->dndEnabled());
		QVERIFY(mSettings->getCallToneIndicationsEnabled());
		QCOMPARE(saved.count(), 0);
	}

	// The devices section shows for an account on the configured domain, compared exactly.
	void accountDevicesFollowTheDefaultDomain_data() {
		QTest::addColumn<QString>("identity");
		QTest::addColumn<bool>("shown");
		QTest::newRow("on the default domain") << "sip:alice@sip.example.org" << true;
		QTest::newRow("other letter case") << "sip:alice@SIP.example.org" << false;
		QTest::newRow("other domain") << "sip:alice@example.net" << false;
		QTest::newRow("no account") << QString() << false;
	}
	void accountDevicesFollowTheDefaultDomain() {
		QFETCH(QString, identity);
		QFETCH(bool, shown);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		// The account is created but not added to the core; only the signal carries it. For the
		// empty identity the pointer stays null, which stands for having no default account. The
		// signal is emitted in the SIP thread, where the model lives.
		inSipThread([&]() {
			auto core = CoreModel::getInstance()->getCore();
			std::shared_ptr<vantrope::Account> account;
			if (!identity.isEmpty()) {
				auto params = core->createAccountParams();
				params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity.toStdString()));
				account = core->createAccount(params);
			}
			emit CoreModel::getInstance()->defaultAccountChanged(core, account);
		});
		settle();
		QCOMPARE(mSettings->getShowAccountDevices(), shown);
		QCOMPARE(saved.count(), 0);
	}

	void reloadAppliesTheModelValues() {
		mSettings->setVfsEnabled(!mSettings->getVfsEnabled());
		// Called in the SIP thread because it reads the model. The values reach the copy later,
		// through settle().
		inSipThread([&]() { mSettings->reloadConfigSwitches(); });
		settle();
		QCOMPARE(mSettings->getVfsEnabled(), withModel([](SettingsModel &m) { return m.getVfsEnabled(); }));
		// The reload puts the values back but does not work out isSaved again, so the flag from
		// the edit stays, even with vfsEnabled equal to the model.
		QVERIFY(!mSettings->getIsSaved());
	}

	void perUserValues() {
		// These are the values of a user with nothing stored yet: first launch, confirmation
		// shown, tab 1. Setting tab 1 below is therefore no change and gives no signal.
		QVERIFY(mSettings->getFirstLaunch());
		QVERIFY(mSettings->getDisplayDeviceCheckConfirmation());
		QCOMPARE(mSettings->getLastActiveTabIndex(), 1);
		QSignalSpy tab(mSettings.get(), &SettingsCore::lastActiveTabIndexChanged);
		mSettings->setLastActiveTabIndex(1);
		QCOMPARE(tab.count(), 0);
		mSettings->setLastActiveTabIndex(2);
		mSettings->setLastActiveTabIndex(2);
		QCOMPARE(tab.count(), 1);
		mSettings->setFirstLaunch(false);
		mSettings->setDisplayDeviceCheckConfirmation(false);
		// As a later run reads them.
		QSettings later;
		// A separate QSettings object shows that the value reached the store and not just a member
		// of the settings object.
		QCOMPARE(later.value("lastActiveTabIndex").toInt(), 2);
		QSharedPointer<SettingsCore> other;
		// Built in the SIP thread, as the fixture does it. The deleteLater deleter lets the object
		// be destroyed by the event loop of the thread it belongs to, whichever thread drops the
		// last reference.
		inSipThread([&]() { other.reset(new SettingsCore(), &QObject::deleteLater); });
		QVERIFY(!other->getFirstLaunch());
		QVERIFY(!other->getDisplayDeviceCheckConfirmation());
		QVERIFY(mSettings->getIsSaved());
	}

	void microphoneTest() {
		QSignalSpy running(mSettings.get(), &SettingsCore::captureGraphRunningChanged);
		QSignalSpy volume(mSettings.get(), &SettingsCore::micVolumeChanged);
		mSettings->accessCallSettings();
		// The start signal comes from the SIP thread and is delivered only when this thread
		// handles events, so it cannot slip past before the wait begins.
		QVERIFY(running.wait(5000));
		QVERIFY(mSettings->getCaptureGraphRunning());
		mSettings->updateMicVolume();
		QVERIFY(volume.wait(5000));
		QCOMPARE(volume.at(0).at(0).toFloat(), 0.f);
		// Sets the value directly, without the model: this gives the second signal, after the one
		// from the measured volume.
		mSettings->setMicVolume(0.5f);
		QCOMPARE(volume.count(), 2);
		mSettings->closeCallSettings();
		QTRY_VERIFY_WITH_TIMEOUT(!mSettings->getCaptureGraphRunning(), 5000);
		// Stopping the graph does not reset the last volume.
		QCOMPARE(mSettings->getMicVolume(), 0.5f);
	}

	// Edits of the GUI thread while the SIP thread changes the same values:
	// nothing is lost or torn, and the copy ends equal to the model.
	void editsRaceWithTheSipThread() {
		std::atomic_bool done{false};
		// Posted without waiting, so these 300 rounds overlap with the loop below. The job holds a
		// reference to done, which is valid because the loop cannot end before the job has set it.
		postIn(App::getSipThread()->getContextObject(), [&done]() {
			auto model = SettingsModel::getInstance();
			for (int i = 0; i < 300; ++i) {
				model->setVfsEnabled(i % 2);
				model->setHideFps(i % 3 == 0);
				model->setConfigLocale(i % 2 ? "fr_FR" : "de_DE");
				model->setCaptureGain(i % 2 ? 0.5f : 0.8f);
				model->getMicVolume();
			}
			done.store(true);
		});
		mSettings->accessCallSettings();
		// Runs for at least 300 rounds, and longer if the SIP thread is still busy, so neither
		// side finishes without contention from the other.
		for (int i = 0; !done.load() || i < 300; ++i) {
			mSettings->setVfsEnabled(i % 2 == 0);
			mSettings->setIpv6Enabled(i % 5 == 0);
			mSettings->setProperty("syncLdapContacts", i % 2 == 1);
			emit mSettings->lSetPlaybackGain(i % 2 ? 0.2f : 0.4f);
			mSettings->updateMicVolume();
			// Saves fall on rounds 0, 50, 100 and undos on 0, 70, 140, so they meet edits and
			// answers at changing distances. On rounds 0 and 350 the undo directly follows the
			// save.
			if (i % 50 == 0) mSettings->save();
			if (i % 70 == 0) mSettings->undo();
			// Delivers the model's answers between edits. Without it they would pile up until the
			// end and nothing would overwrite an edit in mid-course.
			QCoreApplication::processEvents();
		}
		mSettings->closeCallSettings();
		settle();
		// The first settle lets the crossings still in flight land. The last edits may remain
		// unsaved after that, and this undo drops them so that copy and model can be compared.
		mSettings->undo();
		settle();
		QVERIFY(mSettings->getIsSaved());
		// Compared with the model rather than with constants: the job's last round sets vfsEnabled
		// to true (299 % 2 is 1), but a save from this thread may land after it.
		QCOMPARE(mSettings->getVfsEnabled(), withModel([](SettingsModel &m) { return m.getVfsEnabled(); }));
		QCOMPARE(mSettings->getConfigLocale(), withModel([](SettingsModel &m) { return m.getConfigLocale(); }));
		QCOMPARE(mSettings->getSyncLdapContacts(), withModel([](SettingsModel &m) { return m.getSyncLdapContacts(); }));
		// Hundreds of gain requests were sent in quick succession; none may be left waiting for an
		// answer.
		for (auto request : {SettingsCore::Request::PlaybackGain, SettingsCore::Request::CaptureGain})
			QVERIFY(!mSettings->isRequestPending(request));
	}
};

// The application object and the SIP thread must exist before the test object runs, and the
// program returns 1 if the thread is not ready within ten seconds. The core itself is started
// later, in initTestCase().
ORVIA_SETTINGS_TEST_MAIN(TestSettingsCore)
#include "tst_settings_core.moc"
