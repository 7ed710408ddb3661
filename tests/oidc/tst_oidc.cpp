// OpenID Connect sign-in for a SIP server that asks for a bearer token: the
// model against a provider on 127.0.0.1, the library's Bearer challenge from
// sipp, the tokens' refresh and their place in the desktop's secret service.
//
// Run twice by ctest: with a private secret service, and (with
// ORVIA_OIDC_NO_SECRET_SERVICE set) without any, where only
// bearerChallengeSignsInAndRegisters runs.

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <qt6keychain/keychain.h>

#include "OidcPeers.h"
#include "TestPeers.h"
#include "model/core/CoreModel.h"
#include "model/oidc/OIDCModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/BearerToken.h"
#include "vantrope/Config.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/LoggingService.h"
#include "vantrope/internal/BearerAuth.h"
#include "vantrope/internal/BearerSecrets.h"

using namespace oidctest;

namespace {
// One client id is shared by the provider, the configuration file and the tests, so a sign-in that
// falls back to the configuration is accepted.
constexpr const char *kClientId = "orviadesk-test";

// Every line logged by the program and the library, whatever its level.
QMutex gLogMutex;
// Grows over the whole run and is not cleared between tests, so a token is searched for in the
// lines of earlier tests too. Read and written under gLogMutex.
QStringList gLog;
// What qInstallMessageHandler() replaced: captureMessage() passes each line on to it, and
// cleanupTestCase() puts it back. It may be null, and then nothing is passed on.
QtMessageHandler gPreviousHandler = nullptr;

// The lock covers the append alone. The previous handler runs after its release, so a slow one
// does not hold up other threads that log.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
	{
		QMutexLocker locker(&gLogMutex);
		gLog << message;
	}
	if (gPreviousHandler) gPreviousHandler(type, context, message);
}

// Brings the library's own log lines into the same list as Qt's. The level is ignored here;
// setLogLevel() in initTestCase() lets debug lines through.
class LibraryLog : public vantrope::LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &, const std::string &, vantrope::LogLevel,
	                         const std::string &message) override {
		QMutexLocker locker(&gLogMutex);
		gLog << QString::fromStdString(message);
	}
};

// Plain substring search, so a token is found even in the middle of a longer line such as a dumped
// SIP header.
bool logContains(const QString &text) {
	QMutexLocker locker(&gLogMutex);
	for (const auto &line : std::as_const(gLog))
		if (line.contains(text)) return true;
	return false;
}

// Counts the library's requests for a bearer token without answering them. A core that has its
// tokens already must leave the count at 0.
class AuthRequests : public vantrope::CoreListener {
public:
	int bearer = 0;
	void onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::AuthInfo> &,
	                               vantrope::AuthMethod method) override {
		if (method == vantrope::AuthMethod::Bearer) ++bearer;
	}
};

// Returns null when the core refuses the account. The default of 600 s keeps a registration from
// being refreshed during a test; expiredTokenIsRefreshed() passes 2 to force it.
std::shared_ptr<vantrope::Account> addAccount(const std::shared_ptr<vantrope::Core> &core, quint16 port,
                                              int expires = 600) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(vantrope::Factory::get()->createAddress("sip:alice@127.0.0.1"));
	params->setServerAddress(
	    vantrope::Factory::get()->createAddress(QString("sip:127.0.0.1:%1").arg(port).toStdString()));
	params->setExpires(expires);
	auto account = core->createAccount(params);
	return core->addAccount(account) == 0 ? account : nullptr;
}

// What the secret service holds under `key` (empty when nothing, or no answer in 5 s).
QByteArray storedSecret(const QString &key) {
	QKeychain::ReadPasswordJob job(vantrope::internal::BearerSecrets::kService);
	// The job lives on the stack, so it must not delete itself once finished, as QKeychain jobs do
	// by default.
	job.setAutoDelete(false);
	job.setKey(key);
	QEventLoop loop;
	QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
	job.start();
	// The loop is the timer's context: when the answer comes first, the pending timer goes away
	// with the loop instead of firing into a dead object.
	QTimer::singleShot(5000, &loop, &QEventLoop::quit);
	loop.exec();
	return job.binaryData();
}

