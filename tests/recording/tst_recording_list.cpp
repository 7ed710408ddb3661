// The recordings of the folder as the view reads them: scanned in the SIP thread,
// followed by the folder watcher, searched and ordered, emptied; and a call
// recorded through its call object that appears, plays, exports and goes.
#include "../account/AccountTests.h"
#include "../call/CallFixture.h"
#include "RecordingFixture.h"
#include "core/recording/RecordingList.h"
#include "core/recording/RecordingProxy.h"
#include "core/sound-player/SoundPlayerCore.h"
#include "core/sound-player/SoundPlayerGui.h"
#include "model/tool/ToolModel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdlib>

using namespace recordingfixture;
using namespace callfixture;
using State = VantropeEnums::CallState;

class TestRecordingList : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mAnn.start(mDir.path(), "ann"));
		mCalls = CallList::create();
		App::getInstance()->setCallList(mCalls);
		App::getInstance()->setMainWindow(&mWindow);
		readHandlesAsText<RecordingGui>([](RecordingGui &gui) { return gui.getCore()->getFileName(); });
		settle();
	}
	void init() { emptyFolder(); }
	void cleanupTestCase() {
		inSipThread([]() { core()->terminateAllCalls(); });
		App::getInstance()->setMainWindow(nullptr);
		App::getInstance()->setCallList(nullptr);
		mCalls.reset();
		settle();
	}

	// Recordings only: the suffix in any case, no hidden files, no folders, no other files.
	void scanKeepsRecordingFiles() {
		QVERIFY(mediafiles::writeMka(inFolder("a.MKV"), 1500));
		QVERIFY(mediafiles::writeWav(inFolder("b.wav"), 2500));
		QVERIFY(writeText(inFolder("c.txt")));
		QVERIFY(writeText(inFolder("d")));
		QVERIFY(mediafiles::writeWav(inFolder(".e.mka"), 100));
		QVERIFY(QDir().mkpath(inFolder("f.mkv")));
		auto proxy = std::make_unique<RecordingProxy>();
		QVERIFY(proxy->isLoading());
		QSignalSpy loading(proxy.get(), &RecordingProxy::loadingChanged);
		QAbstractItemModelTester tester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
		QVERIFY(loading.wait(5000));
		QCOMPARE(loading.count(), 1);
		QVERIFY(!proxy->isLoading());
		QStringList names = fileNames(*proxy);
		names.sort();
		QCOMPARE(names, QStringList({"a.MKV", "b.wav"}));
		for (int row = 0; row < proxy->rowCount(); ++row) {
			auto *recording = recordingAt(*proxy, row);
			QVERIFY(recording->isValid());
			QVERIFY(!recording->isVideo());
			// Opus in Matroska ends on a whole 20 ms frame, with the encoder's padding.
			const int expected = recording->getFileName() == "a.MKV" ? 1500 : 2500;
			QVERIFY2(std::abs(recording->getDuration() - expected) <= 20,
			         qPrintable(QString::number(recording->getDuration())));
		}
		// A row read twice is the same handle.
		QCOMPARE(proxy->data(proxy->index(0, 0), 0), proxy->data(proxy->index(0, 0), 0));
		QCOMPARE(proxy->roleNames().value(1), QByteArray("$sectionMonth"));
	}

	void emptyFolderStillEndsLoading() {
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QCOMPARE(proxy->rowCount(), 0);
	}

	void searchAndOrder() {
		for (const QString &name : QStringList{"2024-03-05_14-07-09_A.B_.mkv", "2024-03-05_14-07-09_zed_.mkv",
		                                       "2025-01-01_10-00-00_axb_.wav", "2023-06-01_10-00-00_carol_.mka"})
			QVERIFY(mediafiles::writeWav(inFolder(name), 100));
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		// Newest first; the same time: by file name, descending.
		QCOMPARE(fileNames(*proxy), QStringList({"2025-01-01_10-00-00_axb_.wav", "2024-03-05_14-07-09_zed_.mkv",
		                                         "2024-03-05_14-07-09_A.B_.mkv", "2023-06-01_10-00-00_carol_.mka"}));
		struct Case {
			QString filter;
			QStringList names;
		};
		for (const auto &[filter, names] : {
		         Case{"*",
		              {"2025-01-01_10-00-00_axb_.wav", "2024-03-05_14-07-09_zed_.mkv", "2024-03-05_14-07-09_A.B_.mkv",
		               "2023-06-01_10-00-00_carol_.mka"}},
		         Case{"a.b", {"2024-03-05_14-07-09_A.B_.mkv"}},       // literal, any case
		         Case{"2023-06", {"2023-06-01_10-00-00_carol_.mka"}}, // the file name counts too
		         Case{"(", {}},
		     }) {
			proxy->setFilterText(filter);
			QCOMPARE(fileNames(*proxy), names);
		}
	}

	// A file written into the folder appears, one reload for a burst of changes.
	void watcherFollowsTheFolder() {
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QSignalSpy resets(proxy.get(), &RecordingProxy::listAboutToBeReset);
		QVERIFY(mediafiles::writeWav(inFolder("2024-01-01_10-00-00_one_.wav"), 100));
		QVERIFY(mediafiles::writeWav(inFolder("2024-01-01_10-00-01_two_.wav"), 100));
		QTRY_COMPARE_WITH_TIMEOUT(proxy->rowCount(), 2, 5000);
		QCOMPARE(resets.count(), 1);
		proxy->reload(); // a later event: no further reload was pending
		QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 2, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(!proxy->isLoading(), 5000);
		QCOMPARE(proxy->rowCount(), 2);
	}

	// A file still being written is listed without media information, and read again.
	void unreadableFileIsRetried() {
		QVERIFY(writeText(inFolder("2024-01-01_10-00-00_late_.mkv"), "not yet"));
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QCOMPARE(proxy->rowCount(), 1);
		QVERIFY(!recordingAt(*proxy, 0)->isValid());
		QVERIFY(mediafiles::writeMka(inFolder("late.tmp"), 700));
		QVERIFY(QFile::remove(inFolder("2024-01-01_10-00-00_late_.mkv")));
		QVERIFY(QFile::rename(inFolder("late.tmp"), inFolder("2024-01-01_10-00-00_late_.mkv")));
		QTRY_VERIFY_WITH_TIMEOUT(recordingAt(*proxy, 0) && recordingAt(*proxy, 0)->isValid(), 8000);
		QVERIFY(std::abs(recordingAt(*proxy, 0)->getDuration() - 700) <= 20);
	}

	void removeAllKeepsWhatCannotGo() {
		QVERIFY(mediafiles::writeWav(inFolder("2024-01-01_10-00-00_one_.wav"), 100));
		QVERIFY(mediafiles::writeWav(inFolder("2024-01-01_10-00-01_two_.wav"), 100));
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QCOMPARE(proxy->rowCount(), 2);
		proxy->removeAll();
		QCOMPARE(proxy->rowCount(), 0);
		QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
	}

	// A folder of the user's choice: a recorded call lands there, where the page looks.
	void recordingGoesToTheChosenFolder() {
		QTemporaryDir chosen;
		QVERIFY(chosen.isValid());
		const auto setFolder = [](const QString &path) {
			inSipThread([path]() { core()->getConfig()->setString("ui", "saved_calls_folder", path.toStdString()); });
		};
		setFolder(chosen.path());
		auto call = answeredCallFrom(*mCalls, mAnn);
		QVERIFY(call);
		emit call->lStartRecording();
		QTRY_VERIFY_WITH_TIMEOUT(call->getRecording(), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(QDir(chosen.path()).entryList({"*.mkv"}, QDir::Files).size(), qsizetype(1), 5000);
		emit call->lTerminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 10000);
		setFolder(QString());
		QCOMPARE(QDir(folder()).entryList({"*.mkv"}, QDir::Files), QStringList());
	}

	// The whole road: a call recorded through its call object shows up without a restart,
	// plays with a moving position, seeks, is exported and then deleted.
	void recordedCallAppearsPlaysExportsAndGoes() {
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QCOMPARE(proxy->rowCount(), 0);
		auto call = answeredCallFrom(*mCalls, mAnn);
		QVERIFY(call);
		emit call->lStartRecording();
		QTRY_VERIFY_WITH_TIMEOUT(call->getRecording(), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(proxy->rowCount(), 1, 5000); // the watcher saw the file come
		// Over a second of the call recorded: a silent peer codes to a few bytes a second, so the
		// file's size cannot tell.
		const QString file = recordingAt(*proxy, 0)->getFilePath();
		QElapsedTimer recordingFor;
		recordingFor.start();
		QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0 && recordingFor.elapsed() > 1200, 10000);
		emit call->lTerminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 10000);
		// Reloaded after the call: the finished file with its length.
		QTRY_VERIFY_WITH_TIMEOUT(recordingAt(*proxy, 0) && recordingAt(*proxy, 0)->getDuration() >= 1000, 10000);
		auto *recording = recordingAt(*proxy, 0);
		QVERIFY(recording->getFileName().endsWith("_me_.mkv"));
		QCOMPARE(recording->getDisplayName(), fromSipThread([]() { return ToolModel::getDisplayName("me"); }));

		SoundPlayerGui player;
		auto *core = player.getCore();
		QSignalSpy built(core, &SoundPlayerCore::modelRebuilt);
		QVERIFY(built.wait(5000));
		player.setSource(recording->getFilePath());
		emit core->lOpen();
		QTRY_COMPARE_WITH_TIMEOUT(core->getDuration(), recording->getDuration(), 5000);
		emit core->lPlay();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), VantropeEnums::PlaybackState::PlayingState, 5000);
		QVERIFY(QTest::qWaitFor(
		    [&]() {
			    emit core->lRefreshPosition();
			    return core->getPosition() > 0;
		    },
		    5000));
		emit core->lSeek(recording->getDuration() / 2);
		QTRY_VERIFY_WITH_TIMEOUT(core->getPosition() >= recording->getDuration() / 2, 5000);

		QTemporaryDir exported;
		const QString chosen = exported.filePath("my call.mkv");
		QVERIFY(recording->exportTo(chosen));
		QCOMPARE(QFileInfo(chosen).size(), QFileInfo(recording->getFilePath()).size());

		emit core->lStop(true);
		QVERIFY(recording->removeFile());
		QCOMPARE(proxy->rowCount(), 0);
		QVERIFY(QFileInfo::exists(chosen));
	}

private:
	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	QSharedPointer<CallList> mCalls;
	PopupWindow mWindow;
};

ORVIA_ACCOUNT_TEST(TestRecordingList)
#include "tst_recording_list.moc"
