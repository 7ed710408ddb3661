// The conversation list and its proxy over the default account of the application's core,
// registered at a kamailio on the loopback: the load, rooms added as they become active, the
// order newest first, the search text, and removal.
#include "../account/AccountTests.h"
#include "../common/RowChanges.h"
#include "../vantrope/Kamailio.h"
#include "../vantrope/RawMessages.h"
#include "../vantrope/StoreEdit.h"
#include "ChatFixture.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatProxy.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ConferenceParams.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>

using namespace chatfixture;

namespace {
// SIP thread: a room of the default account with `peer`, no message in it.
std::shared_ptr<vantrope::ChatRoom> defaultAccountRoom(const QString &peer) {
	return callfixtures::basicChatRoom(core(), peer.toStdString(), core()->getDefaultAccount());
}

// The listed conversation whose peer address begins with `peer`.
QSharedPointer<ChatCore> chatOf(const ChatList &list, const QString &peer) {
	for (int row = 0; row < list.rowCount(); ++row) {
		auto chat = qSharedPointerObjectCast<ChatCore>(list.getAt(row));
		if (chat && chat->getPeerAddress().startsWith(peer)) return chat;
	}
	return nullptr;
}

// Counts the conversation objects made in any thread while it lives, by the line each one logs.
class ChatCoresMade {
public:
	ChatCoresMade() {
		sCount = 0;
		sPreviousHandler = qInstallMessageHandler(handler);
		sPreviousFilter = QLoggingCategory::installFilter(filter);
	}
	~ChatCoresMade() {
		QLoggingCategory::installFilter(sPreviousFilter);
		qInstallMessageHandler(sPreviousHandler);
	}
	int count() const { return sCount; }

private:
	static void filter(QLoggingCategory *category) {
		if (sPreviousFilter) sPreviousFilter(category);
		if (qstrcmp(category->categoryName(), "orviadesk.chat") == 0) category->setEnabled(QtDebugMsg, true);
	}
	static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
		if (type == QtDebugMsg && message.startsWith("[ChatCore] new"))
			++sCount;
		else if (type != QtDebugMsg && sPreviousHandler)
			sPreviousHandler(type, context, message);
	}
	static inline std::atomic_int sCount{0};
	static inline QtMessageHandler sPreviousHandler = nullptr;
	static inline QLoggingCategory::CategoryFilter sPreviousFilter = nullptr;
};

QStringList peersOf(const QAbstractItemModel &model) {
	QStringList peers;
	for (int row = 0; row < model.rowCount(); ++row) {
		auto *gui = qobject_cast<ChatGui *>(model.data(model.index(row, 0), 0).value<QObject *>());
		peers << (gui ? gui->getCore()->getPeerAddress().section('@', 0, 0) : QString());
	}
	return peers;
}
} // namespace

class TestChatList : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	testpeers::Kamailio mProxy;
	callfixtures::Peer mBob;
	std::shared_ptr<vantrope::Account> mAlice;
	std::shared_ptr<vantrope::Account> mFormerDefault;

