/*
 * Drives SIP registration end to end: a core, or in the last test a bare engine, registers with a
 * scripted sipp server, a TLS relay in front of one, or a small TCP registrar in this process. The
 * tests then compare account states, errors, listener events and the requests the server saw.
 * init() gives each run its own configuration path, event recorder and log recorder, and newCore()
 * ties these to a core that mDriver keeps until cleanup(). Listeners and first credentials go in
 * before start(); after that the QTRY macros keep the event loop running until the expected state
 * arrives.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "TestPeers.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/LoggingService.h"
#include "vantrope/internal/Engine.h"

using namespace vantrope;
using testpeers::Driver;
using testpeers::Sipp;

namespace {
// cleanup() searches the log for this text and the digest test searches the saved file, so it has
// to be a word that does not turn up there for another reason.
constexpr const char *kPassword = "secret";

// Records the events of all accounts of a core together. states and messages grow in step, so the
// entries at one index belong to the same event.
class Events : public CoreListener {
public:
	std::vector<RegistrationState> states;
	std::vector<std::string> messages;
	std::vector<std::shared_ptr<AuthInfo>> authRequests;
	std::vector<std::shared_ptr<Account>> removed;
	// Answers a request for credentials with this password, when set.
	std::string answer;

	void onAccountRegistrationStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &,
	                                       RegistrationState state, const std::string &message) override {
		states.push_back(state);
		messages.push_back(message);
	}
	// With an answer set, the credentials are completed and handed back inside the callback. The
	// recorded request is the same object, so a test that looks at it afterwards sees the password
	// too. Other methods than digest are recorded without an answer.
	void onAuthenticationRequested(const std::shared_ptr<Core> &core, const std::shared_ptr<AuthInfo> &info,
	                               AuthMethod method) override {
		authRequests.push_back(info);
		if (!answer.empty() && method == AuthMethod::HttpDigest) {
			info->setPassword(answer);
			core->addAuthInfo(info);
		}
	}
	void onAccountRemoved(const std::shared_ptr<Core> &, const std::shared_ptr<Account> &account) override {
		removed.push_back(account);
	}
	// As numbers, so that a failed comparison shows them.
	QList<int> stateNumbers() const {
		QList<int> numbers;
		for (auto state : states)
			numbers.append(int(state));
		return numbers;
	}
};

class LogLines : public LoggingServiceListener {
public:
	// The lock allows messages to arrive from another thread while contains() is searching.
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> lock(mutex);
		lines.push_back(message);
	}
	bool contains(const std::string &text) {
		std::lock_guard<std::mutex> lock(mutex);
		for (const auto &line : lines)
			if (line.find(text) != std::string::npos) return true;
		return false;
	}
	std::mutex mutex;
	std::vector<std::string> lines;
};

// Gives each account the same identity, whose display name registersAndUnregisters() looks for
// word for word in the trace. Returns null when the core turns the account down. On a started core
// registration begins at once, so the account can already be in Progress on return.
std::shared_ptr<Account> addAccount(const std::shared_ptr<Core> &core, const QString &server, int expires = 600) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(Factory::get()->createAddress("\"Alice\" <sip:alice@127.0.0.1>"));
	params->setServerAddress(Factory::get()->createAddress(server.toStdString()));
	params->setExpires(expires);
	auto account = core->createAccount(params);
	return core->addAccount(account) == 0 ? account : nullptr;
}
} // namespace

class TestRegistration : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void init();
	void cleanup();
	void registersAndUnregisters_data();
	void registersAndUnregisters();
	void digestPasswordBecomesHa1();
	void missingCredentialsAreRequestedThenUsed();
	void wrongPasswordIsRefusedThenFixed();
	void forbiddenIsReported();
	void silentServerFailsAfterTimeout();
	void tlsChecksTheServerCertificate();
	void registrationIsRefreshedAndRemovedOnStop();
	void malformedTrafficIsDropped();
	void contactOverAConnectionIsTheConnections();
	void unregistrationEndsWithoutBusyingTheEngine_data();
	void unregistrationEndsWithoutBusyingTheEngine();

private:
	std::shared_ptr<Core> newCore();

	QTemporaryDir mDir;
	std::unique_ptr<Driver> mDriver;
	// The recorder that newCore() attaches. A test that creates a second core puts a new one here
	// first, to begin with empty lists.
	std::shared_ptr<Events> mEvents;
	std::shared_ptr<LogLines> mLog;
	QString mConfigPath;
	// Shared by init() and the engine test: if init() takes 15 for the configuration file, the
	// engine test takes 16 for its folder, and the next row goes on from 17.
	int mRound = 0;
};

void TestRegistration::initTestCase() {
	QVERIFY(mDir.isValid());
	// With debug lines included, the password search in cleanup() covers them as well.
	LoggingService::get()->setLogLevel(LogLevel::Debug);
	QVERIFY(testpeers::makeCertificates(mDir.path()));
}

void TestRegistration::init() {
	mConfigPath = mDir.filePath(QString("core%1.rc").arg(++mRound));
	mEvents = std::make_shared<Events>();
	mLog = std::make_shared<LogLines>();
	LoggingService::get()->addListener(mLog);
}

void TestRegistration::cleanup() {
	// The driver goes before the log listener is removed, so that lines written while the core is
	// let go are searched too.
	mDriver.reset();
	LoggingService::get()->removeListener(mLog);
	// Whatever was logged, the password never was.
	QVERIFY(!mLog->contains(kPassword));
}

// Returns the core unstarted, so that the caller can still add credentials. Each call within a
// test uses the same mConfigPath, which lets a second core load what the first one saved. On such
// a call the new driver is built before the assignment drops the old one.
std::shared_ptr<Core> TestRegistration::newCore() {
	auto core = Factory::get()->createCore(mConfigPath.toStdString(), "");
	core->setRootCa(mDir.filePath("ca.pem").toStdString());
	core->addListener(mEvents);
	mDriver = std::make_unique<Driver>(core);
	return core;
}

void TestRegistration::registersAndUnregisters_data() {
	QTest::addColumn<QString>("transport");
	QTest::addColumn<QString>("parameter");
	// u1 and t1 are sipp's modes for one UDP and one TCP socket. The parameter goes onto the
	// server address and has to lead the core to the same transport; without one, SIP uses UDP.
	QTest::newRow("udp") << "u1"
	                     << "";
	QTest::newRow("tcp") << "t1"
	                     << ";transport=tcp";
}

void TestRegistration::registersAndUnregisters() {
	QFETCH(QString, transport);
	QFETCH(QString, parameter);
	Sipp sipp;
	QVERIFY(sipp.start("registrar_ok.xml", transport, mDir.path()));
	auto core = newCore();
	QCOMPARE(core->start(), 0);
	auto account = addAccount(core, QString("sip:127.0.0.1:%1%2").arg(sipp.port).arg(parameter));
	QVERIFY(account);
	// Progress has to show as soon as addAccount() returns, before the event loop handles an
	// answer.
	QCOMPARE(account->getState(), RegistrationState::Progress);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// 1 is Progress and 2 is Ok.
	QCOMPARE(mEvents->stateNumbers(), (QList<int>{1, 2}));
	QVERIFY(account->getContactAddress());
	QCOMPARE(account->getContactAddress()->getUsername(), std::string("alice"));
	QCOMPARE(account->getContactAddress()->getTransport(),
	         parameter.isEmpty() ? TransportType::Udp : TransportType::Tcp);
	QVERIFY(sipp.trace().contains("From: \"Alice\" <sip:alice@127.0.0.1>"));

	// Removal has two stages. The account leaves the list at once, but the object held here
	// reaches Cleared later, after a second REGISTER with "Expires: 0" has withdrawn the binding,
	// and onAccountRemoved() reports it once. That makes two requests at the server in all.
	core->removeAccount(account);
	QVERIFY(core->getAccountList().empty());
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Cleared, 10000);
	QTRY_COMPARE(mEvents->removed.size(), size_t(1));
	QCOMPARE(sipp.received("REGISTER "), 2);
	QVERIFY(sipp.trace().contains("Expires: 0"));
}

void TestRegistration::digestPasswordBecomesHa1() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_digest.xml", "u1", mDir.path()));
	auto core = newCore();
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", kPassword, "", "", "127.0.0.1"));
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(sipp.port));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	QVERIFY(mEvents->authRequests.empty());
	// The credentials were added without this realm; it comes from the server's challenge. An HA1
	// is computed over username, realm and password, so the password can be replaced by its digest
	// only after the realm is known.
	QCOMPARE(account->findAuthInfo()->getRealm(), std::string("sipp.test"));
	core->stop();

	// On disk: the digest for the realm, never the password.
	QFile file(mConfigPath);
	QVERIFY(file.open(QIODevice::ReadOnly));
	const QByteArray saved = file.readAll();
	QVERIFY(!saved.contains(kPassword));
	QVERIFY(saved.contains("ha1="));
	QVERIFY(saved.contains("realm=sipp.test"));

	// A new core registers with the stored digest alone.
	mEvents = std::make_shared<Events>();
	// Nothing adds an account or credentials to this core, so both have to come from the file. A
	// missing or unusable digest would show up as an entry in authRequests.
	auto again = newCore();
	QCOMPARE(again->getAccountList().size(), size_t(1));
	again->start();
	QTRY_COMPARE_WITH_TIMEOUT(again->getAccountList().front()->getState(), RegistrationState::Ok, 10000);
	QVERIFY(mEvents->authRequests.empty());
}

void TestRegistration::missingCredentialsAreRequestedThenUsed() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_digest.xml", "t1", mDir.path()));
	auto core = newCore();
	mEvents->answer = kPassword;
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1;transport=tcp").arg(sipp.port));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// One request is enough: the answer given in the callback has to resume the registration by
	// itself, without a call to refreshRegisters().
	QCOMPARE(mEvents->authRequests.size(), size_t(1));
	const auto request = mEvents->authRequests.front();
	QCOMPARE(request->getUsername(), std::string("alice"));
	QCOMPARE(request->getDomain(), std::string("127.0.0.1"));
	QCOMPARE(request->getRealm(), std::string("sipp.test"));
	// What the account finds is what the listener gave.
	QVERIFY(account->findAuthInfo());
	QVERIFY(account->findAuthInfo()->isEqualButAlgorithms(request));
}

// No answer is set, so the listener only records the request and the account stays Failed until
// the test acts. The recorded object gets the right password and goes back through addAuthInfo(),
// then refreshRegisters() starts another attempt.
void TestRegistration::wrongPasswordIsRefusedThenFixed() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_digest.xml", "u1", mDir.path()));
	auto core = newCore();
	core->addAuthInfo(Factory::get()->createAuthInfo("alice", "", "not-the-password", "", "", ""));
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(sipp.port));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Failed, 10000);
	QCOMPARE(account->getError(), Reason::Unauthorized);
	// The refused credentials come back to be corrected, as the account knows them.
	QCOMPARE(mEvents->authRequests.size(), size_t(1));
	const auto request = mEvents->authRequests.front();
	QVERIFY(request->isEqualButAlgorithms(account->findAuthInfo()));
	request->setPassword(kPassword);
	core->addAuthInfo(request);
	core->refreshRegisters();
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// The corrected credentials take the place of the refused ones instead of standing beside
	// them.
	QCOMPARE(core->getAuthInfoList().size(), size_t(1));
}

void TestRegistration::forbiddenIsReported() {
	Sipp refusing;
	QVERIFY(refusing.start("registrar_forbidden.xml", "u1", mDir.path()));
	auto core = newCore();
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(refusing.port));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Failed, 10000);
	QCOMPARE(account->getError(), Reason::Forbidden);
	// The listener's text has to carry the SIP status code, in addition to the reason kept by the
	// account.
	QVERIFY(mEvents->messages.back().find("403") != std::string::npos);
	// A failed account that goes is simply cleared.
	core->removeAccount(account);
	QTRY_COMPARE(account->getState(), RegistrationState::Cleared);
}

void TestRegistration::silentServerFailsAfterTimeout() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_silent.xml", "u1", mDir.path()));
	auto core = newCore();
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(sipp.port));
	// The SIP transaction gives up after 64 × 500 ms.
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Failed, 45000);
	QCOMPARE(account->getError(), Reason::NoResponse);
	// SIP repeats an unanswered request over UDP, so the server must have seen the REGISTER more
	// than once.
	QVERIFY(sipp.received("REGISTER ") > 1);
}

void TestRegistration::tlsChecksTheServerCertificate() {
	// sipp registers over TCP behind a TLS relay of ours.
	Sipp sipp;
	QVERIFY(sipp.start("registrar_ok.xml", "t1", mDir.path()));
	testpeers::TlsRelay trusted;
	QVERIFY(trusted.start(mDir.filePath("server.pem"), mDir.filePath("server.key"), sipp.port));
	auto core = newCore();
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1;transport=tls").arg(trusted.port()));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	QCOMPARE(account->getContactAddress()->getTransport(), TransportType::Tls);

	// A server whose certificate no trusted authority signed: refused, with the reason.
	testpeers::TlsRelay impostor;
	QVERIFY(impostor.start(mDir.filePath("rogue.pem"), mDir.filePath("rogue.key"), sipp.port));
	auto second = addAccount(core, QString("sip:127.0.0.1:%1;transport=tls").arg(impostor.port()));
	QTRY_COMPARE_WITH_TIMEOUT(second->getState(), RegistrationState::Failed, 10000);
	QCOMPARE(second->getError(), Reason::IOError);
	// The messages of all accounts share one list. The last one is taken as this account's because
	// the first account is settled and not expected to report anything in between.
	QVERIFY2(mEvents->messages.back().find("certificate") != std::string::npos, mEvents->messages.back().c_str());
	// Signed by the trusted authority, but for another server.
	testpeers::TlsRelay elsewhere;
	QVERIFY(elsewhere.start(mDir.filePath("other.pem"), mDir.filePath("other.key"), sipp.port));
	auto third = addAccount(core, QString("sip:127.0.0.1:%1;transport=tls").arg(elsewhere.port()));
	QTRY_COMPARE_WITH_TIMEOUT(third->getState(), RegistrationState::Failed, 10000);
	QVERIFY(mEvents->messages.back().find("certificate") != std::string::npos);
	// All three relays lead to the same sipp, so a count of one shows that neither refused
	// connection let a request through.
	QCOMPARE(sipp.received("REGISTER "), 1);
}

void TestRegistration::registrationIsRefreshedAndRemovedOnStop() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_ok.xml", "u1", mDir.path()));
	auto core = newCore();
	core->start();
	// An expiry of 2 seconds brings the refreshes within reach of the test: the first REGISTER and
	// at least two more have to arrive within 10 seconds.
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(sipp.port), 2);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// Refreshed before it expires, and still registered: no news for the listeners.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.received("REGISTER ") >= 3, 10000);
	QCOMPARE(mEvents->stateNumbers(), (QList<int>{1, 2}));
	// Asked for, a refresh shows.
	core->refreshRegisters();
	QCOMPARE(account->getState(), RegistrationState::Refreshing);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// 5 is Refreshing. The automatic refreshes above added nothing, while the requested one adds a
	// pair of states.
	QCOMPARE(mEvents->stateNumbers(), (QList<int>{1, 2, 5, 2}));

	core->stop();
	QCOMPARE(core->getGlobalState(), GlobalState::Off);
	// Checked without waiting: stop() itself has to bring the account to Cleared before it
	// returns, unlike removeAccount(), which finishes later.
	QCOMPARE(account->getState(), RegistrationState::Cleared);
	QVERIFY(sipp.trace().contains("Expires: 0"));
}

void TestRegistration::malformedTrafficIsDropped() {
	Sipp sipp;
	QVERIFY(sipp.start("registrar_ok.xml", "u1", mDir.path()));
	auto core = newCore();
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1").arg(sipp.port));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// Garbage, a request cut short and a response nobody asked for, where the core listens: all dropped.
	const auto contact = account->getContactAddress();
	const QHostAddress host(QString::fromStdString(contact->getDomain()));
	QUdpSocket peer;
	// The first text begins with a zero byte, so its length is given explicitly; otherwise it
	// would count as empty. The 12 bytes are the eleven written ones and the literal's closing
	// zero. The last datagram of 60000 bytes still fits in a single UDP packet over IPv4, which
	// carries at most 65507.
	for (const QByteArray &datagram :
	     {QByteArray("\x00\xff\xfe garbage", 12), QByteArray("INVITE sip:alice@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP"),
	      QByteArray("SIP/2.0 200 OK\r\nCall-ID: none\r\nCSeq: 1 REGISTER\r\nContent-Length: 0\r\n\r\n"),
	      QByteArray(60000, 'x')})
		QVERIFY(peer.writeDatagram(datagram, host, quint16(contact->getPort())) >= 0);
	// Still working: the answer comes through the same socket, after the garbage.
	core->refreshRegisters();
	// refreshRegisters() takes the account out of Ok at once, so the earlier state cannot satisfy
	// this wait.
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	QCOMPARE(sipp.received("REGISTER "), 2);
}

namespace {
// A registrar over TCP that takes every REGISTER at once and, as RFC 3581 asks,
// names in Via the address and port the request came from.
class ConnectionRegistrar : public QTcpServer {
public:
	// Request heads in order of arrival, without the blank line that ends each.
	QStringList requests;

protected:
	void incomingConnection(qintptr descriptor) override {
		auto *socket = new QTcpSocket(this);
		socket->setSocketDescriptor(descriptor);
		// TCP delivers bytes, not messages, so text gathers in mPending until a blank line
		// completes a head. If one and a half requests arrive together, the first is answered and
		// the rest waits for the next read. This counts on requests without a body. The socket is
		// also the context object, so the connection ends with it.
		connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
			mPending += QString::fromUtf8(socket->readAll());
			for (int end = mPending.indexOf("\r\n\r\n"); end >= 0; end = mPending.indexOf("\r\n\r\n")) {
				const QString request = mPending.left(end);
				mPending.remove(0, end + 4);
				requests << request;
				socket->write(answer(request, *socket).toUtf8());
			}
		});
	}

private:
	static QString answer(const QString &request, const QTcpSocket &socket) {
		QString response = "SIP/2.0 200 OK\r\n";
		for (const QString &line : request.split("\r\n")) {
			if (line.startsWith("Via:"))
				response +=
				    QString(line).replace(
				        ";rport",
				        QString(";rport=%1;received=%2").arg(socket.peerPort()).arg(socket.peerAddress().toString())) +
				    "\r\n";
			else if (line.startsWith("From:") || line.startsWith("Call-ID:") || line.startsWith("CSeq:") ||
			         line.startsWith("Contact:"))
				response += line + "\r\n";
			else if (line.startsWith("To:"))
				response += line + ";tag=registrar\r\n";
		}
		return response + "Content-Length: 0\r\n\r\n";
	}
	// One buffer serves the whole server, so it counts on a single connection at a time.
	QString mPending;
};
} // namespace

void TestRegistration::contactOverAConnectionIsTheConnections() {
	ConnectionRegistrar registrar;
	// Keeps the registrar listening directly on the loopback address, whatever proxy is set for
	// the application.
	registrar.setProxy(QNetworkProxy::NoProxy);
	QVERIFY(registrar.listen(QHostAddress::LocalHost));
	auto core = newCore();
	core->start();
	auto account = addAccount(core, QString("sip:127.0.0.1:%1;transport=tcp").arg(registrar.serverPort()));
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	// Bound first at our listening port, then again at the connection's, which replaces it.
	QTRY_COMPARE_WITH_TIMEOUT(registrar.requests.size(), 2, 10000);
	const QRegularExpression contact("Contact: <sip:alice@([^:]+):(\\d+);transport=tcp>;expires=(\\d+)");
	const auto first = contact.match(registrar.requests[0]);
	QVERIFY(first.hasMatch());
	// The second request can reach the registrar before the core has handled the answer to it, so
	// the test waits until the account's port differs from the one first registered.
	QTRY_VERIFY_WITH_TIMEOUT(
	    account->getContactAddress() && account->getContactAddress()->getPort() != first.captured(2).toInt(), 10000);
	// Both changes have to travel in one REGISTER. If the core listens on 5070 and its connection
	// leaves from 41000, the second request binds 41000 with expires=600 and withdraws 5070 with
	// expires=0, so the registrar is not left with both.
	const QString bound = QString("Contact: <sip:alice@127.0.0.1:%1;transport=tcp>;expires=600")
	                          .arg(account->getContactAddress()->getPort());
	const QString removed =
	    QString("Contact: <sip:alice@%1:%2;transport=tcp>;expires=0").arg(first.captured(1), first.captured(2));
	QVERIFY2(registrar.requests[1].contains(bound) && registrar.requests[1].contains(removed),
	         qPrintable(registrar.requests[1]));
	QCOMPARE(account->getState(), RegistrationState::Ok);
}

namespace {
// What the engine reports, from its network thread.
class EngineStates : public internal::Engine::Observer {
public:
	void registrationStateChanged(int id, RegistrationState state, Reason, const std::string &,
	                              const std::string &) override {
		std::lock_guard<std::mutex> lock(mutex);
		states.emplace_back(id, state);
	}
	void authenticationNeeded(int, const std::string &, const std::string &, bool) override {}
	void credentialLearned(int, const std::string &, const std::string &, const std::string &) override {}
	void bearerNeeded(int, const std::string &, const std::string &, bool) override {}
	// Tells whether the state was ever reported for this account, so one that has since been left
	// still counts.
	bool saw(int id, RegistrationState state) {
		std::lock_guard<std::mutex> lock(mutex);
		return std::find(states.begin(), states.end(), std::make_pair(id, state)) != states.end();
	}
	std::mutex mutex;
	std::vector<std::pair<int, RegistrationState>> states;
};

internal::RegistrationRequest requestTo(quint16 port) {
	internal::RegistrationRequest request;
	request.requestUri = QString("sip:127.0.0.1:%1").arg(port).toStdString();
	request.toUri = "sip:alice@127.0.0.1";
	request.contactUser = "alice";
	request.username = "alice";
	request.domain = "127.0.0.1";
	request.expires = 600;
	return request;
}
} // namespace

void TestRegistration::unregistrationEndsWithoutBusyingTheEngine_data() {
	QTest::addColumn<QString>("scenario");
	// Tells whether the removal gets a reply. Without one, Cleared is not awaited, since the
	// request would first have to time out.
	QTest::addColumn<bool>("answered");
	QTest::newRow("registrar silent on removal") << "registrar_mute_on_removal.xml" << false;
	QTest::newRow("challenge nobody can answer") << "registrar_odd_challenge_on_removal.xml" << true;
}

void TestRegistration::unregistrationEndsWithoutBusyingTheEngine() {
	QFETCH(QString, scenario);
	QFETCH(bool, answered);
	// Each sipp gets a folder of its own below this one, so that the files of the two do not mix.
	const QString folder = mDir.filePath(QString("engine%1").arg(++mRound));
	QVERIFY(QDir().mkpath(folder + "/leaving") && QDir().mkpath(folder + "/staying"));
	Sipp leaving, staying;
	QVERIFY(leaving.start(scenario, "u1", folder + "/leaving"));
	QVERIFY(staying.start("registrar_ok.xml", "u1", folder + "/staying"));
	auto states = std::make_shared<EngineStates>();
	internal::Engine engine(states, {});
	internal::SipStack::Settings settings;
	settings.bindAddress = "127.0.0.1";
	settings.tcpPort = 0;
	settings.tlsPort = 0;
	QVERIFY(engine.start(settings));
	engine.registerAccount(1, requestTo(leaving.port));
	engine.registerAccount(2, requestTo(staying.port));
	QTRY_VERIFY_WITH_TIMEOUT(states->saw(1, RegistrationState::Ok) && states->saw(2, RegistrationState::Ok), 10000);

	engine.unregisterAccount(1);
	// The second REGISTER is the removal. Waiting for it here makes sure that the task count below
	// starts after it was sent.
	QTRY_COMPARE_WITH_TIMEOUT(leaving.received("REGISTER "), 2, 10000);
	// Whatever the registrar says to a removal, the binding is done with.
	if (answered) QTRY_VERIFY_WITH_TIMEOUT(states->saw(1, RegistrationState::Cleared), 10000);
	// While the removal waits (or after it ended), the network thread only runs what it is given:
	// a round trip to the other registrar costs a handful of tasks, not a loop of them.
	const uint64_t before = engine.networkTasksRun();
	engine.refresh(2);
	QTRY_COMPARE_WITH_TIMEOUT(staying.received("REGISTER "), 2, 10000);
	// The counter keeps growing, so the difference is what counts: from 140 to 152 is 12 tasks and
	// passes, while a loop running during the refresh would soon exceed 20.
	QVERIFY2(engine.networkTasksRun() - before < 20, qPrintable(QString::number(engine.networkTasksRun() - before)));
	engine.stop(0);
}

QTEST_GUILESS_MAIN(TestRegistration)
#include "tst_vantrope_registration.moc"
