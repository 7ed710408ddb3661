/*
 * Sends account-manager requests from a Core to a local HTTPS service and checks the outcome that
 * each one reports to its listener. initTestCase() prepares certificates, service and core, and
 * starts a timer that calls Core::iterate(), from which the listeners are called. Most tests
 * create a request through mServices and give it to run(), which records the calls with
 * ServiceEvents and returns the one Outcome. Core, configuration and service process are shared by
 * all tests: init() restores the URL, the timeout and the credentials before each row, but the
 * service is not restarted.
 */
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../common/TestPaths.h"
#include "TestPeers.h"
#include "vantrope/AccountDevice.h"
#include "vantrope/AccountManagerServices.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Config.h"
#include "vantrope/Dictionary.h"
#include "vantrope/Factory.h"

using namespace vantrope;
using Request = AccountManagerServicesRequest;

namespace {
// Set while the test's timer runs Core::iterate: listeners must only be called then.
bool gIterating = false;

// One listener call, flattened for comparison. `None` is what run() returns when there was no
// single proper answer, so a check of `kind` also catches that. `status` stays -1 unless an error
// sets it, because 0 is a real value: a failure with no usable HTTP answer.
struct Outcome {
	enum Kind { None, Success, Error, Devices } kind = None;
	Request::Type type = Request::Type::SendAccountCreationTokenByPush;
	std::string data;
	int status = -1;
	std::string message;
	// Null parameter errors give no keys and `hasParameterErrors` false.
	bool hasParameterErrors = false;
	// Kept in the order getKeys() gives, and the tests compare the lists with that order.
	QStringList keys;
	std::list<std::shared_ptr<AccountDevice>> devices;
	bool insideIterate = false;
};

// Each call is appended and none overwrites another, so a request that reports twice shows up as
// two entries.
class ServiceEvents : public AccountManagerServicesRequestListener {
public:
	std::vector<Outcome> outcomes;

	void onRequestSuccessful(const std::shared_ptr<const Request> &request, const std::string &data) override {
		Outcome outcome = start(Outcome::Success, request);
		outcome.data = data;
		outcomes.push_back(outcome);
	}
	void onRequestError(const std::shared_ptr<const Request> &request, int status, const std::string &message,
	                    const std::shared_ptr<const Dictionary> &parameterErrors) override {
		Outcome outcome = start(Outcome::Error, request);
		outcome.status = status;
		outcome.message = message;
		outcome.hasParameterErrors = parameterErrors != nullptr;
		if (parameterErrors)
			for (const auto &key : parameterErrors->getKeys())
				outcome.keys << QString::fromStdString(key);
		outcomes.push_back(outcome);
	}
	void onDevicesListFetched(const std::shared_ptr<const Request> &request,
	                          const std::list<std::shared_ptr<AccountDevice>> &devices) override {
		Outcome outcome = start(Outcome::Devices, request);
		outcome.devices = devices;
		outcomes.push_back(outcome);
	}

private:
	// Must run inside the listener call itself: it copies gIterating at that moment, and the flag
	// is false again as soon as iterate() returns.
	static Outcome start(Outcome::Kind kind, const std::shared_ptr<const Request> &request) {
		Outcome outcome;
		outcome.kind = kind;
		outcome.type = request->getType();
		outcome.insideIterate = gIterating;
		return outcome;
	}
};

// The account service of this folder, started and stopped by the test.
class AccountService {
public:
	// Waits until the script has printed "ready", because a request sent before it listens would
	// be refused. Gives false if nothing is printed within ten seconds or the first output lacks
	// that word.
	bool start(const QString &certificate, const QString &key) {
		port = testpeers::freePort();
		process.start("python3", {testpaths::sourcePath("tests/vantrope/account_service.py"), QString::number(port),
		                          certificate, key});
		return process.waitForReadyRead(10000) && process.readAll().contains("ready");
	}
	// Asks the script to end, and kills it if it is still there after three seconds. The last wait
	// lets a killed process finish before the QProcess is destroyed.
	~AccountService() {
		process.terminate();
		if (!process.waitForFinished(3000)) process.kill();
		process.waitForFinished(3000);
	}
	// The prefix comes before `/api` and picks how the service behaves: url("/hang") ends in
	// `/hang/api`. Valid only after start(), which chooses the port.
	QString url(const QString &prefix = {}) const {
		return QString("https://127.0.0.1:%1%2/api").arg(port).arg(prefix);
	}
	QProcess process;
	quint16 port = 0;
};

std::string hex(QCryptographicHash::Algorithm algorithm, const QByteArray &text) {
	return QCryptographicHash::hash(text, algorithm).toHex().toStdString();
}
} // namespace

