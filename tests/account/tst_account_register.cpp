// Account creation and linking through the register page and its managers,
// against the test service: the browser step (played by the test, never a real
// browser) with the creation token polled until it is done, the linking code by
// e-mail or SMS, the creation token kept for a corrected attempt, and each
// failure reported with the service's message.
#include "AccountServiceFixture.h"
#include "AccountTests.h"

#include "core/register/RegisterPage.h"
#include "model/account/AccountManager.h"
#include "vantrope/AuthInfo.h"

#include <QSignalSpy>

using namespace accountfixture;

namespace {
// Every line the program logged while the tests ran.
std::mutex gLogMutex;
QStringList gLog;
QtMessageHandler gPreviousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
	{
		std::lock_guard<std::mutex> lock(gLogMutex);
		gLog << message;
	}
	if (gPreviousHandler) gPreviousHandler(type, context, message);
}

bool logContains(const QString &text) {
	std::lock_guard<std::mutex> lock(gLogMutex);
	for (const auto &line : std::as_const(gLog))
		if (line.contains(text)) return true;
	return false;
}

// Every password of these tests holds this, so that none can be missed in the log.
const QString kPassword = "pw-4711-";

QString sipAddressOf(const QString &user) {
	return "sip:" + user + "@example.org";
}

// The register page's signals, recorded.
struct PageSignals {
	explicit PageSignals(RegisterPage *page) :
	    created(page, &RegisterPage::newAccountCreationSucceed), failed(page, &RegisterPage::registerNewAccountFailed),
	    fields(page, &RegisterPage::errorInField),
	    smsUnavailable(page, &RegisterPage::phoneNumberValidationNotAvailable),
	    converted(page, &RegisterPage::tokenConversionSucceed),
	    linked(page, &RegisterPage::linkingNewAccountWithCodeSucceed),
	    linkRefused(page, &RegisterPage::linkingNewAccountWithCodeFailed) {}
	// Waits until the attempts so far have all ended, created or failed.
	bool ended(int attempts) {
		return QTest::qWaitFor([&]() { return created.count() + failed.count() >= attempts; }, 20000);
	}
	QSignalSpy created;
	QSignalSpy failed;
	QSignalSpy fields;
	QSignalSpy smsUnavailable;
	QSignalSpy converted;
	QSignalSpy linked;
	QSignalSpy linkRefused;
};
} // namespace

class TestAccountRegister : public QObject {
	Q_OBJECT
	AccountService mService;
	std::unique_ptr<BrowserStandIn> mBrowser;
	std::unique_ptr<RegisterPage> mPage;
	std::unique_ptr<PageSignals> mSignals;

private slots:
	void initTestCase();
	void init();
	void cleanup();
	void cleanupTestCase();

	void creationByEmailThenLinkingTheCode();
	void creationByPhone_data();
	void creationByPhone();
	void numberThatCannotBeWrittenIsRefusedFirst_data();
	void numberThatCannotBeWrittenIsRefusedFirst();
	void creationTokenKeptForACorrectedAttempt();
	void generalFailureForgetsTheToken();
	void requestTokenFailures_data();
	void requestTokenFailures();
	void abandonedBrowserStepGivesUp();

private:
	// Waits for the program to open a validation address, and returns the latest.
	QUrl waitForBrowser(int opened);
	// Plays the user in the browser once the service was asked `polls` times for the creation token.
	void validate(const QUrl &url, int polls = 1);
	bool hasCredentials(const QString &user);
};

void TestAccountRegister::initTestCase() {
	const QString error = mService.start();
	QVERIFY2(error.isEmpty(), qPrintable(error));
	gPreviousHandler = qInstallMessageHandler(captureMessage);
	// The local service answers at once: each browser step would otherwise wait seconds per poll.
	AccountManager::setTokenPollInterval(200);
}

