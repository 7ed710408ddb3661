// Sign-in with a SIP account: the server texts of the form made addresses, the
// compiled-in profiles, and the login page driving a fresh AccountManager
// against kamailio and sipp on the loopback. Whatever does not end registered
// leaves the accounts, the credentials and the configuration as they were, and
// no password reaches a log line.
#include "../common/LibraryLog.h"
#include "../vantrope/Kamailio.h"
#include "AccountFixture.h"
#include "AccountTests.h"

#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/login/LoginPage.h"
#include "model/account/AccountManager.h"
#include "vantrope/NatPolicy.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace accountfixture;
using Transport = vantrope::TransportType;
using State = vantrope::RegistrationState;

namespace {
// Searched for as plain substrings in cleanup(). "secret" also sits inside "not-the-secret" and
// the "bob-secret" of cancelWhileRegistering(), so the one search finds those too, and an innocent
// log line with the word in it would fail the test as well.
constexpr const char *kPassword = "secret";
constexpr const char *kWrongPassword = "not-the-secret";
const QString kTimeoutText = "Connection timed out. Check the server address and try again.";

// Guards gLog: Qt calls the message handler in whichever thread logs, so lines can come from the
// SIP thread while a test reads them.
QMutex gLogMutex;
// Not emptied between tests: a password logged once makes the cleanup() of the later tests fail
// too, so the first failure is the one to look at.
QStringList gLog;
// What was installed before this test: both hooks pass on to it while the test runs, and
// cleanupTestCase() puts it back.
QtMessageHandler gPreviousHandler = nullptr;
QLoggingCategory::CategoryFilter gPreviousFilter = nullptr;

// Debug lines of our own categories too: they are the likeliest to say too much.
void enableDebug(QLoggingCategory *category) {
	// Still null during the installFilter() call itself, which runs this filter over the
	// categories already registered before its result is stored. Those keep what the earlier
	// filter had set. For a category registered later the earlier filter goes first, so that it
	// cannot switch our debug lines off again.
	if (gPreviousFilter) gPreviousFilter(category);
	// A prefix match: the 9 is the length of "orviadesk", so subcategories are taken in as well. A
	// longer or shorter prefix needs its own count.
	if (qstrncmp(category->categoryName(), "orviadesk", 9) == 0) category->setEnabled(QtDebugMsg, true);
}

// Records each message whatever its level, then hands all but the debug ones to the earlier
// handler: the lines enableDebug() switches on are searched, not printed.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
	{
		// Held for the append alone. The earlier handler runs after the inner block has released
		// it, so if that handler logs in turn it does not wait on a mutex its own thread holds.
		QMutexLocker locker(&gLogMutex);
		gLog << message;
	}
	if (gPreviousHandler && type != QtDebugMsg) gPreviousHandler(type, context, message);
}

bool logContains(const QString &text) {
	QMutexLocker locker(&gLogMutex);
	return std::any_of(gLog.begin(), gLog.end(), [&](const QString &line) { return line.contains(text); });
}

// Every value of the configuration, as "section/key=value".
QStringList configLines() {
	// Read in one job in the SIP thread, so the snapshot is not split by other work of that
	// thread. Two snapshots are compared as lists: a key added, removed or changed makes them
	// differ, and so does another order.
	return fromSipThread([]() {
		QStringList lines;
		auto config = core()->getConfig();
		for (const auto &section : config->getSectionsNamesList())
			for (const auto &key : config->getKeysNamesList(section))
				lines << QString::fromStdString(section + "/" + key + "=" + config->getString(section, key, ""));
		return lines;
	});
}

// The core's credentials, as "user@domain algorithm".
QStringList authInfoLines() {
	// The password is left out of the line, so two entries of the same user show as different by
	// their algorithm; refusedRegistrationLeavesNothingBehind() relies on that.
	return fromSipThread([]() {
		QStringList lines;
		for (const auto &info : core()->getAuthInfoList())
			lines << QString::fromStdString(info->getUsername() + "@" + info->getDomain() + " " + info->getAlgorithm());
		return lines;
	});
}

// Waits for the SIP thread's answer, so it counts after the jobs already queued there. The cast
// lets QCOMPARE take plain int literals.
int accountCount() {
	return fromSipThread([]() { return int(core()->getAccountList().size()); });
}

// A null address gives a null string, which compares equal to "": that is how the tables below
// write a refused or absent address.
QString text(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? QString::fromStdString(address->asString()) : QString();
}

// States in which an attempt is over, well or badly. Tests wait for any of them and compare
// afterwards, so a sign-in that fails shows its real state at once instead of running into the
// time limit.
bool isEnd(State state) {
	return state == State::Ok || state == State::Failed || state == State::None || state == State::Cleared;
}

// The credentials and settings before an attempt: one that does not end registered
// comes back to them, without its account.
struct Before {
	// The initializers take the snapshot when the object is constructed: declare it after the
	// test's own credentials are added and before login().
	QStringList credentials = authInfoLines();
	QStringList config = configLines();
};

