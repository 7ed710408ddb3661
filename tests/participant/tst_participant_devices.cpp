// The devices of a merged conference as the call views see them: the device objects copy the
// library's devices and follow their events, the list follows the call's conference, and the
// proxy puts the local user's device last.
#include "ParticipantFixture.h"

#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantDeviceList.h"
#include "core/participant/ParticipantDeviceProxy.h"
#include "model/conference/ConferenceModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace participantfixture;
using DeviceState = VantropeEnums::ParticipantDeviceState;

class TestParticipantDevices : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();

	void theListFollowsTheCallsConference();
	void deviceObjectsFollowTheLibrary();
	void stateChangesPauseAndResume_data();
	void stateChangesPauseAndResume();
	void anEmptyDevice();
	void aListNoViewFollowsDropsItsBuild();

private:
	// The device of the proxy's row.
	static ParticipantDeviceCore *deviceAt(const ParticipantDeviceProxy &proxy, int row);

	QTemporaryDir mDir;
	participantfixture::Conference mConference;
	QSharedPointer<CallList> mList;
	PopupWindow mWindow;
};

void TestParticipantDevices::initTestCase() {
	readRowsAsText<ParticipantDeviceGui>();
	QVERIFY(mDir.isValid());
	QVERIFY(mConference.start(mDir.path()));
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	App::getInstance()->setMainWindow(&mWindow);
	settle();
}

void TestParticipantDevices::cleanup() {
	QVERIFY(mConference.hangUp(*mList));
}

void TestParticipantDevices::cleanupTestCase() {
	App::getInstance()->setMainWindow(nullptr);
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	mConference.stop();
	settle();
}

ParticipantDeviceCore *TestParticipantDevices::deviceAt(const ParticipantDeviceProxy &proxy, int row) {
	auto *gui = proxy.getAt(row).value<ParticipantDeviceGui *>();
	return gui ? gui->getCore() : nullptr;
}

void TestParticipantDevices::theListFollowsTheCallsConference() {
	QVERIFY(mConference.callIn(*mList, false));
	ParticipantDeviceProxy proxy;
	auto *sorted = qobject_cast<QSortFilterProxyModel *>(proxy.sourceModel());
	auto *list = qobject_cast<ParticipantDeviceList *>(sorted->sourceModel());
	QVERIFY(list);
	QAbstractItemModelTester listTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QCOMPARE(proxy.getCount(), 0);
	QVERIFY(!proxy.getMe());
	QVERIFY(proxy.getQmlName().isEmpty());
	QVERIFY(!proxy.getCurrentCall());
	QSignalSpy calls(&proxy, &ParticipantDeviceProxy::currentCallChanged);
	QSignalSpy mes(&proxy, &ParticipantDeviceProxy::meChanged);
	QSignalSpy resets(list, &QAbstractItemModel::modelReset);

	// A call outside any conference: no rows.
	CallGui annCall(mConference.withAnn);
	proxy.setCurrentCall(&annCall);
	proxy.setCurrentCall(&annCall);
	QCOMPARE(calls.size(), 1);
	QCOMPARE(proxy.getCurrentCall(), &annCall);

	// Merged: Ann, Bob and the local user, whose device comes last; `me` is the list's first row.
	emit mList->lMergeAll();
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 10000);
	QVERIFY(deviceAt(proxy, 2)->isMe() && deviceAt(proxy, 2)->isLocal());
	for (int row : {0, 1}) {
		auto *device = deviceAt(proxy, row);
		QVERIFY(!device->isMe() && !device->isLocal());
		QVERIFY(device->getModel());
		QVERIFY(!device->getDisplayName().isEmpty());
		QCOMPARE(device->getState(), DeviceState::Present);
		QVERIFY(!device->isPaused());
		// Sound only.
		QVERIFY(!device->isVideoEnabled());
	}
	// The others in the library's order.
	const QStringList order = fromSipThread([]() {
		QStringList addresses;
		for (const auto &device : libraryConference()->getParticipantDeviceList())
			addresses << QString::fromStdString(device->getAddress()->asStringUriOnly());
		return addresses;
	});
	QCOMPARE(order.size(), 3);
	QCOMPARE(deviceAt(proxy, 0)->getAddress(), order.at(0));
	QCOMPARE(deviceAt(proxy, 1)->getAddress(), order.at(1));
	QTRY_VERIFY_WITH_TIMEOUT(proxy.getMe() && proxy.getMe()->getCore() == deviceAt(proxy, 0), 5000);
	QCOMPARE(list->getMe().get(), list->getDeviceAt(0).get());
	// One handle per row while it is kept; nothing outside role 0 and the rows.
	QCOMPARE(list->data(list->index(0), 0), list->data(list->index(0), 0));
	QVERIFY(!list->data(list->index(0), 1).isValid());
	QVERIFY(!list->data(list->index(3), 0).isValid());

	// Another handle of the same call: told, not rebuilt.
	const qsizetype resetsBefore = resets.size();
	CallGui annAgain(mConference.withAnn);
	proxy.setCurrentCall(&annAgain);
	QCOMPARE(calls.size(), 2);
	QCOMPARE(resets.size(), resetsBefore);
	// Bob's leg of the same conference, as the calls window moves to it: the same rows and row
	// objects, with no build.
	QList<ParticipantDeviceCore *> rows;
	for (int row = 0; row < 3; ++row)
		rows << list->getDeviceAt(row).get();
	QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
	CallGui bobCall(mConference.withBob);
	proxy.setCurrentCall(&bobCall);
	settle();
	QCOMPARE(resets.size(), resetsBefore);
	QCOMPARE(removed.size(), 0);
	for (int row = 0; row < 3; ++row)
		QCOMPARE(list->getDeviceAt(row).get(), rows.at(row));

	// The local user leaves and comes back: its row goes, then comes back after the others,
	// each change followed by `me`.
	mes.clear();
	emit mConference.withAnn->lSetPaused(true);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 2, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(!mes.isEmpty(), 5000);
	QVERIFY(!deviceAt(proxy, 0)->isMe() && !deviceAt(proxy, 1)->isMe());
	emit mConference.withAnn->lSetPaused(false);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 5000);
	QVERIFY(deviceAt(proxy, 2)->isMe());
	QCOMPARE(list->getDeviceAt(2)->getUniqueAddress(), deviceAt(proxy, 2)->getUniqueAddress());

	// A null call keeps the rows of the conference followed so far.
	proxy.setCurrentCall(nullptr);
	QCOMPARE(calls.size(), 4);
	QCOMPARE(proxy.getCount(), 3);
	proxy.setCurrentCall(&annCall);

	// Bob hangs up: the conference ends and Ann's call leaves it, so its rows go.
	lastCallOf(mConference.bob())->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 0, 10000);
	QVERIFY(!mConference.withAnn->getConferenceCore());
}

