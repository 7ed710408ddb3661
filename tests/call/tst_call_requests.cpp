// Requests of a call object carried to its model over real calls: hold and
// resume on both sides, transfers across three cores, DTMF, mute, recording,
// ZRTP tokens, headset buttons, refused input and objects that go mid-request.
#include "../account/AccountTests.h"
#include "../common/HeadsetPipe.h"
#include "CallFixture.h"

#include "base/thread/ThreadSanitizer.h"
#include "model/call/CallModel.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/testing/HeadsetButtons.h"
#include "vantrope/testing/HeadsetDevices.h"
#include "vantrope/video/ScreenCaptureRelay.h"
#include "vantrope/video/SharedScreenCapture.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <mutex>

using namespace callfixture;
using State = VantropeEnums::CallState;

class TestCallRequests : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();

	void holdAndResumeOnBothSides();
	void microphoneAndSpeakerFollowTheModel();
	void dtmfSendsOneKeyOfThePad();
	void recordingStartsStopsAndTellsWhereTheFileIs();
	void recordingIntoAFolderThatCannotBeWrittenFails_data();
	void recordingIntoAFolderThatCannotBeWrittenFails();
	void screenCaptureFailureIsShownAsAnError();
	void blindTransferHandsThePeerOver();
	void attendedTransferJoinsTheTwoPeers();
	void unreadableTransferTargetsAreDropped();
	void zrtpTokensVerdictAndMismatch();
	void headsetButtonsActOnTheRightCall();
	void headsetKeysReachTheCalls();
	void releasedObjectWithRequestsInFlight();
	void requestsOnAnEndedCallDoNothing();

private:
	QSharedPointer<CallCore> incomingFrom(callfixtures::Peer &peer,
	                                      const std::shared_ptr<vantrope::CallParams> &params = nullptr);
	// A call from `peer`, answered here and running.
	QSharedPointer<CallCore> runningWith(callfixtures::Peer &peer);
	void hangUpAll();

	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	callfixtures::Peer mBob;
	QSharedPointer<CallList> mList;
	PopupWindow mWindow;
};

void TestCallRequests::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mAnn.start(mDir.path(), "ann"));
	QVERIFY(mBob.start(mDir.path(), "bob"));
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	// No views here: popups meant for the calls window land on the main window.
	App::getInstance()->setMainWindow(&mWindow);
	settle();
}

void TestCallRequests::cleanup() {
	hangUpAll();
}

void TestCallRequests::cleanupTestCase() {
	App::getInstance()->setMainWindow(nullptr);
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	settle();
}

void TestCallRequests::hangUpAll() {
	inSipThread([]() { core()->terminateAllCalls(); });
	mAnn.core()->terminateAllCalls();
	mBob.core()->terminateAllCalls();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(mAnn.core()->getCallsNb() == 0 && mBob.core()->getCallsNb() == 0, 10000);
	mAnn.events->created.clear();
	mBob.events->created.clear();
	mWindow.popups.clear();
}

QSharedPointer<CallCore> TestCallRequests::incomingFrom(callfixtures::Peer &peer,
                                                        const std::shared_ptr<vantrope::CallParams> &params) {
	const int before = mList->rowCount();
	const size_t told = peer.events->created.size();
	if (params)
		peer.core()->inviteAddressWithParams(address(ownAddress()), params);
	else
		peer.core()->inviteAddress(address(ownAddress()));
	if (!QTest::qWaitFor([&]() { return mList->rowCount() == before + 1; }, 5000)) return nullptr;
	auto call = callAt(*mList, before);
	if (!QTest::qWaitFor([&]() { return call->getState() == State::IncomingReceived; }, 5000)) return nullptr;
	return peerToldOfCall(peer, told) ? call : nullptr;
}

QSharedPointer<CallCore> TestCallRequests::runningWith(callfixtures::Peer &peer) {
	auto call = incomingFrom(peer);
	if (!call) return nullptr;
	emit call->lAccept(false);
	if (!QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000)) return nullptr;
	return call;
}

