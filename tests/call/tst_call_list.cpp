// The list of calls over real calls: rows in and out, the current call, the
// flags, and the call object's state as each call goes.
#include "../account/AccountTests.h"
#include "CallFixture.h"

#include "../common/RowChanges.h"
#include "core/call/CallProxy.h"
#include "core/conference/ConferenceCore.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

using namespace callfixture;

class TestCallList : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();

	void incomingCallIsAnsweredAndEnded();
	void outgoingCallBecomesCurrentAndLeavesOnRelease();
	void releasedCurrentCallResumesTheNext();
	void declinedCallEndsWith603();
	void listReadAgainKeepsTheCalls();
	void proxyFiltersAndHidesTheCurrentCall();
	void mergingWithoutAConferenceSaysSo();

private:
	// Waits for `rows` rows.
	bool waitRows(int rows);
	// Ann calls the application; the call object of its row.
	QSharedPointer<CallCore> incomingFrom(callfixtures::Peer &peer);
	void hangUpAll();

	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	callfixtures::Peer mBob;
	QSharedPointer<CallList> mList;
	std::unique_ptr<QAbstractItemModelTester> mTester;
	PopupWindow mWindow;
};

void TestCallList::initTestCase() {
	// Role 0 holds a handle, for QML; the model tester wants the display role to read as text.
	QMetaType::registerConverterFunction(
	    [](const void *from, void *to) {
		    auto *gui = qobject_cast<CallGui *>(*static_cast<QObject *const *>(from));
		    *static_cast<QString *>(to) = gui && gui->getCore() ? gui->getCore()->getRemoteAddress() : QString();
		    return true;
	    },
	    QMetaType::fromType<QObject *>(), QMetaType::fromType<QString>());
	QVERIFY(mDir.isValid());
	QVERIFY(mAnn.start(mDir.path(), "ann"));
	QVERIFY(mBob.start(mDir.path(), "bob"));
	QSignalSpy current(App::getInstance(), &App::callsChanged);
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	mTester = std::make_unique<QAbstractItemModelTester>(mList.get());
	// No views here: popups meant for the calls window land on the main window.
	App::getInstance()->setMainWindow(&mWindow);
	settle();
	QCOMPARE(mList->rowCount(), 0);
	QVERIFY(!mList->getHaveCall());
	QVERIFY(!mList->getCurrentCall());
}

void TestCallList::cleanup() {
	hangUpAll();
	mWindow.popups.clear();
}

void TestCallList::cleanupTestCase() {
	App::getInstance()->setMainWindow(nullptr);
	mTester.reset();
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	settle();
}