void verifyNothingLeft(const Before &before) {
	// The account goes asynchronously, so the count is polled, with settle() ahead of each look.
	// Credentials and configuration are compared once, right after the count reaches zero, and so
	// must be back by then.
	QTRY_COMPARE_WITH_TIMEOUT((settle(), accountCount()), 0, 5000);
	QCOMPARE(authInfoLines(), before.credentials);
	QCOMPARE(configLines(), before.config);
}
} // namespace

// The tests share one core, so what one leaves behind would reach the next: init() sets the same
// starting values and cleanup() removes the accounts, around each data row too. Address and
// profile tests call AccountManager directly; the sign-in tests go through LoginPage, except
// attemptIsClaimedOrGivenUp(), which needs control over the order of steps in the SIP thread.
class TestAccountSignIn : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Counts the folders handed out, so that two peers do not share files: the first call gives
	// "signin1", the next "signin2".
	int mRound = 0;
	std::shared_ptr<LibraryLog> mLibraryLog;

	// A new path on each call, so a test that needs it twice keeps the result. It only names the
	// folder: the tests that start sipp create it first.
	QString folder() { return mDir.filePath(QString("signin%1").arg(++mRound)); }
	void signInToSilentServer(testpeers::Sipp &sipp, LoginPage &page);

private slots:
	void initTestCase();
	void init();
	void cleanup();
	void cleanupTestCase();

	void serverAddress_data();
	void serverAddress();
	void serverAddresses_data();
	void serverAddresses();
	void profileEntries_data();
	void profileEntries();
	void profileGivesTheNewAccountItsDefaults();
	void hostileProfileIsRefused_data();
	void hostileProfileIsRefused();

	void signInRegistersTheDefaultAccount_data();
	void signInRegistersTheDefaultAccount();
	void refusedRegistrationLeavesNothingBehind_data();
	void refusedRegistrationLeavesNothingBehind();
	void invalidServerIsRefusedAtOnce();
	void silentServerTimesOut();
	void cancelWhileRegistering();
	void pageGoneGivesTheAttemptUp_data();
	void pageGoneGivesTheAttemptUp();
	void accountAlreadyThereIsRefused();
	void attemptIsClaimedOrGivenUp_data();
	void attemptIsClaimedOrGivenUp();
};

void TestAccountSignIn::initTestCase() {
	QVERIFY(mDir.isValid());
	// Before the filter: once debug lines are switched on, they must already go to
	// captureMessage(), which keeps them off the output.
	gPreviousHandler = qInstallMessageHandler(captureMessage);
	gPreviousFilter = QLoggingCategory::installFilter(enableDebug);
	mLibraryLog = LibraryLog::install();
}

// Settings of the user's own where the profiles have theirs: a sign-in that does not
// succeed must leave these.
void TestAccountSignIn::init() {
	inSipThread([]() {
		auto config = core()->getConfig();
		// Neither profile's value: one has 600, the other 3600. Likewise the gain of 5 below
		// differs from the provider profile's 0. With equal values, a setting that was not put
		// back would go unnoticed.
		config->setInt("proxy_default_values", "reg_expires", 1800);
		config->setInt("sound", "mic_gain_db", 5);
		config->setInt("video", "automatically_accept", 0);
		// The profiles write this key, and a successful sign-in leaves it in place. Starting
		// without it means that putting the settings back includes removing a key, not just
		// rewriting an old value.
		config->cleanEntry("assistant", "algorithm");
	});
}

void TestAccountSignIn::cleanup() {
	// Qt Test runs cleanup() after a failed test as well, so a test that returned early does not
	// pass its list or accounts on.
	App::getInstance()->setAccountList(nullptr);
	removeEveryAccount();
	// Last, so that whatever the removal of the accounts logged is searched too, in our own lines
	// and in the library's.
	for (const char *password : {kPassword, kWrongPassword})
		QVERIFY2(!logContains(password) && !mLibraryLog->contains(password), "a password was logged");
}

void TestAccountSignIn::cleanupTestCase() {
	LibraryLog::uninstall(mLibraryLog);
	// The filter goes back before the handler. The other way round, our debug lines would still be
	// enabled with nothing left to hold them back from the output.
	QLoggingCategory::installFilter(gPreviousFilter);
	qInstallMessageHandler(gPreviousHandler);
}

//--------------------------------------------------------------------------------------------------
// Server addresses

