// The account-manager services model over the test service: answers relayed as
// the library gives them, one request at a time, and nothing heard from a
// request that was replaced or whose model is gone.
#include "AccountServiceFixture.h"
#include "AccountTests.h"

#include "model/account/AccountManagerServicesModel.h"
#include "vantrope/AccountDevice.h"
#include "vantrope/AccountManagerServicesRequest.h"
#include "vantrope/Dictionary.h"

using namespace accountfixture;

namespace {
using Request = std::shared_ptr<const vantrope::AccountManagerServicesRequest>;

// A services model of the test, and what it emitted as lines ("success TYPE
// DATA", "error TYPE STATUS KEYS|null", "devices TYPE NAMES"); SIP thread only.
struct Services {
	std::shared_ptr<AccountManagerServicesModel> model;
	QStringList lines;
	// Run in the SIP thread after each error, with its request.
	std::function<void(const Request &)> onError;
};

QString type(const Request &request) {
	return QString::number(int(request->getType()));
}

std::shared_ptr<Services> makeServices() {
	return fromSipThread([]() {
		auto services = std::make_shared<Services>();
		services->model = makeQObject_ptr<AccountManagerServicesModel>(core()->createAccountManagerServices());
		auto *model = services->model.get();
		// The model may outlive the record by a turn of the event loop.
		std::weak_ptr<Services> weak = services;
		const auto add = [weak](const QString &line) {
			if (auto alive = weak.lock()) alive->lines << line;
		};
		QObject::connect(model, &AccountManagerServicesModel::requestSuccessfull, model,
		                 [add](const Request &request, const std::string &data) {
			                 add("success " + type(request) + " " + QString::fromStdString(data));
		                 });
		QObject::connect(model, &AccountManagerServicesModel::requestError, model,
		                 [add, weak](const Request &request, int status, const std::string &,
		                             const std::shared_ptr<const vantrope::Dictionary> &parameterErrors) {
			                 QStringList keys;
			                 if (parameterErrors)
				                 for (const auto &key : parameterErrors->getKeys())
					                 keys << QString::fromStdString(key);
			                 add(QString("error %1 %2 %3")
			                         .arg(type(request))
			                         .arg(status)
			                         .arg(parameterErrors ? keys.join(',') : "null"));
			                 if (auto alive = weak.lock(); alive && alive->onError) alive->onError(request);
		                 });
		QObject::connect(
		    model, &AccountManagerServicesModel::devicesListFetched, model,
		    [add](const Request &request, const std::list<std::shared_ptr<vantrope::AccountDevice>> &list) {
			    QStringList names;
			    for (const auto &device : list)
				    names << QString::fromStdString(device->getName());
			    add("devices " + type(request) + " " + names.join(','));
		    });
		return services;
	});
}

// Let go in the SIP thread, where the record is written.
// The job holds the last share itself: the caller's variable is never touched from the SIP thread.
void release(std::shared_ptr<Services> &services) {
	inSipThread([held = std::move(services)]() mutable { held.reset(); });
}

// The lines emitted so far, once there are at least `count`.
QStringList waitForLines(const std::shared_ptr<Services> &services, int count, int timeoutMs = 15000) {
	QStringList lines;
	// Short of `count`, the caller's comparison shows what came.
	(void)QTest::qWaitFor(
	    [&]() {
		    lines = fromSipThread([services]() { return services->lines; });
		    return lines.size() >= count;
	    },
	    timeoutMs);
	return lines;
}

std::shared_ptr<vantrope::Address> address(const char *text) {
	return vantrope::Factory::get()->createAddress(text);
}
} // namespace

class TestAccountServices : public QObject {
	Q_OBJECT
	AccountService mService;
	std::shared_ptr<Services> mServices;

private slots:
	void initTestCase() {
		const QString error = mService.start();
		QVERIFY2(error.isEmpty(), qPrintable(error));
		inSipThread([]() {
			core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo("alice", "", "secret", "", "", "example.org"));
			core()->addAuthInfo(
			    vantrope::Factory::get()->createAuthInfo("dave", "", "davesecret", "", "", "example.org"));
		});
	}
	void init() {
		mService.use({});
		mServices = makeServices();
	}
	void cleanup() { release(mServices); }
	void cleanupTestCase() { removeEveryAccount(); }

	void answersAreRelayedAsTheLibraryGivesThem();
	void aNewRequestAbandonsThePendingOne();
	void aFailedRequestMakesRoomForTheNextFromItsHandler();
	void aDestroyedModelSaysNothingMore();
};

void TestAccountServices::answersAreRelayedAsTheLibraryGivesThem() {
	inSipThread([services = mServices]() { services->model->requestToken(); });
	QStringList lines = waitForLines(mServices, 1);
	QVERIFY2(lines.value(0).startsWith(QString("success 1 %1/validate/").arg(mService.url().chopped(4))),
	         qPrintable(lines.join('\n')));
	const std::string requestToken = lines.value(0).section('/', -1).toStdString();

	// Before the browser step: an error without parameter errors, relayed as null.
	inSipThread([services = mServices, requestToken]() {
		services->model->convertCreationRequestTokenIntoCreationToken(requestToken);
	});
	lines = waitForLines(mServices, 2);
	QCOMPARE(lines.value(1), QString("error 2 409 null"));

	inSipThread([services = mServices]() {
		services->model->getDeviceList(address("sip:alice@example.org"));
		services->model->getDeviceList(address("sip:dave@example.org"));
	});
	lines = waitForLines(mServices, 3);
	// The first list was asked for and replaced at once: only the second, empty one comes.
	QCOMPARE(lines.mid(2), QStringList{"devices 8 "});
	inSipThread([services = mServices]() { services->model->getDeviceList(address("sip:alice@example.org")); });
	lines = waitForLines(mServices, 4);
	QCOMPARE(lines.value(3), QString("devices 8 Desk phone,Pocket"));
}

void TestAccountServices::aNewRequestAbandonsThePendingOne() {
	// Neither is answered; the first gives up sooner than the second.
	mService.use("/hang", 1000);
	inSipThread([services = mServices]() { services->model->requestToken(); });
	mService.use("/hang", 2500);
	inSipThread([services = mServices]() { services->model->convertCreationRequestTokenIntoCreationToken("x"); });
	QCOMPARE(waitForLines(mServices, 1), QStringList{"error 2 0 null"});
}

void TestAccountServices::aFailedRequestMakesRoomForTheNextFromItsHandler() {
	inSipThread([services = mServices]() {
		services->onError = [raw = services.get()](const Request &) { raw->model->requestToken(); };
		services->model->convertCreationRequestTokenIntoCreationToken("nonsense");
	});
	const QStringList lines = waitForLines(mServices, 2);
	QCOMPARE(lines.value(0), QString("error 2 422 request_token"));
	QVERIFY2(lines.value(1).startsWith("success 1 https://"), qPrintable(lines.join('\n')));
}

void TestAccountServices::aDestroyedModelSaysNothingMore() {
	mService.use("/hang", 1000);
	inSipThread([services = mServices]() { services->model->requestToken(); });
	auto gone = mServices;
	inSipThread([gone]() { gone->model.reset(); });
	// A second model's request, which gives up after the first's would have.
	mServices = makeServices();
	mService.use("/hang", 2500);
	inSipThread([services = mServices]() { services->model->requestToken(); });
	QCOMPARE(waitForLines(mServices, 1), QStringList{"error 1 0 null"});
	QCOMPARE(fromSipThread([gone]() { return gone->lines; }), QStringList());
	release(gone);
}

ORVIA_ACCOUNT_TEST(TestAccountServices)
#include "tst_account_services.moc"