class TestAccountManagerServices : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void init();
	void cleanupTestCase();
	void accountCreation();
	void accountCreationRefusals_data();
	void accountCreationRefusals();
	void linkingWithCodes_data();
	void linkingWithCodes();
	void sendingCodesRefused_data();
	void sendingCodesRefused();
	void devicesAreListedAndDeleted();
	void accountCredentialsAnswerTheChallenge_data();
	void accountCredentialsAnswerTheChallenge();
	void serviceFailures_data();
	void serviceFailures();
	void stoppingTheCoreAbandonsRequests();

private:
	// Submits the request and waits for its outcome, which must come alone and inside iterate().
	Outcome run(const std::shared_ptr<Request> &request);
	// What the user's browser does with the request token's address.
	bool visit(const QString &url);
	// Goes through the whole token exchange: request token, browser visit, conversion. Returns an
	// empty string if a step fails.
	std::string creationToken();
	// Replaces whatever the core holds; null leaves it without credentials.
	void setCredentials(const std::shared_ptr<AuthInfo> &info);

	// Declared before the service and the core, so it is destroyed after them and their files
	// outlast their users.
	QTemporaryDir mDir;
	AccountService mService;
	std::shared_ptr<Core> mCore;
	std::shared_ptr<AccountManagerServices> mServices;
	std::shared_ptr<Address> mAlice;
	QTimer mIterate;
};

void TestAccountManagerServices::initTestCase() {
	// The certificates come first, since the service loads its own pair and the core needs the
	// authority that signed it.
	QVERIFY(testpeers::makeCertificates(mDir.path()));
	QVERIFY(mService.start(mDir.filePath("server.pem"), mDir.filePath("server.key")));
	mCore = Factory::get()->createCore(mDir.filePath("core.rc").toStdString(), "");
	mCore->setRootCa(mDir.filePath("ca.pem").toStdString());
	QCOMPARE(mCore->start(), 0);
	// The timer fires only while an event loop runs, which here means inside qWaitFor() and the
	// QTRY macros. Code between such waits can count on no iterate() happening by itself.
	connect(&mIterate, &QTimer::timeout, this, [this] {
		gIterating = true;
		mCore->iterate();
		gIterating = false;
	});
	mIterate.start(10);
	mServices = mCore->createAccountManagerServices();
	mAlice = Factory::get()->createAddress("sip:alice@example.org");
}

// Qt Test calls this before each data row too, so a short timeout or odd URL set by one row does
// not reach the next.
void TestAccountManagerServices::init() {
	mCore->getConfig()->setString("account_creator", "url", mService.url().toStdString());
	mCore->getConfig()->cleanEntry("account_creator", "request_timeout_ms");
	setCredentials(Factory::get()->createAuthInfo("alice", "", "secret", "", "", "example.org"));
}

void TestAccountManagerServices::cleanupTestCase() {
	// Goes first because the timer's function dereferences mCore, which is null a few lines later.
	// mCore is already null here if initTestCase() stopped before creating it.
	mIterate.stop();
	mServices.reset();
	if (mCore) mCore->stop();
	mCore.reset();
}