void TestCallRequests::holdAndResumeOnBothSides() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	auto annCall = lastCallOf(mAnn);
	// Held here: Pausing counts as not yet paused and no longer recordable.
	QList<QPair<State, bool>> seen;
	connect(call.get(), &CallCore::stateChanged, this,
	        [&](State state) { seen << qMakePair(state, call->getPaused()); });
	emit call->lSetPaused(true);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Paused, 5000);
	QCOMPARE(seen.value(0), qMakePair(State::Pausing, false));
	QVERIFY(call->getPaused());
	QVERIFY(!call->getRecordable());
	QTRY_COMPARE_WITH_TIMEOUT(annCall->getState(), vantrope::Call::State::PausedByRemote, 5000);
	// A held call keeps its clock.
	const int duration = call->getDuration();
	QTRY_VERIFY_WITH_TIMEOUT(call->getDuration() > duration, 5000);
	emit call->lSetPaused(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::StreamsRunning, 5000);
	QVERIFY(!call->getPaused());
	QVERIFY(call->getRecordable());

	// Held there: paused here too, and free again when the peer resumes.
	QCOMPARE(annCall->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::PausedByRemote, 5000);
	QVERIFY(call->getPaused());
	// Ann's hold ends when our answer reaches her, after we saw it begin.
	QTRY_COMPARE_WITH_TIMEOUT(annCall->getState(), vantrope::Call::State::Paused, 5000);
	QCOMPARE(annCall->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::StreamsRunning, 5000);
	QVERIFY(!call->getPaused());
	disconnect(call.get(), nullptr, this, nullptr);
}

void TestCallRequests::microphoneAndSpeakerFollowTheModel() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	QVERIFY(!call->getMicrophoneMuted());
	QSignalSpy microphone(call.get(), &CallCore::microphoneMutedChanged);
	// A write from QML is a request: the property moves once the model reports it.
	QVERIFY(call->setProperty("microphoneMuted", true));
	QVERIFY(!call->getMicrophoneMuted());
	QTRY_VERIFY_WITH_TIMEOUT(call->getMicrophoneMuted(), 5000);
	QCOMPARE(microphone.size(), 1);
	QVERIFY(fromSipThread([]() { return core()->getCurrentCall()->getMicrophoneMuted(); }));
	QVERIFY(call->setProperty("speakerMuted", true));
	QTRY_VERIFY_WITH_TIMEOUT(call->getSpeakerMuted(), 5000);
	emit call->lSetMicrophoneMuted(false);
	QTRY_VERIFY_WITH_TIMEOUT(!call->getMicrophoneMuted(), 5000);
	QVERIFY(!fromSipThread([]() { return core()->getCurrentCall()->getMicrophoneMuted(); }));
	// The level of the microphone reaches the object as it is measured, within 0 to 1.
	QVERIFY(call->getMicrophoneVolume() >= 0.f && call->getMicrophoneVolume() <= 1.f);

	// Another microphone and speaker: switched in place, the peer is sent no new offer before the
	// hold asked for next.
	auto annCall = lastCallOf(mAnn);
	const size_t told = mAnn.events->states.size();
	emit call->lSetInputAudioDevice(vantrope::AudioDevice::NullId);
	emit call->lSetOutputAudioDevice(vantrope::AudioDevice::NullId);
	emit call->lSetPaused(true);
	QTRY_COMPARE_WITH_TIMEOUT(annCall->getState(), vantrope::Call::State::PausedByRemote, 5000);
	const std::vector<vantrope::Call::State> seen(mAnn.events->states.begin() + long(told), mAnn.events->states.end());
	QVERIFY(std::find(seen.begin(), seen.end(), vantrope::Call::State::UpdatedByRemote) == seen.end());
	QCOMPARE(fromSipThread([]() { return core()->getCalls().front()->getInputAudioDevice()->getId(); }),
	         std::string(vantrope::AudioDevice::NullId));
}