void TestAccountSignIn::serverAddress_data() {
	QTest::addColumn<QString>("input");
	QTest::addColumn<Transport>("transport");
	QTest::addColumn<bool>("automatic");
	QTest::addColumn<bool>("secure");
	QTest::addColumn<QString>("expected"); // empty: refused

	// Without the automatic or secure flag, UDP shows as no transport parameter at all and TCP as
	// ";transport=tcp".
	const auto udp = Transport::Udp, tcp = Transport::Tcp;
	QTest::newRow("blanks") << "   " << udp << false << false << "";
	QTest::newRow("bare host") << " sip.example.org " << udp << false << false << "sip:sip.example.org";
	QTest::newRow("host and port, form's transport")
	    << "sip.example.org:5070" << tcp << false << false << "sip:sip.example.org:5070;transport=tcp";
	QTest::newRow("scheme in capitals") << "SIP:sip.example.org" << udp << false << false << "sip:sip.example.org";
	// The sips scheme decides: TLS is chosen although the form says TCP.
	QTest::newRow("sips in capitals, whatever the form")
	    << "SIPS:sip.example.org:5062" << tcp << false << false << "sips:sip.example.org:5062;transport=tls";
	QTest::newRow("tel") << "TEL:+33123456789" << udp << false << false << "";
	QTest::newRow("mailto") << "MAILTO:alice@example.org" << udp << false << false << "";
	QTest::newRow("web address") << "https://sip.example.org" << udp << false << false << "";
	QTest::newRow(":// after the host") << "sip.example.org/a://b" << udp << false << false << "";
	// The two sides of the limit: 65535 is the highest port 16 bits can hold, and one more refuses
	// the whole text instead of wrapping or dropping the port.
	QTest::newRow("port 65535") << "sip.example.org:65535" << udp << false << false << "sip:sip.example.org:65535";
	QTest::newRow("port 65536") << "sip.example.org:65536" << udp << false << false << "";
	// With automatic set, the form's transport is ignored and port 5061 means TLS. The next row
	// has TCP in the form and another port, and its address gets no transport.
	QTest::newRow("automatic, port 5061")
	    << "sip.example.org:5061" << udp << true << false << "sip:sip.example.org:5061;transport=tls";
	QTest::newRow("automatic, other port")
	    << "sip.example.org:5070" << tcp << true << false << "sip:sip.example.org:5070";
	QTest::newRow("automatic, no port") << "sip.example.org" << tcp << true << false << "sip:sip.example.org";
	// A transport written in the address is kept in automatic mode, in lower case and after the
	// other parameters; "lr" passes through untouched.
	QTest::newRow("automatic, written transport")
	    << "sip:sip.example.org;transport=TCP;lr" << udp << true << false << "sip:sip.example.org;lr;transport=tcp";
	// Here the form's UDP replaces the written TCP, and UDP leaves no parameter, so the result
	// looks like a bare host.
	QTest::newRow("written transport loses to the form's")
	    << "sip:sip.example.org;transport=tcp" << udp << false << false << "sip:sip.example.org";
	// The secure flag outranks the form's UDP.
	QTest::newRow("secure") << "sip.example.org" << udp << false << true << "sip:sip.example.org;transport=tls";
}

void TestAccountSignIn::serverAddress() {
	QFETCH(QString, input);
	QFETCH(Transport, transport);
	QFETCH(bool, automatic);
	QFETCH(bool, secure);
	QFETCH(QString, expected);
	// Needs no manager and no SIP thread. A refused input gives a null address, which text() turns
	// into the empty string of the table.
	QCOMPARE(text(AccountManager::interpretServerAddress(input, transport, automatic, secure)), expected);
}

void TestAccountSignIn::serverAddresses_data() {
	QTest::addColumn<QString>("domain");
	QTest::addColumn<QString>("registrar");
	QTest::addColumn<QString>("proxy");
	QTest::addColumn<QStringList>("expected"); // server, registrar, proxy, identity; empty: not valid

	// The sips registrar puts TLS on the other two addresses, but each keeps the scheme it was
	// typed with. The identity follows the domain, which is plain, and so stays "sip:".
	QTest::newRow("one sips makes all three TLS")
	    << "sip.example.org"
	    << "sips:reg.example.org"
	    << "proxy.example.org"
	    << QStringList{"sip:sip.example.org;transport=tls", "sips:reg.example.org;transport=tls",
	                   "sip:proxy.example.org;transport=tls", "sip:alice@sip.example.org"};
	QTest::newRow("sips domain makes a sips identity")
	    << "sips:sip.example.org"
	    << ""
	    << "" << QStringList{"sips:sip.example.org;transport=tls", "", "", "sips:alice@sip.example.org"};
	// A registrar or proxy of blanks counts as not given and yields no address, not an error.
	QTest::newRow("identity takes the host, not the port")
	    << "sip.example.org:5060"
	    << " "
	    << "  " << QStringList{"sip:sip.example.org:5060", "", "", "sip:alice@sip.example.org"};
	// From here on, one text of the three is refused each time, and that is enough to make the
	// whole result invalid.
	QTest::newRow("refused registrar") << "sip.example.org"
	                                   << "sip.example.org/x://y"
	                                   << "" << QStringList();
	QTest::newRow("refused proxy") << "sip.example.org"
	                               << ""
	                               << "file:proxy" << QStringList();
	QTest::newRow("refused domain") << "http://sip.example.org"
	                                << ""
	                                << "" << QStringList();
}

