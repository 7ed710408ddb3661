#include <QFile>
#include <QTest>

#include "CallFixtures.h"
#include "vantrope/EventLog.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/Store.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// The texts of the messages of `events`, oldest first; "*" for a notice.
QStringList textsOf(const std::list<std::shared_ptr<EventLog>> &events) {
	QStringList texts;
	for (const auto &event : events)
		texts << (event->getChatMessage() ? QString::fromStdString(event->getChatMessage()->getUtf8Text()) : "*");
	return texts;
}
} // namespace

// A room's history as the timeline asks for it: pages from the newest, ranges around and
// between events, text search both ways, files, and the same objects each time.
class TestChatHistory : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase() { mPeer.driver.reset(); }
	void pagesCountFromTheNewest();
	void rangesAroundAndBetweenEvents();
	void searchGoesBothWaysAndTakesTextAsText_data();
	void searchGoesBothWaysAndTakesTextAsText();
	void eventsAndMessagesAreTheSameObjects();
	void loadedTextIsKeptOnceAndStoredWhole_data();
	void loadedTextIsKeptOnceAndStoredWhole();
	void deletingLeavesTheRest();
	void perRoomQueriesRunAgainAndLetTheStoreClose();

private:
	QTemporaryDir mDir;
	Peer mPeer;
	std::shared_ptr<ChatRoom> mRoom;
};

// m0 … m9 from the peer, a notice after m4, then m10 … m14 with a few texts to search.
void TestChatHistory::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mPeer.start(mDir.path(), "alice"));
	mRoom = basicChatRoom(mPeer.core(), "sip:bob@127.0.0.1:9");
	auto *store = mPeer.core()->store();
	const int64_t roomId = store->rooms().back().id;
	const QStringList extra{"50% off", "under_score", "Case MiXed", "back\\slash", "plain"};
	for (int i = 0; i < 15; ++i) {
		internal::Store::Message row;
		row.room = roomId;
		row.from = "sip:bob@127.0.0.1:9";
		row.to = "sip:alice@127.0.0.1";
		row.time = 1000 + i;
		row.state = int(ChatMessage::State::Delivered);
		row.contentType = "text/plain";
		row.body = (i < 10 ? QString("m%1").arg(i) : extra[i - 10]).toStdString();
		row.text = row.body;
		row.messageId = "id" + std::to_string(i);
		QVERIFY(store->insertMessage(row));
		if (i == 4) mRoom->activateEphemeral(60, 0);
	}
}

void TestChatHistory::pagesCountFromTheNewest() {
	QCOMPARE(mRoom->getHistoryEventsSize(), 16);
	QCOMPARE(mRoom->getHistorySize(), 15);
	QCOMPARE(textsOf(mRoom->getHistoryRangeEvents(0, 3)), (QStringList{"Case MiXed", "back\\slash", "plain"}));
	QCOMPARE(textsOf(mRoom->getHistoryRangeEvents(10, 13)), (QStringList{"m3", "m4", "*"}));
	QCOMPARE(mRoom->getHistoryRangeEvents(14, 100).size(), size_t(2)); // past the oldest: what there is
	QVERIFY(mRoom->getHistoryRangeEvents(5, 5).empty());
	QCOMPARE(mRoom->getHistory(2).size(), size_t(2));
	QCOMPARE(mRoom->getHistory(0, EventLog::FilterInfo).size(), size_t(1));
	QCOMPARE(mRoom->getLastMessageInHistory()->getUtf8Text(), std::string("plain"));
	// The newest row's time, not the latest time: the notice, stamped now, came before m5.
	QCOMPARE(mRoom->getLastUpdateTime(), time_t(1014));
}

void TestChatHistory::rangesAroundAndBetweenEvents() {
	const auto all = mRoom->getHistoryEvents();
	QCOMPARE(all.size(), size_t(16));
	const auto at = [&](int index) { return *std::next(all.begin(), index); }; // 0 is the oldest
	const unsigned messagesAndNotices = EventLog::FilterChatMessage | EventLog::FilterInfo;
	// Near holds the event itself; between holds neither end, so the two never repeat a row.
	QCOMPARE(textsOf(mRoom->getHistoryRangeNear(3, 0, at(8), messagesAndNotices)),
	         (QStringList{"*", "m5", "m6", "m7"}));
	QCOMPARE(textsOf(mRoom->getHistoryRangeNear(1, 2, at(8), EventLog::FilterChatMessage)),
	         (QStringList{"m6", "m7", "m8", "m9"}));
	QCOMPARE(textsOf(mRoom->getHistoryRangeBetween(at(8), at(11), messagesAndNotices)), (QStringList{"m8", "m9"}));
	QCOMPARE(textsOf(mRoom->getHistoryRangeBetween(at(12), nullptr, messagesAndNotices)),
	         (QStringList{"Case MiXed", "back\\slash", "plain"}));
	QCOMPARE(textsOf(mRoom->getHistoryRangeBetween(at(3), at(7), EventLog::FilterChatMessage)),
	         (QStringList{"m4", "m5"}));
	QVERIFY(mRoom->getHistoryRangeNear(3, 3, nullptr, messagesAndNotices).empty());
}