void TestCallRequests::dtmfSendsOneKeyOfThePad() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	mAnn.events->dtmf.clear();
	// The first key of a text only; keys outside the pad and empty texts are refused here.
	emit call->lSendDtmf("12");
	emit call->lSendDtmf("x");
	emit call->lSendDtmf("");
	emit call->lSendDtmf("#");
	QTRY_COMPARE_WITH_TIMEOUT(mAnn.events->dtmf, std::string("1#"), 5000);
	// Keys from the peer reach the call's model too, in the SIP thread: kept under a lock to be read here.
	struct Keys {
		std::mutex mutex;
		QList<int> list;
		QList<int> taken() {
			std::lock_guard<std::mutex> lock(mutex);
			return list;
		}
	};
	auto received = std::make_shared<Keys>();
	auto model = call->getModel().get();
	const auto connection =
	    connect(model, &CallModel::dtmfReceived, model,
	            ThreadSanitizer::handOver([received](const std::shared_ptr<vantrope::Call> &, int dtmf) {
		            std::lock_guard<std::mutex> lock(received->mutex);
		            received->list << dtmf;
	            }),
	            Qt::DirectConnection);
	auto annCall = lastCallOf(mAnn);
	QCOMPARE(annCall->sendDtmf('7'), 0);
	QTRY_COMPARE_WITH_TIMEOUT(received->taken(), QList<int>{int('7')}, 5000);
	disconnect(connection);
}

void TestCallRequests::recordingStartsStopsAndTellsWhereTheFileIs() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	QVERIFY(call->getRecordable());
	QVERIFY(!call->getRecording());
	emit call->lStartRecording();
	QTRY_VERIFY_WITH_TIMEOUT(call->getRecording(), 5000);
	QVERIFY(mWindow.popups.isEmpty());
	const QString file =
	    QString::fromStdString(fromSipThread([]() { return core()->getCurrentCall()->getParams()->getRecordFile(); }));
	// Named after the called user, in the captures folder.
	QVERIFY2(file.startsWith(AppPaths::getCapturesDirPath()) && file.endsWith("_me_.mkv"), qPrintable(file));
	emit call->lStopRecording();
	QTRY_VERIFY_WITH_TIMEOUT(!call->getRecording(), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mWindow.popups.size(), 1, 5000);
	QCOMPARE(mWindow.popups[0].title, QString("Recording ended"));
	QCOMPARE(mWindow.popups[0].description, QString("Recording has been saved in file : %1").arg(file));
	QVERIFY(mWindow.popups[0].success);
	// Written by the media thread: it comes once the recording has closed.
	QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, 5000);
}

void TestCallRequests::recordingIntoAFolderThatCannotBeWrittenFails_data() {
	QTest::addColumn<QString>("folder");
	QTest::addColumn<bool>("removedDuringTheCall");
	// sysfs takes no new file, whoever asks: rights would not bind root, which the tests may run as.
	QTest::newRow("a folder that takes no files") << "/sys" << false;
	QTest::newRow("the folder removed during the call") << mDir.filePath("gone") << true;
}

// The file cannot be opened: the call does not record and the user reads that the recording
// did not start, as for any start that fails; no notice tells of a file saved.
void TestCallRequests::recordingIntoAFolderThatCannotBeWrittenFails() {
	QFETCH(QString, folder);
	QFETCH(bool, removedDuringTheCall);
	auto setFolder = [](const QString &path) {
		inSipThread([path]() { core()->getConfig()->setString("ui", "saved_calls_folder", path.toStdString()); });
	};
	setFolder(folder);
	const auto restore = qScopeGuard([&]() { setFolder(QString()); });
	auto call = runningWith(mAnn);
	QVERIFY(call);
	const QString file =
	    QString::fromStdString(fromSipThread([]() { return core()->getCurrentCall()->getParams()->getRecordFile(); }));
	QVERIFY2(file.startsWith(folder), qPrintable(file));
	if (removedDuringTheCall) QVERIFY(QDir(folder).removeRecursively());
	emit call->lStartRecording();
	QTRY_COMPARE_WITH_TIMEOUT(mWindow.popups.size(), 1, 5000);
	QCOMPARE(mWindow.popups[0].title, QString("Error"));
	QCOMPARE(mWindow.popups[0].description, QString("The recording could not be started"));
	QVERIFY(!mWindow.popups[0].success);
	QVERIFY(!call->getRecording());
	QVERIFY(!fromSipThread([]() { return core()->getCurrentCall()->getParams()->isRecording(); }));
	QVERIFY(!QFileInfo::exists(file));
}