Outcome TestAccountManagerServices::run(const std::shared_ptr<Request> &request) {
	auto recorder = std::make_shared<ServiceEvents>();
	request->addListener(recorder);
	request->submit();
	// Spins the event loop so that the timer can drive the core. Fifteen seconds is far above the
	// 1000 and 1500 ms timeouts that the tests set for the silent service.
	const bool answered = QTest::qWaitFor([&] { return !recorder->outcomes.empty(); }, 15000);
	// The iterate() that gave the outcome has returned; a second one would come by the next.
	gIterating = true;
	mCore->iterate();
	gIterating = false;
	// A caller may submit the same request again, and the later outcome must not land in this
	// recorder.
	request->removeListener(recorder);
	// No answer, two answers, a call outside iterate() and a wrong type all become an empty
	// Outcome, so callers need to check only what they expect.
	if (!answered || recorder->outcomes.size() != 1) return {};
	Outcome outcome = recorder->outcomes.front();
	if (!outcome.insideIterate || outcome.type != request->getType()) return {};
	return outcome;
}

bool TestAccountManagerServices::visit(const QString &url) {
	return testpeers::httpsGet(url, mDir.filePath("ca.pem")).ok;
}

std::string TestAccountManagerServices::creationToken() {
	const Outcome requested = run(mServices->createGetAccountCreationRequestTokenRequest());
	if (requested.kind != Outcome::Success || !visit(QString::fromStdString(requested.data))) return {};
	const std::string requestToken = requested.data.substr(requested.data.rfind('/') + 1);
	return run(mServices->createGetAccountCreationTokenFromRequestTokenRequest(requestToken)).data;
}

void TestAccountManagerServices::setCredentials(const std::shared_ptr<AuthInfo> &info) {
	for (const auto &stored : mCore->getAuthInfoList())
		mCore->removeAuthInfo(stored);
	if (info) mCore->addAuthInfo(info);
}

void TestAccountManagerServices::accountCreation() {
	const Outcome requested = run(mServices->createGetAccountCreationRequestTokenRequest());
	QCOMPARE(requested.kind, Outcome::Success);
	const QString address = QString::fromStdString(requested.data);
	QVERIFY2(address.startsWith(QString("https://127.0.0.1:%1/validate/").arg(mService.port)), qPrintable(address));
	const std::string requestToken = requested.data.substr(requested.data.rfind('/') + 1);

	// Until the browser step is done the conversion fails without parameter errors: callers poll.
	const auto conversion = mServices->createGetAccountCreationTokenFromRequestTokenRequest(requestToken);
	// Recorded by hand because run() submits just once, and this step submits twice to show that
	// the second call is ignored.
	auto recorder = std::make_shared<ServiceEvents>();
	conversion->addListener(recorder);
	conversion->submit();
	conversion->submit(); // under way: ignored
	QTRY_COMPARE_WITH_TIMEOUT(recorder->outcomes.size(), size_t(1), 15000);
	conversion->removeListener(recorder);
	QCOMPARE(recorder->outcomes.front().kind, Outcome::Error);
	// A 409 without parameter errors means "not yet", so a caller asks again. The 422 with keys at
	// the end of this test means that asking again is useless.
	QCOMPARE(recorder->outcomes.front().status, 409);
	QVERIFY(!recorder->outcomes.front().hasParameterErrors);

	QVERIFY(visit(address));
	// The same request, sent again once finished.
	const Outcome converted = run(conversion);
	QCOMPARE(converted.kind, Outcome::Success);
	QVERIFY(!converted.data.empty());
	// The first recorder was removed before the second submission, so it must still hold only the
	// 409.
	QCOMPARE(recorder->outcomes.size(), size_t(1));

	const Outcome created =
	    run(mServices->createNewAccountUsingTokenRequest("bob", "bob-secret", "SHA-256", converted.data));
	QCOMPARE(created.kind, Outcome::Success);
	QCOMPARE(created.data, std::string("sip:bob@example.org"));

	// The token is spent and the name taken.
	const Outcome again =
	    run(mServices->createNewAccountUsingTokenRequest("bob", "bob-secret", "SHA-256", converted.data));
	QCOMPARE(again.kind, Outcome::Error);
	QCOMPARE(again.status, 422);
	// Both reasons come in one answer: the service does not stop at the first bad field.
	QCOMPARE(again.keys, QStringList({"token", "username"}));
	QCOMPARE(again.message, std::string("The account cannot be created"));

	// An unknown request token is a parameter error: polling stops.
	const Outcome unknown = run(mServices->createGetAccountCreationTokenFromRequestTokenRequest("nonsense"));
	QCOMPARE(unknown.status, 422);
	QCOMPARE(unknown.keys, QStringList{"request_token"});
}