// The stored credential of that authorization server that holds tokens.
std::shared_ptr<const vantrope::AuthInfo> tokensOf(const std::shared_ptr<vantrope::Core> &core, const QString &server) {
	// The server is compared as whole text, query included, so callers must pass exactly the
	// address they signed in to. Credentials without an access token are passed over.
	for (const auto &info : core->getAuthInfoList())
		if (info->getAuthorizationServer() == server.toStdString() && info->getAccessToken()) return info;
	return nullptr;
}
} // namespace

// Each sign-in here starts from a request for a bearer token, raised by requestSignIn() or by a
// real registration against sipp. CoreModel opens the sign-in page, the URL handler hands it to
// mBrowser, and mProvider issues the tokens that end up in the core's credentials. All tests share
// one core, one provider and one configuration file, so a test that changes a setting or stores
// tokens has to undo it. init() resets the browser and the time-out, and cleanup() checks after
// each test that no sign-in or leaked token remains.
class TestOidc : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void init();
	void cleanup();
	void cleanupTestCase();

	void bearerChallengeChoosesToken_data();
	void bearerChallengeChoosesToken();
	void grantsTokensWithPkce_data();
	void grantsTokensWithPkce();
	void failuresEndTheSignIn_data();
	void failuresEndTheSignIn();
	void timeoutAndCancelGiveUp_data();
	void timeoutAndCancelGiveUp();
	void takenPortStartsNothing();
	void bearerChallengeSignsInAndRegisters();
	void expiredTokenIsRefreshed();
	void tokenWriteOutlivesItsOwner();

private:
	std::shared_ptr<vantrope::Core> core() const { return mCoreModel->getCore(); }
	// The library's request for a token, as its registration raises it.
	void requestSignIn(const QString &server);
	QString configText() const;

	// Set once from the environment in initTestCase(). When false, the tests that need stored
	// tokens end early.
	bool mWithSecretService = true;
	// Holds the configuration file and the working files of the peers. Members are destroyed in
	// reverse order, so the folder outlasts the secret service started in it.
	QTemporaryDir mDir;
	SecretService mSecretService;
	Provider mProvider;
	Browser mBrowser;
	std::shared_ptr<CoreModel> mCoreModel;
	std::shared_ptr<LibraryLog> mLibraryLog = std::make_shared<LibraryLog>();
};

void TestOidc::initTestCase() {
	QVERIFY(mDir.isValid());
	// Only the presence of the variable counts: an empty value also turns the secret service off.
	mWithSecretService = !qEnvironmentVariableIsSet("ORVIA_OIDC_NO_SECRET_SERVICE");
	if (mWithSecretService) QVERIFY2(mSecretService.start(mDir.path()), "gnome-keyring-daemon did not start");
	// Installed before the provider and the core start, so that their first lines are captured
	// too.
	gPreviousHandler = qInstallMessageHandler(captureMessage);
	vantrope::LoggingService::get()->setLogLevel(vantrope::LogLevel::Debug);
	vantrope::LoggingService::get()->addListener(mLibraryLog);
	QVERIFY(mProvider.start(kClientId));
	// Qt now calls mBrowser's openUrl for such addresses instead of starting the desktop's
	// browser, which lets the tests count and steer what is opened.
	QDesktopServices::setUrlHandler("http", &mBrowser, "openUrl");
	QDesktopServices::setUrlHandler("https", &mBrowser, "openUrl");
	QFile rc(mDir.filePath("vantroperc"));
	QVERIFY(rc.open(QIODevice::WriteOnly));
	rc.write(QString("[app]\noidc_client_id=%1\n").arg(kClientId).toUtf8());
	// Closing flushes the text to disk; the core created next reads the client id from this file.
	rc.close();
	// The model is given the test's own thread, which is why the tests can call the core directly,
	// and why they must keep the event loop turning while they wait.
	mCoreModel = CoreModel::create(rc.fileName(), QThread::currentThread());
	mCoreModel->start();
	QVERIFY(core());
	QTRY_COMPARE(core()->getGlobalState(), vantrope::GlobalState::On);
}

// Done before each test rather than at the end of the one that changed the values, so a test that
// fails half-way, with follow off or a 1500 ms time-out, does not spoil the next.
void TestOidc::init() {
	mBrowser.follow = true;
	mBrowser.opened.clear();
	mBrowser.results.clear();
	OIDCModel::setTimeoutInterval(OIDCModel::kTimeoutMs);
}

