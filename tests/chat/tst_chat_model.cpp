// The room model between the application's core and a peer core: text both ways with the delivery
// states, composing, reading, the contents of a new message, ephemeral settings and participants.
#include "../account/AccountTests.h"
#include "ChatFixture.h"

#include <QTemporaryDir>

using namespace chatfixture;
using State = vantrope::ChatMessage::State;

namespace {
// A room read here: the model's own notice, the room's, and the one relayed from the core.
bool readTwice(const QStringList &lines) {
	return lines.count("messagesRead") == 2 && lines.contains("chatRoomRead");
}
} // namespace

class TestChatModel : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	int mRun = 0;

	// A peer core on the loopback, named `name` and unique to this run.
	bool startPeer(callfixtures::Peer &peer, const QString &name) {
		return peer.start(mDir.path() + "/run" + QString::number(++mRun), name);
	}

private slots:
	void textBothWays() {
		callfixtures::Peer bob;
		QVERIFY(startPeer(bob, "bob"));
		const QString bobUri = bob.uri();
		auto room = fromSipThread([bobUri]() { return roomWith(bobUri); });
		QVERIFY(room);
		auto watched = fromSipThread([room]() { return watchRoom(room); });

		// Ours goes out and comes back delivered, then displayed once Bob reads it.
		auto sent = fromSipThread([watched]() {
			auto message = watched.model->createTextMessage("hello bob");
			auto model = watchMessage(message);
			model.model->send();
			return model;
		});
		QVERIFY(sent.model);
		QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 10000);
		auto atBob = bob.events->received.front();
		QCOMPARE(atBob->getUtf8Text(), std::string("hello bob"));
		atBob->markAsRead();
		const QStringList states = sent.until("state=" + QString::number(int(State::Displayed)));
		QVERIFY2(states.contains("state=" + QString::number(int(State::Delivered))), qPrintable(states.join(',')));
		QVERIFY(states.contains("state=" + QString::number(int(State::Displayed))));
		QVERIFY(watched.until("chatMessageSent").contains("chatMessageSent"));

		// Bob types, then answers: composing is shown and cleared, the answer arrives as one list.
		auto bobRoom = atBob->getChatRoom();
		bobRoom->composeTextMessage();
		QVERIFY(watched.until("isComposing=1").contains("isComposing=1"));
		auto answer = bobRoom->createMessageFromUtf8("hi there");
		answer->send();
		const QStringList received = watched.untilAll([](const QStringList &lines) {
			return lines.contains("chatMessagesReceived=1") && lines.contains("isComposing=0");
		});
		QVERIFY2(received.contains("messageReceived=hi there"), qPrintable(received.join(',')));
		QVERIFY(received.contains("chatMessagesReceived=1"));
		QVERIFY(received.contains("isComposing=0"));

		const auto facts = fromSipThread([watched]() {
			const auto &m = *watched.model;
			return QStringList{QString::number(m.getUnreadMessagesCount()),
			                   QString::number(m.getHistory().size()),
			                   QString::fromStdString(m.getLastMessageInHistory()->getUtf8Text()),
			                   m.getPeerAddress(),
			                   m.getTitle(),
			                   QString::number(m.hasCapability(vantrope::ChatRoom::CapabilityOneToOne))};
		});
		QCOMPARE(facts.mid(0, 4), QStringList({"1", "2", "hi there", bobUri}));
		QVERIFY(!facts[4].isEmpty());
		QCOMPARE(facts[5], QString("1"));

		// Reading the room: the model says so itself, and once more when the core tells of it.
		inSipThread([watched]() { watched.model->markAsRead(); });
		QCOMPARE(fromSipThread([watched]() { return watched.model->getUnreadMessagesCount(); }), 0);
		const QStringList read = watched.untilAll(readTwice);
		QCOMPARE(read.count("messagesRead"), 2);

		// The peer's own reaction to a message is no room signal.
		answer->createReaction("👍")->send();
		QTRY_VERIFY_WITH_TIMEOUT(fromSipThread([watched]() {
			                         auto last = watched.model->getLastMessageInHistory();
			                         return last && !last->getReactions().empty();
		                         }),
		                         10000);
		bobRoom->composeTextMessage();
		const QStringList later = watched.until("isComposing=1");
		QVERIFY(!later.contains("newMessageReaction"));

		// Deleting the history empties it and says so.
		inSipThread([watched]() { watched.model->deleteHistory(); });
		QVERIFY(watched.take().contains("historyDeleted"));
		QCOMPARE(fromSipThread([watched]() { return watched.model->getHistoryEventsSize(); }), 0);
	}

	void readOfAnotherRoomIsIgnored() {
		callfixtures::Peer bob, carol;
		QVERIFY(startPeer(bob, "bob"));
		QVERIFY(startPeer(carol, "carol"));
		const QString bobUri = bob.uri(), carolUri = carol.uri();
		auto watchedBob = fromSipThread([bobUri]() { return watchRoom(roomWith(bobUri)); });
		auto watchedCarol = fromSipThread([carolUri]() { return watchRoom(roomWith(carolUri)); });
		peerRoom(carol)->createMessageFromUtf8("unread")->send();
		QVERIFY(watchedCarol.until("messageReceived=unread").contains("messageReceived=unread"));
		inSipThread([watchedCarol]() { watchedCarol.model->markAsRead(); });
		// Carol's room hears the core's read notice too; Bob's has heard nothing by then.
		QCOMPARE(watchedCarol.untilAll(readTwice).count("messagesRead"), 2);
		QCOMPARE(watchedBob.take(), QStringList());
	}

	// The contents of a new message: files in list order, then the text; always kept in history.
	void newMessageContents_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("files");
		QTest::addColumn<QStringList>("contents");
		QTest::newRow("text and two files") << "see" << 2 << QStringList{"a.bin", "b.bin", "text:see"};
		QTest::newRow("two files only") << "" << 2 << QStringList{"a.bin", "b.bin"};
		QTest::newRow("text only") << "just text" << 0 << QStringList{"text:just text"};
		QTest::newRow("nothing") << "" << 0 << QStringList{};
	}
	void newMessageContents() {
		QFETCH(QString, text);
		QFETCH(int, files);
		QFETCH(QStringList, contents);
		const QString folder = mDir.path();
		QStringList paths;
		for (int i = 0; i < files; ++i) {
			paths << folder + "/" + QChar('a' + i) + ".bin";
			QVERIFY(writeRandomFile(paths.last(), 16));
		}
		const QStringList made = fromSipThread([text, paths]() {
			auto model = makeQObject_ptr<ChatModel>(roomWith("sip:nobody@127.0.0.1:9"));
			QList<std::shared_ptr<ChatMessageContentModel>> attachments;
			for (const auto &path : paths)
				attachments << makeQObject_ptr<ChatMessageContentModel>(fileContent(path), nullptr);
			auto message = model->createMessage(text, attachments);
			QStringList seen;
			for (const auto &content : message->getContents())
				seen << (content->isText() ? "text:" + QString::fromStdString(content->getUtf8Text())
				                           : QString::fromStdString(content->getName()));
			return seen;
		});
		QCOMPARE(made, contents);
	}

	void ephemeralSettings() {
		auto watched = fromSipThread([]() { return watchRoom(roomWith("sip:ephemeral@127.0.0.1:9")); });
		auto room = watched.model->getMonitor();
		auto lifetimes = [room]() {
			return fromSipThread([room]() {
				return QString("%1/%2/%3")
				    .arg(room->ephemeralEnabled())
				    .arg(room->getEphemeralLifetime())
				    .arg(room->getEphemeralNotReadLifetime());
			});
		};
		// With the setting unset, the room's own not-read lifetime is kept.
		inSipThread([room]() { room->activateEphemeral(60, 30); });
		inSipThread([watched]() { watched.model->setEphemeralLifetime(3600); });
		QCOMPARE(watched.take(), QStringList({"ephemeralLifetime=3600", "ephemeralEnable=1"}));
		QCOMPARE(lifetimes(), QString("1/3600/30"));

		// A new model of an ephemeral room applies the configured not-read lifetime; the unset
		// setting (-1) leaves the room as it is.
		auto modelWithSetting = [room](int setting) {
			inSipThread([room, setting]() {
				core()->getConfig()->setInt("misc", "ephemeral_not_read_lifetime", setting);
				makeQObject_ptr<ChatModel>(room);
			});
		};
		modelWithSetting(-1);
		QCOMPARE(lifetimes(), QString("1/3600/30"));
		modelWithSetting(120);
		QCOMPARE(lifetimes(), QString("1/3600/120"));

		inSipThread([watched]() { watched.model->setEphemeralLifetime(0); });
		QCOMPARE(watched.take(), QStringList({"ephemeralLifetime=0", "ephemeralEnable=0"}));
		QCOMPARE(lifetimes().left(2), QString("0/"));
		// Not-read lifetime on a room without ephemeral messages: nothing, and they stay off.
		inSipThread([watched]() { watched.model->setEphemeralNotReadLifetime(50); });
		QCOMPARE(watched.take(), QStringList());
		QCOMPARE(lifetimes().left(2), QString("0/"));
		inSipThread([]() { core()->getConfig()->setInt("misc", "ephemeral_not_read_lifetime", -1); });
	}

	void mutedAndSubject() {
		auto watched = fromSipThread([]() { return watchRoom(roomWith("sip:muted@127.0.0.1:9")); });
		inSipThread([watched]() {
			watched.model->setMuted(true);
			watched.model->setSubject("Plans");
		});
		QCOMPARE(watched.take(), QStringList({"muted=1"}));
		QCOMPARE(fromSipThread([watched]() {
			         auto room = watched.model->getMonitor();
			         return QString("%1/%2").arg(room->getMuted()).arg(QString::fromStdString(room->getSubject()));
		         }),
		         QString("1/Plans"));
	}

	// A one-to-one room's participants already match: nothing to change, own address or duplicates aside.
	void participantAddressesUnchanged() {
		const QString own = ownAddress();
		auto watched = fromSipThread([]() { return watchRoom(roomWith("sip:pat@127.0.0.1:9")); });
		inSipThread([watched, own]() {
			watched.model->setParticipantAddresses({"sip:pat@127.0.0.1:9", "sip:pat@127.0.0.1:9", own});
			watched.model->removeParticipant("sip:PAT@127.0.0.1:9");
			watched.model->setMuted(false);
		});
		QCOMPARE(watched.take(), QStringList({"muted=0"}));
		QCOMPARE(fromSipThread([watched]() { return int(watched.model->getMonitor()->getParticipants().size()); }), 1);
	}
};

ORVIA_ACCOUNT_TEST(TestChatModel)
#include "tst_chat_model.moc"
