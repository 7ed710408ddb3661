// The participants of a merged conference as QML sees them: copied from the library, their name
// following the contacts, `isMe` following the address, and the invitation timer.
#include "ParticipantFixture.h"

#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"
#include "vantrope/Friend.h"
#include "vantrope/Participant.h"

#include <QSignalSpy>

using namespace participantfixture;

// Checks ParticipantCore objects against a real merged conference with Ann and Bob, set up once in
// initTestCase() and shared by all tests. Library objects are touched on the SIP thread through
// fromSipThread() and inSipThread(), while the ParticipantCore objects live on the test's thread
// and learn of changes through signals, so most results are waited for. Each test makes its own
// objects, so a changed name or address does not reach the next test.
class TestParticipantCore : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase();

	void participantsCopyTheLibrary();
	void theNameFollowsTheContacts();
	void isMeFollowsTheAddress();
	void invitationsEndOnTheirOwn();
	void aParticipantMadeByQml();

private:
	// SIP thread: the conference participant called `user`, or the local one for "me".
	static std::shared_ptr<vantrope::Participant> participantOf(const std::string &user);
	// A new object on each call, made on the SIP thread because it copies from the library's
	// participant there.
	QSharedPointer<ParticipantCore> bob() const;

	QTemporaryDir mDir;
	participantfixture::Conference mConference;
	QSharedPointer<CallList> mList;
	PopupWindow mWindow;
};

void TestParticipantCore::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mConference.start(mDir.path()));
	// The list must exist and be known to the application before callIn(), which waits for the
	// answered calls to appear in it.
	mList = CallList::create();
	App::getInstance()->setCallList(mList);
	App::getInstance()->setMainWindow(&mWindow);
	QVERIFY(mConference.callIn(*mList, true));
}

void TestParticipantCore::cleanupTestCase() {
	// The list is still needed here: hanging up waits for it to become empty. Only then are the
	// window and the list taken from the application and the accounts removed.
	QVERIFY(mConference.hangUp(*mList));
	App::getInstance()->setMainWindow(nullptr);
	App::getInstance()->setCallList(nullptr);
	mList.reset();
	mConference.stop();
	settle();
}

// The local user is not looked for in the participant list but taken from getMe(). An unknown user
// gives null.
std::shared_ptr<vantrope::Participant> TestParticipantCore::participantOf(const std::string &user) {
	const auto conference = libraryConference();
	if (user == "me") return conference->getMe();
	for (const auto &participant : conference->getParticipantList())
		if (participant->getAddress()->getUsername() == user) return participant;
	return nullptr;
}

QSharedPointer<ParticipantCore> TestParticipantCore::bob() const {
	return fromSipThread([]() { return ParticipantCore::create(participantOf("bob")); });
}

void TestParticipantCore::participantsCopyTheLibrary() {
	const auto bob = this->bob();
	// Although created on the SIP thread, the object must belong to the caller's thread, where its
	// signals and properties are used.
	QCOMPARE(bob->thread(), QThread::currentThread());
	QVERIFY2(bob->getSipAddress().startsWith("sip:bob@127.0.0.1:"), qPrintable(bob->getSipAddress()));
	QCOMPARE(bob->getUsername(), QString("bob"));
	// No name on the address and no contact: the user name.
	QCOMPARE(bob->getDisplayName(), QString("bob"));
	QVERIFY(!bob->isAdmin() && !bob->isMe() && !bob->isFocus());
	QCOMPARE(bob->getSecurityLevel(), VantropeEnums::SecurityLevel::None);
	QVERIFY(qAbs(bob->getCreationTime().toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) < 60);
	QCOMPARE(bob->getDeviceCount(), 1);
	const QVariantMap device = bob->getDevices().front().toMap();
	// A QVariantMap sorts its keys, so this order is fixed and does not depend on how the entry
	// was filled.
	QCOMPARE(device.keys(), QStringList({"address", "name"}));
	QCOMPARE(device.value("address").toString(), bob->getSipAddress());
	QCOMPARE(device.value("name").toString(), QString("bob"));

	const auto me = fromSipThread([]() { return ParticipantCore::create(participantOf("me")); });
	QVERIFY(me->isMe() && me->isAdmin());
}