void TestChatHistory::searchGoesBothWaysAndTakesTextAsText_data() {
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("from"); // the text of the start message, empty for none
	QTest::addColumn<bool>("newer");
	QTest::addColumn<QString>("found"); // empty for nothing
	QTest::newRow("newest first") << "m"
	                              << "" << false << "Case MiXed";
	QTest::newRow("older from a message") << "m"
	                                      << "m5" << false << "m4";
	QTest::newRow("newer from a message") << "m"
	                                      << "m5" << true << "m6";
	QTest::newRow("oldest first") << "m"
	                              << "" << true << "m0";
	QTest::newRow("start itself left out") << "m0"
	                                       << "m0" << false << "";
	QTest::newRow("letter case aside") << "case mixed"
	                                   << "" << false << "Case MiXed";
	QTest::newRow("percent is a percent") << "0%"
	                                      << "" << false << "50% off";
	QTest::newRow("no wildcard percent") << "m%"
	                                     << "" << false << "";
	QTest::newRow("no wildcard underscore") << "m_"
	                                        << "" << false << "";
	QTest::newRow("underscore is an underscore") << "r_s"
	                                             << "" << false << "under_score";
	QTest::newRow("backslash") << "k\\s"
	                           << "" << false << "back\\slash";
	QTest::newRow("quote cannot end the value") << "' OR 1=1 --"
	                                            << "" << false << "";
}

void TestChatHistory::searchGoesBothWaysAndTakesTextAsText() {
	QFETCH(QString, text);
	QFETCH(QString, from);
	QFETCH(bool, newer);
	QFETCH(QString, found);
	std::shared_ptr<EventLog> start;
	for (const auto &event : mRoom->getHistoryEvents())
		if (event->getChatMessage() && QString::fromStdString(event->getChatMessage()->getUtf8Text()) == from)
			start = event;
	QCOMPARE(bool(start), !from.isEmpty());
	const auto hit = mRoom->searchChatMessageByText(text.toStdString(), start,
	                                                newer ? SearchDirection::Newer : SearchDirection::Older);
	QCOMPARE(hit ? QString::fromStdString(hit->getChatMessage()->getUtf8Text()) : QString(), found);
}

void TestChatHistory::eventsAndMessagesAreTheSameObjects() {
	const auto page = mRoom->getHistoryRangeEvents(0, 5);
	const auto again = mRoom->getHistoryRangeEvents(2, 4);
	QCOMPARE(*std::next(page.begin(), 1), again.front());
	const auto hit = mRoom->searchChatMessageByText("plain", nullptr, SearchDirection::Older);
	QCOMPARE(hit, page.back());
	QCOMPARE(hit->getChatMessage(), mRoom->getLastMessageInHistory());
	QCOMPARE(hit->getChatMessage()->getEventLog(), hit);
	QCOMPARE(mRoom->findMessage("id14"), hit->getChatMessage());
	QCOMPARE(hit->getChatRoom(), mRoom);
}

// A loaded message's text lives in its content alone; what the store is given back (read, then
// the countdown of an ephemeral message) still holds it whole.
void TestChatHistory::loadedTextIsKeptOnceAndStoredWhole_data() {
	QTest::addColumn<long>("lifetime");
	QTest::newRow("read") << 0L;
	QTest::newRow("read, then its countdown") << 60L;
}

