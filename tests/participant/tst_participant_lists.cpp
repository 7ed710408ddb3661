// The participant lists: a conference's, with its admin marks and the panel's requests reaching
// the library, and a group conversation's, following who joins and leaves at a conference focus.
#include "ParticipantFixture.h"

#include "../vantrope/FocusProcess.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/participant/ParticipantInfoList.h"
#include "core/participant/ParticipantInfoProxy.h"
#include "core/participant/ParticipantList.h"
#include "core/participant/ParticipantProxy.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Participant.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace participantfixture;

namespace {
// A peer in group conversations of the focus.
bool joinFocus(callfixtures::Peer &peer, const QString &factory) {
	auto core = peer.core();
	auto params = core->createAccountParams();
	params->setIdentityAddress(address(peer.uri()));
	params->setConferenceFactoryAddress(address(factory));
	params->enableRegister(false);
	auto account = core->createAccount(params);
	if (core->addAccount(account) != 0) return false;
	core->setDefaultAccount(account);
	return true;
}

std::shared_ptr<vantrope::ChatRoom> groupRoomOf(const std::shared_ptr<vantrope::Core> &core) {
	for (const auto &room : core->getChatRooms())
		if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created) return room;
	return nullptr;
}

// The participant of the proxy's row.
ParticipantCore *participantAt(const LimitProxy &proxy, int row) {
	auto *gui = proxy.getAt(row).value<ParticipantGui *>();
	return gui ? gui->getCore() : nullptr;
}

QStringList usersOf(const LimitProxy &proxy) {
	QStringList users;
	for (int row = 0; row < proxy.getCount(); ++row)
		users << participantAt(proxy, row)->getUsername();
	return users;
}
} // namespace

class TestParticipantLists : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanup();
	void cleanupTestCase();

	void theConferenceListShowsEveryone();
	void thePanelsRequestsReachTheLibrary();
	void theConversationListFollowsJoinsAndLeaves();

private:
	QTemporaryDir mDir;
	participantfixture::Conference mConference;
	QSharedPointer<CallList> mList;
	PopupWindow mWindow;
};

void TestParticipantLists::initTestCase() {
	readRowsAsText<ParticipantGui>();
	QVERIFY(mDir.isValid());
	QVERIFY(mConference.start(mDir.path()));
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	App::getInstance()->setMainWindow(&mWindow);
}

void TestParticipantLists::cleanup() {
	QVERIFY(mConference.hangUp(*mList));
	mConference.cal().events->created.clear();
}

void TestParticipantLists::cleanupTestCase() {
	App::getInstance()->setMainWindow(nullptr);
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	mConference.stop();
	settle();
}

void TestParticipantLists::theConferenceListShowsEveryone() {
	QVERIFY(mConference.callIn(*mList, false));
	ParticipantProxy proxy;
	auto *sorted = qobject_cast<QSortFilterProxyModel *>(proxy.sourceModel());
	auto *list = qobject_cast<ParticipantList *>(sorted->sourceModel());
	QAbstractItemModelTester listTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QCOMPARE(proxy.getCount(), 0);
	QVERIFY(!proxy.getCurrentCall());
	QSignalSpy calls(&proxy, &ParticipantProxy::currentCallChanged);
	QSignalSpy resets(list, &QAbstractItemModel::modelReset);

	// No conference yet: no rows. Merged: both peers, then the local participant, its admin.
	CallGui annCall(mConference.withAnn);
	proxy.setCurrentCall(&annCall);
	proxy.setCurrentCall(&annCall);
	QCOMPARE(calls.size(), 1);
	emit mList->lMergeAll();
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 10000);
	auto *me = participantAt(proxy, 2);
	QVERIFY(me->isMe() && me->isAdmin());
	QCOMPARE(QSet<QString>({usersOf(proxy).at(0), usersOf(proxy).at(1)}), QSet<QString>({"ann", "bob"}));
	QVERIFY(!participantAt(proxy, 0)->isAdmin() && !participantAt(proxy, 1)->isAdmin());
	QVERIFY(!list->data(list->index(0), 1).isValid());
	QVERIFY(!list->data(list->index(3), 0).isValid());

	// The same conference again is followed anew: emptied, then rebuilt once.
	resets.clear();
	list->setConferenceCore(mConference.withAnn->getConferenceCore());
	QCOMPARE(proxy.getCount(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 5000);
	settle();
	QCOMPARE(resets.size(), 2);

	// Showing the local participant or not keeps every row.
	QSignalSpy showMe(&proxy, &ParticipantProxy::showMeChanged);
	proxy.setShowMe(proxy.getShowMe());
	proxy.setShowMe(!proxy.getShowMe());
	QCOMPARE(showMe.size(), 1);
	QCOMPARE(proxy.getCount(), 3);

	// A null call keeps the rows of before.
	proxy.setCurrentCall(nullptr);
	QCOMPARE(proxy.getCount(), 3);
}

