// What a call shows as text: the end-of-call reasons, the microphone level,
// the statistics panel against the library's own figures of a real call, and
// the setters that tell only a change.
#include "../account/AccountTests.h"
#include "CallFixture.h"

#include "model/call/CallModel.h"
#include "vantrope/CallStats.h"
#include "vantrope/PayloadType.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>

using namespace callfixture;

// The two table-driven tests call static functions of CallModel and need no call. The other three
// each start their own peer "ann", bring a call up with it and end it again before they return,
// because the next test waits for a row or call count of exactly 1.
class TestCallTexts : public QObject {
	Q_OBJECT

private slots:
	void endReasonTexts_data();
	void endReasonTexts();
	void microphoneLevel_data();
	void microphoneLevel();
	void statisticsTextsOfARealCall();
	void endedCallCarriesItsReasonBeforeItsState();
	void settersTellOnlyAChange();
};

void TestCallTexts::endReasonTexts_data() {
	// The reason travels through the table as a plain int and endReasonTexts() casts it back to
	// the enum.
	QTest::addColumn<int>("reason");
	QTest::addColumn<QString>("text");
	QTest::newRow("none") << int(vantrope::Reason::None) << QString();
	QTest::newRow("no response") << int(vantrope::Reason::NoResponse) << "No response";
	QTest::newRow("forbidden") << int(vantrope::Reason::Forbidden) << "403 : Forbidden resource";
	QTest::newRow("declined") << int(vantrope::Reason::Declined) << "User declined the call";
	QTest::newRow("not found") << int(vantrope::Reason::NotFound) << "User was not found";
	QTest::newRow("not answered") << int(vantrope::Reason::NotAnswered) << "Request timeout";
	QTest::newRow("busy") << int(vantrope::Reason::Busy) << "User is busy";
	QTest::newRow("io error") << int(vantrope::Reason::IOError) << "Unavailable service or network error";
	QTest::newRow("do not disturb") << int(vantrope::Reason::DoNotDisturb) << "User cannot be disturbed";
	QTest::newRow("not acceptable") << int(vantrope::Reason::NotAcceptable) << "User can't accept your call";
	QTest::newRow("temporarily unavailable")
	    << int(vantrope::Reason::TemporarilyUnavailable) << "Temporarily unavailable";
	QTest::newRow("server timeout") << int(vantrope::Reason::ServerTimeout) << "Server timeout";
	// Reasons with no wording of their own must give an empty text, just as None does.
	QTest::newRow("transferred has none") << int(vantrope::Reason::Transferred) << QString();
	QTest::newRow("unauthorized has none") << int(vantrope::Reason::Unauthorized) << QString();
}

void TestCallTexts::endReasonTexts() {
	QFETCH(int, reason);
	QFETCH(QString, text);
	QCOMPARE(CallModel::errorTextOfReason(static_cast<vantrope::Reason>(reason)), text);
}

void TestCallTexts::microphoneLevel_data() {
	QTest::addColumn<float>("decibels");
	QTest::addColumn<float>("level");
	// The rows fit a straight ramp from -20 dB to 0 dB, clamped at both ends: (dB + 20) / 20 gives
	// 10 / 20 = 0.5 at -10 dB and 15 / 20 = 0.75 at -5 dB, while -30 dB would give -0.5 and is
	// held at 0, and +3 dB would give 1.15 and is held at 1.
	QTest::newRow("silence") << -120.f << 0.f;
	QTest::newRow("-30 dB") << -30.f << 0.f;
	QTest::newRow("-20 dB") << -20.f << 0.f;
	QTest::newRow("-10 dB") << -10.f << 0.5f;
	QTest::newRow("-5 dB") << -5.f << 0.75f;
	QTest::newRow("0 dB") << 0.f << 1.f;
	QTest::newRow("+3 dB") << 3.f << 1.f;
}

void TestCallTexts::microphoneLevel() {
	QFETCH(float, decibels);
	QFETCH(float, level);
	// QCOMPARE allows floats a small relative error, which shrinks to nothing at 0, so the rows
	// expecting 0 need an exact 0.
	QCOMPARE(CallModel::microphoneLevel(decibels), level);
}

