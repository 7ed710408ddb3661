// One log: the console line format, what reaches the console, and what the
// log files receive according to the user's settings.
#include "base/paths/AppPaths.h"
#include "model/logger/LoggerModel.h"
#include "model/logger/QtLogger.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/LoggingService.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestLogging : public QObject {
	Q_OBJECT

	void writeUserConfig(const QByteArray &content) {
		QFile file(AppPaths::getConfigFilePath());
		QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
		file.write(content);
	}

	QByteArray logFiles() {
		QByteArray content;
		const QDir dir(AppPaths::getLogsDirPath());
		for (const auto &name : dir.entryList({"orviadesk*.log"}, QDir::Files)) {
			QFile file(dir.filePath(name));
			if (file.open(QIODevice::ReadOnly)) content += file.readAll();
		}
		return content;
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		QCoreApplication::setOrganizationDomain("orviadesk");
	}

	void consoleLine_data() {
		QTest::addColumn<int>("level");
		QTest::addColumn<QString>("name");
		QTest::newRow("debug") << 1 << "DEBUG";
		QTest::newRow("trace") << 2 << "TRACE";
		QTest::newRow("message") << 4 << "MESSAGE";
		QTest::newRow("warning") << 8 << "WARNING";
		QTest::newRow("error") << 16 << "ERROR";
		QTest::newRow("fatal") << 32 << "FATAL";
		QTest::newRow("unknown level") << 64 << "";
	}
	void consoleLine() {
		QFETCH(int, level);
		QFETCH(QString, name);
		const QString line =
		    QtLogger::formatLine("sip", static_cast<vantrope::LogLevel>(level), "a %1 and %2 stay as they are");
		const QRegularExpression format(R"(^ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3} \[sip\] )" +
		                                QRegularExpression::escape(name) + R"( a %1 and %2 stay as they are\n$)");
		QVERIFY2(format.match(line).hasMatch(), qPrintable(line));
	}

	// The user's choice is honoured from the first line on.
	void logCollectionFollowsTheUserSetting_data() {
		QTest::addColumn<QByteArray>("config");
		QTest::addColumn<bool>("enabled");
		QTest::newRow("absent: off") << QByteArray() << false;
		QTest::newRow("off") << QByteArray("[ui]\nlogs_enabled=0\n") << false;
		QTest::newRow("on") << QByteArray("[ui]\nlogs_enabled=1\n") << true;
	}
	void logCollectionFollowsTheUserSetting() {
		QFETCH(QByteArray, config);
		QFETCH(bool, enabled);
		writeUserConfig(config);
		vantrope::Core::resetLogCollection();
		LoggerModel logger;
		logger.init();
		QCOMPARE(vantrope::Core::logCollectionEnabled() != vantrope::LogCollectionState::Disabled, enabled);
		const QString marker = QString("marker %1").arg(QTest::currentDataTag());
		// Qt Test owns the message handler while tests run: hand the message on as the handler does.
		emit QtLogger::getInstance()->qtLogReceived(QtWarningMsg, marker);
		// The Qt message reaches the files through the logging model's queue.
		if (enabled)
			QTRY_VERIFY_WITH_TIMEOUT(logFiles().contains(marker.toUtf8()), 5000);
		else {
			// Once the model has handled the line, collection is switched on: a second line
			// reaches the files, and the first, handled while off, is not there.
			bool handled = false;
			QMetaObject::invokeMethod(
			    &logger, [&handled]() { handled = true; }, Qt::QueuedConnection);
			QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
			vantrope::Core::enableLogCollection(vantrope::LogCollectionState::Enabled);
			const QString later = QString("collected %1").arg(QTest::currentDataTag());
			emit QtLogger::getInstance()->qtLogReceived(QtWarningMsg, later);
			QTRY_VERIFY_WITH_TIMEOUT(logFiles().contains(later.toUtf8()), 5000);
			QVERIFY(!logFiles().contains(marker.toUtf8()));
			vantrope::Core::enableLogCollection(vantrope::LogCollectionState::Disabled);
		}
	}

	// The cut: what was queued for the model before it still reaches the files, what comes after does not.
	void unlinkKeepsWhatWasQueued() {
		writeUserConfig("[ui]\nlogs_enabled=1\n");
		vantrope::Core::resetLogCollection();
		LoggerModel logger;
		logger.init();
		emit QtLogger::getInstance()->qtLogReceived(QtWarningMsg, "queued before the cut");
		logger.unlink();
		QVERIFY(logFiles().contains("queued before the cut"));
		emit QtLogger::getInstance()->qtLogReceived(QtWarningMsg, "after the cut");
		QCoreApplication::sendPostedEvents();
		QVERIFY(!logFiles().contains("after the cut"));
		vantrope::Core::enableLogCollection(vantrope::LogCollectionState::Disabled);
	}

	void applyConfigSetsLevelAndCollection() {
		LoggerModel logger;
		logger.init();
		auto config = std::make_shared<vantrope::Config>("", "");
		config->setInt("ui", "full_logs_enabled", 1);
		config->setInt("ui", "logs_enabled", 1);
		logger.applyConfig(config);
		auto service = vantrope::LoggingService::get();
		QVERIFY(service->getLogLevelMask() & unsigned(vantrope::LogLevel::Debug));
		QCOMPARE(vantrope::Core::logCollectionEnabled(), vantrope::LogCollectionState::Enabled);
		config->setInt("ui", "full_logs_enabled", 0);
		config->setInt("ui", "logs_enabled", 0);
		logger.applyConfig(config);
		QVERIFY(!(service->getLogLevelMask() & unsigned(vantrope::LogLevel::Debug)));
		QVERIFY(service->getLogLevelMask() & unsigned(vantrope::LogLevel::Message));
		QCOMPARE(vantrope::Core::logCollectionEnabled(), vantrope::LogCollectionState::Disabled);
	}

	// Library lines reach the console only with verbose, without qt-logs-only, and never for "app".
	void libraryLinesToTheConsole_data() {
		QTest::addColumn<QString>("domain");
		QTest::addColumn<bool>("verbose");
		QTest::addColumn<bool>("qtOnly");
		QTest::addColumn<bool>("forwarded");
		QTest::newRow("quiet") << "sip" << false << false << false;
		QTest::newRow("verbose") << "sip" << true << false << true;
		QTest::newRow("verbose, qt only") << "sip" << true << true << false;
		QTest::newRow("app lines printed once") << "app" << true << false << false;
	}
	void libraryLinesToTheConsole() {
		QFETCH(QString, domain);
		QFETCH(bool, verbose);
		QFETCH(bool, qtOnly);
		QFETCH(bool, forwarded);
		LoggerModel logger;
		QSignalSpy verboseSpy(&logger, &LoggerModel::verboseEnabledChanged);
		logger.enableVerbose(verbose);
		logger.enableVerbose(verbose);
		QCOMPARE(verboseSpy.count(), verbose ? 1 : 0);
		logger.enableQtOnly(qtOnly);
		QSignalSpy spy(&logger, &LoggerModel::vantropeLogReceived);
		logger.onLogReceived(nullptr, domain.toStdString(), vantrope::LogLevel::Message, "line");
		QCOMPARE(spy.count(), forwarded ? 1 : 0);
		logger.enableQtOnly(false);
	}
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