// The screen the call shares cannot be read (an area: not supported, nor is any X11 screen here):
// the call goes on and the user reads why, as the call's error and in an error notice.
void TestCallRequests::screenCaptureFailureIsShownAsAnError() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	using vantrope::internal::SharedScreenCapture;
	using Relay = vantrope::internal::ScreenCaptureRelay;
	std::shared_ptr<Relay> relay;
	const auto capture = fromSipThread([&relay]() {
		auto running = core()->getCurrentCall();
		auto area = vantrope::Factory::get()->createVideoSourceDescriptor();
		area->setScreenSharing(vantrope::VideoSourceScreenSharingType::Area, nullptr);
		running->setVideoSource(area);
		auto started = std::make_shared<SharedScreenCapture>();
		relay = std::make_shared<Relay>(running, core(), nullptr);
		running->attachScreenCapture(started);
		started->join(relay);
		return started;
	});
	QTRY_COMPARE_WITH_TIMEOUT(mWindow.popups.size(), 1, 5000);
	inSipThread([capture, relay]() { capture->leave(relay); });
	const auto popup = mWindow.popups[0];
	QCOMPARE(popup.title, QString("Error"));
	QVERIFY(!popup.success);
	QVERIFY2(popup.description.startsWith("The video stopped: ") && popup.description.size() > 20,
	         qPrintable(popup.description));
	QCOMPARE(call->getLastErrorMessage(), popup.description);
	QCOMPARE(call->getState(), State::StreamsRunning);
}

void TestCallRequests::blindTransferHandsThePeerOver() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	QSignalSpy transfer(call.get(), &CallCore::transferStateChanged);
	emit call->lTransferCall(mBob.uri());
	// Ann calls bob; once bob answers, ann leaves us.
	QTRY_COMPARE_WITH_TIMEOUT(mBob.events->created.size(), size_t(1), 5000);
	auto atBob = mBob.events->created.front();
	QCOMPARE(atBob->getRemoteAddress()->getUsername(), std::string("ann"));
	QCOMPARE(atBob->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call->getTransferState(), State::Connected, 5000);
	QVERIFY(transfer.size() >= 2);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(atBob->getState(), vantrope::Call::State::StreamsRunning, 5000);
}

void TestCallRequests::attendedTransferJoinsTheTwoPeers() {
	auto withAnn = runningWith(mAnn);
	QVERIFY(withAnn);
	emit withAnn->lSetPaused(true);
	QTRY_COMPARE_WITH_TIMEOUT(withAnn->getState(), State::Paused, 5000);
	auto withBob = runningWith(mBob);
	QVERIFY(withBob);
	// Bob is asked to call ann in our place: our two calls end, ann and bob talk.
	emit withAnn->lTransferCallToAnother(withBob->getRemoteAddress());
	QTRY_COMPARE_WITH_TIMEOUT(mAnn.events->created.size(), size_t(2), 5000);
	auto replacing = mAnn.events->created.back();
	QCOMPARE(replacing->getRemoteAddress()->getUsername(), std::string("bob"));
	QTRY_COMPARE_WITH_TIMEOUT(replacing->getState(), vantrope::Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
}

void TestCallRequests::unreadableTransferTargetsAreDropped() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	QSignalSpy transfer(call.get(), &CallCore::transferStateChanged);
	emit call->lTransferCall("");
	emit call->lTransferCall("sip:");
	emit call->lTransferCall("<not an address>");
	emit call->lTransferCallToAnother("sip:nobody@127.0.0.1:1");
	emit call->lTransferCallToAnother("");
	// Then a request that does something: its answer comes after the refused ones.
	emit call->lSetMicrophoneMuted(true);
	QTRY_VERIFY_WITH_TIMEOUT(call->getMicrophoneMuted(), 5000);
	QCOMPARE(transfer.size(), 0);
	QCOMPARE(call->getState(), State::StreamsRunning);
	QCOMPARE(call->getTransferState(), State::Idle);
}