void TestChatHistory::loadedTextIsKeptOnceAndStoredWhole() {
	QFETCH(long, lifetime);
	const std::string peer = "sip:dave" + std::to_string(lifetime) + "@127.0.0.1:9";
	const auto room = basicChatRoom(mPeer.core(), peer);
	auto *store = mPeer.core()->store();
	internal::Store::Message row;
	row.room = store->rooms().back().id;
	row.from = peer;
	row.to = "sip:alice@127.0.0.1";
	row.time = 3000;
	row.state = int(ChatMessage::State::Delivered);
	row.contentType = "text/plain";
	row.body = row.text = "a text long enough to leave the string's own buffer";
	row.messageId = "kept-once";
	row.ephemeralLifetime = lifetime;
	const int64_t id = store->insertMessage(row);
	QVERIFY(id > 0);
	const auto events = room->getHistoryRangeEvents(0, 1);
	QCOMPARE(events.size(), size_t(1));
	const auto message = events.front()->getChatMessage();
	QCOMPARE(message->getUtf8Text(), row.body);
	QVERIFY(internal::ChatMessageAccess::row(*message).body.empty());
	QVERIFY(internal::ChatMessageAccess::row(*message).text.empty());
	QCOMPARE(internal::ChatMessageAccess::stored(*message).body, row.body);

	message->markAsRead();
	internal::Store::Message kept;
	QVERIFY(store->message(id, kept));
	QVERIFY(kept.read);
	QCOMPARE(kept.ephemeralExpire > 0, lifetime > 0);
	QCOMPARE(kept.body, row.body);
	QCOMPARE(kept.text, row.text);
	QCOMPARE(kept.contentType, row.contentType);
}

void TestChatHistory::deletingLeavesTheRest() {
	auto last = mRoom->getLastMessageInHistory();
	mRoom->deleteMessage(last);
	QCOMPARE(mRoom->getHistorySize(), 14);
	QCOMPARE(mRoom->getLastMessageInHistory()->getUtf8Text(), std::string("back\\slash"));
	QVERIFY(!mRoom->findMessage("id14"));
	mRoom->deleteHistory();
	QCOMPARE(mRoom->getHistoryEventsSize(), 0);
	QVERIFY(!mRoom->getLastMessageInHistory());
}

// The queries a list runs for every room, and a page for each of its messages, are kept prepared: each run sees the
// rows as they are, and the store still closes its database whole (SQLite removes the log file then).
void TestChatHistory::perRoomQueriesRunAgainAndLetTheStoreClose() {
	const QString path = mDir.filePath("kept.db");
	internal::Store store;
	QVERIFY(store.open(path.toStdString()));
	internal::Store::Room room;
	room.local = "sip:alice@127.0.0.1";
	room.peer = "sip:carol@127.0.0.1";
	const int64_t roomId = store.insertRoom(room);
	QVERIFY(roomId > 0);
	QVERIFY(!store.newestEventTime(roomId, EventLog::FilterAll));
	QCOMPARE(store.unreadCount(roomId), 0);
	QCOMPARE(store.lastMessage(roomId), int64_t(0));
	for (int64_t time : {2000, 1500}) {
		internal::Store::Message row;
		row.room = roomId;
		row.from = room.peer;
		row.to = room.local;
		row.time = time;
		row.messageId = "kept" + std::to_string(time);
		const int64_t id = store.insertMessage(row);
		QVERIFY(id > 0);
		QCOMPARE(store.newestEventTime(roomId, EventLog::FilterAll), std::optional<int64_t>(time));
		QCOMPARE(store.lastMessage(roomId), id);
	}
	QCOMPARE(store.unreadCount(roomId), 2);
	store.markRoomRead(roomId);
	QCOMPARE(store.unreadCount(roomId), 0);
	// The per-message reads of a timeline's page: each sees the last write, and a read left after
	// its first row does not hold the next one back.
	const int64_t message = store.lastMessage(roomId);
	for (const char *body : {"👍", "🎉"}) {
		QVERIFY(store.setReaction({0, message, room.peer, body, 3000}));
		QVERIFY(store.setDelivery({0, message, room.peer, int(ChatMessage::State::Delivered), 3000}));
		const auto reactions = store.reactions(message);
		QCOMPARE(reactions.size(), size_t(1));
		QCOMPARE(reactions.front().body, std::string(body));
		QCOMPARE(store.deliveries(message).size(), size_t(1));
		internal::Store::Message row;
		QVERIFY(store.message(message, row));
		QCOMPARE(store.findMessage(roomId, row.messageId), message);
	}
	QVERIFY(QFile::exists(path + "-wal"));
	store.close();
	QVERIFY(!QFile::exists(path + "-wal"));
	// A message still held asks a closed store: nothing, and no crash.
	QVERIFY(store.reactions(message).empty());
	QVERIFY(store.deliveries(message).empty());
	internal::Store::Message gone;
	QVERIFY(!store.message(message, gone));
}

QTEST_GUILESS_MAIN(TestChatHistory)
#include "tst_vantrope_chathistory.moc"