void TestAccountSignIn::serverAddresses() {
	QFETCH(QString, domain);
	QFETCH(QString, registrar);
	QFETCH(QString, proxy);
	QFETCH(QStringList, expected);
	// Changed by the call: the user "alice" stays, the host becomes that of the domain, and port
	// 5999 goes. A host and port that appear in no expected row show that neither survives.
	std::shared_ptr<vantrope::Address> identity = vantrope::Factory::get()->createAddress("sip:alice@old.example:5999");
	const auto result = AccountManager::buildServerAddresses(domain, registrar, proxy, Transport::Udp, false, identity);
	QCOMPARE(result.valid, !expected.isEmpty());
	// For a refused row the table has no addresses to compare.
	if (!result.valid) return;
	QCOMPARE((QStringList{text(result.server), text(result.registrar), text(result.outboundProxy), text(identity)}),
	         expected);
}

//--------------------------------------------------------------------------------------------------
// Profiles

void TestAccountSignIn::profileEntries_data() {
	QTest::addColumn<QString>("profile");
	QTest::addColumn<QStringList>("entries"); // "section/key=value", or "section/key" for an absent key

	// In the three tables, "key=" asks for a key that is present and empty, which differs from a
	// bare "key". The provider's profile does not touch the file transfer URL set beforehand, so
	// that value has to survive the load.
	QTest::newRow("provider") << "use-app-sip-account.rc"
	                          << QStringList{
	                                 "proxy_default_values/reg_proxy=<sip:sip.orviadesk.org:57306;transport=tls>",
	                                 "proxy_default_values/reg_route=<sip:sip.orviadesk.org:57306;transport=tls>",
	                                 "proxy_default_values/reg_identity=sip:?@sip.orviadesk.org",
	                                 "proxy_default_values/reg_expires=600",
	                                 "proxy_default_values/publish_expires=120",
	                                 "proxy_default_values/contact_parameters=message-expires=2419200",
	                                 "default_nat_policy_values/protocols=stun,ice",
	                                 "assistant/algorithm=SHA-256",
	                                 "assistant/username_regex=^[a-z0-9+_.\\-]*$",
	                                 "app/record_aware=1",
	                                 "sound/mic_gain_db=0",
	                                 "misc/file_transfer_server_url=https://kept.example.org",
	                                 "proxy_default_values/refkey"};
	QTest::newRow("other server") << "use-other-sip-account.rc"
	                              << QStringList{"proxy_default_values/reg_proxy=",
	                                             "proxy_default_values/reg_expires=3600",
	                                             "proxy_default_values/avpf=0",
	                                             "proxy_default_values/refkey=",
	                                             "sip/sip_udp_port=-2",
	                                             "sip/use_rls_presence=",
	                                             "assistant/algorithm=MD5",
	                                             "assistant/username_max_length=128",
	                                             "assistant/username_regex=^[a-zA-Z0-9+_.\\-]*$",
	                                             "misc/file_transfer_server_url=https://kept.example.org",
	                                             "proxy_default_values/publish_expires",
	                                             "account_creator/backend"};
	// Here the file transfer URL set beforehand is overwritten with an empty value, where the
	// other two profiles keep it.
	QTest::newRow("account creation") << "create-app-sip-account.rc"
	                                  << QStringList{"proxy_default_values/reg_expires=600",
	                                                 "account_creator/backend=1",
	                                                 "sip/rls_uri=",
	                                                 "misc/file_transfer_server_url=",
	                                                 "app/record_aware",
	                                                 "sip/sip_udp_port",
	                                                 "video/show_local",
	                                                 "sound/mic_gain_db"};
}

void TestAccountSignIn::profileEntries() {
	QFETCH(QString, profile);
	QFETCH(QStringList, entries);
	// A configuration of the test's own: the core's is not involved, so nothing has to be put
	// back.
	auto config = std::make_shared<vantrope::Config>("", "");
	config->setString("misc", "file_transfer_server_url", "https://kept.example.org");
	PendingProfile pending;
	QVERIFY(pending.load(config, "://data/assistant/" + profile));
	for (const QString &entry : entries) {
		// The first "=" ends the place, and the rest is the value, further "=" included:
		// "proxy_default_values/contact_parameters=message-expires=2419200" gives section
		// "proxy_default_values", key "contact_parameters" and value "message-expires=2419200".
		const QString place = entry.section('=', 0, 0);
		const std::string section = place.section('/', 0, 0).toStdString();
		const std::string key = place.section('/', 1).toStdString();
		if (!entry.contains('=')) {
			QVERIFY2(!config->hasEntry(section, key), qPrintable(entry));
			continue;
		}
		// Asked first because getString() with "" as its default cannot tell an absent key from an
		// empty one.
		QVERIFY2(config->hasEntry(section, key), qPrintable(entry));
		QCOMPARE(QString::fromStdString(config->getString(section, key, "")), entry.section('=', 1));
	}
	// The profile's values are readable from load() on; the checks above run before the commit.
	pending.commit();
}