void TestCallTexts::statisticsTextsOfARealCall() {
	QTemporaryDir dir;
	callfixtures::Peer ann;
	QVERIFY(ann.start(dir.path(), "ann"));
	auto list = CallList::create();
	App::getInstance()->setCallList(list);
	// The peer's core is called straight from the test thread, while the app's own core() is
	// reached only through fromSipThread() or inSipThread().
	ann.core()->inviteAddress(address(ownAddress()));
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, 5000);
	auto call = callAt(*list, 0);
	emit call->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), VantropeEnums::CallState::StreamsRunning, 5000);
	// Statistics come every 500 ms; wait for figures with traffic in them.
	QTRY_VERIFY_WITH_TIMEOUT(!call->getAudioStats().bandwidth.isEmpty() &&
	                             !call->getAudioStats().bandwidth.contains(QString::fromUtf8("\u2191 0 ")),
	                         5000);
	// The same texts built from the library's figures of that moment.
	struct Figures {
		std::string mime;
		int rate = 0;
		float up = 0, down = 0, senderLoss = 0, receiverLoss = 0, jitter = 0;
	};
	// Both variables live outside the lambda so that the comparisons after the wait use the pair
	// read in its last run.
	Figures figures;
	AudioStats shown;
	// The figures change while the call runs, so a single read could fall on either side of an
	// update. Each retry reads the library first and the panel second, and a matching bandwidth
	// text shows that both belong to the same report.
	QTRY_VERIFY_WITH_TIMEOUT(
	    [&]() {
		    // All figures are copied out in one visit to the SIP thread, so no call or stats
		    // object is used outside it.
		    figures = fromSipThread([]() {
			    auto sipCall = core()->getCurrentCall();
			    Figures read;
			    auto payload = sipCall->getCurrentParams()->getUsedAudioPayloadType();
			    read.mime = payload->getMimeType();
			    read.rate = payload->getClockRate();
			    auto stats = sipCall->getAudioStats();
			    read.up = stats->getUploadBandwidth();
			    read.down = stats->getDownloadBandwidth();
			    read.senderLoss = stats->getSenderLossRate();
			    read.receiverLoss = stats->getReceiverLossRate();
			    read.jitter = stats->getJitterBufferSizeMs();
			    return read;
		    });
		    settle();
		    shown = call->getAudioStats();
		    // Rounding comes before formatting, so 79.6 shows as "80" with no decimals.
		    return shown.bandwidth == QString::fromUtf8("Bandwidth : \u2191 %1 kbits/s \u2193 %2 kbits/s")
		                                  .arg(std::round(double(figures.up)))
		                                  .arg(std::round(double(figures.down)));
	    }(),
	    5000);
	// The clock rate is divided as an integer: 8000 gives 8, and 44100 would give 44.
	QCOMPARE(shown.codec,
	         QString("Codec: %1 / %2 kHz").arg(QString::fromStdString(figures.mime)).arg(figures.rate / 1000));
	// Unlike the bandwidth, loss rates and jitter are not rounded to whole numbers: a loss of 2.5
	// must read "2.5%".
	QCOMPARE(shown.lossRate,
	         QString("Loss rate: %1% %2%").arg(double(figures.senderLoss)).arg(double(figures.receiverLoss)));
	QCOMPARE(shown.jitterBufferSize, QString("Jitter buffer : %1 ms").arg(double(figures.jitter)));
	// No video stream: its texts stay empty; the encryption reads as the call's own.
	QCOMPARE(call->getVideoStats(), VideoStats());
	QCOMPARE(call->getEncryption(), VantropeEnums::MediaEncryption::None);
	QCOMPARE(call->getEncryptionString(), QString("None"));
	QCOMPARE(call->getZrtpStats(), ZrtpStats());
	emit call->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
	App::getInstance()->setCallList(nullptr);
}