private slots:
	void initTestCase() {
		// The list shows a handle per row; the model tester reads it as text.
		QMetaType::registerConverterFunction(
		    [](const void *from, void *to) {
			    auto *gui = qobject_cast<ChatGui *>(*static_cast<QObject *const *>(from));
			    *static_cast<QString *>(to) = gui && gui->getCore() ? gui->getCore()->getPeerAddress() : QString();
			    return true;
		    },
		    QMetaType::fromType<QObject *>(), QMetaType::fromType<QString>());
		const QString error = mProxy.start(mDir.path() + "/kamailio");
		QVERIFY2(error.isEmpty(), qPrintable(error));
		const QString server = mProxy.uri("udp");
		mFormerDefault = fromSipThread([]() { return core()->getDefaultAccount(); });
		mAlice = fromSipThread([server]() {
			const auto factory = vantrope::Factory::get();
			core()->addAuthInfo(factory->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress("sip:alice@127.0.0.1"));
			auto address = factory->createAddress(server.toStdString());
			params->setServerAddress(address);
			params->setRoutesAddresses({address->clone()});
			params->enableRegister(true);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return std::shared_ptr<vantrope::Account>();
			core()->setDefaultAccount(account);
			return account;
		});
		QVERIFY(mAlice);
		QTRY_VERIFY_WITH_TIMEOUT(
		    fromSipThread([alice = mAlice]() { return alice->getState() == vantrope::RegistrationState::Ok; }), 15000);
		QVERIFY(mBob.start(mDir.path(), "bob", mProxy.peerSettings()));
		QVERIFY(mProxy.registerPeer(mBob, "udp"));
		QTRY_VERIFY_WITH_TIMEOUT(mBob.core()->getDefaultAccount()->getState() == vantrope::RegistrationState::Ok,
		                         15000);
	}
	void cleanupTestCase() {
		mBob = callfixtures::Peer();
		inSipThread([alice = mAlice, former = mFormerDefault]() {
			core()->removeAccount(alice);
			if (former) core()->setDefaultAccount(former);
		});
		settle();
		mProxy.stop();
	}

	void listAndProxy() {
		inSipThread([]() {
			for (const QString peer : {"sip:dave@127.0.0.1", "sip:erin@127.0.0.1"})
				defaultAccountRoom(peer);
		});
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		QVERIFY(list);
		QAbstractItemModelTester listTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating() && proxy.rowCount() == 2, 5000);

		// Newest first: a conversation moves when its time changes.
		auto erin = chatOf(*list, "sip:erin@");
		auto dave = chatOf(*list, "sip:dave@");
		QVERIFY(erin && dave);
		erin->setLastUpdatedTime(QDateTime::fromSecsSinceEpoch(1'600'000'000));
		dave->setLastUpdatedTime(QDateTime::fromSecsSinceEpoch(1'500'000'000));
		QTRY_COMPARE_WITH_TIMEOUT(peersOf(proxy), QStringList({"sip:erin", "sip:dave"}), 5000);
		dave->setLastUpdatedTime(QDateTime::fromSecsSinceEpoch(1'700'000'000));
		QTRY_COMPARE_WITH_TIMEOUT(peersOf(proxy), QStringList({"sip:dave", "sip:erin"}), 5000);

		// A message from Bob, whose room is not listed yet: one row more, at the top, without a reset,
		// and one conversation object made for it, though the library tells of the message twice
		// (alone and in a batch). Only this list makes conversations meanwhile.
		const bool appListed = bool(App::getInstance()->getChatList());
		App::getInstance()->setChatList(nullptr);
		settle();
		auto made = std::make_unique<ChatCoresMade>();
		QSignalSpy resets(list, &QAbstractItemModel::modelReset);
		QSignalSpy proxyInserted(&proxy, &QAbstractItemModel::rowsInserted);
		QSignalSpy added(&proxy, &ChatProxy::chatAdded);
		auto bobRoom = callfixtures::basicChatRoom(mBob.core(), "sip:alice@127.0.0.1");
		bobRoom->createMessageFromUtf8("hello alice")->send();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, 10000);
		QCOMPARE(peersOf(proxy).first(), QString("sip:bob"));
		QCOMPARE(resets.size(), 0);
		QCOMPARE(proxyInserted.size(), 1);
		QCOMPARE(proxyInserted.first().at(1).toInt(), 0);
		QCOMPARE(added.size(), 0); // a received message adds without announcing
		// More activity there builds nothing new.
		auto bobChat = chatOf(*list, "sip:bob@");
		QVERIFY(bobChat);
		bobRoom->createMessageFromUtf8("again")->send();
		QTRY_COMPARE_WITH_TIMEOUT(bobChat->getUnreadMessagesCount(), 2, 10000);
		QCOMPARE(list->rowCount(), 3);
		QCOMPARE(made->count(), 1);
		made.reset();
		if (appListed) App::getInstance()->setChatList(ChatList::create());

		// A new room of the account is listed when it is created, without being announced.
		auto carol = fromSipThread([]() { return ChatCore::create(defaultAccountRoom("sip:carol@127.0.0.1")); });
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 10000);
		QCOMPARE(added.size(), 0);
		// Our message in a room the list does not show: listed and announced.
		emit chatOf(*list, "sip:bob@")->deleted();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, 5000);
		auto toBob = fromSipThread([]() { return ChatCore::create(defaultAccountRoom("sip:bob@127.0.0.1")); });
		emit toBob->lSendTextMessage("are you there?");
		QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
		auto *announced = added.first().first().value<ChatGui *>();
		QCOMPARE(announced->getCore()->getIdentifier(), toBob->getIdentifier());
		QCOMPARE(list->rowCount(), 4);
		QCOMPARE(proxy.findChatIndex(announced), proxy.findChatIndex(new ChatGui(toBob)));
		QVERIFY(proxy.findChatIndex(announced) >= 0);

		// Forcing conversations in: null and listed ones are refused; a new one is announced.
		QCOMPARE(proxy.findChatIndex(nullptr), -1);
		QVERIFY(!proxy.addChatInList(nullptr));
		QVERIFY(!proxy.addChatInList(new ChatGui(carol)));
		QCOMPARE(added.size(), 1);
		auto gina = fromSipThread([]() { return ChatCore::create(defaultAccountRoom("sip:gina@127.0.0.1")); });
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 5, 10000);
		emit chatOf(*list, "sip:gina@")->deleted();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 5000);
		QVERIFY(proxy.addChatInList(new ChatGui(gina)));
		QCOMPARE(added.size(), 2);
		QCOMPARE(added.last().first().value<ChatGui *>()->getCore(), gina.get());
		QCOMPARE(list->rowCount(), 5);

		// A deleted conversation leaves the list, once.
		emit dave->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 10000);
		QVERIFY(!list->findChatByIdentifier(dave->getIdentifier()));
		emit dave->deleted();
		QCoreApplication::processEvents();
		QCOMPARE(list->rowCount(), 4);

		// A search text reloads the list through the library's filter; the proxy hides nothing itself.
		proxy.setFilterText("erin");
		QTRY_COMPARE_WITH_TIMEOUT(peersOf(proxy), QStringList({"sip:erin"}), 10000);
		proxy.setFilterText("");
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 4, 10000);
	}

	// News that the SIP thread handles while the list is being destroyed touch nothing of it: the
	// handler reads the room and its post finds no one. Fired from the list's `destroyed`, when its
	// own members are gone but its connections not yet.
	void newsWhileTheListGoes() {
		auto room = fromSipThread([]() { return defaultAccountRoom("sip:frank@127.0.0.1"); });
		auto list = ChatList::create();
		bool handled = false;
		connect(list.get(), &QObject::destroyed, [&]() {
			inSipThread([&room]() { emit CoreModel::getInstance()->messagesReceived(core(), room, {}); });
			handled = true;
		});
		list.reset();
		QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
		settle();
		inSipThread([&room]() {
			core()->deleteChatRoom(room);
			room.reset();
		});
	}

	// Reload requests made during a load give one more load, after the first one's rows are in.
	void reloadsCollapse() {
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating() && list->rowCount() > 0, 10000);
		// Each load sets isUpdating, then clears it once its rows are in.
		QSignalSpy updating(list, &ListProxy::isUpdatingChanged);
		for (int i = 0; i < 3; ++i)
			emit list->lUpdate();
		QTRY_COMPARE_WITH_TIMEOUT(updating.size(), 4, 10000);
		QVERIFY(!list->isUpdating());
		// One more request, answered: no third load came from the earlier ones.
		emit list->lUpdate();
		QTRY_COMPARE_WITH_TIMEOUT(updating.size(), 6, 10000);
	}

	// A list shared by views, as the application's: a new view's proxy reloads it with its own text,
	// not the previous view's search, and neither it nor that reload makes a conversation again.
	void sharedListKeepsItsConversations() {
		inSipThread([]() {
			for (const QString peer : {"sip:yana@127.0.0.1", "sip:yanb@127.0.0.1"})
				defaultAccountRoom(peer);
		});
		auto shared = ChatList::create();
		QTRY_VERIFY_WITH_TIMEOUT(!shared->isUpdating() && shared->rowCount() > 2, 10000);
		const int all = shared->rowCount();
		{
			ChatProxy searching;
			searching.setSourceModel(shared.get());
			searching.setFilterText("yana");
			QTRY_VERIFY_WITH_TIMEOUT(!shared->isUpdating() && shared->rowCount() == 1, 10000);
		}
		ChatCoresMade made;
		ChatProxy next;
		next.setSourceModel(shared.get());
		QTRY_VERIFY_WITH_TIMEOUT(!shared->isUpdating() && shared->rowCount() == all, 10000);
		// Past the turn on which a proxy left alone loads its own list.
		bool later = false;
		QTimer::singleShot(0, &next, [&later]() { later = true; });
		QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
		settle();
		// Only the rows the search had left out were made again.
		QCOMPARE(made.count(), all - 1);
	}

	// A reload takes in only what changed, by identifier: here the search text trades one room for
	// another and keeps a third, whose conversation stays the same object in the same row.
	void reloadChangesOnlyTheRowsThatChanged() {
		inSipThread([]() {
			for (const QString peer : {"sip:zed1@127.0.0.1", "sip:zed12@127.0.0.1", "sip:zed2@127.0.0.1"})
				defaultAccountRoom(peer);
		});
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
		const auto shown = [list]() {
			QStringList peers = peersOf(*list);
			peers.sort();
			return list->isUpdating() ? QStringList() : peers;
		};
		proxy.setFilterText("zed1");
		QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList({"sip:zed1", "sip:zed12"}), 10000);
		const int removedRow = peersOf(*list).indexOf("sip:zed1");
		const QPersistentModelIndex kept = list->index(peersOf(*list).indexOf("sip:zed12"), 0);
		const auto former = chatOf(*list, "sip:zed12@");

		RowChanges changes(list);
		proxy.setFilterText("2@");
		QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringList({"sip:zed12", "sip:zed2"}), 10000);
		QVERIFY(!changes.mLines.contains("reset"));
		QCOMPARE(changes.mLines.filter("remove"), QStringList{QString("remove %1-%1").arg(removedRow)});
		const int insertedRow = peersOf(*list).indexOf("sip:zed2");
		QCOMPARE(changes.mLines.filter("insert"), QStringList{QString("insert %1-%1").arg(insertedRow)});
		QVERIFY(kept.isValid());
		auto *handle = qobject_cast<ChatGui *>(kept.data(0).value<QObject *>());
		QVERIFY(handle && handle->getCore() == former.get());

		// The kept conversation reaches the list once, not once per load.
		QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
		emit handle->getCore()->unreadMessagesCountChanged(1);
		bool later = false;
		QTimer::singleShot(0, list, [&later]() { later = true; });
		QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
		QCOMPARE(changed.size(), 1);
		QCOMPARE(changed.first().first().toModelIndex().row(), kept.row());
		proxy.setFilterText("");
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating() && list->rowCount() > 2, 10000);
	}

	// A first load shows its newest page before the other rooms are made; a load asked meanwhile
	// replaces the rest, which comes neither twice nor after it.
	void firstLoadInPages() {
		inSipThread([]() {
			for (int i = 0; i < 45; ++i)
				defaultAccountRoom(QString("sip:page%1@127.0.0.1").arg(i));
		});
		int everyRoom = -1;
		for (const bool reloadMeanwhile : {false, true}) {
			ChatProxy proxy;
			auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
			QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
			int firstPage = -1;
			connect(list, &ListProxy::isUpdatingChanged, list, [&]() {
				if (list->isUpdating() || firstPage >= 0) return;
				firstPage = list->rowCount();
				if (reloadMeanwhile) emit list->lUpdate();
			});
			QTRY_VERIFY_WITH_TIMEOUT(firstPage >= 0, 10000);
			QCOMPARE(firstPage, 40);
			// The rest comes in one step, or with the second load.
			QTRY_VERIFY_WITH_TIMEOUT(list->rowCount() > firstPage && !list->isUpdating(), 10000);
			if (reloadMeanwhile) {
				bool later = false;
				inSipThread([]() {});
				QTimer::singleShot(0, list, [&later]() { later = true; });
				QTRY_VERIFY_WITH_TIMEOUT(later, 5000);
			}
			const QStringList peers = peersOf(*list);
			QCOMPARE(QSet<QString>(peers.begin(), peers.end()).size(), peers.size());
			if (everyRoom < 0) everyRoom = list->rowCount();
			QCOMPARE(list->rowCount(), everyRoom);
		}
	}

	// A flood of notices from a thousand peers without a conversation makes none: the store and the list
	// stay as they were, and a real message after them still makes its own.
	void noticesFromStrangersMakeNoConversation() {
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		const auto accountRooms = []() {
			return fromSipThread([]() { return int(core()->getDefaultAccount()->filterChatRooms("").size()); });
		};
		const int rooms = accountRooms();
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating() && list->rowCount() == rooms, 10000);
		const QString storePath = QDir::homePath() + "/chat.db";
		const auto stored = [storePath]() {
			return testpeers::storeNumber(storePath, "SELECT count(*) FROM chat_room");
		};
		const qlonglong storedBefore = stored();
		QVERIFY(storedBefore >= rooms);

		testpeers::RawMessages strangers;
		QVERIFY(strangers.isBound());
		const QByteArray to = "sip:alice@127.0.0.1";
		const auto port = quint16(corePort());
		const auto notices = testpeers::rawNotices();
		QHash<QByteArray, int> expected;
		for (int i = 0; i < 1000; ++i) {
			// A few unanswered at a time, so that no socket's buffer overflows.
			QVERIFY(QTest::qWaitFor([&]() { return strangers.answered() >= i - 32; }, 10000));
			const auto &notice = notices.at(i % notices.size());
			const QByteArray n = QByteArray::number(i);
			expected[strangers.send(port, to, notice.type, notice.body,
			                        "<" + strangers.uri("stranger" + n) + ">;tag=f" + n)] = notice.status;
		}
		QTRY_COMPARE_WITH_TIMEOUT(strangers.answered(), 1000, 30000);
		for (auto at = expected.cbegin(); at != expected.cend(); ++at)
			QCOMPARE(strangers.status(at.key()), at.value());
		QCOMPARE(accountRooms(), rooms);
		QCOMPARE(stored(), storedBefore);

		const auto real =
		    strangers.send(port, to, "text/plain", "a real one", "<" + strangers.uri("latecomer") + ">;tag=l");
		QCOMPARE(strangers.answer(real), 200);
		QTRY_VERIFY_WITH_TIMEOUT(chatOf(*list, "sip:latecomer@"), 10000);
		QCOMPARE(list->rowCount(), rooms + 1);
		QCOMPARE(accountRooms(), rooms + 1);
		QCOMPARE(stored(), storedBefore + 1);
	}

	// Without a default account the list is empty, and no load is left running.
	void noDefaultAccount() {
		ChatProxy proxy;
		auto *list = qobject_cast<ChatList *>(proxy.sourceModel());
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating() && list->rowCount() > 0, 10000);
		inSipThread([]() { core()->setDefaultAccount(nullptr); });
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 0, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating(), 5000);
		inSipThread([alice = mAlice]() { core()->setDefaultAccount(alice); });
		QTRY_VERIFY_WITH_TIMEOUT(list->rowCount() > 0, 10000);
	}
};

ORVIA_ACCOUNT_TEST(TestChatList)
#include "tst_chat_list.moc"