// The parameters a sign-in starts from are the profile's; a manager that goes
// without signing in leaves the configuration as it found it.
void TestAccountSignIn::profileGivesTheNewAccountItsDefaults() {
	const QStringList before = configLines();
	inSipThread([]() {
		// Local to the job, so the manager is destroyed in the SIP thread before the configuration
		// is read again below. A failed QCOMPARE in here leaves the job, not the test function.
		auto manager = std::make_unique<AccountManager>();
		auto params = manager->createAccount(AccountManager::kAppProfile)->getParams();
		QCOMPARE(text(params->getServerAddress()), QString("sip:sip.orviadesk.org:57306;transport=tls"));
		QCOMPARE(params->getExpires(), 600);
		QVERIFY(params->publishEnabled());
		QCOMPARE(params->getRealm(), std::string("sip.orviadesk.org"));
		QVERIFY(params->getNatPolicy() && params->getNatPolicy()->iceEnabled());

		// The same manager moves to the other profile, and nothing of the first may show through:
		// no server address, 3600 instead of 600, publishing off.
		params = manager->createAccount(AccountManager::kOtherProfile)->getParams();
		QVERIFY(!params->getServerAddress());
		QCOMPARE(params->getExpires(), 3600);
		QVERIFY(!params->publishEnabled());
		QVERIFY(params->registerEnabled());
		// The identity the sign-in fills in.
		QVERIFY(params->getIdentityAddress());
	});
	QCOMPARE(configLines(), before);
}

void TestAccountSignIn::hostileProfileIsRefused_data() {
	QTest::addColumn<QString>("profile");
	QTest::newRow("huge") << "hostile-huge.rc";
	QTest::newRow("entity expansion") << "hostile-entities.rc";
	QTest::newRow("malformed") << "hostile-malformed.rc";
	QTest::newRow("missing") << "no-such-profile.rc";
}

void TestAccountSignIn::hostileProfileIsRefused() {
	QFETCH(QString, profile);
	const QStringList before = configLines();
	// The three existing files must really be in the resources. Otherwise a misspelt name would be
	// refused as missing and the row would pass without testing its content.
	QVERIFY(QFile::exists("://data/assistant/" + profile) || profile.startsWith("no-such"));
	// The temporary manager lives and dies within the job. The comparison with null is made there
	// too, so only a bool leaves the SIP thread.
	QVERIFY(fromSipThread([profile]() { return AccountManager().createAccount(profile) == nullptr; }));
	QCOMPARE(configLines(), before);
}

//--------------------------------------------------------------------------------------------------
// Sign-in

void TestAccountSignIn::signInRegistersTheDefaultAccount_data() {
	QTest::addColumn<QString>("algorithm");
	QTest::addColumn<VantropeEnums::TransportType>("transport");
	QTest::newRow("MD5 over UDP") << "MD5" << VantropeEnums::TransportType::Udp;
	QTest::newRow("SHA-256 over UDP") << "SHA-256" << VantropeEnums::TransportType::Udp;
	QTest::newRow("MD5 over TCP") << "MD5" << VantropeEnums::TransportType::Tcp;
	QTest::newRow("SHA-256 over TCP") << "SHA-256" << VantropeEnums::TransportType::Tcp;
}