// `refused` lists the fields the service must blame, in the order it reports them; "two fields"
// expects both at once.
void TestAccountManagerServices::accountCreationRefusals_data() {
	QTest::addColumn<QString>("username");
	QTest::addColumn<QString>("password");
	QTest::addColumn<QString>("algorithm");
	QTest::addColumn<QStringList>("refused");
	QTest::newRow("name too short") << "x"
	                                << "long-enough"
	                                << "SHA-256" << QStringList{"username"};
	QTest::newRow("password too short") << "carol"
	                                    << "short"
	                                    << "SHA-256" << QStringList{"password"};
	QTest::newRow("two fields") << "Carol Smith"
	                            << "abc"
	                            << "SHA-256" << QStringList{"password", "username"};
	QTest::newRow("unknown algorithm") << "carol"
	                                   << "long-enough"
	                                   << "SHA-1" << QStringList{"algorithm"};
}

void TestAccountManagerServices::accountCreationRefusals() {
	QFETCH(QString, username);
	QFETCH(QString, password);
	QFETCH(QString, algorithm);
	QFETCH(QStringList, refused);
	// Each row gets a fresh token, so that "token" cannot turn up among the refused fields and
	// hide what the row is about.
	const std::string token = creationToken();
	QVERIFY(!token.empty());
	const Outcome outcome = run(mServices->createNewAccountUsingTokenRequest(
	    username.toStdString(), password.toStdString(), algorithm.toStdString(), token));
	QCOMPARE(outcome.kind, Outcome::Error);
	QCOMPARE(outcome.status, 422);
	QCOMPARE(outcome.keys, refused);
	QCOMPARE(outcome.message, std::string("The account cannot be created"));
}

void TestAccountManagerServices::linkingWithCodes_data() {
	QTest::addColumn<bool>("byEmail");
	QTest::addColumn<QString>("value");
	QTest::newRow("phone") << false << "+33612345678";
	QTest::newRow("e-mail") << true << "alice@example.net";
}

void TestAccountManagerServices::linkingWithCodes() {
	QFETCH(bool, byEmail);
	QFETCH(QString, value);
	const auto send = byEmail ? mServices->createSendEmailLinkingCodeByEmailRequest(mAlice, value.toStdString())
	                          : mServices->createSendPhoneNumberLinkingCodeBySmsRequest(mAlice, value.toStdString());
	const Outcome sent = run(send);
	QCOMPARE(sent.kind, Outcome::Success);
	QCOMPARE(sent.data, std::string());

	// Builds a new request for each code, for the same account and the same channel as the code
	// that was sent.
	const auto link = [&](const std::string &code) {
		return run(byEmail ? mServices->createLinkEmailToAccountUsingCodeRequest(mAlice, code)
		                   : mServices->createLinkPhoneNumberToAccountUsingCodeRequest(mAlice, code));
	};
	const Outcome wrong = link("0000");
	QCOMPARE(wrong.kind, Outcome::Error);
	QCOMPARE(wrong.status, 422);
	QCOMPARE(wrong.keys, QStringList{"code"});
	QCOMPARE(wrong.message, std::string("Wrong code"));
	// No second code is sent: a wrong attempt must leave the first one usable.
	const Outcome linked = link("1234");
	QCOMPARE(linked.kind, Outcome::Success);
	// run() compares the outcome only with the request's own type, so this checks that the factory
	// method gave the request the right type.
	QCOMPARE(linked.type, byEmail ? Request::Type::LinkEmailUsingCode : Request::Type::LinkPhoneNumberUsingCode);
}