void TestCallRequests::zrtpTokensVerdictAndMismatch() {
	const QString caches = mDir.path() + "/zid";
	QDir().mkpath(caches);
	mAnn.core()->setZrtpSecretsFile((caches + "/ann").toStdString());
	inSipThread([caches]() { core()->setZrtpSecretsFile((caches + "/me").toStdString()); });
	// Ann's secrets before she ever met us: put back later, they no longer match ours.
	QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(caches + "/ann"), 5000);
	QVERIFY(QFile::copy(caches + "/ann", caches + "/ann-fresh"));
	auto params = mAnn.core()->createCallParams(nullptr);
	params->setMediaEncryption(vantrope::MediaEncryption::ZRTP);

	auto call = incomingFrom(mAnn, params);
	QVERIFY(call);
	QSignalSpy security(call.get(), &CallCore::securityUpdated);
	emit call->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getEncryption(), VantropeEnums::MediaEncryption::Zrtp, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(call->getLocalToken().size(), 2, 10000);
	QCOMPARE(call->getRemoteTokens().size(), 4);
	QVERIFY(!call->getTokenVerified());
	QVERIFY(!call->getIsMismatch());
	QVERIFY(security.size() >= 1);
	// The calls window is to ask for the codes to be compared.
	QVERIFY(call->getZrtpVerificationNeeded());
	// The algorithms as the library names them; no key agreement here is post-quantum.
	QTRY_COMPARE_WITH_TIMEOUT(call->getZrtpStats().cipherAlgo, QString("AES-128"), 5000);
	QCOMPARE(call->getZrtpStats().keyAgreementAlgo, QString("X25519"));
	QVERIFY(!call->getZrtpStats().isPostQuantum);
	QCOMPARE(call->getEncryptionString(), QString("ZRTP"));

	// The token ann reads aloud is one of the four choices; a wrong pick fails.
	auto annCall = lastCallOf(mAnn);
	// Ann's side finishes its half of the exchange on its own time.
	QTRY_VERIFY_WITH_TIMEOUT(!annCall->getLocalAuthenticationToken().empty(), 10000);
	const QString annReads = QString::fromStdString(annCall->getLocalAuthenticationToken());
	QVERIFY2(call->getRemoteTokens().contains(annReads),
	         qPrintable(QString("ann reads %1 (her call to %2 in state %3, %4 calls); choices here %5, local %6")
	                        .arg(annReads, QString::fromStdString(annCall->getRemoteAddress()->asStringUriOnly()))
	                        .arg(int(annCall->getState()))
	                        .arg(mAnn.core()->getCallsNb())
	                        .arg(call->getRemoteTokens().join(','), call->getLocalToken())));
	QString wrong;
	for (const auto &token : call->getRemoteTokens())
		if (token != annReads) wrong = token;
	QSignalSpy verdicts(call.get(), &CallCore::tokenVerified);
	emit call->lCheckAuthenticationTokenSelected(wrong);
	QTRY_COMPARE_WITH_TIMEOUT(verdicts.size(), 1, 5000);
	QVERIFY(!call->getTokenVerified());
	QVERIFY(call->getIsMismatch());
	QVERIFY(call->getZrtpVerificationNeeded());
	emit call->lCheckAuthenticationTokenSelected(annReads);
	QTRY_COMPARE_WITH_TIMEOUT(verdicts.size(), 2, 5000);
	QVERIFY(call->getTokenVerified());
	QVERIFY(!call->getIsMismatch());
	QVERIFY(!call->getZrtpVerificationNeeded());
	// Nothing about a skip changes what the object shows.
	emit call->lSkipZrtpAuthentication();
	emit call->lSetSpeakerMuted(true);
	QTRY_VERIFY_WITH_TIMEOUT(call->getSpeakerMuted(), 5000);
	QVERIFY(call->getTokenVerified());

	// A token that matches none ("No match") is refused by the library as a wrong pick.
	emit call->lCheckAuthenticationTokenSelected(" ");
	QTRY_COMPARE_WITH_TIMEOUT(verdicts.size(), 3, 5000);
	QVERIFY(!call->getTokenVerified());
	QVERIFY(call->getIsMismatch());
	QVERIFY(call->getZrtpVerificationNeeded());
	// Both sides confirm: the secret is kept.
	emit call->lCheckAuthenticationTokenSelected(annReads);
	annCall->checkAuthenticationTokenSelected(call->getLocalToken().toStdString());
	QTRY_COMPARE_WITH_TIMEOUT(verdicts.size(), 4, 5000);
	QVERIFY(call->getTokenVerified());
	QVERIFY(!call->getZrtpVerificationNeeded());
	QTRY_VERIFY_WITH_TIMEOUT(annCall->getAuthenticationTokenVerified(), 5000);
	hangUpAll();

	// Ann's secrets are lost: the next call says the tokens must be compared again.
	mAnn.driver.reset();
	QVERIFY(QFile::remove(caches + "/ann"));
	QVERIFY(QFile::copy(caches + "/ann-fresh", caches + "/ann"));
	QVERIFY(mAnn.restart());
	// The restarted core is told its file again: what the first one set may not have reached its configuration.
	mAnn.core()->setZrtpSecretsFile((caches + "/ann").toStdString());
	call = incomingFrom(mAnn, params);
	QVERIFY(call);
	emit call->lAccept(false);
	QTRY_COMPARE_WITH_TIMEOUT(call->getEncryption(), VantropeEnums::MediaEncryption::Zrtp, 10000);
	// Once the keys are agreed, the object shows what the library found for this call.
	QTRY_COMPARE_WITH_TIMEOUT(call->getLocalToken().size(), 2, 10000);
	auto libraryMismatch = []() {
		return fromSipThread([]() {
			auto current = core()->getCurrentCall();
			return current && current->getZrtpCacheMismatchFlag();
		});
	};
	QTRY_COMPARE_WITH_TIMEOUT(call->getIsMismatch(), libraryMismatch(), 5000);
	QVERIFY(!call->getTokenVerified());
	QVERIFY(call->getZrtpVerificationNeeded());
}