void TestAccountSignIn::signInRegistersTheDefaultAccount() {
	QFETCH(QString, algorithm);
	QFETCH(VantropeEnums::TransportType, transport);
	testpeers::Kamailio proxy;
	const QString error = proxy.start(folder(), algorithm);
	QVERIFY2(error.isEmpty(), qPrintable(error));
	auto list = AccountList::create();
	// Set before the login, so that the list is in place when the account is added.
	App::getInstance()->setAccountList(list);
	LoginPage page;
	QSignalSpy errors(&page, &LoginPage::errorMessageChanged);

	// The user name typed as a whole address signs in with the name alone.
	page.login("sip:alice@elsewhere.example", kPassword, "Alice", QString(" 127.0.0.1:%1 ").arg(proxy.port), transport);
	// Set by login() before it returns: this thread has handled no event since.
	QCOMPARE(page.getRegistrationState(), State::Progress);
	QTRY_VERIFY_WITH_TIMEOUT(isEnd(page.getRegistrationState()), 10000);
	QCOMPARE(page.getRegistrationState(), State::Ok);
	QCOMPARE(page.getErrorMessage(), QString());
	QCOMPARE(errors.count(), 0);
	QVERIFY(!page.getBadIds());

	// The page's Ok does not mean the list has caught up: the account's core object arrives on its
	// own, and its registration state is waited for separately.
	QTRY_VERIFY_WITH_TIMEOUT((settle(), list->getDefaultAccountCore() != nullptr), 5000);
	const auto account = list->getDefaultAccountCore();
	// The domain typed with the name, elsewhere.example, has given way to the server's host.
	// contains() leaves room for the display name around the address.
	QVERIFY2(account->getIdentityAddress().contains("sip:alice@127.0.0.1"), qPrintable(account->getIdentityAddress()));
	QTRY_COMPARE_WITH_TIMEOUT(account->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 5000);
	const bool tcp = transport == VantropeEnums::TransportType::Tcp;
	inSipThread([tcp]() {
		const auto params = core()->getDefaultAccount()->getParams();
		QCOMPARE(params->getIdentityAddress()->getDisplayName(), std::string("Alice"));
		QCOMPARE(params->getServerAddress()->getTransport(), tcp ? Transport::Tcp : Transport::Udp);
	});
	// The digest of the challenge was answered, and the profile's values stay.
	QCOMPARE(authInfoLines(), QStringList{"alice@127.0.0.1 " + algorithm});
	// The profile's 3600 has replaced the 1800 of init(): a sign-in that succeeds keeps what a
	// failed one gives back.
	QVERIFY(configLines().contains("proxy_default_values/reg_expires=3600"));
	// Shows that the server did ask for credentials, so the Ok was not given to an unauthenticated
	// REGISTER.
	QVERIFY(proxy.log().contains("proxy: challenge REGISTER of alice"));
}

void TestAccountSignIn::refusedRegistrationLeavesNothingBehind_data() {
	QTest::addColumn<QString>("registrar"); // "kamailio" or a sipp scenario
	QTest::addColumn<QString>("expectedText");
	QTest::addColumn<bool>("badIds");
	// The two refusals clean up alike but read differently on the page: only the forbidden one
	// blames the user name and password and sets badIds.
	QTest::newRow("wrong password") << "kamailio"
	                                << "Error during connection" << false;
	QTest::newRow("forbidden") << "registrar_forbidden.xml"
	                           << "Username and password do not match" << true;
}

void TestAccountSignIn::refusedRegistrationLeavesNothingBehind() {
	QFETCH(QString, registrar);
	QFETCH(QString, expectedText);
	QFETCH(bool, badIds);
	const QString work = folder();
	QVERIFY(QDir().mkpath(work));
	// Only one of the two is started. Both are declared before the page, so the page is destroyed
	// first, while its server is still there.
	testpeers::Kamailio proxy;
	testpeers::Sipp sipp;
	quint16 port = 0;
	if (registrar == "kamailio") {
		const QString error = proxy.start(work);
		QVERIFY2(error.isEmpty(), qPrintable(error));
		port = proxy.port;
	} else {
		QVERIFY(sipp.start(registrar, "u1", work));
		port = sipp.port;
	}
	// Credentials already there for the same user, with another algorithm: the sign-in
	// replaces them, and puts them back when it fails.
	inSipThread([]() {
		auto old = vantrope::Factory::get()->createAuthInfo("alice", "", "old", "", "", "127.0.0.1");
		old->setAlgorithm("SHA-256");
		core()->addAuthInfo(old);
	});
	const Before before;
	LoginPage page;
	page.login("alice", kWrongPassword, "", QString("127.0.0.1:%1").arg(port), VantropeEnums::TransportType::Udp);
	// The message is the signal that the attempt has failed; the state alone may already have
	// moved on to that of the removal.
	QTRY_COMPARE_WITH_TIMEOUT(page.getErrorMessage(), expectedText, 15000);
	// The removal that follows is reported too: the attempt has ended either way.
	QVERIFY(page.getRegistrationState() == State::Failed || page.getRegistrationState() == State::Cleared);
	QCOMPARE(page.getBadIds(), badIds);
	verifyNothingLeft(before);
}

// A server text that gives no address: refused before anything is added.
void TestAccountSignIn::invalidServerIsRefusedAtOnce() {
	const Before before;
	LoginPage page;
	QSignalSpy errors(&page, &LoginPage::errorMessageChanged);
	// The server itself is good; the last argument is the text refused, as a web address. One bad
	// text is enough to stop the sign-in.
	page.login("alice", kPassword, "", "127.0.0.1", VantropeEnums::TransportType::Udp, "https://127.0.0.1");
	QTRY_COMPARE_WITH_TIMEOUT(page.getRegistrationState(), State::None, 5000);
	QCOMPARE(page.getErrorMessage(), QString("Enter a valid SIP server address, for example sip.example.org:5060 or "
	                                         "sips:sip.example.org:5061."));
	// The spy was there before login(), so one signal means that the message was set once and not
	// cleared or repeated.
	QCOMPARE(errors.count(), 1);
	verifyNothingLeft(before);
}

