// One call-history entry: the values read from its log, the name that follows
// the contacts as they are created, edited and deleted, and its removal.
#include "../account/AccountTests.h"
#include "CallHistoryFixture.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QSignalSpy>

using namespace callhistoryfixture;

namespace {
// SIP thread: the entry of the newest log of the core.
QSharedPointer<CallHistoryCore> newestEntry() {
	return fromSipThread([]() { return CallHistoryCore::create(core()->getCallLogs().front()); });
}

std::shared_ptr<vantrope::Friend> addContact(const QString &name, const QString &address) {
	return fromSipThread([name, address]() {
		auto contact = core()->createFriend();
		contact->setName(name.toStdString());
		contact->addAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
		ToolModel::getAppFriendList()->addFriend(contact);
		return contact;
	});
}

// What the contact editor will do: tell every reader of contacts.
void announce(void (CoreModel::*signal)(const std::shared_ptr<vantrope::Friend> &),
              const std::shared_ptr<vantrope::Friend> &contact) {
	inSipThread([signal, contact]() { emit(CoreModel::getInstance().get()->*signal)(contact); });
}

void deleteContact(const std::shared_ptr<vantrope::Friend> &contact) {
	inSipThread([contact]() { ToolModel::getAppFriendList()->removeFriend(contact); });
	announce(&CoreModel::friendRemoved, contact);
}

// What a contact record's save does: the card changes, then everyone is told.
void rename(const std::shared_ptr<vantrope::Friend> &contact, const QString &name) {
	inSipThread([contact, name]() { contact->setName(name.toStdString()); });
	announce(&CoreModel::friendUpdated, contact);
}
} // namespace

class TestCallHistoryEntry : public QObject {
	Q_OBJECT

private slots:
	void init() {
		inSipThread([]() { core()->clearCallLogs(); });
	}
	void valuesComeFromTheLog_data();
	void valuesComeFromTheLog();
	void nameFollowsContactsCreatedEditedAndDeleted();
	void contactKnownAtBuildTimeIsNotFollowedOnceRecreated();
	void entriesOfOneReadFollowTheirContactTogether();
	void removeDeletesTheLogThenReports();

private:
	QString mMe = ownAddress("me");
};

void TestCallHistoryEntry::valuesComeFromTheLog_data() {
	QTest::addColumn<int>("dir");
	QTest::addColumn<int>("status");
	QTest::addColumn<int>("duration");
	QTest::addColumn<QString>("remote");
	QTest::addColumn<QString>("name");
	QTest::newRow("outgoing success") << 0 << 0 << 42 << "sip:al@example.org:5070;transport=tcp"
	                                  << "al";
	QTest::newRow("incoming missed") << 1 << 2 << 0 << "\"Al Bert\" <sip:al@example.org>"
	                                 << "Al Bert";
	QTest::newRow("aborted") << 0 << 1 << 0 << "sip:al@example.org"
	                         << "al";
	QTest::newRow("declined") << 1 << 3 << 0 << "sip:al@example.org"
	                          << "al";
	QTest::newRow("early aborted") << 0 << 4 << 0 << "sip:al@example.org"
	                               << "al";
	QTest::newRow("accepted elsewhere") << 1 << 5 << 0 << "sip:al@example.org"
	                                    << "al";
	QTest::newRow("declined elsewhere") << 1 << 6 << 0 << "sip:al@example.org"
	                                    << "al";
}

void TestCallHistoryEntry::valuesComeFromTheLog() {
	QFETCH(int, dir);
	QFETCH(int, status);
	QFETCH(int, duration);
	QFETCH(QString, remote);
	QFETCH(QString, name);
	addLog(mMe, remote, 1700000000, vantrope::Call::Dir(dir), vantrope::Call::Status(status), duration);
	const auto entry = newestEntry();
	QVERIFY(entry);
	QCOMPARE(entry->thread(), App::getInstance()->thread());
	QCOMPARE(entry->isOutgoing(), dir == 0);
	QCOMPARE(int(entry->getStatus()), status);
	QCOMPARE(entry->getDuration(), duration);
	QCOMPARE(entry->getDate().toMSecsSinceEpoch(), 1700000000000LL);
	// Shown as the local clock read it.
	const QDateTime local = QDateTime::fromMSecsSinceEpoch(1700000000000LL);
	QCOMPARE(entry->getDate().date(), local.date());
	QCOMPARE(entry->getDate().time(), local.time());
	QVERIFY(!entry->isConference());
	QVERIFY(!entry->hasChat());
	QVERIFY(entry->getRemoteAddress().startsWith("sip:al@example.org"));
	QVERIFY(!entry->getRemoteAddress().contains("Al Bert"));
	QCOMPARE(entry->getDisplayName(), name);

	// QML may write the name; the same text announces nothing.
	QSignalSpy changed(entry.get(), &CallHistoryCore::displayNameChanged);
	entry->setDisplayName(name);
	QCOMPARE(changed.size(), 0);
	entry->setDisplayName("Someone");
	QCOMPARE(changed.size(), 1);
}