void TestOidc::cleanup() {
	// A remaining account would go on registering during the next test and could raise a request
	// for a token there.
	for (const auto &account : core()->getAccountList())
		core()->removeAccount(account);
	// Whatever ran, no sign-in is left over.
	QTRY_VERIFY(mCoreModel->findChildren<OIDCModel *>().isEmpty());
	// No token ever reached a log line or the configuration file.
	const QString config = configText();
	for (const auto &token : mProvider.issued()) {
		QVERIFY2(!logContains(token), "a token was logged");
		QVERIFY2(!config.contains(token), "a token was written to the configuration");
	}
}

void TestOidc::cleanupTestCase() {
	QDesktopServices::unsetUrlHandler("http");
	QDesktopServices::unsetUrlHandler("https");
	if (mCoreModel && core()) core()->stop();
	vantrope::LoggingService::get()->removeListener(mLibraryLog);
	qInstallMessageHandler(gPreviousHandler);
}

// Calls the listener method directly, so a sign-in can be tested without a registrar. The
// credential names a user, a realm and the server but has no password.
void TestOidc::requestSignIn(const QString &server) {
	auto info = vantrope::Factory::get()->createAuthInfo("alice", "", "", "", "sipp.test", "127.0.0.1");
	info->setAuthorizationServer(server.toStdString());
	mCoreModel->onAuthenticationRequested(core(), info, vantrope::AuthMethod::Bearer);
}