void TestAccountManagerServices::sendingCodesRefused_data() {
	QTest::addColumn<bool>("byEmail");
	QTest::addColumn<QString>("value");
	QTest::addColumn<QStringList>("refused");
	QTest::addColumn<QString>("message");
	// No parameter errors: the caller offers the e-mail instead.
	QTest::newRow("no text messages there")
	    << false << "+15551234567" << QStringList() << "Phone number validation is not available";
	QTest::newRow("not a phone number") << false << "0612" << QStringList{"phone"} << "Invalid phone";
	QTest::newRow("not an e-mail address") << true << "alice" << QStringList{"email"} << "Invalid email";
}

void TestAccountManagerServices::sendingCodesRefused() {
	QFETCH(bool, byEmail);
	QFETCH(QString, value);
	QFETCH(QStringList, refused);
	QFETCH(QString, message);
	const Outcome outcome =
	    run(byEmail ? mServices->createSendEmailLinkingCodeByEmailRequest(mAlice, value.toStdString())
	                : mServices->createSendPhoneNumberLinkingCodeBySmsRequest(mAlice, value.toStdString()));
	QCOMPARE(outcome.kind, Outcome::Error);
	QCOMPARE(outcome.status, 422);
	// Checked apart from the keys: an empty dictionary in place of null would give the same empty
	// list but fail here.
	QCOMPARE(outcome.hasParameterErrors, !refused.isEmpty());
	QCOMPARE(outcome.keys, refused);
	QCOMPARE(QString::fromStdString(outcome.message), message);
}

void TestAccountManagerServices::devicesAreListedAndDeleted() {
	Outcome listed = run(mServices->createGetDevicesListRequest(mAlice));
	QCOMPARE(listed.kind, Outcome::Devices);
	QCOMPARE(listed.devices.size(), size_t(2));
	// The checks rely on the service listing the desk phone first and the pocket device last.
	const auto desk = listed.devices.front();
	const auto pocket = listed.devices.back();
	QCOMPARE(desk->getName(), std::string("Desk phone"));
	QCOMPARE(desk->getUserAgent(), std::string("OrviaDesk/3.1 (Linux)"));
	QCOMPARE(desk->getLastUpdateTimestamp(), int64_t(1700000000));
	// An identifier that needs escaping in the path.
	QCOMPARE(pocket->getUuid(), std::string("pocket/2 é"));

	// The identifier holds a slash, a blank and a non-ASCII letter. An unescaped slash would split
	// the path and name another resource, so success shows that it was escaped.
	QCOMPARE(run(mServices->createDeleteDeviceRequest(mAlice, pocket)).kind, Outcome::Success);
	listed = run(mServices->createGetDevicesListRequest(mAlice));
	QCOMPARE(listed.devices.size(), size_t(1));
	QCOMPARE(listed.devices.front()->getUuid(), desk->getUuid());

	// The device object outlives its entry in the service, so it can be used to ask for the same
	// deletion again, which gives 404 and no parameter errors.
	const Outcome gone = run(mServices->createDeleteDeviceRequest(mAlice, pocket));
	QCOMPARE(gone.kind, Outcome::Error);
	QCOMPARE(gone.status, 404);
	QCOMPARE(gone.message, std::string("No such device"));
	QVERIFY(!gone.hasParameterErrors);

	// An account without devices: an empty list, still a success.
	setCredentials(Factory::get()->createAuthInfo("dave", "", "davesecret", "", "", "example.org"));
	listed = run(mServices->createGetDevicesListRequest(Factory::get()->createAddress("sip:dave@example.org")));
	// The empty list must arrive through onDevicesListFetched(), not as a plain success without
	// data.
	QCOMPARE(listed.kind, Outcome::Devices);
	QVERIFY(listed.devices.empty());
}