void TestCallHistoryEntry::nameFollowsContactsCreatedEditedAndDeleted() {
	addLog(mMe, "sip:zoe@example.org", 1000);
	const auto entry = newestEntry();
	QCOMPARE(entry->getDisplayName(), QString("zoe"));
	QSignalSpy nameChanged(entry.get(), &CallHistoryCore::displayNameChanged);
	QSignalSpy friendUpdated(entry.get(), &CallHistoryCore::friendUpdated);

	// Created with an address that weakly equals the entry's.
	const auto zoe = addContact("Zoe Martin", "sip:zoe@EXAMPLE.org:5060");
	announce(&CoreModel::friendCreated, zoe);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 1, 5000);
	QCOMPARE(entry->getDisplayName(), QString("Zoe Martin"));
	QCOMPARE(nameChanged.size(), 1);

	// Saved unchanged: announced, the name stays.
	announce(&CoreModel::friendUpdated, zoe);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 2, 5000);
	QCOMPARE(nameChanged.size(), 1);

	// Edited: followed; the same name once more changes nothing.
	rename(zoe, "Zoe M.");
	QTRY_COMPARE_WITH_TIMEOUT(entry->getDisplayName(), QString("Zoe M."), 5000);
	rename(zoe, "Zoe M.");
	rename(zoe, "Zoe");
	QTRY_COMPARE_WITH_TIMEOUT(entry->getDisplayName(), QString("Zoe"), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 5, 5000);
	QCOMPARE(nameChanged.size(), 3);

	// Another contact saved or deleted is not the entry's business.
	const auto yan = addContact("Yan", "sip:yan@example.org");
	announce(&CoreModel::friendUpdated, yan);
	deleteContact(yan);
	announce(&CoreModel::friendUpdated, zoe);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 6, 5000);
	QCOMPARE(entry->getDisplayName(), QString("Zoe"));

	// Deleted: back to the address's own name.
	deleteContact(zoe);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 7, 5000);
	QCOMPARE(entry->getDisplayName(), QString("zoe"));
	QCOMPARE(nameChanged.size(), 4);
}

void TestCallHistoryEntry::contactKnownAtBuildTimeIsNotFollowedOnceRecreated() {
	const auto lee = addContact("lee", "sip:lee@example.org");
	addLog(mMe, "sip:lee@example.org", 1000);
	const auto entry = newestEntry();
	QCOMPARE(entry->getDisplayName(), QString("lee"));
	QSignalSpy nameChanged(entry.get(), &CallHistoryCore::displayNameChanged);
	QSignalSpy friendUpdated(entry.get(), &CallHistoryCore::friendUpdated);

	// Deleted: announced even though the address gives the same text.
	deleteContact(lee);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 1, 5000);
	QCOMPARE(nameChanged.size(), 1);
	QCOMPARE(entry->getDisplayName(), QString("lee"));

	// Created anew: this entry no longer listens to creations; the next save reaches it.
	const auto again = addContact("Lee Park", "sip:lee@example.org");
	announce(&CoreModel::friendCreated, again);
	announce(&CoreModel::friendUpdated, again);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 2, 5000);
	settle();
	QCOMPARE(friendUpdated.size(), 2);
	QCOMPARE(entry->getDisplayName(), QString("Lee Park"));
	QCOMPARE(nameChanged.size(), 2);
	deleteContact(again);
	QTRY_COMPARE_WITH_TIMEOUT(friendUpdated.size(), 3, 5000);
}

// The list makes a read's entries with one contact for each remote address.
void TestCallHistoryEntry::entriesOfOneReadFollowTheirContactTogether() {
	addLogs(mMe,
	        {"sip:zoe@example.org", "\"Zed\" <sip:zoe@example.org>", "sip:zoe@example.org", "sip:yan@example.org"});
	auto read = fromSipThread([]() {
		CallHistoryContact::ByAddress contacts;
		QList<QSharedPointer<CallHistoryCore>> made;
		for (const auto &log : core()->getCallLogs())
			made << CallHistoryCore::create(log, &contacts);
		return made;
	});
	const auto names = [&read]() {
		QStringList found;
		for (const auto &entry : std::as_const(read))
			found << (entry ? entry->getDisplayName() : QString("-"));
		return found;
	};
	QCOMPARE(names(), (QStringList{"yan", "zoe", "Zed", "zoe"}));

	const auto zoe = addContact("Zoe Martin", "sip:zoe@example.org");
	announce(&CoreModel::friendCreated, zoe);
	QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"yan", "Zoe Martin", "Zoe Martin", "Zoe Martin"}), 5000);
	// The entry that followed first goes; the others of its address still follow.
	read[1].reset();
	rename(zoe, "Zoe M.");
	QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{"yan", "-", "Zoe M.", "Zoe M."}), 5000);
}

void TestCallHistoryEntry::removeDeletesTheLogThenReports() {
	addLogs(mMe, {"sip:a@example.org", "sip:b@example.org"});
	const auto entry = newestEntry();
	QCOMPARE(entry->getRemoteAddress(), QString("sip:b@example.org"));
	int reports = 0;
	QObject receiver;
	QObject::connect(entry.get(), &CallHistoryCore::removed, &receiver, [&reports]() { ++reports; });
	entry->remove();
	QTRY_COMPARE_WITH_TIMEOUT(reports, 1, 5000);
	const auto left = fromSipThread([]() {
		QStringList found;
		for (const auto &log : core()->getCallLogs())
			found << QString::fromStdString(log->getRemoteAddress()->asStringUriOnly());
		return found;
	});
	QCOMPARE(left, QStringList{"sip:a@example.org"});
}

ORVIA_ACCOUNT_TEST(TestCallHistoryEntry)
#include "tst_call_history_entry.moc"