void TestAccountRegister::init() {
	mService.use({});
	mBrowser = std::make_unique<BrowserStandIn>();
	mPage = std::make_unique<RegisterPage>();
	mSignals = std::make_unique<PageSignals>(mPage.get());
}

void TestAccountRegister::cleanup() {
	// No password and no request token reached a log line.
	QVERIFY(!logContains(kPassword));
	for (const auto &url : mBrowser->opened())
		QVERIFY2(!logContains(url.path().section('/', -1)), qPrintable(url.toString()));
	// The page goes last: outcomes still on their way need it.
	settle();
	mSignals.reset();
	mPage.reset();
	mBrowser.reset();
}

void TestAccountRegister::cleanupTestCase() {
	qInstallMessageHandler(gPreviousHandler);
	AccountManager::setTokenPollInterval(AccountManager::kTokenPollIntervalMs);
	removeEveryAccount();
}

QUrl TestAccountRegister::waitForBrowser(int opened) {
	if (!QTest::qWaitFor([&]() { return mBrowser->opened().size() >= opened; }, 15000)) return {};
	return mBrowser->opened().last();
}

void TestAccountRegister::validate(const QUrl &url, int polls) {
	QVERIFY2(url.toString().startsWith(mService.url().chopped(4) + "/validate/"), qPrintable(url.toString()));
	QVERIFY(QTest::qWaitFor([&]() { return mService.polls(url) >= polls; }, 15000));
	QCOMPARE(mSignals->converted.count(), 0);
	QVERIFY(mService.visit(url));
}

bool TestAccountRegister::hasCredentials(const QString &user) {
	return fromSipThread([user]() {
		for (const auto &info : core()->getAuthInfoList())
			if (info->getUsername() == user.toStdString() && info->getDomain() == "example.org") return true;
		return false;
	});
}

void TestAccountRegister::creationByEmailThenLinkingTheCode() {
	mPage->registerNewAccount("bob", kPassword + "bob", "bob@example.net");
	// Each refusal of the conversion, while the browser step is not done, is followed by another try.
	validate(waitForBrowser(1), 3);
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->failed.count(), 0);
	QCOMPARE(mSignals->converted.count(), 1);
	QCOMPARE(mSignals->created.first(), QVariantList({true, "bob@example.net", sipAddressOf("bob")}));
	// The linking requests authenticate with the new account's credentials.
	QVERIFY(hasCredentials("bob"));

	mPage->linkNewAccountUsingCode("0000", true, sipAddressOf("bob"));
	QTRY_COMPARE_WITH_TIMEOUT(mSignals->linkRefused.count(), 1, 15000);
	QCOMPARE(mSignals->linkRefused.first().first().toString(), QString("Wrong code"));
	mPage->linkNewAccountUsingCode("1234", true, sipAddressOf("bob"));
	QTRY_COMPARE_WITH_TIMEOUT(mSignals->linked.count(), 1, 15000);
	QCOMPARE(mSignals->linkRefused.count(), 1);
}

void TestAccountRegister::creationByPhone_data() {
	QTest::addColumn<QString>("user");
	QTest::addColumn<QString>("callingCode");
	QTest::addColumn<QString>("number");
	QTest::addColumn<QString>("formatted");
	QTest::addColumn<QString>("failure");
	QTest::newRow("sent by SMS") << "carol"
	                             << "33"
	                             << "06 12 34 56 78"
	                             << "+33612345678"
	                             << "";
	QTest::newRow("no text messages there") << "erin"
	                                        << "+1"
	                                        << "(555) 123-4567"
	                                        << ""
	                                        << "Phone number validation is not available";
}