QString TestOidc::configText() const {
	// Settings still in memory have to be written out first, or a token waiting there would be
	// missed by the search in cleanup().
	core()->getConfig()->sync();
	QFile file(mDir.filePath("vantroperc"));
	return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows are checked against the fixed credentials in bearerChallengeChoosesToken(), and the
// names in `chosen` and `refused` are the token texts of that list.
void TestOidc::bearerChallengeChoosesToken_data() {
	QTest::addColumn<QString>("header");
	QTest::addColumn<QString>("user");
	QTest::addColumn<QString>("refused");
	QTest::addColumn<QString>("chosen"); // the token sent; empty: none fits, "-": not a Bearer challenge
	const QString challenge = R"(Bearer realm="sipp.test", authz_server="https://a.example/realm", scope="sip")";
	QTest::newRow("own token of that server and realm") << challenge << "alice"
	                                                    << ""
	                                                    << "alice-a";
	// Carol has no credential. Of the two that fit the server, bob-a is expected although alice-a
	// comes first in the list: bob-a names the realm sipp.test exactly, while alice-a has an empty
	// one.
	QTest::newRow("another user's, when the user has none") << challenge << "carol"
	                                                        << ""
	                                                        << "bob-a";
	// With alice-a refused, alice's other entries fail on server, realm, expiry or an empty token.
	// Bob-a would fit, but is not used because alice has a credential of her own there.
	QTest::newRow("a refused token is not sent again, nor another user's") << challenge << "alice"
	                                                                       << "alice-a"
	                                                                       << "";
	QTest::newRow("other server") << R"(Bearer realm="sipp.test", authz_server="https://c.example")"
	                              << "alice"
	                              << ""
	                              << "";
	QTest::newRow("digest") << R"(Digest realm="sipp.test", nonce="1")"
	                        << "alice"
	                        << ""
	                        << "-";
	QTest::newRow("no authorization server") << R"(Bearer realm="sipp.test")"
	                                         << "alice"
	                                         << ""
	                                         << "-";
}

// Works on the library's parser and chooser alone: no core, provider or network takes part.
void TestOidc::bearerChallengeChoosesToken() {
	QFETCH(QString, header);
	QFETCH(QString, user);
	QFETCH(QString, refused);
	QFETCH(QString, chosen);
	const auto credential = [](const char *user, const char *server, const char *realm, const char *token,
	                           time_t expiry) {
		vantrope::internal::Credential credential;
		credential.username = user;
		credential.realm = realm;
		credential.authorizationServer = server;
		credential.accessToken = token;
		credential.accessTokenExpiry = expiry;
		return credential;
	};
	const time_t now = time(nullptr);
	// Alice-a and bob-a can answer the challenge; each other entry fails in one respect: server,
	// realm, expiry one second ago, or no token. An expiry of 0 does not count as expired, since
	// bob-a has it and is expected for carol.
	const std::vector<vantrope::internal::Credential> credentials{
	    credential("alice", "https://a.example/realm", "", "alice-a", now + 60),
	    credential("bob", "https://a.example/realm", "sipp.test", "bob-a", 0),
	    credential("alice", "https://b.example", "", "alice-b", 0),
	    credential("alice", "https://a.example/realm", "other.realm", "alice-other-realm", 0),
	    credential("alice", "https://a.example/realm", "", "alice-expired", now - 1),
	    credential("alice", "https://a.example/realm", "", "", 0),
	};
	vantrope::internal::BearerChallenge challenge;
	// A header that does not parse must be one of the "-" rows. The reverse is covered as well: a
	// "-" row that did parse would fail at the last comparison, because no token is called "-".
	if (!vantrope::internal::parseBearerChallenge(header.toStdString(), challenge)) {
		QCOMPARE(chosen, "-");
		return;
	}
	QCOMPARE(challenge.realm, std::string("sipp.test"));
	const auto *found = vantrope::internal::findBearerCredential(credentials, user.toStdString(), challenge, now,
	                                                             refused.toStdString());
	// A null result becomes a null QString, which compares equal to the empty text of the rows
	// where no token fits.
	QCOMPARE(found ? QString::fromStdString(found->accessToken) : QString(), chosen);
}

// In the second row arg() fills only the lowest marker, %1, and leaves %20 alone. It therefore
// reaches the model as an encoded space, and the provider must see the scope "openid sip". Another
// arg() on that string would replace it.
void TestOidc::grantsTokensWithPkce_data() {
	QTest::addColumn<QString>("query");
	QTest::addColumn<QString>("configuredClient");
	QTest::addColumn<QString>("scope");
	QTest::newRow("client of the configuration, default scope") << "" << kClientId << "offline_access";
	// The address's client id wins over the configuration's, which the provider would refuse.
	QTest::newRow("client and scopes in the address")
	    << QString("?client_id=%1&scope=openid%20sip").arg(kClientId) << "someone-else"
	    << "openid sip";
}

void TestOidc::grantsTokensWithPkce() {
	QFETCH(QString, query);
	QFETCH(QString, configuredClient);
	QFETCH(QString, scope);
	core()->getConfig()->setString("app", "oidc_client_id", configuredClient.toStdString());
	QSignalSpy added(mCoreModel.get(), &CoreModel::bearerAccountAdded);
	QSignalSpy started(mCoreModel.get(), &CoreModel::timeoutTimerStarted);
	QSignalSpy stopped(mCoreModel.get(), &CoreModel::timeoutTimerStopped);
	// The query is part of the server's address from here on: the credential is stored under it,
	// and tokensOf() has to be asked with it.
	const QString server = mProvider.server("ok") + query;
	requestSignIn(server);
	// No event loop has run since the request, so the time-out must have been started inside the
	// call itself.
	QVERIFY(!started.isEmpty());
	QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
	QVERIFY(!stopped.isEmpty());
	// Put back before the checks below, since a failing one leaves the function at once and the
	// next test would sign in as the wrong client.
	core()->getConfig()->setString("app", "oidc_client_id", kClientId);

	QCOMPARE(mBrowser.opened.size(), 1);
	// The provider's record also holds requests of earlier rows; the last one belongs to this
	// sign-in.
	const QJsonObject authorize = mProvider.stats().value("authorize").toArray().last().toObject();
	QCOMPARE(authorize.value("code_challenge_method").toString(), "S256");
	QCOMPARE(authorize.value("scope").toString(), scope);
	QCOMPARE(authorize.value("application_type").toString(), "native");
	QVERIFY(authorize.value("redirect_uri").toString().startsWith("http://127.0.0.1:"));

	const auto info = tokensOf(core(), server);
	QVERIFY(info);
	const QStringList issued = mProvider.issued();
	// The grant adds its access token and then its refresh token to the end of the list. With four
	// entries, index 2 is the access token and index 3 the refresh token.
	QCOMPARE(QString::fromStdString(info->getAccessToken()->getToken()), issued[issued.size() - 2]);
	QCOMPARE(QString::fromStdString(info->getRefreshToken()->getToken()), issued.last());
	// Each token keeps its own lifetime: 300 s for the access token, an hour for the refresh token.
	const time_t now = time(nullptr);
	// The lifetime was counted from the grant, a little before `now` was read, hence the 30 s of
	// tolerance. That is still far too little to confuse 300 s with 3600 s.
	QVERIFY(qAbs(info->getAccessToken()->getExpirationTime() - (now + 300)) < 30);
	QVERIFY(qAbs(info->getRefreshToken()->getExpirationTime() - (now + 3600)) < 30);
	QCOMPARE(info->getUsername(), std::string("alice"));
	QCOMPARE(info->getClientId(), std::string(kClientId));
	// The endpoint lies under the plain server address, without the query that may follow it in
	// `server`.
	QCOMPARE(QString::fromStdString(info->getTokenEndpointUri()), mProvider.server("ok") + "/token");
	// Later tests sign in to the same server "ok" and expect the browser to open, which stored
	// tokens would prevent.
	core()->removeAuthInfo(info);
}

// The last column tells on which side of the browser the sign-in breaks: the first three modes
// fail after the page was opened, the other three before, so there nothing may be opened.
void TestOidc::failuresEndTheSignIn_data() {
	QTest::addColumn<QString>("mode");
	QTest::addColumn<QString>("error");
	QTest::addColumn<bool>("browserOpened");
	QTest::newRow("refused by the user") << "deny"
	                                     << "oidc_authentication_server_error" << true;
	QTest::newRow("redirect of another sign-in") << "badstate"
	                                             << "oidc_authentication_callback_not_verified_error" << true;
	QTest::newRow("token refused") << "badverifier"
	                               << "oidc_authentication_server_error" << true;
	QTest::newRow("no token endpoint") << "noendpoints"
	                                   << "oidc_authentication_no_token_found_in_config_error" << false;
	QTest::newRow("discovery is no JSON") << "notjson"
	                                      << "oidc_authentication_empty_reply_error" << false;
	QTest::newRow("sign-in page is a file") << "insecure"
	                                        << "oidc_authentication_insecure_address_error" << false;
}

void TestOidc::failuresEndTheSignIn() {
	QFETCH(QString, mode);
	QFETCH(QString, error);
	QFETCH(bool, browserOpened);
	QSignalSpy failed(mCoreModel.get(), &CoreModel::oidcRequestFailed);
	QSignalSpy stopped(mCoreModel.get(), &CoreModel::timeoutTimerStopped);
	requestSignIn(mProvider.server(mode));
	QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
	QCOMPARE(failed.first().first().toString(), error);
	QVERIFY(!stopped.isEmpty());
	// Waits until the sign-in object is gone before looking at the browser, so that no page can
	// still be opened after the check.
	QTRY_VERIFY(mCoreModel->findChildren<OIDCModel *>().isEmpty());
	QCOMPARE(!mBrowser.opened.isEmpty(), browserOpened);
	QVERIFY(!tokensOf(core(), mProvider.server(mode)));
}

void TestOidc::timeoutAndCancelGiveUp_data() {
	QTest::addColumn<bool>("cancel");
	QTest::newRow("time-out") << false;
	QTest::newRow("cancel") << true;
}

void TestOidc::timeoutAndCancelGiveUp() {
	QFETCH(bool, cancel);
	// The browser notes the address but does not load it, which leaves the sign-in waiting for a
	// redirect that does not come.
	mBrowser.follow = false;
	// With cancel the interval is 60 s, longer than the 10 s waited below, so only the
	// cancellation can end the sign-in in time. Otherwise 1500 ms run out by themselves.
	OIDCModel::setTimeoutInterval(cancel ? 60000 : 1500);
	QSignalSpy stopped(mCoreModel.get(), &CoreModel::timeoutTimerStopped);
	QSignalSpy remaining(mCoreModel.get(), &CoreModel::oidcRemainingTimeBeforeTimeoutChanged);
	requestSignIn(mProvider.server("ok"));
	QTRY_COMPARE_WITH_TIMEOUT(mBrowser.opened.size(), 1, 10000);
	// What the one-second count-down shows.
	mCoreModel->refreshOidcRemainingTime();
	QCOMPARE(remaining.size(), 1);
	QVERIFY(remaining.first().first().toInt() > 0);
	if (cancel) emit mCoreModel->forceOidcTimeout();
	QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), 10000);
	QTRY_VERIFY(mCoreModel->findChildren<OIDCModel *>().isEmpty());
	// The user signs in too late: the listener is gone and no token is asked for.
	const int tokensBefore = mProvider.issued().size();
	// Loads the noted page by hand, as a late user would. The provider's redirect then leads to
	// the local port that the sign-in has closed, hence the refused connection.
	mBrowser.load(mBrowser.opened.first());
	QTRY_COMPARE_WITH_TIMEOUT(mBrowser.results.size(), 1, 10000);
	QCOMPARE(mBrowser.results.first(), QNetworkReply::ConnectionRefusedError);
	QCOMPARE(mProvider.issued().size(), tokensBefore);
	remaining.clear();
	// Without a running sign-in there is no time left to tell, so the signal must stay silent.
	mCoreModel->refreshOidcRemainingTime();
	QVERIFY(remaining.isEmpty());
}

