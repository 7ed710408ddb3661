#include "../account/AccountTests.h"
#include "ChatMessageFixture.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EventLogGui.h"
#include "core/chat/EventLogList.h"
#include "core/chat/EventLogProxy.h"
#include "model/chat/ChatModel.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QPointer>
#include <QSignalSpy>

using namespace chatmessagefixture;
using Type = VantropeEnums::EventLogType;

namespace {
QString textAt(const EventLogList &list, int row) {
	const auto event = list.getEventAt(row);
	const auto message = event ? event->getChatMessageCore() : nullptr;
	return message ? message->getUtf8Text() : QString("<%1>").arg(int(event ? event->getType() : Type::None));
}

QStringList texts(const EventLogList &list) {
	QStringList found;
	for (int row = 0; row < list.rowCount(); ++row)
		found << textAt(list, row);
	return found;
}
} // namespace

// Timeline entries, the paged history list and its proxy over a room of the application's core.
class TestEventLog : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mPeer.start(mDir.path(), "carol"));
		readHandlesAsText<EventLogGui>(
		    [](const EventLogGui &gui) { return gui.getCore() ? gui.getCore()->getEventLogId() : QString(); });
		// 25 messages, then a subject notice: the newest event is a notice.
		for (int i = 0; i < 25; ++i)
			mSent << sendFromApp(mPeer, i == 3 ? QString("m3 with a needle") : QString("m%1").arg(i));
		inSipThread([this]() { roomWith(mPeer)->setSubject("Plans"); });
		mChat = fromSipThread([this]() { return ChatCore::create(roomWith(mPeer)); });
	}
	void cleanupTestCase() { mChat.reset(); }
	void cleanup() { App::getInstance()->setMainWindow(nullptr); }

	void messageAndNoticeEntries() {
		auto message = eventCore(mSent.at(5));
		QCOMPARE(message->getType(), Type::ConferenceChatMessage);
		QCOMPARE(message->getEventLogId(), message->getChatMessageCore()->getMessageId());
		QCOMPARE(message->getTimestamp(), message->getChatMessageCore()->getTimestamp());
		QVERIFY(!message->isHandled());
		QVERIFY(message->getEventDetails().isEmpty());

		// Notices of a one-to-one room: subject and ephemeral settings.
		const auto notices = fromSipThread([this]() {
			auto room = roomWith(mPeer);
			room->activateEphemeral(60, 0);
			room->activateEphemeral(3600, 0);
			room->deactivateEphemeral();
			QList<QSharedPointer<EventLogCore>> found;
			for (const auto &event : room->getHistoryRangeEvents(0, 4))
				found << EventLogCore::create(event, room);
			return found;
		});
		QCOMPARE(notices.size(), 4);
		struct Expected {
			Type type;
			bool handled, important, ephemeral;
		};
		const Expected expected[] = {{Type::ConferenceSubjectChanged, true, false, false},
		                             {Type::ConferenceEphemeralMessageEnabled, true, false, true},
		                             {Type::ConferenceEphemeralMessageLifetimeChanged, true, false, true},
		                             {Type::ConferenceEphemeralMessageDisabled, true, true, true}};
		for (int i = 0; i < 4; ++i) {
			const auto &notice = notices.at(i);
			QCOMPARE(notice->getType(), expected[i].type);
			QCOMPARE(notice->isHandled(), expected[i].handled);
			QCOMPARE(notice->isImportant(), expected[i].important);
			QCOMPARE(notice->isEphemeralRelated(), expected[i].ephemeral);
			QVERIFY(!notice->getChatMessageGui());
			QVERIFY(notice->getEventLogId().startsWith(QMetaEnum::fromType<Type>().valueToKey(int(expected[i].type))));
		}
		QVERIFY(notices.at(0)->getEventDetails().contains("Plans"));
	}

	void historyPagesFromTheNewest() {
		EventLogProxy proxy;
		auto *list = proxy.getList();
		QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		proxy.setInitialDisplayItems(10);
		QCOMPARE(proxy.getMaxDisplayItems(), 10);
		QCOMPARE(list->getDisplayItemsStep(), 0); // the proxy's own step was never written
		proxy.setDisplayItemsStep(10);
		QCOMPARE(list->getDisplayItemsStep(), 10);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		list->setChatCore(mChat);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		QCOMPARE(list->rowCount(), 10);
		QVERIFY(textAt(*list, 0).startsWith("<")); // a notice, newest
		const int firstMessage = texts(*list).indexOf("m24");
		QVERIFY(firstMessage > 0);
		QCOMPARE(list->data(list->index(firstMessage, 0), 1).toString(), QString("chatMessage"));

		QSignalSpy resets(list, &QAbstractItemModel::modelReset);
		QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
		const int before = list->rowCount();
		proxy.displayMore();
		QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, 5000);
		QVERIFY(list->rowCount() > before);
		QCOMPARE(resets.count(), 0);
		// Older rows follow: the texts go down with the rows.
		QCOMPARE(textAt(*list, before), QString("m%1").arg(24 - (before - firstMessage)));
		while (!texts(*list).contains("m0")) {
			const int count = inserted.count();
			proxy.displayMore();
			if (!QTest::qWaitFor([&]() { return inserted.count() > count; }, 5000)) break;
		}
		QVERIFY(texts(*list).contains("m0"));
		QCOMPARE(proxy.rowCount(), list->rowCount());

		// A new message goes on top, inserted, not reset, and marked as the user's own.
		QSignalSpy byUser(&proxy, &EventLogProxy::eventInsertedByUser);
		auto fresh = eventCore(sendFromApp(mPeer, "fresh"));
		list->insertEvent({fresh});
		list->insertEvent({fresh});
		QCOMPARE(textAt(*list, 0), QString("fresh"));
		QCOMPARE(byUser.count(), 1);
		QCOMPARE(byUser.first().first().toInt(), 0);
		QCOMPARE(resets.count(), 0);

		// Deleted: its row goes.
		const int rows = list->rowCount();
		fresh->getChatMessageCore()->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), rows - 1, 5000);
		QVERIFY(textAt(*list, 0) != "fresh");
	}

	void searchAndLookUpLoadOlderRows() {
		PopupWindow &window = mWindow;
		window.popups.clear();
		App::getInstance()->setMainWindow(&window);
		EventLogProxy proxy;
		auto *list = proxy.getList();
		QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		proxy.setInitialDisplayItems(6);
		proxy.setDisplayItemsStep(6);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		list->setChatCore(mChat);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		QCOMPARE(list->rowCount(), 6);

		// The needle lies far beyond the loaded page: the list grows down to it.
		QSignalSpy found(&proxy, &EventLogProxy::indexWithFilterFound);
		proxy.findIndexCorrespondingToFilter(0);
		QCOMPARE(found.count(), 0); // no text, no search
		proxy.setFilterText("needle");
		proxy.findIndexCorrespondingToFilter(0);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 5000);
		const int row = found.takeFirst().first().toInt();
		QCOMPARE(textAt(*list, row), QString("m3 with a needle"));
		QVERIFY(proxy.getMaxDisplayItems() > row);
		// The same event again: reported as -1.
		proxy.findIndexCorrespondingToFilter(0, false, false);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 5000);
		QCOMPARE(found.takeFirst().first().toInt(), -1);
		proxy.setFilterText("nowhere to be found");
		proxy.findIndexCorrespondingToFilter(0);
		QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 5000);
		QCOMPARE(found.takeFirst().first().toInt(), -1);

		// By id: m1 is older than every loaded row.
		QSignalSpy byId(&proxy, &EventLogProxy::foundMessagById);
		const QString id = fromSipThread([this]() { return QString::fromStdString(mSent.at(1)->getMessageId()); });
		proxy.findChatMessageById(id);
		QTRY_COMPARE_WITH_TIMEOUT(byId.count(), 1, 5000);
		const int idRow = byId.takeFirst().first().toInt();
		QCOMPARE(list->getEventAt(idRow)->getChatMessageCore()->getMessageId(), id);
		// Loaded now: answered at once.
		proxy.findChatMessageById(id);
		QCOMPARE(byId.count(), 1);
		byId.clear();
		// Gone: one error popup, no answer.
		proxy.findChatMessageById("no-such-message");
		QTRY_COMPARE_WITH_TIMEOUT(window.popups.size(), 1, 5000);
		QVERIFY(!window.popups.first().success);
		QCOMPARE(byId.count(), 0);
	}

	void unreadAndMarkRead() {
		EventLogProxy proxy;
		QCOMPARE(proxy.findFirstUnreadIndex(), 0);
		QVERIFY(!proxy.getEventAtIndex(0));
		proxy.markIndexAsRead(0);
		auto received = receiveFromPeer(mPeer, "unread one");
		QVERIFY(received);
		auto chat = fromSipThread([received]() { return ChatCore::create(received->getChatRoom()); });
		proxy.setDisplayItemsStep(20);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		ChatGui handle(chat);
		proxy.setChatGui(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		const int row = proxy.findFirstUnreadIndex();
		auto *gui = proxy.getEventAtIndex(row);
		QVERIFY(gui);
		auto message = gui->getCore()->getChatMessageCore();
		QCOMPARE(message->getUtf8Text(), QString("unread one"));
		QCOMPARE(chat->getUnreadMessagesCount(), 1);
		proxy.markIndexAsRead(row);
		QTRY_VERIFY_WITH_TIMEOUT(message->isRead(), 5000);
		// The conversation's count follows the row read.
		QTRY_COMPARE_WITH_TIMEOUT(chat->getUnreadMessagesCount(), 0, 5000);
		delete gui;
		proxy.setChatGui(nullptr);
	}

	// A message opens a run of one sender's messages where the row below, older, is a notice or
	// another sender's; a removal tells the row that then has a new neighbour.
	void senderRuns() {
		callfixtures::Peer dave;
		QVERIFY(dave.start(mDir.path(), "dave"));
		QVERIFY(receiveFromPeer(dave, "d1") && receiveFromPeer(dave, "d2"));
		inSipThread([&dave]() { roomWith(dave)->setSubject("Runs"); });
		QVERIFY(receiveFromPeer(dave, "d3"));
		sendFromApp(dave, "m1");
		const auto newest = sendFromApp(dave, "m2");
		EventLogProxy proxy;
		QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		proxy.setDisplayItemsStep(20);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		ChatGui handle(fromSipThread([newest]() { return ChatCore::create(newest->getChatRoom()); }));
		proxy.setChatGui(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		QCOMPARE(proxy.roleNames().value(EventLogProxy::StartsGroupRole), QByteArray("startsGroup"));
		const auto starts = [&proxy](int row) { return proxy.index(row, 0).data(EventLogProxy::StartsGroupRole); };
		const QList<std::pair<QString, bool>> expected = {{"m2", false},      {"m1", true},  {"d3", true},
		                                                  {"<notice>", true}, {"d2", false}, {"d1", true}};
		QCOMPARE(proxy.rowCount(), int(expected.size()));
		for (int row = 0; row < proxy.rowCount(); ++row) {
			const auto message = proxy.getList()->getEventAt(row)->getChatMessageCore();
			QCOMPARE(message ? message->getUtf8Text() : QString("<notice>"), expected.at(row).first);
			QCOMPARE(starts(row), QVariant(expected.at(row).second));
		}

		// m1 goes: m2, whose row stays first, now opens its run and is told so.
		QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
		proxy.getList()->getEventAt(1)->getChatMessageCore()->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 5, 5000);
		QCOMPARE(starts(0), QVariant(true));
		QTRY_VERIFY_WITH_TIMEOUT(std::any_of(changed.begin(), changed.end(),
		                                     [](const QList<QVariant> &arguments) {
			                                     return arguments.at(0).toModelIndex().row() == 0 &&
			                                            arguments.at(2).value<QList<int>>().contains(
			                                                EventLogProxy::StartsGroupRole);
		                                     }),
		                         5000);
		proxy.setChatGui(nullptr);
	}

	// The list follows the conversation it is bound to: its new events, its edits, deletions and
	// reads, the clearing of its history, and a change of conversation.
	void boundToTheConversation() {
		auto original = sendFromApp(mPeer, "to be edited");
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([original]() { return original->isEditable(); }), 5000);
		EventLogProxy proxy;
		auto *list = proxy.getList();
		QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		proxy.setDisplayItemsStep(20);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		QSignalSpy aboutToChange(&proxy, &EventLogProxy::chatAboutToChange);
		{
			ChatGui handle(mChat);
			proxy.setChatGui(&handle);
		}
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		QCOMPARE(aboutToChange.count(), 1);
		QCOMPARE(proxy.getChatGui()->getCore(), mChat.get());
		QCOMPARE(textAt(*list, 0), QString("to be edited"));
		QSignalSpy resets(list, &QAbstractItemModel::modelReset);
		QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);

		// An edit of the room's last message: its row is replaced, and it is the conversation's last message.
		const auto before = list->getEventAt(0);
		inSipThread([original]() {
			auto edit = original->getChatRoom()->createReplacesMessage(original);
			edit->addUtf8TextContent("edited");
			edit->send();
		});
		QTRY_VERIFY_WITH_TIMEOUT(list->getEventAt(0) != before, 5000);
		QCOMPARE(textAt(*list, 0), QString("edited"));
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getLastMessage(), list->getEventAt(0)->getChatMessageCore(), 5000);

		// A message of the peer arrives at the top, inserted, not reset.
		const int rows = list->rowCount();
		QVERIFY(receiveFromPeer(mPeer, "live"));
		QTRY_COMPARE_WITH_TIMEOUT(textAt(*list, 0), QString("live"), 5000);
		QCOMPARE(list->rowCount(), rows + 1);
		QCOMPARE(inserted.count(), 1);
		QCOMPARE(resets.count(), 0);

		// Read: the conversation is asked for its unread count. Deleted: for its last message.
		QSignalSpy unreadAsked(mChat.get(), &ChatCore::lUpdateUnreadCount);
		QSignalSpy lastAsked(mChat.get(), &ChatCore::lUpdateLastMessage);
		proxy.markIndexAsRead(0);
		QTRY_VERIFY_WITH_TIMEOUT(unreadAsked.count() >= 1, 5000);
		list->getEventAt(0)->getChatMessageCore()->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), rows, 5000);
		QVERIFY(lastAsked.count() >= 1);

		// Another conversation: its own history; the same one again changes nothing.
		auto other = fromSipThread([]() {
			auto room = callfixtures::basicChatRoom(core(), "sip:nobody@127.0.0.1:9");
			room->createMessageFromUtf8("into the void")->send();
			return ChatCore::create(room);
		});
		ChatGui otherHandle(other);
		proxy.setChatGui(&otherHandle);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 5000);
		QCOMPARE(aboutToChange.count(), 2);
		QCOMPARE(texts(*list), QStringList({"into the void"}));
		ChatGui again(other);
		proxy.setChatGui(&again);
		QCOMPARE(aboutToChange.count(), 2);
		// The first conversation's news no longer reach the list.
		QSignalSpy firstInserted(mChat.get(), &ChatCore::eventsInserted);
		QVERIFY(receiveFromPeer(mPeer, "not here"));
		QTRY_COMPARE_WITH_TIMEOUT(firstInserted.count(), 1, 5000);
		QCOMPARE(texts(*list), QStringList({"into the void"}));

		// Its history cleared: the rows go at once, without a reload.
		emit other->lDeleteHistory();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
		QCOMPARE(updated.count(), 2);

		proxy.setChatGui(nullptr);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 3, 5000);
		QVERIFY(!proxy.getChatGui());
	}

	// A message that outlives its row, as the conversation's last message does, deleted once the
	// history was cleared: the row it had is gone, and the row there now stays.
	void deletedAfterTheHistoryWasCleared() {
		const auto room =
		    fromSipThread([]() { return callfixtures::basicChatRoom(core(), "sip:somebody@127.0.0.1:9"); });
		auto chat = fromSipThread([room]() { return ChatCore::create(room); });
		const auto sendInto = [room](const QString &text) {
			return fromSipThread([room, text]() {
				auto message = room->createMessageFromUtf8(text.toStdString());
				message->send();
				return EventLogCore::create(message->getEventLog(), room);
			});
		};
		EventLogProxy proxy;
		auto *list = proxy.getList();
		proxy.setDisplayItemsStep(20);
		QSignalSpy updated(&proxy, &EventLogProxy::modelUpdated);
		ChatGui handle(chat);
		proxy.setChatGui(&handle);
		QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
		QCOMPARE(list->rowCount(), 0);

		QSharedPointer<ChatMessageCore> survivor;
		QPointer<EventLogCore> row;
		{
			auto event = sendInto("outlives its row");
			survivor = event->getChatMessageCore();
			row = event.get();
			list->insertEvent({event});
		}
		QCOMPARE(texts(*list), QStringList({"outlives its row"}));
		emit chat->lDeleteHistory();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 5000);
		// Its row's entry is freed with the history; another takes the list's first row.
		QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 5000);
		list->insertEvent({sendInto("after the clearing")});

		QSignalSpy deleted(survivor.get(), &ChatMessageCore::deleted);
		survivor->lDelete();
		QVERIFY(deleted.wait(5000));
		QCOMPARE(texts(*list), QStringList({"after the clearing"}));
		proxy.setChatGui(nullptr);
	}

private:
	PopupWindow mWindow;
	QTemporaryDir mDir;
	callfixtures::Peer mPeer;
	QList<std::shared_ptr<vantrope::ChatMessage>> mSent;
	QSharedPointer<ChatCore> mChat;
};

ORVIA_ACCOUNT_TEST(TestEventLog)
#include "tst_event_log.moc"
