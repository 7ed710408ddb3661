// The sound player in its two threads over the application's running core: a
// handle plays real files through the library's player, and every forced stop
// and ringer-device change gives it a fresh player.
#include "../account/AccountFixture.h"
#include "../common/MediaFiles.h"
#include "core/sound-player/SoundPlayerCore.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "model/sound-player/SoundPlayerModel.h"
#include "vantrope/Player.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdlib>

using namespace accountfixture;
using State = VantropeEnums::PlaybackState;

namespace {
// A handle whose first player is built.
std::unique_ptr<SoundPlayerGui> readyPlayer() {
	auto gui = std::make_unique<SoundPlayerGui>();
	QSignalSpy rebuilt(gui->getCore(), &SoundPlayerCore::modelRebuilt);
	if (!rebuilt.wait(5000)) return nullptr;
	return gui;
}

// Asks for the position until it passes `atLeast`.
bool positionPasses(SoundPlayerCore *core, int atLeast) {
	return QTest::qWaitFor(
	    [&]() {
		    emit core->lRefreshPosition();
		    return core->getPosition() > atLeast;
	    },
	    5000);
}

void reportRingerDevice(const QString &name) {
	inSipThread([name]() { emit SettingsModel::getInstance()->ringerDeviceChanged({{"display_name", name}}); });
}
} // namespace