void TestOidc::takenPortStartsNothing() {
	QTcpServer taken;
	// Port 0 lets the system pick a free port. `taken` holds it until the function returns, so the
	// sign-in cannot listen there.
	QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
	core()->getConfig()->setInt("app", "oidc_redirect_uri_port", taken.serverPort());
	QSignalSpy failed(mCoreModel.get(), &CoreModel::oidcRequestFailed);
	QSignalSpy started(mCoreModel.get(), &CoreModel::timeoutTimerStarted);
	requestSignIn(mProvider.server("ok"));
	QTRY_COMPARE(failed.size(), 1);
	QCOMPARE(failed.first().first().toString(), "OAuthHttpServerReplyHandler is not listening");
	// The failure comes before the count-down and before the browser: a page opened now could not
	// redirect back to the application.
	QVERIFY(started.isEmpty());
	QVERIFY(mBrowser.opened.isEmpty());
	QTRY_VERIFY(mCoreModel->findChildren<OIDCModel *>().isEmpty());
	// The setting outlives this test in the shared core; left as it was, later sign-ins would aim
	// at this one port.
	core()->getConfig()->setInt("app", "oidc_redirect_uri_port", 0);
}

// The whole path with a real registration: sipp challenges the REGISTER, the library asks for a
// token, the browser signs in and the REGISTER is repeated with the token. With a secret service,
// a second core then has to manage without the browser.
void TestOidc::bearerChallengeSignsInAndRegisters() {
	const QString server = mProvider.server("ok");
	testpeers::Sipp sipp;
	// The -key option gives the scenario a value named authz, so that its challenge can name this
	// run's provider, whose port is not known in advance.
	QVERIFY(sipp.start(testpaths::sourcePath("tests/oidc/registrar_bearer.xml"), "u1", mDir.path(),
	                   {"-key", "authz", server}));
	auto account = addAccount(core(), sipp.port);
	QVERIFY(account);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), vantrope::RegistrationState::Ok, 15000);
	QCOMPARE(mBrowser.opened.size(), 1);
	const QString token = mProvider.lastAccessToken();
	QVERIFY(sipp.trace().contains("Authorization: Bearer " + token.toUtf8()));
	const auto info = tokensOf(core(), server);
	QVERIFY(info);

	if (!mWithSecretService) {
		// The sign-in worked for this session; the tokens could not be kept, and the log says so.
		QTRY_VERIFY(logContains("No secret service to keep the sign-in tokens"));
		// Server "ok" is used by other tests too, so its tokens must not stay in the shared core.
		core()->removeAuthInfo(info);
		return;
	}
	// The tokens reach the secret service...
	const QString key = QString::fromStdString(
	    vantrope::internal::BearerSecrets::keyFor(mDir.filePath("vantroperc").toStdString(), *info));
	// The write is asynchronous, so the secret is read again until the token is in it. Stopping
	// the core earlier would leave open whether the second one can find it.
	QTRY_VERIFY_WITH_TIMEOUT(storedSecret(key).contains(token.toUtf8()), 10000);
	// ...and a core started afterwards on the same configuration registers with them, without a sign-in.
	core()->removeAccount(account);
	// Lets the unregistration finish while the core still runs, so the registrar is done with this
	// account before the next core registers.
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), vantrope::RegistrationState::Cleared, 10000);
	core()->stop();
	// The trace already holds this header from the first registration. Only a higher count
	// afterwards proves that the second core sent the token itself.
	const int sent = sipp.trace().count("Authorization: Bearer " + token.toUtf8());
	{
		// Same configuration path as the first core, because the key in the secret service is made
		// from that path and the credential. The block releases this core before the first one is
		// started again.
		auto again = vantrope::Factory::get()->createCore(mDir.filePath("vantroperc").toStdString(), "");
		auto requests = std::make_shared<AuthRequests>();
		again->addListener(requests);
		testpeers::Driver driver(again);
		QCOMPARE(again->start(), 0);
		auto restored = addAccount(again, sipp.port);
		QTRY_COMPARE_WITH_TIMEOUT(restored->getState(), vantrope::RegistrationState::Ok, 15000);
		QCOMPARE(requests->bearer, 0);
		QVERIFY(sipp.trace().count("Authorization: Bearer " + token.toUtf8()) > sent);
		// Takes the restored tokens away again, so that the restarted first core does not begin
		// with them.
		again->removeAuthInfo(tokensOf(again, server));
		again->removeAccount(restored);
	}
	// The tests that follow use this core and expect it to be running.
	mCoreModel->start();
	QTRY_COMPARE(core()->getGlobalState(), vantrope::GlobalState::On);
}

