// Two calls merged into a conference on this machine, as the views see it: the
// calls show their conference as soon as the merge is done, the conference object
// follows who is in it, and the call list changes no row for it.
#include "../account/AccountTests.h"
#include "../call/CallFixture.h"
#include "base/thread/ThreadSanitizer.h"

#include "core/conference/ConferenceCore.h"
#include "core/conference/ConferenceGui.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantGui.h"
#include "model/conference/ConferenceModel.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/participant/ParticipantModel.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

using namespace callfixture;
using State = VantropeEnums::CallState;

class TestConference : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();

	void mergedCallsShowTheirConference();
	void leavingAndEndingTheConference();
	void participantModelsFollowTheLibrary();
	void activeSpeakerChangesOnlyForAnotherDevice();
	void invitedAddressKeepsTheCurrentCall();

private:
	// Ann and Bob call and are answered, then merged: the call objects, once both show the conference.
	bool mergeAnnAndBob(QSharedPointer<CallCore> &withAnn, QSharedPointer<CallCore> &withBob);
	// SIP thread: the library's conference of the application's first call.
	static std::shared_ptr<vantrope::Conference> libraryConference();

	QTemporaryDir mDir;
	callfixtures::Peer mAnn;
	callfixtures::Peer mBob;
	QSharedPointer<CallList> mList;
	std::unique_ptr<QAbstractItemModelTester> mTester;
	PopupWindow mWindow;
	int mInserted = 0;
	int mRemoved = 0;
	int mResets = 0;
};

