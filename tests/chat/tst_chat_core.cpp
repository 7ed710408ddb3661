// The conversation object between the application's core and a peer: what it shows of its room,
// the requests of the views and what comes back from the room, across the two threads.
#include "../account/AccountTests.h"
#include "../vantrope/ChatNews.h"
#include "ChatFixture.h"

#include "app/App.h"
#include "base/thread/VariantObject.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EventLogCore.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Friend.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace chatfixture;

class TestChatCore : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	int mRun = 0;
	callfixtures::Peer mBob;
	std::shared_ptr<chatfixtures::RoomNews> mBobNews;
	QSharedPointer<ChatCore> mChat;

	// The signals of the conversation, in order, as names.
	QStringList *record() {
		auto *seen = new QStringList;
		connect(mChat.get(), &ChatCore::ephemeralLifetimeChanged, this, [seen]() { *seen << "lifetime"; });
		connect(mChat.get(), &ChatCore::ephemeralEnabledChanged, this, [seen]() { *seen << "enabled"; });
		connect(mChat.get(), &ChatCore::mutedChanged, this, [seen]() { *seen << "muted"; });
		connect(mChat.get(), &ChatCore::participantAddressesChanged, this, [seen](bool) { *seen << "participants"; });
		connect(mChat.get(), &ChatCore::eventListCleared, this, [seen]() { *seen << "cleared"; });
		connect(mChat.get(), &ChatCore::deleted, this, [seen]() { *seen << "deleted"; });
		return seen;
	}