void TestAccountRegister::creationByPhone() {
	QFETCH(QString, user);
	QFETCH(QString, callingCode);
	QFETCH(QString, number);
	QFETCH(QString, formatted);
	QFETCH(QString, failure);
	mPage->registerNewAccount(user, kPassword + user, "", callingCode, number);
	validate(waitForBrowser(1));
	QVERIFY(mSignals->ended(1));
	if (!failure.isEmpty()) {
		// The account exists; the user is offered the e-mail instead.
		QCOMPARE(mSignals->smsUnavailable.count(), 1);
		QCOMPARE(mSignals->failed.first().first().toString(), failure);
		QCOMPARE(mSignals->fields.count(), 0);
		QVERIFY(hasCredentials(user));
		return;
	}
	// The number as the dial plan writes it, not as typed.
	QCOMPARE(mSignals->created.first(), QVariantList({false, formatted, sipAddressOf(user)}));
	mPage->linkNewAccountUsingCode("1234", false, sipAddressOf(user));
	QTRY_COMPARE_WITH_TIMEOUT(mSignals->linked.count(), 1, 15000);
}

void TestAccountRegister::numberThatCannotBeWrittenIsRefusedFirst_data() {
	QTest::addColumn<QString>("callingCode");
	QTest::addColumn<QString>("number");
	QTest::newRow("only a name and a password") << ""
	                                            << "";
	QTest::newRow("no country has the calling code") << "999"
	                                                 << "0612345678";
	QTest::newRow("not a number") << "33"
	                              << "call me";
}

void TestAccountRegister::numberThatCannotBeWrittenIsRefusedFirst() {
	QFETCH(QString, callingCode);
	QFETCH(QString, number);
	if (callingCode.isEmpty())
		mPage->registerNewAccount("frank", kPassword + "frank");
	else
		mPage->registerNewAccount("frank", kPassword + "frank", "", callingCode, number);
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->fields.count(), 1);
	QCOMPARE(mSignals->fields.first(), QVariantList({"phone", "Invalid phone number"}));
	QCOMPARE(mSignals->failed.first().first().toString(), QString("Invalid phone number"));
	// Nothing was asked of the service, so no account exists without its number.
	QVERIFY(mBrowser->opened().isEmpty());
}

void TestAccountRegister::creationTokenKeptForACorrectedAttempt() {
	// Two fields refused: one error for each, then the failure.
	mPage->registerNewAccount("Carol Smith", "abc", "carol@example.net");
	validate(waitForBrowser(1));
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->fields.count(), 2);
	QCOMPARE(mSignals->fields.at(0), QVariantList({"password", "The account cannot be created"}));
	QCOMPARE(mSignals->fields.at(1), QVariantList({"username", "The account cannot be created"}));
	QCOMPARE(mSignals->failed.count(), 1);
	QCOMPARE(mSignals->failed.first().first().toString(), QString("The account cannot be created"));

	// Corrected, for the same address as typed: no second browser step.
	mPage->registerNewAccount("carol1", kPassword + "carol1", "carol@example.net");
	QVERIFY(mSignals->ended(2));
	QCOMPARE(mSignals->converted.count(), 2);
	QCOMPARE(mSignals->created.count(), 1);
	QCOMPARE(mBrowser->opened().size(), 1);

	// The address in other letters is another address.
	mPage->registerNewAccount("carol2", kPassword + "carol2", "Carol@example.net");
	QVERIFY(!waitForBrowser(2).isEmpty());
	QVERIFY(mService.visit(mBrowser->opened().last()));
	QVERIFY(mSignals->ended(3));
	QCOMPARE(mSignals->created.count(), 2);

	// Once the code is accepted, the token is forgotten.
	mPage->linkNewAccountUsingCode("1234", true, sipAddressOf("carol2"));
	QTRY_COMPARE_WITH_TIMEOUT(mSignals->linked.count(), 1, 15000);
	mPage->registerNewAccount("carol3", kPassword + "carol3", "Carol@example.net");
	QVERIFY(!waitForBrowser(3).isEmpty());
	QVERIFY(mService.visit(mBrowser->opened().last()));
	QVERIFY(mSignals->ended(4));
	QCOMPARE(mSignals->created.count(), 3);
	QCOMPARE(mSignals->failed.count(), 1);
}