// An attempt under way at sipp, which takes REGISTER and never answers.
void TestAccountSignIn::signInToSilentServer(testpeers::Sipp &sipp, LoginPage &page) {
	const QString work = folder();
	QVERIFY(QDir().mkpath(work));
	QVERIFY(sipp.start("registrar_silent.xml", "u1", work));
	page.login("alice", kPassword, "", QString("127.0.0.1:%1").arg(sipp.port), VantropeEnums::TransportType::Udp);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.received("REGISTER ") >= 1, 5000);
}

void TestAccountSignIn::silentServerTimesOut() {
	const Before before;
	testpeers::Sipp sipp;
	LoginPage page;
	// Set before the login, and short enough for the page to give up well within the 5 seconds
	// allowed below.
	page.setTimeoutInterval(500);
	QSignalSpy errors(&page, &LoginPage::errorMessageChanged);
	signInToSilentServer(sipp, page);
	if (QTest::currentTestFailed()) return;
	QTRY_COMPARE_WITH_TIMEOUT(page.getErrorMessage(), kTimeoutText, 5000);
	QCOMPARE(page.getRegistrationState(), State::None);
	QCOMPARE(errors.count(), 1);
	verifyNothingLeft(before);
}

void TestAccountSignIn::cancelWhileRegistering() {
	const Before before;
	testpeers::Sipp sipp;
	LoginPage page;
	signInToSilentServer(sipp, page);
	if (QTest::currentTestFailed()) return;
	// The account exists while it registers, so the check at the end has something to see removed.
	QCOMPARE(accountCount(), 1);

	// While an attempt runs, another login changes nothing.
	QSignalSpy states(&page, &LoginPage::registrationStateChanged);
	QSignalSpy errors(&page, &LoginPage::errorMessageChanged);
	QSignalSpy reasons(&page, &LoginPage::reasonChanged);
	// Refused without a signal: the spies above were made after the first attempt began, so they
	// hear this call alone. Its server is valid, which leaves the running attempt as the reason.
	page.login("bob", "bob-secret", "", QString("127.0.0.1:%1").arg(sipp.port));
	QCOMPARE(states.count() + errors.count() + reasons.count(), 0);

	// True means the cancel came before any registration. The state and the empty message are
	// checked at once, without waiting: cancelling shows no error, unlike the timeout.
	QVERIFY(page.cancelLogin());
	QCOMPARE(page.getRegistrationState(), State::None);
	QCOMPARE(page.getErrorMessage(), QString());
	verifyNothingLeft(before);
	// The removal went to the server: the page still shows nothing of it.
	QTRY_VERIFY_WITH_TIMEOUT(sipp.received("REGISTER ") >= 2, 5000);
	// Gives a late report of the removal the chance to reach the page before the last look.
	settle();
	QCOMPARE(page.getRegistrationState(), State::None);
	QCOMPARE(errors.count(), 0);
}

// A page that goes while its attempt registers gives the attempt up, whether or not the attempt's
// manager has reached it yet.
void TestAccountSignIn::pageGoneGivesTheAttemptUp_data() {
	QTest::addColumn<bool>("managerKept");
	QTest::newRow("manager on its way") << false;
	QTest::newRow("manager kept") << true;
}

void TestAccountSignIn::pageGoneGivesTheAttemptUp() {
	QFETCH(bool, managerKept);
	const Before before;
	testpeers::Sipp sipp;
	const QString work = folder();
	QVERIFY(QDir().mkpath(work));
	// Started here and not through signInToSilentServer(), whose wait handles this thread's
	// events: the manager could then reach the page in both rows, and the first would no longer
	// test its own case.
	QVERIFY(sipp.start("registrar_silent.xml", "u1", work));
	// On the heap, so that the page can go in the middle of the attempt.
	auto page = std::make_unique<LoginPage>();
	page->login("alice", kPassword, "", QString("127.0.0.1:%1").arg(sipp.port), VantropeEnums::TransportType::Udp);
	// Asked after the attempt in the SIP thread, and without this thread's events: the account is
	// there, and the page has not yet been handed the manager.
	QCOMPARE(accountCount(), 1);
	// Lets this thread handle its events, so that the page has the manager by the time it is
	// destroyed.
	if (managerKept) settle();
	page.reset();
	verifyNothingLeft(before);
}

