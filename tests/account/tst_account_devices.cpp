// An account's devices as the account-manager service lists them: the device
// object handed from the SIP thread to the GUI thread, the list fetching and
// deleting through its own services model, and the filter showing the newest
// row first and relaying the outcomes.
#include "AccountServiceFixture.h"
#include "AccountTests.h"

#include "core/account/AccountDeviceProxy.h"
#include "model/account/AccountDeviceModel.h"
#include "model/account/AccountManagerServicesModel.h"
#include "vantrope/AccountDevice.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

using namespace accountfixture;

namespace {
// The device names in the order a model shows them.
QStringList names(const QAbstractItemModel &model) {
	QStringList found;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *gui = model.data(model.index(row, 0), 0).value<AccountDeviceGui *>();
		// The row's own handle, which the list keeps for the next read: not this reader's to delete.
		found << (gui ? gui->getCore()->getDeviceName() : QString("?"));
	}
	return found;
}

QSharedPointer<AccountCore> accountObject(const QString &user, const QString &password) {
	const auto built = fromSipThread([user, password]() {
		core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo(user.toStdString(), "", password.toStdString(), "",
		                                                             "", "example.org"));
		return AccountCore::create(addAccount({"sip:" + user + "@example.org"}));
	});
	settle();
	return built;
}

// A filter with testers on it and on its list.
struct Devices {
	Devices() {
		new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
		new QAbstractItemModelTester(list(), QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
	}
	AccountDeviceList *list() const { return proxy.getDeviceList().get(); }
	void show(const QSharedPointer<AccountCore> &account) {
		AccountGui handle(account);
		proxy.setAccount(&handle);
	}
	// Waits until `count` answers came since the filter was made, lists and errors alike.
	bool answered(int count) {
		return QTest::qWaitFor([&]() { return set.count() + errors.count() >= count; }, 15000);
	}
	AccountDeviceGui *row(const QString &name) {
		for (int row = 0; row < proxy.rowCount(); ++row) {
			auto *gui = proxy.data(proxy.index(row, 0), 0).value<AccountDeviceGui *>();
			if (gui->getCore()->getDeviceName() == name) return gui;
			delete gui;
		}
		return nullptr;
	}

	AccountDeviceProxy proxy;
	QSignalSpy set{&proxy, &AccountDeviceProxy::devicesSet};
	QSignalSpy errors{&proxy, &AccountDeviceProxy::requestError};
};
} // namespace

class TestAccountDevices : public QObject {
	Q_OBJECT
	AccountService mService;
	QSharedPointer<AccountCore> mAlice;
	QSharedPointer<AccountCore> mDave;

private slots:
	void initTestCase();
	void init() { mService.use({}); }
	void cleanupTestCase();

	void deviceObjectsAreHandedToTheGuiThread();
	void devicesAreShownNewestFirst();
	void anAnswerForAnotherAccountIsDropped();
	void deletingADeviceFetchesTheListAgain();
	void failuresAreReported();
};

void TestAccountDevices::initTestCase() {
	readHandlesAsText<AccountDeviceGui>([](const AccountDeviceGui &gui) { return gui.getCore()->getDeviceName(); });
	const QString error = mService.start();
	QVERIFY2(error.isEmpty(), qPrintable(error));
	mAlice = accountObject("alice", "secret");
	mDave = accountObject("dave", "davesecret");
}

void TestAccountDevices::cleanupTestCase() {
	mAlice.reset();
	mDave.reset();
	removeEveryAccount();
}