void TestAccountManagerServices::accountCredentialsAnswerTheChallenge_data() {
	QTest::addColumn<std::shared_ptr<AuthInfo>>("credentials");
	QTest::addColumn<bool>("hasIdentity");
	QTest::addColumn<int>("status");
	QTest::addColumn<QString>("message");
	const auto factory = Factory::get();
	// The password argument is empty and the hash of `user:realm:password` stands in for it, as
	// HTTP Digest allows. The realm in the hash must be the one the service announces, or the
	// answer would not match.
	auto sha256 = factory->createAuthInfo("alice", "", "", hex(QCryptographicHash::Sha256, "alice:example.org:secret"),
	                                      "example.org", "example.org");
	sha256->setAlgorithm("SHA-256");
	// The service offers SHA-256 first: only its MD5 challenge fits this one.
	auto md5 = factory->createAuthInfo("alice", "", "", hex(QCryptographicHash::Md5, "alice:example.org:secret"),
	                                   "example.org", "example.org");
	md5->setAlgorithm("MD5");
	// An empty message marks a row that succeeds; its status of 0 is not looked at.
	QTest::newRow("stored SHA-256 digest") << sha256 << true << 0 << "";
	QTest::newRow("stored MD5 digest") << md5 << true << 0 << "";
	QTest::newRow("wrong password") << factory->createAuthInfo("alice", "", "guess", "", "", "example.org") << true
	                                << 401 << "Authentication required";
	// Credentials are present but belong to another user, so they must not be used to answer for
	// Alice.
	QTest::newRow("another account's") << factory->createAuthInfo("dave", "", "davesecret", "", "", "example.org")
	                                   << true << 401 << "Authentication required";
	// Status 0 here: the failure comes from the request itself and not from an HTTP answer.
	QTest::newRow("no account named") << std::shared_ptr<AuthInfo>() << false << 0 << "The request names no account";
}

void TestAccountManagerServices::accountCredentialsAnswerTheChallenge() {
	QFETCH(std::shared_ptr<AuthInfo>, credentials);
	QFETCH(bool, hasIdentity);
	QFETCH(int, status);
	QFETCH(QString, message);
	setCredentials(credentials);
	const Outcome outcome = run(mServices->createGetDevicesListRequest(hasIdentity ? mAlice : nullptr));
	if (message.isEmpty()) {
		QCOMPARE(outcome.kind, Outcome::Devices);
		// devicesAreListedAndDeleted() runs earlier and removes one device for good, so only the
		// presence of some device is checked, not the count.
		QVERIFY(!outcome.devices.empty());
		return;
	}
	QCOMPARE(outcome.kind, Outcome::Error);
	QCOMPARE(outcome.status, status);
	QCOMPARE(QString::fromStdString(outcome.message), message);
}

// `status` is the HTTP status when an answer came but was an error or unreadable, even 200 or 201.
// It is 0 when no full answer was taken: too large, too late, no connection, or nothing sent.
void TestAccountManagerServices::serviceFailures_data() {
	QTest::addColumn<QString>("url");
	QTest::addColumn<int>("status");
	QTest::addColumn<QString>("message");
	const QString port = QString::number(mService.port);
	QTest::newRow("server error with a message")
	    << mService.url("/error500") << 500 << "The account database is unavailable";
	QTest::newRow("server error without JSON")
	    << mService.url("/html503") << 503 << "The account-manager service answered 503";
	QTest::newRow("malformed JSON") << mService.url("/garbage") << 200 << "cannot be read";
	QTest::newRow("validation address not a web page") << mService.url("/fileurl") << 201 << "cannot be read";
	QTest::newRow("oversize answer") << mService.url("/huge") << 0 << "too large";
	QTest::newRow("no answer") << mService.url("/hang") << 0 << "did not answer in time";
	// Only a marker: the test replaces it with the URL of a second service, which has to be
	// running first.
	QTest::newRow("untrusted certificate") << "rogue" << 0 << "certificate";
	QTest::newRow("nobody listens") << QString("https://127.0.0.1:%1/api").arg(testpeers::freePort()) << 0 << "refused";
	QTest::newRow("plain http") << "http://127.0.0.1:" + port + "/api" << 0 << "not an https address";
	QTest::newRow("not configured") << "" << 0 << "No account-manager service is configured";
}