void TestParticipantDevices::deviceObjectsFollowTheLibrary() {
	QObject scope;
	QVERIFY(mConference.callIn(*mList, true));
	ParticipantDeviceProxy proxy;
	proxy.setQmlName("G");
	QCOMPARE(proxy.log("x"), QString("[ParticipantDeviceProxy]: G x"));
	CallGui annCall(mConference.withAnn);
	proxy.setCurrentCall(&annCall);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 10000);
	auto *mine = deviceAt(proxy, 2);
	QVERIFY(mine->isMe());
	QStringList seen;
	connect(mine, &ParticipantDeviceCore::isMutedChanged, &scope, [&]() { seen << "muted"; });
	connect(mine, &ParticipantDeviceCore::stateChanged, &scope, [&]() { seen << "state"; });

	// Muting the conference mutes the local device; told once for two reports of the same value.
	const auto conference = mConference.withAnn->getConferenceCore();
	inSipThread([conference]() { conference->getModel()->setMicrophoneMuted(true); });
	QTRY_VERIFY_WITH_TIMEOUT(mine->isMuted(), 5000);
	mine->setIsMuted(true);
	QCOMPARE(seen, QStringList{"muted"});

	// A peer that keeps the call and stops sending its sound has muted: its device says so, and
	// says it no longer once the peer sends again.
	auto *ann = deviceAt(proxy, 0)->getAddress().contains("ann@") ? deviceAt(proxy, 0) : deviceAt(proxy, 1);
	QVERIFY(ann->getAddress().contains("ann@") && !ann->isMuted());
	const auto annLeg = lastCallOf(mConference.ann());
	for (const auto direction : {vantrope::MediaDirection::RecvOnly, vantrope::MediaDirection::SendRecv}) {
		QTRY_COMPARE_WITH_TIMEOUT(annLeg->getState(), vantrope::Call::State::StreamsRunning, 10000);
		auto params = annLeg->getParams()->clone();
		params->setAudioDirection(direction);
		QCOMPARE(annLeg->update(params), 0);
		QTRY_COMPARE_WITH_TIMEOUT(ann->isMuted(), direction == vantrope::MediaDirection::RecvOnly, 10000);
		QVERIFY(!deviceAt(proxy, 0)->isPaused() && !deviceAt(proxy, 1)->isPaused());
	}

	// Two objects of one device have the same unique address; the texts come from the library.
	struct Copy {
		QString unique, address, name;
	};
	const Copy copy = fromSipThread([]() {
		const auto device = libraryConference()->getParticipantDeviceList().front();
		const auto core = ParticipantDeviceCore::create(device);
		return Copy{core->getUniqueAddress(), QString::fromStdString(device->getAddress()->asStringUriOnly()),
		            QString::fromStdString(device->getName())};
	});
	QCOMPARE(copy.unique, deviceAt(proxy, 0)->getUniqueAddress());
	QCOMPARE(copy.address, deviceAt(proxy, 0)->getAddress());
	QCOMPARE(copy.name, deviceAt(proxy, 0)->getName());
}

