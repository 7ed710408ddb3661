// A meeting's calls in the call history, over the application's running core: the meeting scheduled
// at the test conference server and joined there by the application and by a peer core of our
// library, all on the loopback. The entry its call leaves is that meeting's, on the next core too.
#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/FocusProcess.h"

#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call-history/CallHistoryProxy.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"

#include <QTemporaryDir>

using namespace accountfixture;

namespace {
// What a history entry says of its meeting, read in both threads.
struct MeetingShown {
	bool isConference = false;
	QString remoteAddress;
	QString displayName;
	QString uri;
	QString subject;
	// Its record wraps the very meeting the core keeps at that address.
	bool theKeptOne = false;
};

MeetingShown meetingShownBy(CallHistoryCore &entry) {
	MeetingShown seen;
	seen.isConference = entry.isConference();
	seen.remoteAddress = entry.getRemoteAddress();
	seen.displayName = entry.getDisplayName();
	auto *gui = qobject_cast<ConferenceInfoGui *>(entry.getConferenceInfoGui());
	if (!gui || !gui->getCore()) return seen;
	seen.uri = gui->getCore()->getUri();
	seen.subject = gui->getCore()->getSubject();
	seen.theKeptOne = fromSipThread([record = gui->getSharedCore()]() {
		const auto model = record->getModel();
		const auto kept = core()->findConferenceInformationFromUri(ToolModel::interpretUrl(record->getUri()));
		return model && kept && model->getConferenceInfo() == kept;
	});
	return seen;
}

// SIP thread: the entry of the newest log, as the history makes one.
QSharedPointer<CallHistoryCore> newestHistoryEntry() {
	return fromSipThread([]() {
		const auto logs = core()->getCallLogs();
		return logs.empty() ? QSharedPointer<CallHistoryCore>() : CallHistoryCore::create(logs.front());
	});
}
} // namespace

class TestMeetingHistory : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void meetingCallLeavesTheMeetingsEntry();

private:
	void compareWithTheMeeting(CallHistoryCore &entry);

	QTemporaryDir mDir;
	Focus mFocus;
	callfixtures::Peer mBob;
	QString mUri;
};

void TestMeetingHistory::initTestCase() {
	readHandlesAsText<CallHistoryGui>(
	    [](CallHistoryGui &gui) { return gui.getCore() ? gui.getCore()->getRemoteAddress() : QString(); });
	QVERIFY(mDir.isValid());
	QVERIFY(mFocus.start());
	QVERIFY(mBob.start(mDir.path(), "bob"));
	const QString factory = mFocus.factory();
	QVERIFY(fromSipThread([factory]() {
		auto params = core()->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress("sip:alice@127.0.0.1"));
		params->setAudioVideoConferenceFactoryAddress(vantrope::Factory::get()->createAddress(factory.toStdString()));
		params->enableRegister(false);
		auto account = core()->createAccount(params);
		if (core()->addAccount(account) != 0) return false;
		core()->setDefaultAccount(account);
		return true;
	}));

	// Scheduled at the server, which gives the meeting its address.
	const QString bob = mBob.uri();
	const auto scheduler = fromSipThread([bob]() {
		auto info = std::make_shared<vantrope::ConferenceInfo>();
		info->setSubject("Standup");
		info->setDateTime(time(nullptr));
		info->setDuration(30);
		info->setParticipants({vantrope::Factory::get()->createAddress(bob.toStdString())});
		auto made = core()->createConferenceScheduler(core()->getDefaultAccount());
		made->setInfo(info);
		return made;
	});
	using State = vantrope::ConferenceScheduler::State;
	const auto settled = [scheduler]() { return fromSipThread([scheduler]() { return scheduler->getState(); }); };
	QTRY_VERIFY_WITH_TIMEOUT(settled() == State::Ready || settled() == State::Error, 10000);
	QCOMPARE(settled(), State::Ready);
	mUri = fromSipThread(
	    [scheduler]() { return QString::fromStdString(scheduler->getInfo()->getUri()->asStringUriOnly()); });
	QVERIFY2(mUri.endsWith(":" + QString::number(mFocus.meetingPort)), qPrintable(mUri));
}

void TestMeetingHistory::compareWithTheMeeting(CallHistoryCore &entry) {
	const MeetingShown seen = meetingShownBy(entry);
	QVERIFY(seen.isConference);
	QCOMPARE(seen.remoteAddress, mUri);
	QCOMPARE(seen.displayName, QString("Standup"));
	QCOMPARE(seen.uri, mUri);
	QCOMPARE(seen.subject, QString("Standup"));
	QVERIFY(seen.theKeptOne);
	// The server gave the meeting its conversation, which the call's log reaches.
	QVERIFY(entry.hasChat());
}

// Alice and Bob meet at the server; Alice's entry of that call is the meeting's, in the list too, and on
// the next core, which reads it from the store.
void TestMeetingHistory::meetingCallLeavesTheMeetingsEntry() {
	const QString uri = mUri;
	const auto address = vantrope::Factory::get()->createAddress(uri.toStdString());
	QVERIFY(fromSipThread([address]() { return core()->inviteAddress(address) != nullptr; }));
	const auto bobs = mBob.core()->inviteAddress(address);
	QVERIFY(bobs);
	const auto runs = []() {
		return fromSipThread([]() {
			const auto calls = core()->getCalls();
			return !calls.empty() && calls.front()->getState() == vantrope::Call::State::StreamsRunning;
		});
	};
	QTRY_VERIFY_WITH_TIMEOUT(runs(), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(bobs->getState(), vantrope::Call::State::StreamsRunning, 10000);
	// The server hands the meeting's conversation over once the call is in, on its own time: a busy
	// machine can end the call before it came, and the log would rightly have none.
	const auto conversationCame = []() {
		return fromSipThread([]() {
			const auto calls = core()->getCalls();
			return !calls.empty() && calls.front()->getCallLog() && calls.front()->getCallLog()->getChatRoom();
		});
	};
	QTRY_VERIFY_WITH_TIMEOUT(conversationCame(), 10000);
	inSipThread([]() { core()->terminateAllCalls(); });
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallLogs().size() == 1; }), 10000);
	mBob.core()->terminateAllCalls();

	const auto entry = newestHistoryEntry();
	QVERIFY(entry);
	compareWithTheMeeting(*entry);
	// The history's own row: its handle's entry is the same meeting's.
	CallHistoryProxy proxy;
	QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, 10000);
	auto *row = proxy.data(proxy.index(0, 0)).value<CallHistoryGui *>();
	QVERIFY(row && row->getCore());
	compareWithTheMeeting(*row->getCore());

	// The next core, made from the configuration and the store on disk.
	inSipThread([]() {
		core()->stop();
		CoreModel::getInstance()->start();
	});
	const auto again = newestHistoryEntry();
	QVERIFY(again);
	compareWithTheMeeting(*again);
}

int main(int argc, char *argv[]) {
	App app(argc, argv);
	if (!accountfixture::start(QString("[storage]\nuri=%1/meetings.db\n").arg(QDir::homePath()) +
	                           callfixtures::kNullDevices))
		return 1;
	TestMeetingHistory test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_meetings_history.moc"