void TestOidc::expiredTokenIsRefreshed() {
	if (!mWithSecretService) QSKIP("runs in the process with a secret service");
	// Access tokens of one second, a registration refreshed every second: the second REGISTER needs a new token.
	const QString server = mProvider.server("short");
	testpeers::Sipp sipp;
	QVERIFY(sipp.start(testpaths::sourcePath("tests/oidc/registrar_bearer.xml"), "u1", mDir.path(),
	                   {"-key", "authz", server}));
	// An expiry of 2 s makes the library register again while the test waits; with the default 600
	// s the expired token would not be needed.
	auto account = addAccount(core(), sipp.port, 2);
	QTRY_COMPARE_WITH_TIMEOUT(account->getState(), vantrope::RegistrationState::Ok, 15000);
	const QString first = mProvider.lastAccessToken();
	// The provider's own count shows that a refresh took place, and not a second full sign-in.
	QTRY_VERIFY_WITH_TIMEOUT(mProvider.stats().value("refreshed").toInt() >= 1, 15000);
	// Both conditions are tried together with a fresh lastAccessToken(): tokens of one second may
	// be replaced again while waiting, and the newest one must have reached the registrar.
	QTRY_VERIFY_WITH_TIMEOUT(mProvider.lastAccessToken() != first &&
	                             sipp.trace().contains("Authorization: Bearer " + mProvider.lastAccessToken().toUtf8()),
	                         15000);
	// Refreshed with the refresh token: the user was not sent to the browser again.
	QCOMPARE(mBrowser.opened.size(), 1);
	QCOMPARE(account->getState(), vantrope::RegistrationState::Ok);
	core()->removeAuthInfo(tokensOf(core(), server));
}