void TestParticipantCore::theNameFollowsTheContacts() {
	const auto bob = this->bob();
	const QString uri = bob->getSipAddress();
	QSignalSpy names(bob.get(), &ParticipantCore::displayNameChanged);
	struct Contacts {
		std::shared_ptr<vantrope::Friend> named, unnamed, other;
	};
	// The contacts are made on the SIP thread and put in no friend list here; the signals sent
	// below carry them to the participant. Two share Bob's address, one with a name and one
	// without.
	Contacts contacts = fromSipThread([uri]() {
		const auto make = [](const QString &address, const std::string &name) {
			auto contact = core()->createFriend();
			auto parsed = vantrope::Factory::get()->createAddress(address.toStdString());
			parsed->setDisplayName(name);
			contact->setAddress(parsed);
			return contact;
		};
		return Contacts{make(uri, "Robert"), make(uri, ""), make("sip:nobody@127.0.0.1", "Nobody")};
	});
	// Emits the given CoreModel signal on the SIP thread, as if the library had reported the
	// contact.
	const auto tell = [](auto signal, const std::shared_ptr<vantrope::Friend> &contact) {
		inSipThread([signal, contact]() { emit(CoreModel::getInstance().get()->*signal)(contact); });
	};
	// A contact of the address gives its name; one of another address changes nothing, told
	// before one that does.
	tell(&CoreModel::friendCreated, contacts.other);
	tell(&CoreModel::friendUpdated, contacts.named);
	QTRY_COMPARE_WITH_TIMEOUT(bob->getDisplayName(), QString("Robert"), 5000);
	// Signals are handled in the order they were sent, so by the time "Robert" shows, the contact
	// with the other address has been dealt with. A count of 1 proves that it changed nothing.
	QCOMPARE(names.size(), 1);
	// Its matching address has no name: none is shown.
	tell(&CoreModel::friendUpdated, contacts.unnamed);
	QTRY_COMPARE_WITH_TIMEOUT(bob->getDisplayName(), QString(), 5000);
	// Gone: the name the address has without it.
	tell(&CoreModel::friendRemoved, contacts.named);
	QTRY_COMPARE_WITH_TIMEOUT(bob->getDisplayName(), QString("bob"), 5000);
	// Drops these references on the SIP thread, where the contacts were created.
	inSipThread([&contacts]() { contacts = {}; });
}

void TestParticipantCore::isMeFollowsTheAddress() {
	const auto bob = this->bob();
	QSignalSpy addresses(bob.get(), &ParticipantCore::sipAddressChanged);
	QSignalSpy mes(bob.get(), &ParticipantCore::isMeChanged);
	// Setting the address it already has must not count as a change.
	bob->setSipAddress(bob->getSipAddress());
	QCOMPARE(addresses.size(), 0);
	// Told at once; `isMe` follows from the SIP thread.
	bob->setSipAddress(ownAddress("me"));
	QCOMPARE(addresses.size(), 1);
	QTRY_VERIFY_WITH_TIMEOUT(bob->isMe(), 5000);
	QCOMPARE(mes.size(), 1);
	// Another address of nobody local: false again.
	bob->setSipAddress("sip:nobody@127.0.0.1");
	QTRY_VERIFY_WITH_TIMEOUT(!bob->isMe(), 5000);
	// One signal for each real change: false to true for the local address, then back to false.
	QCOMPARE(mes.size(), 2);
}

void TestParticipantCore::invitationsEndOnTheirOwn() {
	auto first = bob();
	auto second = bob();
	auto gone = bob();
	QSignalSpy firstEnds(first.get(), &ParticipantCore::invitationTimeout);
	QSignalSpy secondEnds(second.get(), &ParticipantCore::invitationTimeout);
	bool goneEnded = false;
	connect(gone.get(), &ParticipantCore::invitationTimeout, this, [&]() { goneEnded = true; });
	// The object is destroyed with its one-second timer still armed. A plain flag records whether
	// its signal comes all the same, which must not happen.
	emit gone->lStartInvitation(1);
	gone.reset();
	// Every request arms a timer of its own.
	emit first->lStartInvitation(1);
	emit first->lStartInvitation(1);
	emit second->lStartInvitation(2);
	// The two-second timer is the last to run out, so the one-second timers of `first` and `gone`
	// have had their time when the counts are checked.
	QTRY_COMPARE_WITH_TIMEOUT(secondEnds.size(), 1, 10000);
	QCOMPARE(firstEnds.size(), 2);
	// The signal carries the participant it concerns, so a receiver of several can tell them
	// apart.
	QCOMPARE(firstEnds.front().front().value<ParticipantCore *>(), first.get());
	QVERIFY(!goneEnded);
}

// A ParticipantGui made without a participant creates an empty core of its own, so QML can read
// every property without a conference behind it.
void TestParticipantCore::aParticipantMadeByQml() {
	ParticipantGui gui;
	auto *core = gui.getCore();
	QVERIFY(core);
	QVERIFY(core->getSipAddress().isEmpty() && core->getDisplayName().isEmpty() && core->getUsername().isEmpty());
	QVERIFY(!core->isMe() && !core->isAdmin() && !core->isFocus());
	QCOMPARE(core->getDeviceCount(), 0);
	QVERIFY(!core->getCreationTime().isValid());
	QCOMPARE(core->getSecurityLevel(), VantropeEnums::SecurityLevel::None);
	// The admin flag of the object alone.
	QSignalSpy admins(core, &ParticipantCore::isAdminChanged);
	// The second call sets the same value and must stay silent, hence one signal for two calls.
	core->setIsAdmin(true);
	core->setIsAdmin(true);
	QCOMPARE(admins.size(), 1);
}

ORVIA_ACCOUNT_TEST(TestParticipantCore)
#include "tst_participant_core.moc"