private slots:
	void init() {
		mBob = callfixtures::Peer();
		QVERIFY(mBob.start(mDir.path() + "/run" + QString::number(++mRun), "bob"));
		mBobNews = std::make_shared<chatfixtures::RoomNews>();
		peerRoom(mBob)->addListener(mBobNews);
		const QString bobUri = mBob.uri();
		mChat = fromSipThread([bobUri]() { return ChatCore::create(roomWith(bobUri)); });
		QVERIFY(mChat);
		QCOMPARE(mChat->thread(), QCoreApplication::instance()->thread());
	}
	void cleanup() {
		if (mChat) disconnect(mChat.get(), nullptr, this, nullptr);
		mChat.reset();
		settle();
		mBob = callfixtures::Peer();
	}

	void basicRoom() {
		const QString bobUri = mBob.uri();
		const QString name = fromSipThread([bobUri]() {
			return ToolModel::getDisplayNameOfAddress(vantrope::Factory::get()->createAddress(bobUri.toStdString()));
		});
		QVERIFY(mChat->getIsBasic());
		QVERIFY(!mChat->getIsGroupChat());
		QCOMPARE(mChat->getTitle(), name);
		QCOMPARE(mChat->getAvatarUri(), name);
		QCOMPARE(mChat->getPeerAddress(), bobUri);
		QCOMPARE(mChat->getChatRoomAddress(), bobUri);
		QCOMPARE(mChat->getLocalAddress(), ownAddress());
		QVERIFY(!mChat->getIdentifier().isEmpty());
		QVERIFY(!mChat->getIsReadOnly());
		QVERIFY(!mChat->getIsSecured());
		QCOMPARE(mChat->getLastMessageGui(), nullptr);
		QCOMPARE(mChat->getLastMessageText(), QString());
		QCOMPARE(mChat->getLastMessageState(), VantropeEnums::ChatMessageState::StateIdle);
		QCOMPARE(mChat->getParticipantsAddresses().size(), 2);
		QCOMPARE(mChat->getParticipantsAddresses().first(), bobUri);
		// Each read gives the same handles while the participants stay.
		const QVariantList handles = mChat->getParticipantsGui();
		QCOMPARE(handles.size(), 2);
		QCOMPARE(mChat->getParticipantsGui(), handles);
		for (const auto &handle : handles)
			delete handle.value<QObject *>();

		// A handle made in the SIP thread ends up in the GUI thread, over the same conversation.
		auto chat = mChat;
		ChatGui *handle = fromSipThread([chat]() { return new ChatGui(chat); });
		QCOMPARE(handle->thread(), QCoreApplication::instance()->thread());
		QCOMPARE(handle->getCore(), mChat.get());
		delete handle;
	}

	void richTextMentionsTheRoomsParticipants() {
		ChatGui chat(mChat);
		const bool started = App::getInstance()->getCoreStarted();
		App::getInstance()->setCoreStarted(true);
		const auto restore = qScopeGuard([started]() { App::getInstance()->setCoreStarted(started); });
		std::unique_ptr<VariantObject> withRoom(Utils::encodeTextToQmlRichFormat("hi @bob and @carol", {}, {}, &chat));
		std::unique_ptr<VariantObject> withoutRoom(Utils::encodeTextToQmlRichFormat("hi @bob"));
		QVERIFY(withRoom && withoutRoom);
		QTRY_VERIFY_WITH_TIMEOUT(withRoom->getValue().isValid() && withoutRoom->getValue().isValid(), 5000);
		const QString text = withRoom->getValue().toString();
		QVERIFY2(text.contains("mention:" + mBob.uri()) && text.contains("@bob</a>"), qPrintable(text));
		QVERIFY2(!text.contains("@carol</a>"), qPrintable(text));
		QVERIFY(!withoutRoom->getValue().toString().contains("mention:"));
	}

	void conversation() {
		QSignalSpy inserted(mChat.get(), &ChatCore::eventsInserted);
		emit mChat->lSendTextMessage("   ");
		emit mChat->lSendTextMessage("hi");
		QTRY_COMPARE_WITH_TIMEOUT(inserted.size(), 1, 10000);
		QCOMPARE(inserted.first().first().value<QList<QSharedPointer<EventLogCore>>>().size(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getLastMessageText(), QString("hi"), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(mBobNews->received.size(), size_t(1), 10000);
		const QDateTime sentAt = mChat->getLastUpdatedTime();

		// Bob types: his name shows; his answer clears it, counts as unread and becomes the last message.
		auto bobRoom = peerRoom(mBob);
		bobRoom->composeTextMessage();
		QTRY_VERIFY_WITH_TIMEOUT(!mChat->getComposingName().isEmpty(), 10000);
		QCOMPARE(mChat->getComposingAddress(), mBob.uri());
		bobRoom->createMessageFromUtf8("hello back")->send();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getUnreadMessagesCount(), 1, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getLastMessageText(), QString("hello back"), 5000);
		QCOMPARE(inserted.size(), 2);
		QVERIFY(mChat->getLastUpdatedTime() >= sentAt);
		QTRY_VERIFY_WITH_TIMEOUT(mChat->getComposingName().isEmpty(), 10000);
		QCOMPARE(mChat->getComposingAddress(), mBob.uri());
		QCOMPARE(mBobNews->received.size(), size_t(1)); // the blank text never went

		// Two reads of the last message: one handle.
		std::unique_ptr<ChatMessageGui> first(mChat->getLastMessageGui());
		QVERIFY(first);
		QCOMPARE(mChat->getLastMessageGui(), first.get());

		// Marked read once the window the user last used is active, however often asked before.
		QQuickWindow window;
		App::getInstance()->setLastActiveWindow(&window);
		auto reads = std::make_shared<int>(0);
		inSipThread([reads, room = mChat->getModel()->getMonitor()]() {
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::chatRoomRead, CoreModel::getInstance().get(),
			                 [reads, room](auto, auto read) {
				                 if (read == room) ++*reads;
			                 });
		});
		for (int i = 0; i < 3; ++i)
			emit mChat->lMarkAsRead();
		settle();
		QCOMPARE(mChat->getUnreadMessagesCount(), 1);
		window.show();
		window.requestActivate();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getUnreadMessagesCount(), 0, 10000);
		settle();
		QCOMPARE(fromSipThread([reads]() { return *reads; }), 1);
		App::getInstance()->setLastActiveWindow(nullptr);
		inSipThread(
		    []() { QObject::disconnect(CoreModel::getInstance().get(), &CoreModel::chatRoomRead, nullptr, nullptr); });
	}

	// Writing a property asks the room; the value changes when the room reports back.
	void requestsComeBack() {
		std::unique_ptr<QStringList> seen(record());
		mChat->setProperty("muted", true);
		QVERIFY(!mChat->getMuted());
		QTRY_VERIFY_WITH_TIMEOUT(mChat->getMuted(), 5000);
		mChat->setProperty("ephemeralLifetime", 60);
		QCOMPARE(mChat->getEphemeralLifetime(), 0);
		QTRY_VERIFY_WITH_TIMEOUT(mChat->getEphemeralEnabled(), 5000);
		QCOMPARE(mChat->getEphemeralLifetime(), 60);
		emit mChat->lSetEphemeralLifetime(0);
		QTRY_VERIFY_WITH_TIMEOUT(!mChat->getEphemeralEnabled(), 5000);
		QCOMPARE(mChat->getEphemeralLifetime(), 0);
		// The participants as they are, own address included: nothing to change, nothing said.
		emit mChat->lSetParticipantsAddresses({mBob.uri(), ownAddress()});
		emit mChat->lSetMuted(false);
		QTRY_VERIFY_WITH_TIMEOUT(!mChat->getMuted(), 5000);
		QCOMPARE(*seen, QStringList({"muted", "lifetime", "enabled", "lifetime", "enabled", "muted"}));

		// The unread count falling to 0 asks for the room to be read, once.
		QSignalSpy markAsRead(mChat.get(), &ChatCore::lMarkAsRead);
		mChat->setUnreadMessagesCount(3);
		mChat->setUnreadMessagesCount(0);
		mChat->setUnreadMessagesCount(0);
		QCOMPARE(markAsRead.size(), 1);

		seen->clear();
		emit mChat->lDeleteHistory();
		QTRY_COMPARE_WITH_TIMEOUT(*seen, QStringList({"cleared"}), 5000);
		emit mChat->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->getChatRoomState(), VantropeEnums::ChatRoomState::Deleted, 5000);
		QCOMPARE(*seen, QStringList({"cleared", "deleted"}));
	}

	// News of the room that the SIP thread handles while its conversation is being destroyed touch
	// nothing of the conversation: the handler reads the room and its post finds no one. Fired from
	// the conversation's `destroyed`, when its own members are gone but its connections not yet.
	void newsWhileTheConversationGoes_data() {
		QTest::addColumn<QString>("news");
		for (const char *news : {"participantAdded", "conferenceJoined", "chatMessagesReceived", "friendUpdated"})
			QTest::newRow(news) << QString(news);
	}
	void newsWhileTheConversationGoes() {
		QFETCH(QString, news);
		auto model = mChat->getModel();
		auto room = model->getMonitor();
		const QString bobUri = mBob.uri();
		auto contact = fromSipThread([bobUri]() {
			auto made = core()->createFriend();
			made->setAddress(vantrope::Factory::get()->createAddress(bobUri.toStdString()));
			return made;
		});
		bool handled = false;
		connect(mChat.get(), &QObject::destroyed, [&]() {
			inSipThread([&]() {
				if (news == "participantAdded") emit model->participantAdded(room, nullptr);
				if (news == "conferenceJoined") emit model->conferenceJoined(room, nullptr);
				if (news == "chatMessagesReceived") emit model->chatMessagesReceived(room, {});
				if (news == "friendUpdated") emit CoreModel::getInstance()->friendUpdated(contact);
			});
			handled = true;
		});
		mChat.reset();
		QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
		settle();
		inSipThread([&model, &contact]() {
			model.reset();
			contact.reset();
		});
	}

	// An account that requires encrypted messaging never writes in an unencrypted room, whatever
	// state the room reports later.
	void encryptionMandatoryKeepsRoomReadOnly() {
		const QString bobUri = mBob.uri();
		auto chat = fromSipThread([bobUri]() {
			const int port = core()->getConfig()->getInt("sip", "sip_udp_port", 0);
			auto account = addAccount({QString("sip:secure@127.0.0.1:%1").arg(port)});
			auto params = account->getParams()->clone();
			params->setInstantMessagingEncryptionMandatory(true);
			account->setParams(params);
			auto conference = core()->createConferenceParams(nullptr);
			conference->enableChat(true);
			conference->enableGroup(false);
			conference->setAccount(account);
			conference->getChatParams()->setBackend(vantrope::ChatParams::Backend::Basic);
			return ChatCore::create(
			    core()->createChatRoom(conference, {vantrope::Factory::get()->createAddress(bobUri.toStdString())}));
		});
		QVERIFY(chat->getIsReadOnly());
		QVERIFY(!chat->getIsEncrypted());
		QSignalSpy readOnly(chat.get(), &ChatCore::readOnlyChanged);
		emit chat->lDelete();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getChatRoomState(), VantropeEnums::ChatRoomState::Deleted, 5000);
		QVERIFY(chat->getIsReadOnly());
		QCOMPARE(readOnly.size(), 0);
		inSipThread([]() {
			for (const auto &account : core()->getAccountList())
				if (account->getParams()->getInstantMessagingEncryptionMandatory()) core()->removeAccount(account);
		});
	}
};

ORVIA_ACCOUNT_TEST(TestChatCore)
#include "tst_chat_core.moc"