class TestSoundPlayer : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mediafiles::writeWav(path("short.wav"), 800));
		QVERIFY(mediafiles::writeMka(path("call.mka"), 1500));
	}

	void freshHandle() {
		SoundPlayerGui gui;
		auto *core = gui.getCore();
		QCOMPARE(core->getSource(), QString());
		QCOMPARE(core->getPlaybackState(), State::StoppedState);
		QCOMPARE(core->getDuration(), 0);
		QCOMPARE(core->getPosition(), 0);
		QVERIFY(!core->hasVideo());
		QVERIFY(!core->isRinger());
		QCOMPARE(core->getBaseName(), QString());
		QVERIFY(!core->getCreationDateTime().isValid());
		// Asked before its player exists: nothing happens, and nothing is left over once it does.
		QSignalSpy states(core, &SoundPlayerCore::playbackStateChanged);
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		emit core->lPlay();
		QVERIFY(rebuilt.wait(5000));
		QVERIFY(core->getModel());
		QCOMPARE(states.count(), 0);
	}

	void playPauseSeekAndEnd_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<int>("duration");
		QTest::newRow("wav") << "short.wav" << 800;
		QTest::newRow("matroska as recorded") << "call.mka" << 1500;
	}
	void playPauseSeekAndEnd() {
		QFETCH(QString, file);
		QFETCH(int, duration);
		auto gui = readyPlayer();
		QVERIFY(gui);
		auto *core = gui->getCore();
		QSignalSpy sources(gui.get(), &SoundPlayerGui::sourceChanged);
		gui->setSource(path(file));
		QCOMPARE(sources.count(), 1);
		QCOMPARE(core->getBaseName(), QFileInfo(file).baseName());
		QVERIFY(core->getCreationDateTime().isValid());
		emit core->lOpen();
		// Opus in Matroska ends on a whole 20 ms frame, with the encoder's padding.
		QTRY_VERIFY_WITH_TIMEOUT(std::abs(core->getDuration() - duration) <= 20, 5000);

		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		QVERIFY(positionPasses(core, 0));

		emit core->lPause();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PausedState, 5000);
		emit core->lSeek(duration / 4);
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), duration / 4, 5000);

		// Resumed from there, then played to its end.
		QSignalSpy ends(gui.get(), &SoundPlayerGui::eofReached);
		QSignalSpy states(core, &SoundPlayerCore::playbackStateChanged);
		emit core->lPlay();
		QVERIFY(positionPasses(core, duration / 4));
		QVERIFY(ends.wait(5000));
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::StoppedState, 5000);
		QCOMPARE(states.first().first().value<State>(), State::PlayingState);
		QVERIFY(core->getPosition() > 0); // kept as it was last read
		QCOMPARE(ends.count(), 1);

		// A stopped file plays again from the start.
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		emit core->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::StoppedState, 5000);
	}

	// A file that cannot be opened: a silent open, and an error for play and seek each time.
	void openFailureOnPlayAndSeek() {
		auto gui = readyPlayer();
		QVERIFY(gui);
		auto *core = gui->getCore();
		const QString missing = path("missing.wav");
		gui->setSource(missing);
		QSignalSpy errors(gui.get(), &SoundPlayerGui::errorChanged);
		QSignalSpy durations(core, &SoundPlayerCore::durationChanged);
		emit core->lOpen();
		emit core->lPlay();
		QVERIFY(errors.wait(5000));
		QCOMPARE(errors.count(), 1); // the open said nothing
		QCOMPARE(errors.at(0).at(0).toString(), QString("Unable to open: `%1`").arg(missing));
		emit core->lSeek(100);
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
		QCOMPARE(errors.at(1).at(0).toString(), errors.at(0).at(0).toString());
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 3, 5000);
		QCOMPARE(core->getPlaybackState(), State::StoppedState);
		QCOMPARE(durations.count(), 0);

		// The file comes: the same player plays it.
		QVERIFY(mediafiles::writeWav(missing, 400));
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		QCOMPARE(errors.count(), 3);
	}

	// A file removed while it plays ends as at its end, with no crash; the next play and the next
	// seek say that it cannot be opened.
	void removedWhilePlaying() {
		const QString file = path("removed.mka");
		QVERIFY(mediafiles::writeMka(file, 1000));
		auto gui = readyPlayer();
		QVERIFY(gui);
		auto *core = gui->getCore();
		gui->setSource(file);
		QSignalSpy ends(gui.get(), &SoundPlayerGui::eofReached);
		QSignalSpy errors(gui.get(), &SoundPlayerGui::errorChanged);
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		QVERIFY(positionPasses(core, 0));
		QVERIFY(QFile::remove(file));
		QVERIFY(ends.wait(5000));
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::StoppedState, 5000);
		QCOMPARE(errors.count(), 0);
		const QString unopened = QString("Unable to open: `%1`").arg(file);
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
		QCOMPARE(errors.at(0).at(0).toString(), unopened);
		emit core->lSeek(100);
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 5000);
		QCOMPARE(errors.at(1).at(0).toString(), unopened);
		QCOMPARE(core->getPlaybackState(), State::StoppedState);
	}

	void newSourceStopsAndRebuilds() {
		auto gui = readyPlayer();
		QVERIFY(gui);
		auto *core = gui->getCore();
		gui->setSource(path("call.mka"));
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		QVERIFY(positionPasses(core, 0));
		QTRY_VERIFY_WITH_TIMEOUT(core->getDuration() > 0, 5000);
		const auto before = core->getModel();

		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		QSignalSpy durations(core, &SoundPlayerCore::durationChanged);
		QSignalSpy positions(core, &SoundPlayerCore::positionChanged);
		gui->setSource(path("short.wav"));
		QCOMPARE(core->getDuration(), 0);
		QCOMPARE(core->getPosition(), 0);
		QCOMPARE(durations.count(), 1);
		QCOMPARE(positions.count(), 1);
		QVERIFY(rebuilt.wait(5000));
		QCOMPARE(core->getPlaybackState(), State::StoppedState);
		QVERIFY(core->getModel() != before);
		// The same source again: nothing at all.
		QSignalSpy sources(core, &SoundPlayerCore::sourceChanged);
		gui->setSource(path("short.wav"));
		QCOMPARE(sources.count(), 0);
		// A forced stop of a stopped player still renews it.
		emit core->lStop(true);
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2, 5000);
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
	}

	// Only a ringer player plays on the ringer device, and the settings repeat the device on
	// each refresh: the player is renewed only for a ringer player whose device changed.
	void ringerDeviceRebuildsOnlyRingerPlayers() {
		auto ringer = std::make_unique<SoundPlayerGui>();
		ringer->getCore()->setRinger(true);
		QSignalSpy ringerBuilt(ringer->getCore(), &SoundPlayerCore::modelRebuilt);
		QVERIFY(ringerBuilt.wait(5000));
		auto playback = readyPlayer();
		QVERIFY(playback);
		auto *core = playback->getCore();
		playback->setSource(path("call.mka"));
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), State::PlayingState, 5000);
		QSignalSpy playbackBuilt(core, &SoundPlayerCore::modelRebuilt);

		reportRingerDevice("Null: another");
		QVERIFY(ringerBuilt.wait(5000));
		QCOMPARE(ringerBuilt.count(), 2);
		// The same device once more, then a new one: one renewal, for the new one.
		reportRingerDevice("Null: another");
		reportRingerDevice("Null: third");
		QVERIFY(ringerBuilt.wait(5000));
		QCOMPARE(ringerBuilt.count(), 3);
		// The playback player played on all along.
		QVERIFY(positionPasses(core, core->getPosition()));
		QCOMPARE(core->getPlaybackState(), State::PlayingState);
		QCOMPARE(playbackBuilt.count(), 0);
	}

	// The model on its own, in the SIP thread; what went wrong comes back as text.
	void modelEdges() {
		const QString file = path("short.wav");
		const QStringList wrong = fromSipThread([file]() {
			QStringList wrong;
			auto check = [&wrong](bool ok, const char *what) {
				if (!ok) wrong << what;
			};
			auto model = makeQObject_ptr<SoundPlayerModel>(core()->createLocalPlayer("no such card", "", nullptr));
			model->setSelf(model);
			QSignalSpy states(model.get(), &SoundPlayerModel::playbackStateChanged);
			QSignalSpy ends(model.get(), &SoundPlayerModel::eofReached);
			QSignalSpy opens(model.get(), &SoundPlayerModel::durationChanged);
			QSignalSpy stops(model.get(), &SoundPlayerModel::stopped);
			check(!model->play("", false) && states.isEmpty(), "an empty source plays");
			QSignalSpy noFileErrors(model.get(), &SoundPlayerModel::errorChanged);
			model->seek("", 10); // the file went while the seek was on its way
			check(noFileErrors.isEmpty(), "a seek without a file reports a failure");
			model->onEofReached(core()->createLocalPlayer("", "", nullptr));
			check(ends.isEmpty(), "another player's end is told");
			check(model->open(file) && model->open(file) && opens.count() == 1, "an open file opens again");
			check(model->play(file, false), "no play");
			check(model->play(file, true) && stops.count() == 1 && opens.count() == 2, "a restart does not reopen");
			check(model->createWindowId() == nullptr, "a window id without video");

			// Without a library player every request reports instead of crashing.
			auto none = makeQObject_ptr<SoundPlayerModel>(nullptr);
			QSignalSpy errors(none.get(), &SoundPlayerModel::errorChanged);
			check(!none->open(file) && !none->play(file, false), "a missing player opens");
			none->seek(file, 10);
			none->setWindowId(nullptr);
			none->stop(false);
			check(errors.count() == 2 && none->createWindowId() == nullptr, "a missing player is silent");
			return wrong;
		});
		QCOMPARE(wrong, QStringList());
	}

private:
	QString path(const QString &name) const { return mDir.filePath(name); }
	QTemporaryDir mDir;
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!start("[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n")) return 1;
	TestSoundPlayer test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_sound_player.moc"