void TestAccountSignIn::accountAlreadyThereIsRefused() {
	testpeers::Kamailio proxy;
	const QString error = proxy.start(folder());
	QVERIFY2(error.isEmpty(), qPrintable(error));
	const QString server = QString("127.0.0.1:%1").arg(proxy.port);
	LoginPage page;
	page.login("alice", kPassword, "", server, VantropeEnums::TransportType::Udp);
	QTRY_VERIFY_WITH_TIMEOUT(isEnd(page.getRegistrationState()), 10000);
	QCOMPARE(page.getRegistrationState(), State::Ok);
	// Taken after the first sign-in: the refused one must neither add to these nor replace them.
	const QStringList credentials = authInfoLines();

	// The same user, typed otherwise, on the same server over another port of it.
	page.login("ALICE", kPassword, "", "sip:127.0.0.1:5999", VantropeEnums::TransportType::Tcp);
	// The match ignores the case of the user name, the port and the transport: ALICE on port 5999
	// over TCP is the account already registered as alice over UDP.
	QTRY_COMPARE_WITH_TIMEOUT(page.getRegistrationState(), State::None, 5000);
	QCOMPARE(page.getErrorMessage(), QString("The account is already connected"));
	QCOMPARE(accountCount(), 1);
	QCOMPARE(authInfoLines(), credentials);
	// The refusal leaves the first account registered, not merely present.
	QCOMPARE(fromSipThread([]() { return core()->getDefaultAccount()->getState(); }), State::Ok);
}

// The race between the page's cancel and the registration, settled on the attempt:
// the manager that finds it cancelled undoes its account and reports Cleared.
void TestAccountSignIn::attemptIsClaimedOrGivenUp_data() {
	QTest::addColumn<QString>("page");
	QTest::addColumn<QList<int>>("reported");
	QTest::addColumn<int>("attemptState");
	// Both rows start with Progress, and the side that claims the attempt first decides the second
	// state.
	QTest::newRow("page claims first") << "cancel" << QList<int>{int(State::Progress), int(State::Cleared)}
	                                   << int(LoginAttempt::Cancelled);
	QTest::newRow("manager claims first")
	    << "wait" << QList<int>{int(State::Progress), int(State::Ok)} << int(LoginAttempt::Registered);
	// A destroyed manager reports nothing and claims nothing: the attempt stays Pending, and the
	// account is removed all the same.
	QTest::newRow("manager destroyed") << "destroy" << QList<int>{} << int(LoginAttempt::Pending);
}

void TestAccountSignIn::attemptIsClaimedOrGivenUp() {
	QFETCH(QString, page);
	QFETCH(QList<int>, reported);
	QFETCH(int, attemptState);
	testpeers::Kamailio proxy;
	const QString error = proxy.start(folder());
	QVERIFY2(error.isEmpty(), qPrintable(error));
	const QString server = QString("127.0.0.1:%1").arg(proxy.port);
	auto attempt = std::make_shared<LoginAttempt>();
	// Appended to and read in the SIP thread only; shared because the slot and the later jobs each
	// hold it.
	auto states = std::make_shared<QList<int>>();
	// A shared holder around the owning pointer: the jobs copy the holder, so one can create the
	// manager and another destroy it, both in the SIP thread.
	auto manager = std::make_shared<std::unique_ptr<AccountManager>>();
	const Before before;
	inSipThread([=]() {
		*manager = std::make_unique<AccountManager>();
		// The manager is also the context object, so the connection ends with it.
		QObject::connect(manager->get(), &AccountManager::registrationStateChanged, manager->get(),
		                 [states](State state) { states->append(int(state)); });
		QString refusal;
		QVERIFY(
		    (*manager)->login("alice", kPassword, "", server, Transport::Udp, &refusal, "", "", "", attempt, false));
		// In the same job as login(), so the server's answer cannot be handled in between: the
		// cancel, or the destruction below, is sure to come first.
		if (page == "cancel") QVERIFY(cancelAttempt(attempt));
		if (page == "destroy") manager->reset();
	});
	if (page == "destroy") {
		// With the manager gone there is no state to wait for. The challenge in the proxy's log
		// shows that the REGISTER did go out, so an empty list of states means silence and not a
		// registration that had not begun.
		QTRY_VERIFY_WITH_TIMEOUT(proxy.log().contains("proxy: challenge REGISTER of alice"), 5000);
	} else {
		// Two states, Progress and the final one. The size is read in the SIP thread, where the
		// list is written.
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([states]() { return states->size() >= 2; }), 10000);
	}
	const bool stays = page == "wait";
	if (stays)
		QTRY_COMPARE_WITH_TIMEOUT((settle(), accountCount()), 1, 5000);
	else
		verifyNothingLeft(before);
	QCOMPARE(fromSipThread([states]() { return *states; }), reported);
	// Read before the cancelAttempt() below, which turns a Pending attempt into a cancelled one.
	// That call also returns true for an attempt cancelled earlier, so just the registered row
	// expects false.
	QCOMPARE(attempt->get(), attemptState);
	// The page's cancel loses to a registered account.
	QCOMPARE(cancelAttempt(attempt), !stays);
	// Destroyed in the SIP thread, where it was made; in the "destroy" row the holder is already
	// empty and nothing happens.
	inSipThread([manager]() { manager->reset(); });
}

ORVIA_ACCOUNT_TEST(TestAccountSignIn)
#include "tst_account_signin.moc"