void TestCallList::hangUpAll() {
	inSipThread([]() { core()->terminateAllCalls(); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(!mList->getHaveCall(), 5000);
	mAnn.events->created.clear();
	mBob.events->created.clear();
}

bool TestCallList::waitRows(int rows) {
	return QTest::qWaitFor([&]() { return mList->rowCount() == rows; }, 10000);
}

QSharedPointer<CallCore> TestCallList::incomingFrom(callfixtures::Peer &peer) {
	const int before = mList->rowCount();
	const size_t told = peer.events->created.size();
	peer.core()->inviteAddress(address(ownAddress()));
	// Each step says when it fails: a slow run and a lost call look alike from the test's end.
	if (!waitRows(before + 1)) {
		qWarning("no new row: %d rows", mList->rowCount());
		return nullptr;
	}
	auto call = callAt(*mList, before);
	if (call &&
	    !QTest::qWaitFor([&]() { return call->getState() == VantropeEnums::CallState::IncomingReceived; }, 10000)) {
		qWarning("the new call stayed in state %d", int(call->getState()));
		return nullptr;
	}
	if (!peerToldOfCall(peer, told)) {
		qWarning("the caller was never told of its call");
		return nullptr;
	}
	return call;
}

void TestCallList::incomingCallIsAnsweredAndEnded() {
	QSignalSpy currentChanged(mList.get(), &CallList::currentCallChanged);
	QSignalSpy inserted(mList.get(), &QAbstractItemModel::rowsInserted);
	auto call = incomingFrom(mAnn);
	QVERIFY(call);
	// The first call of an empty list is current; a row was inserted, not a reset.
	QCOMPARE(mList->getCurrentCallCore(), call);
	QCOMPARE(currentChanged.size(), 1);
	QCOMPARE(inserted.size(), 1);
	QVERIFY(mList->getHaveCall());
	QCOMPARE(mList->getFirstIncomingCall(), call);
	QCOMPARE(call->getDir(), VantropeEnums::CallDir::Incoming);
	QVERIFY2(call->getRemoteAddress().startsWith("sip:ann@127.0.0.1"), qPrintable(call->getRemoteAddress()));
	QCOMPARE(call->getRemoteName(), QString("ann"));
	QVERIFY(!call->getRecordable());
	QVERIFY(!call->getIsStarted());
	QVERIFY(!call->getCallId().isEmpty());
	QCOMPARE(mList->findCallByCallId(call->getCallId()), call);

	// Requests change nothing until the model answers.
	QSignalSpy states(call.get(), &CallCore::stateChanged);
	emit call->lAccept(false);
	QCOMPARE(call->getState(), VantropeEnums::CallState::IncomingReceived);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	QVERIFY(call->getRecordable());
	QVERIFY(!call->getPaused());
	QVERIFY(!call->getLocalVideoEnabled());
	QVERIFY(!call->getCameraEnabled());
	QVERIFY(!mList->getFirstIncomingCall());
	QVERIFY(states.size() >= 2);
	// The first second of talk.
	QTRY_VERIFY_WITH_TIMEOUT(call->getIsStarted(), 5000);
	QVERIFY(call->getDuration() > 0);
	auto annCall = lastCallOf(mAnn);
	QVERIFY(annCall);
	QCOMPARE(annCall->getState(), vantrope::Call::State::StreamsRunning);

	// Ended here: the row goes at Released, the flags when the last call has ended.
	QSignalSpy removed(mList.get(), &QAbstractItemModel::rowsRemoved);
	emit call->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	QCOMPARE(removed.size(), 1);
	QCOMPARE(call->getState(), VantropeEnums::CallState::Released);
	QVERIFY(!call->getRecordable());
	QTRY_VERIFY_WITH_TIMEOUT(!mList->getHaveCall(), 5000);
	QVERIFY(!mList->getCurrentCallCore());
	QTRY_COMPARE_WITH_TIMEOUT(annCall->getState(), vantrope::Call::State::Released, 5000);
}

void TestCallList::outgoingCallBecomesCurrentAndLeavesOnRelease() {
	callFromApp(mAnn.uri());
	QVERIFY(waitRows(1));
	auto call = callAt(*mList, 0);
	QCOMPARE(call->getDir(), VantropeEnums::CallDir::Outgoing);
	QCOMPARE(mList->getCurrentCallCore(), call);
	QTRY_VERIFY_WITH_TIMEOUT(lastCallOf(mAnn), 5000);
	auto annCall = lastCallOf(mAnn);
	QCOMPARE(annCall->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	// The peer hangs up: the call ends without an error text.
	QCOMPARE(annCall->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	QCOMPARE(call->getLastErrorMessage(), QString());
	QTRY_VERIFY_WITH_TIMEOUT(!mList->getCurrentCallCore(), 5000);
}

void TestCallList::releasedCurrentCallResumesTheNext() {
	// A call with ann, held, then a call with bob that becomes current.
	auto first = incomingFrom(mAnn);
	QVERIFY(first);
	emit first->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	emit first->lSetPaused(true);
	QTRY_VERIFY_WITH_TIMEOUT(first->getPaused(), 5000);
	QCOMPARE(first->getState(), VantropeEnums::CallState::Paused);

	auto second = incomingFrom(mBob);
	QVERIFY(second);
	// Ringing beside a call: not current yet.
	QCOMPARE(mList->getCurrentCallCore(), first);
	QCOMPARE(mList->getFirstIncomingCall(), second);
	emit second->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(second->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	QCOMPARE(mList->getCurrentCallCore(), second);
	QCOMPARE(mList->getNextCall(), first);

	// Bob hangs up: ann's call is resumed and becomes current.
	QSignalSpy currentChanged(mList.get(), &CallList::currentCallChanged);
	QCOMPARE(lastCallOf(mBob)->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);
	QCOMPARE(mList->getCurrentCallCore(), first);
	QTRY_COMPARE_WITH_TIMEOUT(first->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	QVERIFY(!first->getPaused());
	QVERIFY(first->getRecordable());
	// Released then resumed: current once at the release, again (unchanged) at StreamsRunning.
	QCOMPARE(currentChanged.size(), 1);
	QVERIFY(mList->getHaveCall());
}

void TestCallList::declinedCallEndsWith603() {
	auto call = incomingFrom(mAnn);
	QVERIFY(call);
	auto annCall = lastCallOf(mAnn);
	emit call->lDecline();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(annCall->getState(), vantrope::Call::State::Released, 5000);
	// The caller hears "603 Decline".
	QCOMPARE(annCall->getReason(), vantrope::Reason::Declined);
	QCOMPARE(annCall->getCallLog()->getStatus(), vantrope::Call::Status::Declined);
}

void TestCallList::listReadAgainKeepsTheCalls() {
	// A call that has ended, one in progress, and one ringing.
	auto ended = incomingFrom(mBob);
	QVERIFY(ended);
	emit ended->lDecline();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	auto call = incomingFrom(mAnn);
	QVERIFY(call);
	emit call->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	auto ringing = incomingFrom(mBob);
	QVERIFY(ringing);
	// The rows out of step with the core: the ended call shown, the ringing one not.
	QVERIFY(mList->remove(ringing));
	mList->appendItem(ended);
	const QPersistentModelIndex kept = mList->index(0, 0);
	QPointer<QObject> formerHandle = mList->data(kept, 0).value<QObject *>();
	QVERIFY(formerHandle);

	// A read of every call gives new objects for the same calls, row by row by call id; the core's
	// current call stays current.
	RowChanges changes(mList.get());
	emit mList->lUpdate();
	settle();
	QVERIFY(!changes.mLines.contains("reset"));
	QCOMPARE(changes.mLines.filter("remove"), QStringList{"remove 1-1"});
	QCOMPARE(changes.mLines.filter("insert").size(), 1);
	// In the core's order.
	const auto coreCallIds = fromSipThread([]() {
		QStringList ids;
		for (const auto &each : core()->getCalls())
			ids << QString::fromStdString(each->getCallLog()->getCallId());
		return ids;
	});
	QStringList listCallIds;
	for (int row = 0; row < mList->rowCount(); ++row)
		listCallIds << callAt(*mList, row)->getCallId();
	QCOMPARE(listCallIds, coreCallIds);
	QCOMPARE(QSet<QString>(listCallIds.begin(), listCallIds.end()),
	         (QSet<QString>{call->getCallId(), ringing->getCallId()}));
	QVERIFY(kept.isValid());
	auto again = callAt(*mList, kept.row());
	QVERIFY(again != call);
	QCOMPARE(again->getCallId(), call->getCallId());
	QCOMPARE(again->getState(), VantropeEnums::CallState::StreamsRunning);
	QVERIFY(again->getIsStarted() || again->getDuration() == 0);
	QCOMPARE(mList->getCurrentCallCore(), again);
	// The replaced object no longer speaks for the row (it would make no call current); the new one does.
	emit call->stateChanged(call->getState());
	QCOMPARE(mList->getCurrentCallCore(), again);
	mList->setCurrentCall(QSharedPointer<CallCore>());
	emit again->stateChanged(again->getState());
	QCOMPARE(mList->getCurrentCallCore(), again);
	// data() gives the row's handle over its new call, the same at each read; nothing for another role
	// or row. The replaced call's handle goes.
	auto *gui = mList->data(kept, 0).value<QObject *>();
	QVERIFY(qobject_cast<CallGui *>(gui));
	QCOMPARE(qobject_cast<CallGui *>(gui)->getCore(), again.get());
	QCOMPARE(mList->data(kept, 0).value<QObject *>(), gui);
	QTRY_VERIFY_WITH_TIMEOUT(!formerHandle, 5000);
	QPointer<QObject> handle = gui;
	QVERIFY(!mList->data(kept, Qt::UserRole).isValid());
	QVERIFY(!mList->data(mList->index(2, 0), 0).isValid());
	// The row gone, its handle goes too.
	emit again->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(!handle, 5000);
}

void TestCallList::proxyFiltersAndHidesTheCurrentCall() {
	auto withAnn = incomingFrom(mAnn);
	QVERIFY(withAnn);
	auto withBob = incomingFrom(mBob);
	QVERIFY(withBob);
	CallProxy proxy;
	QAbstractItemModelTester tester(&proxy);
	proxy.setShowCurrentCall(false);
	proxy.setSourceModel(mList.get());
	QVERIFY(proxy.getHaveCall());
	// Ann's call is current: hidden.
	QCOMPARE(proxy.rowCount(), 1);
	QCOMPARE(proxy.getCurrentCall()->getCore(), withAnn.get());
	proxy.setShowCurrentCall(true);
	// Nothing filters again until the filter or the rows change.
	QCOMPARE(proxy.rowCount(), 1);
	proxy.setFilterText("*");
	QCOMPARE(proxy.rowCount(), 2);
	const QList<std::pair<QString, int>> filters{{"ANN@127", 1}, {"sip:", 2}, {"a.n", 0}, {"127.0.0.1", 2}, {"", 2}};
	for (const auto &[text, rows] : filters) {
		proxy.setFilterText(text);
		QVERIFY2(proxy.rowCount() == rows, qPrintable(text));
	}
	// The list's current call reaches the proxy one turn of the event loop later, as its handle.
	QSignalSpy current(&proxy, &CallProxy::currentCallChanged);
	emit withBob->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(mList->getCurrentCallCore(), withBob, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(current.size(), 1, 5000);
	QCOMPARE(proxy.getCurrentCall()->getCore(), withBob.get());
	// Written through the proxy: the list's current call.
	proxy.setCurrentCall(nullptr);
	QVERIFY(!mList->getCurrentCallCore());
	// A request to merge reaches the list at once.
	QSignalSpy merge(mList.get(), &CallList::lMergeAll);
	CallList other;
	proxy.setSourceModel(&other);
	QVERIFY(!proxy.getHaveCall());
	emit proxy.lMergeAll();
	QCOMPARE(merge.size(), 0);
	proxy.setSourceModel(mList.get());
	emit proxy.lMergeAll();
	QCOMPARE(merge.size(), 1);
	// Without a default account the merge fails, and says so.
	QTRY_COMPARE_WITH_TIMEOUT(mWindow.popups.size(), 1, 5000);
	proxy.setSourceModel(nullptr);
}

void TestCallList::mergingWithoutAConferenceSaysSo() {
	auto withAnn = incomingFrom(mAnn);
	QVERIFY(withAnn);
	emit withAnn->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(withAnn->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	auto withBob = incomingFrom(mBob);
	QVERIFY(withBob);
	emit withBob->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(withBob->getState(), VantropeEnums::CallState::StreamsRunning, 5000);

	// No default account: no conference can be made, and the user is told.
	mWindow.popups.clear();
	emit mList->lMergeAll();
	QTRY_COMPARE_WITH_TIMEOUT(mWindow.popups.size(), 1, 5000);
	QCOMPARE(mWindow.popups[0].title, QString("Error"));
	QCOMPARE(mWindow.popups[0].description, QString("Failed to merge calls !"));
	QVERIFY(!mWindow.popups[0].success);
	QVERIFY(!withAnn->getIsConference());
}

ORVIA_ACCOUNT_TEST(TestCallList)
#include "tst_call_list.moc"