void TestCallTexts::endedCallCarriesItsReasonBeforeItsState() {
	QTemporaryDir dir;
	callfixtures::Peer ann;
	QVERIFY(ann.start(dir.path(), "ann"));
	auto list = CallList::create();
	App::getInstance()->setCallList(list);
	callFromApp(ann.uri());
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, 5000);
	auto call = callAt(*list, 0);
	// created.back() below needs at least one entry, so the peer must have seen the call first.
	QTRY_VERIFY_WITH_TIMEOUT(!ann.events->created.empty(), 5000);
	QString errorAtEnd;
	// The message is read inside the handler, at the moment the state is announced. Reading it
	// after the wait would also pass if the reason were set later than the state.
	connect(call.get(), &CallCore::stateChanged, this, [&](VantropeEnums::CallState state) {
		if (state == VantropeEnums::CallState::Error || state == VantropeEnums::CallState::End)
			errorAtEnd = call->getLastErrorMessage();
	});
	QCOMPARE(ann.events->created.back()->decline(vantrope::Reason::Busy), 0);
	QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
	QCOMPARE(errorAtEnd, QString("User is busy"));
	QVERIFY(!call->getIsStarted());
	App::getInstance()->setCallList(nullptr);
}

void TestCallTexts::settersTellOnlyAChange() {
	QTemporaryDir dir;
	callfixtures::Peer ann;
	QVERIFY(ann.start(dir.path(), "ann"));
	ann.core()->inviteAddress(address(ownAddress()));
	// getCalls().front() is valid only once the app's core holds a call.
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }) == 1, 5000);
	QSharedPointer<CallCore> call;
	inSipThread([&call]() { call = CallCore::create(core()->getCalls().front()); });
	// The object was created in the SIP thread but must belong to the GUI thread.
	QCOMPARE(call->thread(), QCoreApplication::instance()->thread());
	QSignalSpy quality(call.get(), &CallCore::qualityChanged);
	QSignalSpy audio(call.get(), &CallCore::audioStatsChanged);
	QSignalSpy security(call.get(), &CallCore::securityUpdated);
	QSignalSpy tokens(call.get(), &CallCore::remoteTokensChanged);
	const float nan = std::numeric_limits<float>::quiet_NaN();
	call->setQuality(4.5f);
	call->setQuality(4.5f);
	call->setQuality(nan);
	call->setQuality(nan);
	// The first 4.5 tells and its repeat does not; both NaN calls tell, since NaN never equals
	// itself: 1 + 0 + 1 + 1 = 3.
	QCOMPARE(quality.size(), 3);
	QCOMPARE(call->getQuality(), 0); // NaN reads as 0 once truncated
	AudioStats stats;
	stats.codec = "Codec: PCMU / 8 kHz";
	call->setAudioStats(stats);
	call->setAudioStats(stats);
	QCOMPARE(audio.size(), 1);
	call->setTokenVerified(true);
	call->setTokenVerified(true);
	call->setIsMismatch(true);
	// Both flags share this signal: verified tells once, its repeat is silent, and the mismatch
	// tells once more.
	QCOMPARE(security.size(), 2);
	call->setRemoteTokens({"ab", "cd"});
	call->setRemoteTokens({"ab", "cd"});
	call->setRemoteTokens({"cd", "ab"});
	// Order counts as a change: the swapped pair tells although it holds the same two tokens.
	QCOMPARE(tokens.size(), 2);
	// A handle made in the SIP thread lives in the GUI thread; dropping it keeps the object.
	CallGui *gui = nullptr;
	inSipThread([&gui, call]() { gui = new CallGui(call); });
	QCOMPARE(gui->thread(), QCoreApplication::instance()->thread());
	delete gui;
	QCOMPARE(call->getState(), VantropeEnums::CallState::IncomingReceived);
	call.reset();
	ann.core()->terminateAllCalls();
	// The app's core must be empty again before another test waits for its single call.
	QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }) == 0, 5000);
}

ORVIA_ACCOUNT_TEST(TestCallTexts)
#include "tst_call_texts.moc"