void TestConference::initTestCase() {
	readCallRowsAsText();
	QVERIFY(mDir.isValid());
	QVERIFY(mAnn.start(mDir.path(), "ann"));
	QVERIFY(mBob.start(mDir.path(), "bob"));
	// A merge makes its conference on the default account.
	QVERIFY(fromSipThread([]() {
		auto account = addAccount({ownAddress("me")});
		if (account) core()->setDefaultAccount(account);
		return account != nullptr;
	}));
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	mTester =
	    std::make_unique<QAbstractItemModelTester>(mList.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
	connect(mList.get(), &QAbstractItemModel::rowsInserted, this, [this]() { ++mInserted; });
	connect(mList.get(), &QAbstractItemModel::rowsRemoved, this, [this]() { ++mRemoved; });
	connect(mList.get(), &QAbstractItemModel::modelReset, this, [this]() { ++mResets; });
	App::getInstance()->setMainWindow(&mWindow);
	settle();
}

void TestConference::cleanup() {
	inSipThread([]() { core()->terminateAllCalls(); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 0, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(mAnn.core()->getCallsNb() == 0 && mBob.core()->getCallsNb() == 0, 10000);
	mAnn.events->created.clear();
	mBob.events->created.clear();
	QVERIFY(mWindow.popups.isEmpty());
}

void TestConference::cleanupTestCase() {
	App::getInstance()->setMainWindow(nullptr);
	mTester.reset();
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	removeEveryAccount();
	settle();
}

bool TestConference::mergeAnnAndBob(QSharedPointer<CallCore> &withAnn, QSharedPointer<CallCore> &withBob) {
	withAnn = answeredCallFrom(*mList, mAnn);
	withBob = answeredCallFrom(*mList, mBob);
	if (!withAnn || !withBob) return false;
	mInserted = mRemoved = mResets = 0;
	emit mList->lMergeAll();
	return QTest::qWaitFor(
	    [&]() {
		    return withAnn->getConferenceCore() && withBob->getConferenceCore() &&
		           withAnn->getState() == State::StreamsRunning && withBob->getState() == State::StreamsRunning;
	    },
	    10000);
}

std::shared_ptr<vantrope::Conference> TestConference::libraryConference() {
	const auto calls = core()->getCalls();
	return calls.empty() ? nullptr : calls.front()->getConference();
}

void TestConference::mergedCallsShowTheirConference() {
	QSharedPointer<CallCore> withAnn, withBob;
	QVERIFY(mergeAnnAndBob(withAnn, withBob));
	// Shown as in the conference once merged, without waiting for another event of the call.
	QVERIFY(withAnn->getIsConference());
	QVERIFY(withBob->getIsConference());
	// Same rows: nothing inserted, removed or reset for a merge.
	QCOMPARE(mList->rowCount(), 2);
	QCOMPARE(mInserted, 0);
	QCOMPARE(mRemoved, 0);
	QCOMPARE(mResets, 0);
	QVERIFY(!mList->getHaveNonAdminMeeting());

	// Each call has its own object over the one library conference.
	const auto conference = withAnn->getConferenceCore();
	QVERIFY(conference != withBob->getConferenceCore());
	QCOMPARE(conference->getSubject(), QString("Local group call"));
	QCOMPARE(withBob->getConferenceCore()->getSubject(), QString("Local group call"));
	// Ann, Bob and the local user.
	QTRY_COMPARE_WITH_TIMEOUT(conference->getParticipantDeviceCount(), 3, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(withBob->getConferenceCore()->getParticipantDeviceCount(), 3, 5000);
	// Mixed here: no conference address, chat room or recording of its own.
	QVERIFY(conference->getUri().isEmpty());
	QVERIFY(!conference->getIsChatEnabled());
	QVERIFY(!conference->getIsRecording());
	QVERIFY(!conference->getIsReady());
	QVERIFY(!conference->getIsScreenSharingEnabled());
	QVERIFY(!conference->getIsLocalScreenSharing());
	QVERIFY(conference->getElapsedSeconds() >= 0);
	// The local user holds it, as its administrator.
	const auto me = conference->getMe();
	QVERIFY(me);
	QVERIFY(me->isAdmin());
	QVERIFY(me->getSipAddress().startsWith("sip:me@127.0.0.1"));
	std::unique_ptr<ParticipantGui> meGui(conference->getMeGui());
	QCOMPARE(conference->getMeGui(), meGui.get());
	QCOMPARE(meGui->getCore(), me.get());
	// No speaker is measured: the first device that is not the local user's is shown.
	const QString first = fromSipThread([]() {
		return QString::fromStdString(
		    libraryConference()->getParticipantDeviceList().front()->getAddress()->asStringUriOnly());
	});
	QVERIFY2(first.startsWith("sip:ann@") || first.startsWith("sip:bob@"), qPrintable(first));
	const auto speaker = conference->getActiveSpeakerDevice();
	QVERIFY(speaker);
	QCOMPARE(speaker->getAddress(), first);
	std::unique_ptr<ParticipantDeviceGui> speakerGui(conference->getActiveSpeakerDeviceGui());
	QCOMPARE(speakerGui->getCore(), speaker.get());

	// The peers still run their calls, renewed by the merge.
	QTRY_COMPARE_WITH_TIMEOUT(lastCallOf(mAnn)->getState(), vantrope::Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(lastCallOf(mBob)->getState(), vantrope::Call::State::StreamsRunning, 5000);
	// A merge again with the same calls keeps the one conference.
	emit mList->lMergeAll();
	settle();
	QCOMPARE(fromSipThread([]() { return core()->getConferences().size(); }), size_t(1));
}

void TestConference::leavingAndEndingTheConference() {
	// The connections below end with this function: the objects they watch outlive it.
	QObject scope;
	QSharedPointer<CallCore> withAnn, withBob;
	QVERIFY(mergeAnnAndBob(withAnn, withBob));
	const auto conference = withAnn->getConferenceCore();
	QTRY_COMPARE_WITH_TIMEOUT(conference->getParticipantDeviceCount(), 3, 5000);
	int devicesRemoved = 0;
	connect(conference.get(), &ConferenceCore::participantDeviceRemoved, &scope, [&]() { ++devicesRemoved; });

	// Holding a call of the conference takes the local user out; the others stay together.
	emit withAnn->lSetPaused(true);
	QTRY_COMPARE_WITH_TIMEOUT(conference->getParticipantDeviceCount(), 2, 5000);
	QCOMPARE(devicesRemoved, 1);
	QVERIFY(withAnn->getIsConference());
	QVERIFY(withBob->getIsConference());
	emit withAnn->lSetPaused(false);
	QTRY_COMPARE_WITH_TIMEOUT(conference->getParticipantDeviceCount(), 3, 5000);

	// Bob hangs up: one row goes, and the conference ends with him, Ann's call going on alone.
	int participantsRemoved = 0;
	connect(conference.get(), &ConferenceCore::participantRemoved, &scope, [&]() { ++participantsRemoved; });
	lastCallOf(mBob)->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 10000);
	QCOMPARE(mRemoved, 1);
	QCOMPARE(mInserted, 0);
	QCOMPARE(mResets, 0);
	QCOMPARE(callAt(*mList, 0), withAnn);
	// The flag follows the call's state and the object the conference signal: two separate updates.
	QTRY_VERIFY_WITH_TIMEOUT(!withAnn->getIsConference() && !withAnn->getConferenceCore(), 10000);
	// Out of the conference, Ann's call is updated before it runs alone.
	QTRY_COMPARE_WITH_TIMEOUT(withAnn->getState(), State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(participantsRemoved, 2, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(lastCallOf(mAnn)->getState(), vantrope::Call::State::StreamsRunning, 5000);
	QCOMPARE(fromSipThread([]() { return core()->getConferences().size(); }), size_t(0));
	// The conference object outlives the call's share of it, as long as a handle holds it.
	ConferenceGui handle(conference);
	QCOMPARE(handle.getCore(), conference.get());
	ConferenceGui empty;
	QVERIFY(!empty.getCore());
}

void TestConference::participantModelsFollowTheLibrary() {
	// The connections below end with this function: the objects they watch outlive it.
	QObject scope;
	QSharedPointer<CallCore> withAnn, withBob;
	QVERIFY(mergeAnnAndBob(withAnn, withBob));
	struct Seen {
		QString address;
		QString sipAddress;
		int devices = 0;
		bool admin = true;
		bool focus = true;
		qint64 created = 0;
		bool video = true;
		bool paused = true;
		VantropeEnums::ParticipantDeviceState state = VantropeEnums::ParticipantDeviceState::Joining;
		int security = -1;
		int expectedSecurity = -2;
	};
	auto deviceModel = std::make_shared<std::shared_ptr<ParticipantDeviceModel>>();
	const Seen seen = fromSipThread([deviceModel]() {
		Seen result;
		const auto conference = libraryConference();
		std::shared_ptr<vantrope::Participant> bob;
		for (const auto &participant : conference->getParticipantList())
			if (participant->getAddress()->getUsername() == "bob") bob = participant;
		ParticipantModel participant(bob);
		result.address = QString::fromStdString(participant.getAddress()->asStringUriOnly());
		result.sipAddress = participant.getSipAddress();
		result.devices = participant.getDeviceCount();
		result.admin = participant.getAdminStatus();
		result.focus = participant.isFocus();
		result.created = participant.getCreationTime().toSecsSinceEpoch();
		auto model = makeQObject_ptr<ParticipantDeviceModel>(participant.getDevices().front());
		model->setSelf(std::shared_ptr<vantrope::ParticipantDeviceListener>(model, model.get()));
		result.video = model->isVideoEnabled();
		result.paused = model->getPaused();
		result.state = model->getState();
		result.security = model->getSecurityLevel();
		std::shared_ptr<const vantrope::CallParams> current;
		for (const auto &call : conference->getCalls())
			if (call->getRemoteAddress()->getUsername() == "bob") current = call->getCurrentParams();
		result.expectedSecurity = current->getMediaEncryption() == vantrope::MediaEncryption::None
		                              ? int(VantropeEnums::SecurityLevel::None)
		                              : int(VantropeEnums::SecurityLevel::PointToPointEncrypted);
		*deviceModel = model;
		return result;
	});
	QVERIFY2(seen.address.startsWith("sip:bob@127.0.0.1"), qPrintable(seen.address));
	QVERIFY(seen.sipAddress.contains("sip:bob@127.0.0.1"));
	QCOMPARE(seen.devices, 1);
	QVERIFY(!seen.admin);
	QVERIFY(!seen.focus);
	QVERIFY(qAbs(seen.created - QDateTime::currentSecsSinceEpoch()) < 60);
	// Sound only: no video to show; present, so not paused; protected as Bob's call is.
	QVERIFY(!seen.video);
	QVERIFY(!seen.paused);
	QCOMPARE(seen.state, VantropeEnums::ParticipantDeviceState::Present);
	QCOMPARE(seen.security, seen.expectedSecurity);
	QVERIFY(fromSipThread([]() { return ParticipantModel(nullptr).getAddress() == nullptr; }));

	// Removed by address through the conference's model: Bob's call ends and his device leaves.
	// Heard where the model emits and read there: a queued copy of the state would cross into this
	// thread through Qt's queue alone, which the sanitizer cannot see.
	const auto states = std::make_shared<QList<VantropeEnums::ParticipantDeviceState>>();
	connect(deviceModel->get(), &ParticipantDeviceModel::stateChanged, deviceModel->get(),
	        ThreadSanitizer::handOver([states](VantropeEnums::ParticipantDeviceState state) { *states << state; }),
	        Qt::DirectConnection);
	const auto conference = withAnn->getConferenceCore();
	int removed = 0;
	connect(conference.get(), &ConferenceCore::participantRemoved, &scope, [&]() { ++removed; });
	const QString bobUri = seen.address;
	inSipThread([conference, bobUri]() {
		conference->getModel()->removeParticipant(address(bobUri));
		// Nobody has this address: nothing happens.
		conference->getModel()->removeParticipant(address("sip:nobody@127.0.0.1"));
	});
	QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([states]() { return *states; }),
	                          QList{VantropeEnums::ParticipantDeviceState::Left}, 5000);
	QVERIFY(fromSipThread([deviceModel]() { return (*deviceModel)->getPaused(); }));
	// Bob hears it at once, not when his call times out.
	QTRY_COMPARE_WITH_TIMEOUT(mBob.core()->getCallsNb(), 0, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 1, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(removed >= 1, 5000);
	inSipThread([deviceModel]() {
		(*deviceModel)->setSelf(nullptr);
		deviceModel->reset();
	});
}

void TestConference::activeSpeakerChangesOnlyForAnotherDevice() {
	// The connections below end with this function: the objects they watch outlive it.
	QObject scope;
	QSharedPointer<CallCore> withAnn, withBob;
	QVERIFY(mergeAnnAndBob(withAnn, withBob));
	const auto conference = withAnn->getConferenceCore();
	struct Devices {
		QSharedPointer<ParticipantDeviceCore> bob, bobAgain, none;
	};
	const Devices devices = fromSipThread([]() {
		// The second device: the first is shown already.
		const auto bob = *std::next(libraryConference()->getParticipantDeviceList().begin());
		return Devices{ParticipantDeviceCore::create(bob), ParticipantDeviceCore::create(bob),
		               ParticipantDeviceCore::create(nullptr)};
	});
	QVERIFY(devices.none->getAddress().isEmpty() && devices.none->getUniqueAddress().isEmpty());
	QVERIFY(!devices.none->getModel());
	int changes = 0;
	connect(conference.get(), &ConferenceCore::activeSpeakerDeviceChanged, &scope, [&]() { ++changes; });
	conference->setActiveSpeakerDevice(devices.bob);
	conference->setActiveSpeakerDevice(devices.bobAgain);
	QCOMPARE(changes, 1);
	QCOMPARE(conference->getActiveSpeakerDevice(), devices.bob);
	// A device without address replaces a real one; a second such one changes nothing.
	conference->setActiveSpeakerDevice(devices.none);
	conference->setActiveSpeakerDevice(fromSipThread([]() { return ParticipantDeviceCore::create(nullptr); }));
	QCOMPARE(changes, 2);
	conference->setActiveSpeakerDevice({});
	conference->setActiveSpeakerDevice({});
	QCOMPARE(changes, 3);
	QVERIFY(!conference->getActiveSpeakerDeviceGui());
	// Setters tell changes only.
	int subjects = 0;
	connect(conference.get(), &ConferenceCore::subjectChanged, &scope, [&]() { ++subjects; });
	conference->setSubject(conference->getSubject());
	conference->setSubject("Weekly");
	QCOMPARE(subjects, 1);
	QVERIFY(conference->setProperty("uri", QString("sip:conf@127.0.0.1")));
	QCOMPARE(conference->getUri(), QString("sip:conf@127.0.0.1"));
}

// An address the conference invites makes a call of the conference: while it rings, the calls
// window keeps showing the conference it was showing.
void TestConference::invitedAddressKeepsTheCurrentCall() {
	QObject scope;
	QSharedPointer<CallCore> withAnn, withBob;
	QVERIFY(mergeAnnAndBob(withAnn, withBob));
	QTRY_VERIFY_WITH_TIMEOUT(mList->getCurrentCall(), 5000);
	const auto shown = mList->getCurrentCall()->getSharedCore();
	QVERIFY(shown == withAnn || shown == withBob);
	int changes = 0;
	connect(mList.get(), &CallList::currentCallChanged, &scope, [&]() { ++changes; });
	const auto conference = shown->getConferenceCore();
	const QString annUri = mAnn.uri();
	const size_t annsCalls = mAnn.events->created.size();
	inSipThread([conference, annUri]() { conference->getModel()->addParticipant(address(annUri)); });
	QTRY_COMPARE_WITH_TIMEOUT(mList->rowCount(), 3, 10000);
	const auto invited = mList->getCallAt(2);
	QTRY_VERIFY_WITH_TIMEOUT(invited->getConferenceCore(), 5000);
	QTRY_VERIFY_WITH_TIMEOUT(mAnn.events->created.size() > annsCalls, 10000);
	// The call object was made after the call left OutgoingProgress, as it mostly is: the report of
	// that state, which comes when the object is made sooner, is given here.
	invited->setState(State::OutgoingInit);
	invited->setState(State::OutgoingProgress);
	QCOMPARE(changes, 0);
	QCOMPARE(mList->getCurrentCall()->getSharedCore(), shown);
}

ORVIA_ACCOUNT_TEST(TestConference)
#include "tst_conference.moc"