void TestParticipantDevices::stateChangesPauseAndResume_data() {
	QTest::addColumn<bool>("pausedBefore");
	QTest::addColumn<DeviceState>("state");
	QTest::addColumn<bool>("pausedAfter");
	QTest::addColumn<QStringList>("expected");
	QTest::newRow("on hold pauses") << false << DeviceState::OnHold << true << QStringList{"paused", "state"};
	QTest::newRow("present resumes") << true << DeviceState::Present << false << QStringList{"paused", "state"};
	QTest::newRow("present stays running") << false << DeviceState::Present << false << QStringList{"state"};
	QTest::newRow("leaving keeps a pause") << true << DeviceState::Leaving << true << QStringList{"state"};
	QTest::newRow("left keeps running") << false << DeviceState::Left << false << QStringList{"state"};
}

void TestParticipantDevices::stateChangesPauseAndResume() {
	QFETCH(bool, pausedBefore);
	QFETCH(DeviceState, state);
	QFETCH(bool, pausedAfter);
	QFETCH(QStringList, expected);
	auto device = fromSipThread([]() { return ParticipantDeviceCore::create(nullptr); });
	device->setState(DeviceState::Alerting);
	device->setPaused(pausedBefore);
	QStringList seen;
	connect(device.get(), &ParticipantDeviceCore::isPausedChanged, this, [&]() { seen << "paused"; });
	connect(device.get(), &ParticipantDeviceCore::stateChanged, this, [&]() { seen << "state"; });
	device->onStateChanged(state);
	QCOMPARE(device->isPaused(), pausedAfter);
	QCOMPARE(device->getState(), state);
	QCOMPARE(seen, expected);
	disconnect(device.get(), nullptr, this, nullptr);
}

void TestParticipantDevices::anEmptyDevice() {
	auto device = fromSipThread([]() { return ParticipantDeviceCore::create(nullptr); });
	QVERIFY(!device->getModel());
	QVERIFY(device->getAddress().isEmpty() && device->getUniqueAddress().isEmpty());
	QCOMPARE(device->getSecurityLevel(), 0);
	QCOMPARE(device->getTimeOfJoining(), time_t(0));
	QCOMPARE(device->getState(), DeviceState::Joining);
	QCOMPARE(device->thread(), QThread::currentThread());
}

// A layout that goes as soon as it came (the speaker view of a call just merged) lets its list go
// with a build under way: the devices are not made, and no rows come.
void TestParticipantDevices::aListNoViewFollowsDropsItsBuild() {
	QVERIFY(mConference.callIn(*mList, true));
	CallGui annCall(mConference.withAnn);
	auto dropped = ParticipantDeviceList::create();
	dropped->setCurrentCall(&annCall);
	QSignalSpy resets(dropped.get(), &QAbstractItemModel::modelReset);
	dropped->stopFollowing();
	QVERIFY(!dropped->getCurrentCall());
	// Asked after the other: its rows come after the other's would have.
	auto kept = ParticipantDeviceList::create();
	kept->setCurrentCall(&annCall);
	QTRY_COMPARE_WITH_TIMEOUT(kept->rowCount(), 3, 10000);
	QCOMPARE(dropped->rowCount(), 0);
	QCOMPARE(resets.size(), 0);
}

ORVIA_ACCOUNT_TEST(TestParticipantDevices)
#include "tst_participant_devices.moc"