int main(int argc, char *argv[]) {
	// Debug lines too: a token must not hide in any of them.
	qputenv("QT_LOGGING_RULES", "orviadesk.*.debug=true;qt.networkauth*.debug=true");
	// Created after the variable is set, because Qt reads the logging rules when the application
	// object starts up.
	QApplication application(argc, argv);
	TestOidc test;
	// The result is the number of failed tests, so ctest sees 0 only when none failed.
	return QTest::qExec(&test, argc, argv);
}

// A core that stops before the secret service answered its write: the tokens still arrive,
// and the late answer finds its job alive.
void TestOidc::tokenWriteOutlivesItsOwner() {
	if (!mWithSecretService) return;
	auto info = vantrope::Factory::get()->createAuthInfo("dana", "", "", "", "sipp.test", "127.0.0.1");
	info->setAuthorizationServer("https://owner.example/realm");
	info->setAccessToken(std::make_shared<vantrope::BearerToken>("dana-token", time(nullptr) + 3600));
	// A path of its own gives this secret its own key, apart from those of the shared core. The
	// file itself is not needed.
	const std::string path = mDir.filePath("owner-rc").toStdString();
	{
		vantrope::internal::BearerSecrets secrets(path);
		secrets.save({info});
		// No event loop has run since save(), so the answer cannot have been handled yet. This
		// makes sure that the block ends, and `secrets` is destroyed, with the write still under
		// way.
		QCOMPARE(secrets.pendingWrites(), 1);
	}
	const QString key = QString::fromStdString(vantrope::internal::BearerSecrets::keyFor(path, *info));
	QTRY_VERIFY_WITH_TIMEOUT(storedSecret(key).contains("dana-token"), 10000);
}

#include "tst_oidc.moc"