void TestParticipantLists::thePanelsRequestsReachTheLibrary() {
	QVERIFY(mConference.callIn(*mList, true));
	ParticipantProxy proxy;
	CallGui annCall(mConference.withAnn);
	proxy.setCurrentCall(&annCall);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 10000);
	const auto rowOf = [&](const QString &user) -> ParticipantCore * {
		for (int row = 0; row < proxy.getCount(); ++row)
			if (participantAt(proxy, row)->getUsername() == user) return participantAt(proxy, row);
		return nullptr;
	};

	// Admin rights reach the library; the rows come back rebuilt with them.
	proxy.setParticipantAdminStatus(nullptr, true);
	proxy.setParticipantAdminStatus(rowOf("bob"), true);
	QTRY_VERIFY_WITH_TIMEOUT(rowOf("bob") && rowOf("bob")->isAdmin(), 5000);
	QVERIFY(fromSipThread([]() {
		for (const auto &participant : libraryConference()->getParticipantList())
			if (participant->getAddress()->getUsername() == "bob") return participant->isAdmin();
		return false;
	}));
	QVERIFY(!rowOf("ann")->isAdmin());

	// Invited: Bob again (weakly the same address) and nobody twice; Cal's call rings.
	QSignalSpy counts(&proxy, &LimitProxy::countChanged);
	const QString bobAgain = mConference.bob().uri() + ";transport=udp";
	proxy.addAddresses({bobAgain, mConference.cal().uri(), mConference.cal().uri()});
	QCOMPARE(proxy.getCount(), 4);
	QVERIFY(rowOf("") && rowOf("")->getSipAddress() == mConference.cal().uri());
	QTRY_COMPARE_WITH_TIMEOUT(mConference.cal().events->created.size(), size_t(1), 10000);
	// It takes part from the call on: the library's participant replaces the placeholder.
	QTRY_VERIFY_WITH_TIMEOUT(rowOf("cal") && rowOf("cal")->getCreationTime().isValid(), 10000);
	QCOMPARE(proxy.getCount(), 4);

	// Removed: Bob hears it; his row goes when the conference says so.
	proxy.removeParticipant(nullptr);
	proxy.removeParticipant(rowOf("bob"));
	QTRY_COMPARE_WITH_TIMEOUT(mConference.bob().core()->getCallsNb(), 0, 10000);
	QTRY_VERIFY_WITH_TIMEOUT(!rowOf("bob"), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 5000);
}

void TestParticipantLists::theConversationListFollowsJoinsAndLeaves() {
	Focus focus;
	QVERIFY(focus.start());
	const QString factory = focus.factory();
	QVERIFY(fromSipThread([factory]() {
		auto account = core()->getDefaultAccount();
		auto params = account->getParams()->clone();
		params->setConferenceFactoryAddress(address(factory));
		account->setParams(params);
		return true;
	}));
	auto &ann = mConference.ann();
	auto &bob = mConference.bob();
	QVERIFY(joinFocus(ann, factory) && joinFocus(bob, factory));

	// Ann makes a group with Bob and this user, who joins it.
	auto params = ann.core()->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject("Team");
	params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
	QVERIFY(ann.core()->createChatRoom(params, {address(bob.uri()), address(ownAddress("me"))}));
	QVERIFY(QTest::qWaitFor([]() { return fromSipThread([]() { return groupRoomOf(core()) != nullptr; }); }, 10000));
	// The room the focus made, once Ann is in it.
	std::shared_ptr<vantrope::ChatRoom> annRoom;
	QVERIFY(QTest::qWaitFor([&]() { return (annRoom = groupRoomOf(ann.core())) != nullptr; }, 10000));
	auto chat = fromSipThread([]() { return ChatCore::create(groupRoomOf(core())); });
	QTRY_COMPARE_WITH_TIMEOUT(chat->getParticipants().size(), 3, 10000);

	ParticipantInfoProxy proxy;
	auto *sorted = qobject_cast<QSortFilterProxyModel *>(proxy.sourceModel());
	auto *list = qobject_cast<ParticipantInfoList *>(sorted->sourceModel());
	QAbstractItemModelTester listTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QSignalSpy chats(&proxy, &ParticipantInfoProxy::chatChanged);
	QVERIFY(!proxy.getChat());
	ChatGui handle(chat);
	proxy.setChat(&handle);
	proxy.setChat(&handle);
	QCOMPARE(chats.size(), 1);
	// The room's order: the others, then this user.
	QStringList expected;
	for (const auto &participant : chat->getParticipants())
		expected << participant->getUsername();
	QCOMPARE(usersOf(proxy), expected);
	QCOMPARE(expected.last(), QString("me"));

	// Bob leaves, then Ann brings him back: the rows follow, and rows that stay are kept.
	auto *meRow = participantAt(proxy, proxy.getCount() - 1);
	QSignalSpy resets(list, &QAbstractItemModel::modelReset);
	annRoom->removeParticipant(annRoom->findParticipant(address(bob.uri())));
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 2, 10000);
	QVERIFY(!usersOf(proxy).contains("bob"));
	annRoom->addParticipants({address(bob.uri())});
	QTRY_COMPARE_WITH_TIMEOUT(proxy.getCount(), 3, 10000);
	QVERIFY(usersOf(proxy).contains("bob"));
	QCOMPARE(resets.size(), 0);
	QCOMPARE(participantAt(proxy, proxy.getCount() - 1)->getSipAddress(), meRow ? meRow->getSipAddress() : QString());

	// Another handle of the room is another choice; none empties the list.
	ChatGui other(chat);
	proxy.setChat(&other);
	QCOMPARE(chats.size(), 2);
	QCOMPARE(proxy.getCount(), 3);
	proxy.setChat(nullptr);
	QCOMPARE(chats.size(), 3);
	QCOMPARE(proxy.getCount(), 0);
	inSipThread([&annRoom, &params]() {
		annRoom.reset();
		params.reset();
	});
}

ORVIA_ACCOUNT_TEST(TestParticipantLists)
#include "tst_participant_lists.moc"
