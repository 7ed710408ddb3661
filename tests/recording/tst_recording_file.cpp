// One recording file: what its name says, its duration text, its export and deletion.
#include "../account/AccountTests.h"
#include "RecordingFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace recordingfixture;

class TestRecordingFile : public QObject {
	Q_OBJECT
private slots:
	void init() { emptyFolder(); }

	void nameGivesDateAndPeer_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("peer");
		QTest::addColumn<QString>("displayName");
		// Empty: the date comes from the file's own times.
		QTest::addColumn<QString>("date");
		QTest::newRow("voice message") << "vocal_2024-03-05_14-07-09-042.mka"
		                               << ""
		                               << "vocal_2024-03-05_14-07-09-042"
		                               << "2024-03-05 14:07:09";
		QTest::newRow("call") << "2024-03-05_14-07-09_bob_.mkv"
		                      << "bob"
		                      << "bob"
		                      << "2024-03-05 14:07:09";
		QTest::newRow("peer before the last underscore") << "2024-03-05_14-07-09_alice_bob.mkv"
		                                                 << "alice"
		                                                 << "alice"
		                                                 << "2024-03-05 14:07:09";
		QTest::newRow("peer after a lone underscore") << "2024-03-05_14-07-09__bob.mkv"
		                                              << "bob"
		                                              << "bob"
		                                              << "2024-03-05 14:07:09";
		QTest::newRow("numbered voice message") << "vocal_2024-03-05_14-07-09-042 (1).mka"
		                                        << " (1)"
		                                        << " (1)"
		                                        << "2024-03-05 14:07:09";
		QTest::newRow("no pattern") << "meeting.mkv"
		                            << ""
		                            << "meeting"
		                            << "";
		QTest::newRow("two extensions") << "a.b.mkv"
		                                << ""
		                                << "a.b"
		                                << "";
		QTest::newRow("month 13") << "2024-13-05_14-07-09_bob_.mkv"
		                          << "bob"
		                          << "bob"
		                          << "";
	}
	void nameGivesDateAndPeer() {
		QFETCH(QString, name);
		QFETCH(QString, peer);
		QFETCH(QString, displayName);
		QFETCH(QString, date);
		QVERIFY(writeText(inFolder(name)));
		RecordingCore recording{QFileInfo(inFolder(name))};
		QCOMPARE(recording.getPeerAddress(), peer);
		QCOMPARE(recording.getDisplayName(), displayName);
		QCOMPARE(recording.getFileName(), name);
		QCOMPARE(recording.getFilePath(), QFileInfo(inFolder(name)).absoluteFilePath());
		if (date.isEmpty()) {
			QCOMPARE(recording.getDateTime(), QFileInfo(inFolder(name)).fileTime(QFileDevice::FileBirthTime).isValid()
			                                      ? QFileInfo(inFolder(name)).fileTime(QFileDevice::FileBirthTime)
			                                      : QFileInfo(inFolder(name)).lastModified());
		} else {
			QCOMPARE(recording.getDateTime().toString("yyyy-MM-dd hh:mm:ss"), date);
			QCOMPARE(recording.getDateTime().timeZone(), QTimeZone::systemTimeZone());
		}
	}

	void durationText_data() {
		QTest::addColumn<int>("duration");
		QTest::addColumn<QString>("text");
		QTest::newRow("0") << 0 << "00:00";
		QTest::newRow("59 999") << 59999 << "00:59";
		QTest::newRow("an hour") << 3600000 << "1:00:00";
		QTest::newRow("1:02:03") << 3723000 << "1:02:03";
		QTest::newRow("ten hours") << 36000000 << "10:00:00";
	}
	void durationText() {
		QFETCH(int, duration);
		QFETCH(QString, text);
		QVERIFY(writeText(inFolder("a.wav")));
		RecordingCore recording{QFileInfo(inFolder("a.wav"))};
		recording.setDuration(duration);
		QCOMPARE(recording.getDurationString(), text);
	}

	void writesEmitOnChangeOnly() {
		QVERIFY(writeText(inFolder("a.wav")));
		RecordingCore recording{QFileInfo(inFolder("a.wav"))};
		QSignalSpy names(&recording, &RecordingCore::displayNameChanged);
		QSignalSpy media(&recording, &RecordingCore::mediaInfoChanged);
		recording.setDisplayName("a");
		recording.setDisplayName("b");
		recording.setDuration(0);
		recording.setDuration(5);
		recording.setIsVideo(true);
		recording.setIsValid(true);
		recording.setIsValid(false);
		QCOMPARE(names.count(), 1);
		QCOMPARE(media.count(), 3);
	}

	void exportCopiesWithoutLosingTheTarget() {
		QVERIFY(writeText(inFolder("2024-03-05_14-07-09_bob_.mkv"), "recorded"));
		RecordingCore recording{QFileInfo(inFolder("2024-03-05_14-07-09_bob_.mkv"))};
		QTemporaryDir target;
		QSignalSpy failures(&recording, &RecordingCore::exportFailed);
		QVERIFY(!recording.exportTo(""));
		// Into a folder, under its own name.
		QVERIFY(recording.exportTo(target.path()));
		QCOMPARE(readAll(target.filePath(recording.getFileName())), QByteArray("recorded"));
		// Over an existing file, which it replaces.
		const QString chosen = target.filePath("chosen name.mkv");
		QVERIFY(writeText(chosen, "older"));
		QVERIFY(recording.exportTo(chosen));
		QCOMPARE(readAll(chosen), QByteArray("recorded"));
		// Onto itself: nothing touched.
		QVERIFY(recording.exportTo(recording.getFilePath()));
		QCOMPARE(readAll(recording.getFilePath()), QByteArray("recorded"));
		QCOMPARE(failures.count(), 0);
		// Into a folder that does not exist: reported, nothing written.
		QVERIFY(!recording.exportTo(target.filePath("none/copy.mkv")));
		QCOMPARE(failures.count(), 1);
		QCOMPARE(failures.at(0).at(0).toString(), recording.getFilePath());
		// A source that went away: the file already at the target stays as it was.
		QFile::remove(recording.getFilePath());
		QVERIFY(!recording.exportTo(chosen));
		QCOMPARE(readAll(chosen), QByteArray("recorded"));
		QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 2);
	}

	void removeFile() {
		QVERIFY(writeText(inFolder("a.wav")));
		RecordingCore recording{QFileInfo(inFolder("a.wav"))};
		QSignalSpy removed(&recording, &RecordingCore::removed);
		QVERIFY(recording.removeFile());
		QVERIFY(!QFileInfo::exists(inFolder("a.wav")));
		// Already gone: still a success.
		QVERIFY(recording.removeFile());
		QCOMPARE(removed.count(), 2);
	}

private:
	static QByteArray readAll(const QString &path) {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
};

ORVIA_ACCOUNT_TEST(TestRecordingFile)
#include "tst_recording_file.moc"
