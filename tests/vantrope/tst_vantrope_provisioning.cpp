/*
 * Checks remote provisioning by running two cores on one configuration file: the first stores the
 * provisioning address, the second fetches the XML profile behind it during start-up and merges
 * it. restartWith() performs both runs, leaves the second core in mDriver and returns the listener
 * that recorded its events, so the tests read results from those two places. Profiles come from
 * mDir, either as a file address or through a local web server over http or https, and
 * initTestCase() has to write them and the certificates first. The last test only tries which
 * addresses a core accepts.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../common/TestPaths.h"
#include "ServerProcess.h"
#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"

using namespace vantrope;

namespace {
// The success test looks for the ui entry in the merged configuration and for carol's address in
// onAccountAdded(); the failure test requires that no such entry and no account exist.
constexpr const char *kProfile = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <section name="ui">
    <entry name="provisioned" overwrite="true">yes</entry>
  </section>
  <section name="proxy_0">
    <entry name="reg_identity" overwrite="true">sip:carol@example.org</entry>
    <entry name="reg_sendregister" overwrite="true">0</entry>
  </section>
</config>
)";

class ProvisioningEvents : public CoreListener {
public:
	std::vector<GlobalState> states;
	std::vector<std::pair<ConfiguringState, std::string>> statuses;
	std::vector<std::string> added;
	void onGlobalStateChanged(const std::shared_ptr<Core> &, GlobalState state, const std::string &) override {
		states.push_back(state);
	}
	void onConfiguringStatus(const std::shared_ptr<Core> &, ConfiguringState status,
	                         const std::string &message) override {
		statuses.emplace_back(status, message);
	}
	void onAccountAdded(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &account) override {
		added.push_back(account->getParams()->getIdentityAddress()->asString());
	}
};

// The Python web server of this folder, started and stopped by the test.
class WebServer : public testpeers::PythonServer {
public:
	bool start(const QString &folder, const QStringList &tls = {}) {
		return PythonServer::start(testpaths::sourcePath("tests/vantrope/provisioning_server.py"),
		                           QStringList{folder} + tls);
	}
};
} // namespace

class TestProvisioning : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void fetchedConfigurationIsMergedAtNextStart_data();
	void fetchedConfigurationIsMergedAtNextStart();
	void failuresAreReportedAndTheCoreStillStarts_data();
	void failuresAreReportedAndTheCoreStillStarts();
	void onlyKnownAddressesAreAccepted();

private:
	// Sets the address on one core, then starts a new core from the same files, as a restart does.
	std::shared_ptr<ProvisioningEvents> restartWith(const QString &uri, const QString &rootCa);

	QTemporaryDir mDir;
	// Raised before each restart, so that nothing merged in one data row is already present in the
	// next.
	int mRound = 0;
	QString mConfigPath;
	std::unique_ptr<testpeers::Driver> mDriver;
};

void TestProvisioning::initTestCase() {
	QVERIFY(testpeers::makeCertificates(mDir.path()));
	QFile profile(mDir.filePath("profile.xml"));
	QVERIFY(profile.open(QIODevice::WriteOnly));
	profile.write(kProfile);
	profile.close();
	QFile broken(mDir.filePath("broken.xml"));
	QVERIFY(broken.open(QIODevice::WriteOnly));
	// The first 200 bytes hold the whole ui section and end inside the opening tag of the
	// reg_identity entry. Reading this far already yields a valid "provisioned" entry, so the
	// failure test also shows that nothing is merged from a document that breaks off later.
	broken.write(QByteArray(kProfile).left(200));
}

// Returns null, with mDriver empty, when the first core refuses the address. Otherwise it returns
// straight after start(), while the fetch may still be running, so callers have to wait for the
// outcome.
std::shared_ptr<ProvisioningEvents> TestProvisioning::restartWith(const QString &uri, const QString &rootCa) {
	mDriver.reset();
	mConfigPath = mDir.filePath(QString("core%1.rc").arg(++mRound));
	{
		// Root CA and address are given to this core alone. The second core can know them only
		// through the shared configuration file, which is why this one is started and stopped
		// before the other is created.
		auto core = Factory::get()->createCore(mConfigPath.toStdString(), "");
		core->setRootCa(rootCa.toStdString());
		if (core->setProvisioningUri(uri.toStdString()) != 0) return nullptr;
		core->start();
		core->stop();
	}
	auto recorder = std::make_shared<ProvisioningEvents>();
	auto core = Factory::get()->createCore(mConfigPath.toStdString(), "");
	// Attached before start(), since the expected sequence begins with Startup and a later
	// listener would miss it.
	core->addListener(recorder);
	mDriver = std::make_unique<testpeers::Driver>(core);
	core->start();
	return recorder;
}

void TestProvisioning::fetchedConfigurationIsMergedAtNextStart_data() {
	QTest::addColumn<QString>("kind");
	QTest::newRow("file") << "file";
	QTest::newRow("http") << "http";
	QTest::newRow("https") << "https";
}

void TestProvisioning::fetchedConfigurationIsMergedAtNextStart() {
	QFETCH(QString, kind);
	WebServer server;
	// The file row keeps this address and starts no server; the other rows replace it once the
	// server's port is known.
	QString uri = QUrl::fromLocalFile(mDir.filePath("profile.xml")).toString();
	if (kind == "http") {
		QVERIFY(server.start(mDir.path()));
		uri = QString("http://127.0.0.1:%1/profile.xml").arg(server.port);
	} else if (kind == "https") {
		QVERIFY(server.start(mDir.path(), {mDir.filePath("server.pem"), mDir.filePath("server.key")}));
		uri = QString("https://127.0.0.1:%1/profile.xml").arg(server.port);
	}
	const auto recorder = restartWith(uri, mDir.filePath("ca.pem"));
	QVERIFY(recorder);
	// start() has to return with the fetch still under way, even for a local file. The wait below
	// lets it finish.
	QCOMPARE(mDriver->core->getGlobalState(), GlobalState::Configuring);
	QTRY_COMPARE_WITH_TIMEOUT(mDriver->core->getGlobalState(), GlobalState::On, 20000);
	QTRY_COMPARE(recorder->states.back(), GlobalState::On);
	QCOMPARE(recorder->states,
	         (std::vector<GlobalState>{GlobalState::Startup, GlobalState::Configuring, GlobalState::On}));
	QCOMPARE(recorder->statuses.size(), size_t(1));
	QCOMPARE(recorder->statuses.front().first, ConfiguringState::Successful);
	QCOMPARE(mDriver->core->getConfig()->getString("ui", "provisioned", ""), std::string("yes"));
	QCOMPARE(recorder->added, std::vector<std::string>{"sip:carol@example.org"});
	QCOMPARE(mDriver->core->getDefaultAccount(), mDriver->core->getAccountList().front());
}

void TestProvisioning::failuresAreReportedAndTheCoreStillStarts_data() {
	QTest::addColumn<QString>("uri");
	QTest::addColumn<bool>("trustTestCa");
	QTest::addColumn<QString>("reason");
	const QString https = "https://127.0.0.1:%1/profile.xml";
	QTest::newRow("nobody listens") << QString("http://127.0.0.1:%1/profile.xml").arg(testpeers::freePort()) << true
	                                << "refused";
	// Every text contains the empty string, so this row only demands that some message is given,
	// not a particular wording.
	QTest::newRow("missing file") << QUrl::fromLocalFile(mDir.filePath("none.xml")).toString() << true << "";
	QTest::newRow("http 404") << "http:404" << true << "404";
	QTest::newRow("broken xml") << "http:broken.xml" << true << "line";
	QTest::newRow("untrusted certificate") << "https" << false << "certificate";
}

void TestProvisioning::failuresAreReportedAndTheCoreStillStarts() {
	QFETCH(QString, uri);
	QFETCH(bool, trustTestCa);
	QFETCH(QString, reason);
	WebServer server;
	if (uri == "https") {
		QVERIFY(server.start(mDir.path(), {mDir.filePath("server.pem"), mDir.filePath("server.key")}));
		uri = QString("https://127.0.0.1:%1/profile.xml").arg(server.port);
	} else if (uri.startsWith("http:") && !uri.startsWith("http://")) {
		QVERIFY(server.start(mDir.path()));
		uri = QString("http://127.0.0.1:%1/%2").arg(server.port).arg(uri.mid(5));
	}
	const auto recorder = restartWith(uri, trustTestCa ? mDir.filePath("ca.pem") : QString());
	QVERIFY(recorder);
	QTRY_COMPARE_WITH_TIMEOUT(recorder->statuses.size(), size_t(1), 20000);
	QCOMPARE(recorder->statuses.front().first, ConfiguringState::Failed);
	const QString message = QString::fromStdString(recorder->statuses.front().second);
	QVERIFY(!message.isEmpty());
	QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
	QTRY_COMPARE(mDriver->core->getGlobalState(), GlobalState::On);
	QVERIFY(!mDriver->core->getConfig()->hasEntry("ui", "provisioned"));
	QVERIFY(mDriver->core->getAccountList().empty());
}

void TestProvisioning::onlyKnownAddressesAreAccepted() {
	auto core = Factory::get()->createCore("", "");
	for (const char *refused : {"ftp://example.org/a.xml", "not an address", "http://", "sip:alice@example.org"})
		QVERIFY2(core->setProvisioningUri(refused) != 0, refused);
	// The escaped space has to come back as it was given, neither decoded nor escaped a second
	// time.
	QCOMPARE(core->setProvisioningUri("https://example.org/a%20b.xml"), 0);
	QCOMPARE(core->getProvisioningUri(), std::string("https://example.org/a%20b.xml"));
	QCOMPARE(core->setProvisioningUri(""), 0);
	QVERIFY(core->getProvisioningUri().empty());
}

QTEST_GUILESS_MAIN(TestProvisioning)
#include "tst_vantrope_provisioning.moc"
