// Calls recorded of themselves while the setting asks for it: an answered and a placed call
// record from their start into the file they name, the recordings list shows it and the end of
// the call tells where it is; a recording the user stops stays stopped; with the setting off,
// or with recordings disabled, no call records.
#include "../account/AccountTests.h"
#include "../call/CallFixture.h"
#include "RecordingFixture.h"
#include "model/tool/ToolModel.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace recordingfixture;
using namespace callfixture;
using State = VantropeEnums::CallState;

class TestRecordingAuto : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mAnn.start(mDir.path(), "ann"));
		// Placing a call wants a registered default account.
		QVERIFY(mRegistrar.start("registrar_ok.xml", "u1", mDir.path()));
		const QString registrar = QString("sip:127.0.0.1:%1").arg(mRegistrar.port);
		mMe = fromSipThread([registrar]() {
			auto account = addAccount({ownAddress("me"), true, false, registrar});
			if (account) core()->setDefaultAccount(account);
			return account;
		});
		QVERIFY(mMe);
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([this]() { return int(mMe->getState()); }),
		                          int(vantrope::RegistrationState::Ok), 10000);
		mCalls = CallList::create();
		App::getInstance()->setCallList(mCalls);
		App::getInstance()->setMainWindow(&mWindow);
		settle();
	}
	void init() { emptyFolder(); }
	void cleanup() {
		inSipThread([]() { core()->terminateAllCalls(); });
		mAnn.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(mCalls->rowCount(), 0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mAnn.core()->getCallsNb(), 0, 10000);
		setSwitches(false, false);
		mAnn.events->created.clear();
		mWindow.popups.clear();
	}
	void cleanupTestCase() {
		App::getInstance()->setMainWindow(nullptr);
		App::getInstance()->setCallList(nullptr);
		mCalls.reset();
		removeEveryAccount();
		settle();
	}

	void recordsFromTheStart_data() {
		QTest::addColumn<bool>("placed");
		QTest::newRow("answered call") << false;
		QTest::newRow("placed call") << true;
	}
	void recordsFromTheStart() {
		QFETCH(bool, placed);
		setSwitches(true, false);
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QCOMPARE(proxy->rowCount(), 0);
		QString named;
		auto call = placed ? placedCall(&named) : answeredCallFrom(*mCalls, mAnn);
		QVERIFY(call);
		// Started before the running state was told: nobody asked for it.
		QVERIFY(call->getRecording());
		const QString file = recordFile();
		if (placed)
			QCOMPARE(file, named);
		else
			QVERIFY2(file.endsWith("_me_.mkv"), qPrintable(file));
		QVERIFY2(file.startsWith(folder()), qPrintable(file));
		QTRY_COMPARE_WITH_TIMEOUT(proxy->rowCount(), 1, 5000);
		QCOMPARE(recordingAt(*proxy, 0)->getFilePath(), file);
		QVERIFY(mWindow.popups.isEmpty());
		QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, 5000);

		// The peer hangs up: the recording ends with the call, and the notice tells where it is.
		lastCallOf(mAnn)->terminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 10000);
		QVERIFY(!call->getRecording());
		QCOMPARE(mWindow.popups.size(), 1);
		QCOMPARE(mWindow.popups[0].title, QString("Recording ended"));
		QCOMPARE(mWindow.popups[0].description, QString("Recording has been saved in file : %1").arg(file));
		QVERIFY(mWindow.popups[0].success);
		QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
	}

	// Stopped by the user, the recording tells where it is at once, and holding and resuming the
	// call (its streams run again) does not start it over the same file.
	void stoppedRecordingStaysStopped() {
		setSwitches(true, false);
		auto call = answeredCallFrom(*mCalls, mAnn);
		QVERIFY(call);
		QVERIFY(call->getRecording());
		const QString file = recordFile();
		emit call->lStopRecording();
		QTRY_VERIFY_WITH_TIMEOUT(!call->getRecording(), 5000);
		QCOMPARE(mWindow.popups.size(), 1);
		QCOMPARE(mWindow.popups[0].description, QString("Recording has been saved in file : %1").arg(file));
		emit call->lSetPaused(true);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Paused, 5000);
		emit call->lSetPaused(false);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::StreamsRunning, 5000);
		QVERIFY(!call->getRecording());
		emit call->lTerminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 10000);
		QCOMPARE(mWindow.popups.size(), 1);
	}

	void nothingRecords_data() {
		QTest::addColumn<bool>("automatic");
		QTest::addColumn<bool>("disabled");
		QTest::addColumn<bool>("placed");
		QTest::newRow("switch off, answered call") << false << false << false;
		QTest::newRow("switch off, placed call") << false << false << true;
		QTest::newRow("recordings disabled") << true << true << false;
	}
	void nothingRecords() {
		QFETCH(bool, automatic);
		QFETCH(bool, disabled);
		QFETCH(bool, placed);
		setSwitches(automatic, disabled);
		auto proxy = loadedProxy();
		QVERIFY(proxy);
		QString named;
		auto call = placed ? placedCall(&named) : answeredCallFrom(*mCalls, mAnn);
		QVERIFY(call);
		QVERIFY(!call->getRecording());
		QVERIFY(!fromSipThread([]() { return core()->getCurrentCall()->getParams()->isRecording(); }));
		// The list reloads once the call is over: a recording would show by then.
		QSignalSpy loading(proxy.get(), &RecordingProxy::loadingChanged);
		emit call->lTerminate();
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(loading.count() >= 2 && !proxy->isLoading(), 5000);
		QCOMPARE(proxy->rowCount(), 0);
		QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
		QVERIFY(mWindow.popups.isEmpty());
	}

private:
	static void setSwitches(bool automatic, bool disabled) {
		inSipThread([automatic, disabled]() {
			auto settings = SettingsModel::getInstance();
			settings->setAutomaticallyRecordCallsEnabled(automatic);
			settings->setDisableCallRecordings(disabled);
		});
	}
	static QString recordFile() {
		return fromSipThread(
		    []() { return QString::fromStdString(core()->getCurrentCall()->getParams()->getRecordFile()); });
	}
	// A call to ann placed as the call page places it, answered by ann and running; the file it
	// names in `named`.
	QSharedPointer<CallCore> placedCall(QString *named) {
		const size_t told = mAnn.events->created.size();
		const QString to = mAnn.uri();
		if (!fromSipThread(
		        [to]() { return ToolModel::createCall(to, {}, {}, {}, vantrope::MediaEncryption::None, nullptr); }))
			return nullptr;
		*named = fromSipThread([]() {
			const auto calls = core()->getCalls();
			return calls.empty() ? QString() : QString::fromStdString(calls.front()->getParams()->getRecordFile());
		});
		if (!peerToldOfCall(mAnn, told)) return nullptr;
		auto ringing = lastCallOf(mAnn);
		if (!QTest::qWaitFor([&]() { return ringing->getState() == vantrope::Call::State::IncomingReceived; }, 5000))
			return nullptr;
		ringing->accept();
		if (!QTest::qWaitFor([&]() { return mCalls->rowCount() == 1; }, 5000)) return nullptr;
		auto call = callAt(*mCalls, 0);
		const bool running = QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000);
		return running ? call : nullptr;
	}

	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	testpeers::Sipp mRegistrar;
	std::shared_ptr<vantrope::Account> mMe;
	QSharedPointer<CallList> mCalls;
	PopupWindow mWindow;
};

ORVIA_ACCOUNT_TEST(TestRecordingAuto)
#include "tst_recording_auto.moc"