void TestAccountDevices::deviceObjectsAreHandedToTheGuiThread() {
	struct Made {
		QSharedPointer<AccountDeviceCore> device;
		std::shared_ptr<vantrope::AccountDevice> library;
		QPointer<AccountDeviceGui> guiOfSipThread;
	};
	auto made = fromSipThread([]() {
		Made result;
		result.library = std::make_shared<vantrope::AccountDevice>("u-1", "Laptop", "Agent/1 (iOS)", 0);
		result.device = AccountDeviceCore::create(result.library);
		result.guiOfSipThread = new AccountDeviceGui(result.device);
		return result;
	});
	QCOMPARE(made.device->thread(), QThread::currentThread());
	QCOMPARE(made.guiOfSipThread->thread(), QThread::currentThread());
	QCOMPARE(made.device->getDeviceName(), QString("Laptop"));
	QCOMPARE(made.device->getUserAgent(), QString("Agent/1 (iOS)"));
	QCOMPARE(made.device->getLastUpdateTimestamp(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
	QCOMPARE(made.device->getLastUpdateTimestamp().timeSpec(), Qt::LocalTime);
	QCOMPARE(made.device->getModel()->getDevice(), made.library);
	delete made.guiOfSipThread.data();

	// The last holder in the SIP thread leaves the deletion to the GUI thread.
	QPointer<AccountDeviceCore> watched = made.device.get();
	inSipThread([device = std::move(made.device)]() mutable { device.reset(); });
	QVERIFY(watched);
	QTRY_VERIFY_WITH_TIMEOUT(!watched, 5000);
}

void TestAccountDevices::devicesAreShownNewestFirst() {
	Devices devices;
	QVERIFY(!devices.proxy.getAccount());
	QSignalSpy resets(devices.list(), &QAbstractItemModel::modelReset);
	// Set before the list is ready: the request leaves once it is.
	QVERIFY(!devices.list()->isReady());
	devices.show(mAlice);
	QCOMPARE(resets.count(), 1);
	QVERIFY(devices.answered(1));
	QCOMPARE(devices.set.count(), 1);
	QCOMPARE(names(*devices.list()), QStringList({"Desk phone", "Pocket"}));
	QCOMPARE(names(devices.proxy), QStringList({"Pocket", "Desk phone"}));
	std::unique_ptr<AccountGui> shown(devices.proxy.getAccount());
	QCOMPARE(shown->getCore(), mAlice.get());

	// Each read gives the row's one handle, as does the account; nothing outside the rows or role 0.
	QCOMPARE(devices.proxy.getAccount(), shown.get());
	const QModelIndex first = devices.list()->index(0, 0);
	std::unique_ptr<AccountDeviceGui> one(devices.list()->data(first, 0).value<AccountDeviceGui *>());
	QVERIFY(one);
	QCOMPARE(devices.list()->data(first, 0).value<AccountDeviceGui *>(), one.get());
	QVERIFY(!devices.list()->data(first, Qt::UserRole).isValid());
	QVERIFY(!devices.list()->data(devices.list()->index(2, 0), 0).isValid());
	QVERIFY(!devices.list()->data(QModelIndex(), 0).isValid());

	// The same account again changes nothing; no account keeps the rows.
	devices.show(mAlice);
	devices.proxy.setAccount(nullptr);
	QCOMPARE(resets.count(), 1);
	QCOMPARE(devices.list()->rowCount(), 2);
	QVERIFY(!devices.proxy.getAccount());
}

void TestAccountDevices::anAnswerForAnotherAccountIsDropped() {
	Devices devices;
	QTRY_VERIFY_WITH_TIMEOUT(devices.list()->isReady(), 5000);
	devices.show(mAlice);
	// This thread waits while the SIP thread receives Alice's devices and hands them over.
	auto model = devices.list()->getServicesModel();
	QVERIFY(fromSipThread([model]() {
		auto fetched = std::make_shared<bool>(false);
		auto connection = QObject::connect(model.get(), &AccountManagerServicesModel::devicesListFetched, model.get(),
		                                   [fetched]() { *fetched = true; });
		const bool came = QTest::qWaitFor([fetched]() { return *fetched; }, 15000);
		QObject::disconnect(connection);
		return came;
	}));
	devices.show(mDave);
	QVERIFY(devices.answered(1));
	QCOMPARE(devices.set.count(), 1);
	QCOMPARE(devices.list()->rowCount(), 0);
}

void TestAccountDevices::deletingADeviceFetchesTheListAgain() {
	Devices first;
	Devices second;
	first.show(mAlice);
	second.show(mAlice);
	QVERIFY(first.answered(1));
	QVERIFY(second.answered(1));

	// A device of another list is not known to be the shown account's: nothing is asked.
	std::unique_ptr<AccountDeviceGui> notShown(second.row("Desk phone"));
	QTest::ignoreMessage(QtWarningMsg, "[AccountDeviceList]: Not deleting a device this list does not show");
	first.proxy.deleteDevice(notShown.get());

	std::unique_ptr<AccountDeviceGui> pocket(first.row("Pocket"));
	QVERIFY(pocket);
	QSignalSpy resets(first.list(), &QAbstractItemModel::modelReset);
	first.proxy.deleteDevice(pocket.get());
	QVERIFY(first.answered(2));
	QCOMPARE(first.set.count(), 2);
	QCOMPARE(resets.count(), 1);
	QCOMPARE(names(first.proxy), QStringList{"Desk phone"});

	// The other list still shows it: the service's refusal comes unchanged, and the rows stay.
	std::unique_ptr<AccountDeviceGui> stale(second.row("Pocket"));
	second.proxy.deleteDevice(stale.get());
	QVERIFY(second.answered(2));
	QCOMPARE(second.errors.count(), 1);
	QCOMPARE(second.errors.first().first().toString(), QString("No such device"));
	QCOMPARE(names(second.proxy), QStringList({"Pocket", "Desk phone"}));
	QCOMPARE(first.set.count(), 2);
}

void TestAccountDevices::failuresAreReported() {
	Devices devices;
	mService.use("/error500");
	devices.show(mDave);
	QVERIFY(devices.answered(1));
	QCOMPARE(devices.errors.count(), 1);
	QCOMPARE(devices.errors.first().first().toString(),
	         QString("Error retrieving devices : The account database is unavailable"));
	QCOMPARE(devices.set.count(), 0);
	QCOMPARE(devices.list()->rowCount(), 0);
}

ORVIA_ACCOUNT_TEST(TestAccountDevices)
#include "tst_account_devices.moc"