void TestAccountRegister::generalFailureForgetsTheToken() {
	mPage->registerNewAccount("x", kPassword + "dora", "dora@example.net");
	validate(waitForBrowser(1));
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->fields.count(), 1);

	// The kept token goes straight to the creation, which the service fails as a whole.
	mService.use("/error500");
	mPage->registerNewAccount("dora", kPassword + "dora", "dora@example.net");
	QVERIFY(mSignals->ended(2));
	QCOMPARE(mSignals->failed.at(1).first().toString(), QString("The account database is unavailable"));
	QCOMPARE(mSignals->converted.count(), 2);

	mService.use({});
	mPage->registerNewAccount("dora", kPassword + "dora", "dora@example.net");
	QVERIFY(!waitForBrowser(2).isEmpty());
	QVERIFY(mService.visit(mBrowser->opened().last()));
	QVERIFY(mSignals->ended(3));
	QCOMPARE(mSignals->created.count(), 1);
}

void TestAccountRegister::requestTokenFailures_data() {
	QTest::addColumn<QString>("mode");
	QTest::addColumn<int>("timeoutMs");
	QTest::addColumn<QString>("message");
	QTest::newRow("server error") << "/error500" << 0 << "The account database is unavailable";
	QTest::newRow("malformed JSON") << "/garbage" << 0 << "cannot be read";
	QTest::newRow("a file to open") << "/fileurl" << 0 << "cannot be read";
	QTest::newRow("no answer") << "/hang" << 1500 << "did not answer in time";
}

void TestAccountRegister::requestTokenFailures() {
	QFETCH(QString, mode);
	QFETCH(int, timeoutMs);
	QFETCH(QString, message);
	mService.use(mode, timeoutMs);
	mPage->registerNewAccount("henry", kPassword + "henry", "henry@example.net");
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->failed.count(), 1);
	const QString error = mSignals->failed.first().first().toString();
	QVERIFY2(error.contains(message, Qt::CaseInsensitive), qPrintable(error));
	QVERIFY(mBrowser->opened().isEmpty());
	QCOMPARE(mSignals->converted.count(), 0);
}

void TestAccountRegister::abandonedBrowserStepGivesUp() {
	struct Outcome {
		AccountManager *manager = nullptr;
		QStringList failures;
	};
	auto outcome = std::make_shared<Outcome>();
	inSipThread([outcome]() {
		outcome->manager = new AccountManager();
		outcome->manager->setBrowserStepTimeout(1500);
		QObject::connect(outcome->manager, &AccountManager::registerNewAccountFailed, outcome->manager,
		                 [outcome](QString error) { outcome->failures << error; });
		outcome->manager->registerNewAccount("gina", kPassword + "gina", AccountManager::Email, "gina@example.net", {});
	});
	const QUrl url = waitForBrowser(1);
	QVERIFY(!url.isEmpty());
	QTRY_VERIFY_WITH_TIMEOUT(!fromSipThread([outcome]() { return outcome->failures; }).isEmpty(), 15000);
	QCOMPARE(fromSipThread([outcome]() { return outcome->failures; }),
	         QStringList{"The validation in the web browser was not completed in time. Please try again."});
	const int polls = mService.polls(url);
	QVERIFY(polls >= 1);

	// Validated too late: the abandoned attempt neither asks again nor creates the account,
	// which a new attempt, a browser step later, makes under the same name.
	QVERIFY(mService.visit(url));
	mPage->registerNewAccount("gina", kPassword + "gina", "gina@example.net");
	validate(waitForBrowser(2));
	QVERIFY(mSignals->ended(1));
	QCOMPARE(mSignals->created.count(), 1);
	QCOMPARE(mService.polls(url), polls);
	inSipThread([outcome]() { delete outcome->manager; });
}

ORVIA_ACCOUNT_TEST(TestAccountRegister)
#include "tst_account_register.moc"