void TestAccountManagerServices::serviceFailures() {
	QFETCH(QString, url);
	QFETCH(int, status);
	QFETCH(QString, message);
	// Declared in every row but started in one; its destructor ends the process however the test
	// returns.
	AccountService rogue;
	if (url == "rogue") {
		QVERIFY(rogue.start(mDir.filePath("rogue.pem"), mDir.filePath("rogue.key")));
		url = rogue.url();
	}
	mCore->getConfig()->setString("account_creator", "url", url.toStdString());
	// Only this row waits for the timeout, so it is cut to 1.5 seconds. The test looks for
	// `/hang/` because the URL goes on with `api`.
	if (url.contains("/hang/")) mCore->getConfig()->setInt("account_creator", "request_timeout_ms", 1500);
	const Outcome outcome = run(mServices->createGetAccountCreationRequestTokenRequest());
	QCOMPARE(outcome.kind, Outcome::Error);
	QCOMPARE(outcome.status, status);
	QVERIFY(!outcome.hasParameterErrors);
	// Rows give only a fragment of the message, and case is ignored, so the wording around it may
	// vary.
	QVERIFY2(QString::fromStdString(outcome.message).contains(message, Qt::CaseInsensitive), outcome.message.c_str());
}

void TestAccountManagerServices::stoppingTheCoreAbandonsRequests() {
	// These two settings also serve the restarted core at the end, since init() does not run in
	// between.
	mCore->getConfig()->setString("account_creator", "url", mService.url("/hang").toStdString());
	mCore->getConfig()->setInt("account_creator", "request_timeout_ms", 1000);
	auto abandoned = std::make_shared<ServiceEvents>();
	// One waits for the network, the other's outcome for iterate().
	const auto unanswered = mServices->createGetAccountCreationRequestTokenRequest();
	// Has no account, so it fails without the network; the failure is still held back until
	// iterate().
	const auto refused = mServices->createGetDevicesListRequest(nullptr);
	// No event loop runs between these submissions and stop(), so neither outcome can be delivered
	// before the core stops.
	for (const auto &request : {unanswered, refused}) {
		request->addListener(abandoned);
		request->submit();
	}
	mCore->stop();

	// Another core goes away under its request.
	auto other = Factory::get()->createCore("", "");
	other->getConfig()->setString("account_creator", "url", mService.url("/hang").toStdString());
	// The services object is a temporary and is gone after this statement, so the request is left
	// with only what it holds itself.
	const auto orphan = other->createAccountManagerServices()->createGetAccountCreationRequestTokenRequest();
	orphan->addListener(abandoned);
	orphan->submit();
	other.reset();
	// Submitting with the core gone must neither crash nor report anything.
	orphan->submit();

	// A request of the restarted core times out after the first one would have.
	QCOMPARE(mCore->start(), 0);
	// mServices was created before the stop and must work again after the restart. Waiting about a
	// second for this timeout also gives the abandoned requests time to report, if they wrongly
	// would.
	const Outcome later = run(mServices->createGetAccountCreationRequestTokenRequest());
	QCOMPARE(later.kind, Outcome::Error);
	QCOMPARE(later.status, 0);
	// One recorder listens to all three abandoned requests, so a single late call from any of them
	// fails the test.
	QVERIFY(abandoned->outcomes.empty());
}

// The QCoreApplication made here supplies the event loop that the timer and the waits depend on.
QTEST_GUILESS_MAIN(TestAccountManagerServices)
#include "tst_vantrope_ams.moc"
