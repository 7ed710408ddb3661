#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Factory.h"

using namespace vantrope;

// A second check of registration against a real registrar, kamailio, with
// MD5 and SHA-256 digests. Kamailio is optional: without it the test is skipped.
class TestKamailio : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void registersWithDigest_data();
	void registersWithDigest();

private:
	QString mKamailio;
	QTemporaryDir mDir;
};

void TestKamailio::initTestCase() {
	mKamailio = QStandardPaths::findExecutable("kamailio");
	if (mKamailio.isEmpty()) mKamailio = QStandardPaths::findExecutable("kamailio", {"/usr/sbin", "/usr/local/sbin"});
	if (mKamailio.isEmpty()) QSKIP("kamailio is not installed");
}

void TestKamailio::registersWithDigest_data() {
	QTest::addColumn<QString>("algorithm");
	QTest::addColumn<QString>("transport");
	QTest::addColumn<QString>("password");
	QTest::addColumn<int>("state");
	QTest::newRow("MD5 over UDP") << "MD5"
	                              << "udp"
	                              << "secret" << int(RegistrationState::Ok);
	QTest::newRow("SHA-256 over TCP") << "SHA-256"
	                                  << "tcp"
	                                  << "secret" << int(RegistrationState::Ok);
	QTest::newRow("wrong password") << "SHA-256"
	                                << "udp"
	                                << "guess" << int(RegistrationState::Failed);
}

void TestKamailio::registersWithDigest() {
	QFETCH(QString, algorithm);
	QFETCH(QString, transport);
	QFETCH(QString, password);
	QFETCH(int, state);
	const quint16 port = testpeers::freePort();
	QFile source(QStringLiteral(SOURCE_DIR "/kamailio/registrar.cfg"));
	QVERIFY(source.open(QIODevice::ReadOnly));
	QByteArray config = source.readAll();
	config.replace("@PORT@", QByteArray::number(port)).replace("@ALGORITHM@", algorithm.toUtf8());
	const QString configPath = mDir.filePath("registrar.cfg");
	QFile target(configPath);
	QVERIFY(target.open(QIODevice::WriteOnly));
	target.write(config);
	target.close();

	QProcess kamailio;
	kamailio.setProcessChannelMode(QProcess::MergedChannels);
	kamailio.setStandardOutputFile(mDir.filePath("kamailio.log"));
	kamailio.start(mKamailio, {"-f", configPath, "-DD", "-E", "-m", "16", "-M", "4", "-Y", mDir.path(), "-P",
	                           mDir.filePath("kamailio.pid")});
	QVERIFY(kamailio.waitForStarted(5000));
	QTRY_VERIFY_WITH_TIMEOUT(testpeers::portTaken(port, false), 10000);

	auto core = Factory::get()->createCore("", "");
	testpeers::Driver driver(core);
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", password.toStdString(), "", "", "127.0.0.1"));
	core->start();
	auto params = core->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress("sip:alice@127.0.0.1"));
	params->setServerAddress(
	    Factory::get()->createAddress(QString("sip:127.0.0.1:%1;transport=%2").arg(port).arg(transport).toStdString()));
	auto account = core->createAccount(params);
	QCOMPARE(core->addAccount(account), 0);
	QTRY_COMPARE_WITH_TIMEOUT(int(account->getState()), state, 10000);
	if (state == int(RegistrationState::Ok)) {
		QCOMPARE(account->findAuthInfo()->getAlgorithm(), algorithm.toStdString());
		core->stop();
		QCOMPARE(account->getState(), RegistrationState::Cleared);
	} else {
		QCOMPARE(account->getError(), Reason::Unauthorized);
	}
	kamailio.terminate();
	if (!kamailio.waitForFinished(5000)) kamailio.kill();
	kamailio.waitForFinished(3000);
}

QTEST_GUILESS_MAIN(TestKamailio)
#include "tst_vantrope_kamailio.moc"