void TestCallRequests::headsetButtonsActOnTheRightCall() {
	auto running = runningWith(mAnn);
	QVERIFY(running);
	auto ringing = incomingFrom(mBob);
	QVERIFY(ringing);
	auto runningCall = fromSipThread([]() { return core()->getCurrentCall(); });
	QVERIFY(runningCall);
	// The headsets belong to the core's own thread.
	auto press = [](const std::shared_ptr<vantrope::Call> &call, vantrope::testing::HeadsetButton button,
	                bool mute = false) {
		inSipThread([&]() { vantrope::testing::pressHeadsetButton(call, button, mute); });
	};
	// Answer from the running call's headset: the ringing call is answered, without video.
	press(runningCall, vantrope::testing::HeadsetButton::Answer);
	inSipThread([]() { core()->iterate(); });
	QTRY_COMPARE_WITH_TIMEOUT(ringing->getState(), State::StreamsRunning, 5000);
	QVERIFY(!ringing->getLocalVideoEnabled());
	// Mute and hold act on the call that raised them.
	press(runningCall, vantrope::testing::HeadsetButton::MuteToggle, true);
	press(runningCall, vantrope::testing::HeadsetButton::Hold);
	inSipThread([]() { core()->iterate(); });
	QTRY_VERIFY_WITH_TIMEOUT(running->getMicrophoneMuted(), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(running->getState(), State::Paused, 5000);
	QVERIFY(!ringing->getMicrophoneMuted());
	press(runningCall, vantrope::testing::HeadsetButton::End);
	inSipThread([]() { core()->iterate(); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);
	QCOMPARE(callAt(*mList, 0), ringing);
	// Reject with nothing ringing does nothing: the call goes on.
	auto other = fromSipThread([]() { return core()->getCalls().front(); });
	press(other, vantrope::testing::HeadsetButton::Reject);
	press(other, vantrope::testing::HeadsetButton::MuteToggle, true);
	inSipThread([]() { core()->iterate(); });
	QTRY_VERIFY_WITH_TIMEOUT(ringing->getMicrophoneMuted(), 5000);
	QCOMPARE(ringing->getState(), State::StreamsRunning);
}

// The telephony keys of a headset, read by the core from its event device (a pipe here), reach
// the calls as a user expects: pick up answers the ringing call without video, the microphone key
// mutes the running call, hang up ends it, and alone ringing, a call is declined by it.
void TestCallRequests::headsetKeysReachTheCalls() {
	headsetpipe::HeadsetPipe headset;
	QVERIFY(headset.valid());
	const int fd = headset.take();
	QVERIFY(fromSipThread([fd]() {
		core()->startHidDevicesDetection();
		return vantrope::testing::watchHeadsetDevice(core(), fd, "headset");
	}));
	const auto stop = qScopeGuard([]() { inSipThread([]() { core()->stopHidDevicesDetection(); }); });
	auto running = runningWith(mAnn);
	QVERIFY(running);
	auto ringing = incomingFrom(mBob);
	QVERIFY(ringing);
	QVERIFY(headset.press(KEY_PICKUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(ringing->getState(), State::StreamsRunning, 5000);
	QVERIFY(!ringing->getLocalVideoEnabled());
	// Both run: the microphone key and hang up act on the core's current call, the other goes on.
	const auto current = fromSipThread([]() { return core()->getCurrentCall(); });
	const bool runningIsCurrent = fromSipThread([&]() { return running->getModel()->getMonitor() == current; });
	auto shownCurrent = runningIsCurrent ? running : ringing;
	auto other = runningIsCurrent ? ringing : running;
	QVERIFY(headset.press(KEY_MICMUTE));
	QTRY_VERIFY_WITH_TIMEOUT(shownCurrent->getMicrophoneMuted(), 5000);
	QVERIFY(!other->getMicrophoneMuted());
	QVERIFY(headset.press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 5000);
	QCOMPARE(callAt(*mList, 0), other);
	// Pressed again, the microphone key mutes the call left, then lets it speak again.
	QVERIFY(headset.press(KEY_MICMUTE));
	QTRY_VERIFY_WITH_TIMEOUT(other->getMicrophoneMuted(), 5000);
	QVERIFY(headset.press(KEY_MICMUTE));
	QTRY_VERIFY_WITH_TIMEOUT(!other->getMicrophoneMuted(), 5000);
	QVERIFY(headset.press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);

	auto declined = incomingFrom(mAnn);
	QVERIFY(declined);
	QVERIFY(headset.press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(lastCallOf(mAnn)->getState(), vantrope::Call::State::Released, 5000);
	QCOMPARE(lastCallOf(mAnn)->getReason(), vantrope::Reason::Declined);
}

void TestCallRequests::releasedObjectWithRequestsInFlight() {
	auto listed = runningWith(mAnn);
	QVERIFY(listed);
	auto sipCall = fromSipThread([]() { return core()->getCurrentCall(); });
	// A second object over the same call, as the notifier makes: requested, then dropped at once.
	for (int round = 0; round < 20; ++round) {
		QSharedPointer<CallCore> extra;
		inSipThread([&extra, sipCall]() { extra = CallCore::create(sipCall); });
		QVERIFY(extra);
		std::weak_ptr<CallModel> model = extra->getModel();
		emit extra->lSetMicrophoneMuted(round % 2 == 0);
		emit extra->lSetSpeakerMuted(round % 2 == 0);
		emit extra->lSendDtmf("5");
		extra.reset();
		// Its model lets go of the call once the SIP thread removed it as listener.
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(model.expired(), 5000);
	}
	// The call and the listed object go on: a request still comes back.
	emit listed->lSetMicrophoneMuted(false);
	emit listed->lSetSpeakerMuted(true);
	QTRY_VERIFY_WITH_TIMEOUT(listed->getSpeakerMuted(), 5000);
	QVERIFY(!listed->getMicrophoneMuted());
	QCOMPARE(listed->getState(), State::StreamsRunning);
}

void TestCallRequests::requestsOnAnEndedCallDoNothing() {
	auto call = runningWith(mAnn);
	QVERIFY(call);
	emit call->lTerminate();
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 5000);
	// The handle QML may still hold: every request is taken and none changes anything.
	CallGui gui(call);
	for (const auto &request : QList<std::function<void()>>{
	         [&]() { emit call->lAccept(true); }, [&]() { emit call->lDecline(); }, [&]() { emit call->lTerminate(); },
	         [&]() { emit call->lSetPaused(true); }, [&]() { emit call->lSendDtmf("1"); },
	         [&]() { emit call->lTransferCall(mBob.uri()); }, [&]() { emit call->lStartRecording(); },
	         [&]() { emit call->lCheckAuthenticationTokenSelected("ab"); },
	         [&]() { emit call->lSetConferenceVideoLayout(VantropeEnums::ConferenceLayout::Grid); },
	         [&]() { emit call->lSetCameraEnabled(true); }})
		request();
	// A call placed after them still works, and nothing reached bob.
	auto next = runningWith(mAnn);
	QVERIFY(next);
	QCOMPARE(call->getState(), State::Released);
	QVERIFY(mBob.events->created.empty());
}

ORVIA_ACCOUNT_TEST(TestCallRequests)
#include "tst_call_requests.moc"
