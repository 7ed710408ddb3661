// The log collection sent to an upload server on 127.0.0.1 from the settings
// object: the address the server returns, and its refusals. Also run under
// ThreadSanitizer: the upload's reply runs in Qt's HTTP thread.
#include "../common/TestPaths.h"
#include "SettingsFixture.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

using namespace SettingsFixture;

// Each data row runs the whole path afresh: write a log, start a server process, point the model
// at it, send, and judge the one signal that ends the upload.
class TestSettingsUpload : public SettingsTestCase {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(startSettings()); }

	void logUpload_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<bool>("delivered");
		QTest::newRow("delivered") << "/upload" << true;
		QTest::newRow("refused by the server") << "/broken" << false;
		// The null path becomes an empty URL below, though the server still runs.
		QTest::newRow("no server") << QString() << false;
	}
	void logUpload() {
		QFETCH(QString, path);
		QFETCH(bool, delivered);
		const QString logs = logsFolder();
		QFile log(QDir(logs).filePath("orviadesk1.log"));
		// WriteOnly truncates, so each row starts from a file holding just the marker; close()
		// flushes it before the upload.
		QVERIFY(log.open(QIODevice::WriteOnly));
		log.write("marker of the uploaded logs\n");
		log.close();
		QProcess server;
		// The delivered row looks for last_upload.log in this same folder.
		server.setWorkingDirectory(QDir::tempPath());
		server.start("python3", {testpaths::sourcePath("tests/setting/log_upload_server.py")});
		// canReadLine() comes first because waitForReadyRead() reports only new data, not a line
		// already buffered.
		QVERIFY(QTest::qWaitFor(
		    [&]() { return server.canReadLine() || (server.waitForReadyRead(100) && server.canReadLine()); }, 10000));
		// Keeps what follows the first space: a line "x 4711" gives "4711".
		const QString port = QString::fromUtf8(server.readLine()).section(' ', 1).trimmed();
		const QString url = path.isEmpty() ? QString() : "http://127.0.0.1:" + port + path;
		inSipThread([&]() { SettingsModel::getInstance()->setLogsUploadUrl(url); });
		// The spy must exist before sendLogs(), or an early signal would be missed.
		QSignalSpy terminated(mSettings.get(), &SettingsCore::logsUploadTerminated);
		mSettings->sendLogs();
		QVERIFY(terminated.wait(15000));
		QCOMPARE(terminated.count(), 1);
		const QString answer = terminated.at(0).at(1).toString();
		// The first argument tells success, the second carries the address or, on refusal, a text
		// that must not be empty.
		QVERIFY2(terminated.at(0).at(0).toBool() == delivered, qPrintable(answer));
		if (delivered) {
			QVERIFY2(answer.startsWith("https://logs.example.org/orviadesk_"), qPrintable(answer));
			QFile stored(QDir::temp().filePath("last_upload.log"));
			QVERIFY(stored.open(QIODevice::ReadOnly));
			QVERIFY(stored.readAll().contains("marker of the uploaded logs"));
		} else {
			QVERIFY(!answer.isEmpty());
		}
		server.kill();
		server.waitForFinished(5000);
	}

private:
	static QString logsFolder() {
		QString folder;
		// The result comes back through a captured local, which relies on inSipThread() returning
		// only after the lambda has run.
		inSipThread([&]() { folder = SettingsModel::getInstance()->getLogsFolder(); });
		return folder;
	}
};

ORVIA_SETTINGS_TEST_MAIN(TestSettingsUpload)
#include "tst_settings_upload.moc"
