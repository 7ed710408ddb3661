// Group conversations in the running application: alice signed in at kamailio makes her groups at
// the conference focus with dave, erin and frank, peer cores of our library and her contacts, who
// check at their end what the focus told them. The group is made from the chats page's form, its
// subject edited, gail added, given admin rights and removed; a message edited through the bar;
// files refused past the size limit and shared; the delivery and reaction details; ephemeral
// messages gone on both sides; a group call; leaving and deleting asking first.
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "../common/TestPaths.h"
#include "../participant/GroupChats.h"
#include "../vantrope/ChatFiles.h"
#include "../vantrope/FocusProcess.h"
#include "ChatViewDriver.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/call/CallList.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"

#include <QFile>
#include <map>

using visualtree::visualChild;

namespace {
// The peers, with the names alice's address book gives them.
const std::map<QString, QString> kPeople = {
    {"dave", "Dave Stone"}, {"erin", "Erin Vale"}, {"frank", "Frank Moor"}, {"gail", "Gail Reed"}};
const QString kSubject = "Trip <b>plans</b> & more";
const QString kNewSubject = "Trip, day two";
} // namespace

class TestGroupChatFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;
	ChatViewDriver mChat{mFlow};
	Focus mFocus;
	testpeers::ServerProcess mFileServer;
	std::map<QString, callfixtures::Peer> mPeers;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *find(const char *name) { return mFlow.find(name); }
	QQuickItem *inView(const char *name) { return mChat.part(name); }
	ChatGui *shownChat() { return mChat.shown(); }
	// The page the details panel shows.
	QQuickItem *panelPage() {
		auto *loader = inView("detailsContentLoader");
		return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
	}
	bool panelShows(const char *name) { return panelPage() && panelPage()->objectName() == name; }
	QQuickItem *inPanel(const char *name) { return panelPage() ? visualChild(panelPage(), name) : nullptr; }

	// The group as the peer `who` knows it, once the focus has made it there.
	std::shared_ptr<vantrope::ChatRoom> roomOf(const QString &who) {
		return groupchats::groupRoomOf(mPeers[who].core());
	}
	// The members `who` sees, by user name, sorted, an administrator marked "*".
	QStringList seenBy(const QString &who) {
		QStringList members;
		if (const auto room = roomOf(who))
			for (const auto &participant : room->getParticipants())
				members << QString::fromStdString(participant->getAddress()->getUsername()) +
				               (participant->isAdmin() ? "*" : "");
		members.sort();
		return members;
	}
	// The texts in the group at `who`'s end, oldest first, as they read now (edits applied).
	QStringList textsAt(const QString &who) {
		QStringList texts;
		if (const auto room = roomOf(who))
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage()) texts << QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	std::shared_ptr<vantrope::ChatMessage> messageAt(const QString &who, const QString &text) {
		if (const auto room = roomOf(who))
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && message->getUtf8Text() == text.toStdString())
					return message;
		return nullptr;
	}
	// The texts of the group in the application's history.
	QStringList appTexts() {
		QStringList texts;
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&texts]() {
			for (const auto &room : CoreModel::getInstance()->getCore()->getChatRooms())
				if (room->isGroup())
					for (const auto &event : room->getHistory())
						if (auto message = event->getChatMessage())
							texts << QString::fromStdString(message->getUtf8Text());
		});
		return texts;
	}

	void keys(const QString &text) { mChat.keys(text); }
	// Typed into the composer and sent with Return.
	void send(const QString &text) {
		mChat.type(text);
		QTest::keyClick(window(), Qt::Key_Return);
	}
	// Taken from the keyboard, as a user reaching it with Tab does: Space, which buttons and rows take.
	void activate(QQuickItem *item, Qt::Key key = Qt::Key_Space) {
		QVERIFY(item);
		QTRY_VERIFY_WITH_TIMEOUT(item->isVisible() && item->isEnabled(), 5000);
		item->forceActiveFocus(Qt::TabFocusReason);
		QTRY_VERIFY(item->hasActiveFocus());
		QTest::keyClick(window(), key);
	}
	ChatMessageGui *newest(const QString &text) { return mChat.newest(text); }
	// The details panel on the conversation's information.
	void openInformation() {
		if (!inView("detailsPanel")->isVisible()) activate(inView("detailsPanelButton"));
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("conversationInfos"), 5000);
	}
	// The row of the information's action group `group` that reads `text`.
	QQuickItem *actionRow(const char *group, const QString &text) {
		auto *actions = inPanel(group);
		for (int i = 0; actions && visualChild(actions, QString("actionRow%1").arg(i)); ++i) {
			auto *entry = visualChild(actions, QString("actionRow%1").arg(i));
			if (visualChild(entry, "actionRowText")->property("text").toString() == text)
				return visualChild(entry, "actionRowBody");
		}
		return nullptr;
	}
	// The participant row whose name is `name`.
	QQuickItem *participantRow(const QString &name) {
		QQuickItem *found = nullptr;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    for (int i = 0; !found && inPanel(qPrintable(QString("participantRow%1").arg(i))); ++i) {
				    auto *row = inPanel(qPrintable(QString("participantRow%1").arg(i)));
				    if (visualChild(row, "participantName")->property("text").toString() == name) found = row;
			    }
			    return found != nullptr;
		    },
		    10000);
		return found;
	}
	// The entry `entry` of the participant row's menu, the menu opened.
	QQuickItem *menuEntry(QQuickItem *row, const char *entry) {
		auto *button = visualChild(row, "participantMenuButton");
		if (!button) return nullptr;
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
		auto *popup = button->property("popup").value<QObject *>();
		if (!popup || !QTest::qWaitFor([popup]() { return popup->property("opened").toBool(); }, 5000)) return nullptr;
		return visualChild(popup->property("contentItem").value<QQuickItem *>(), entry);
	}
	// The contact row of `name` in a participant picker.
	QQuickItem *contactRow(QQuickItem *picker, const QString &name) {
		QQuickItem *found = nullptr;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    auto *list = visualChild(visualChild(picker, "participantsContactList"), "contactsList");
			    for (int i = 0; list && !found && i < list->property("count").toInt(); ++i) {
				    auto *item = ProgramFlow::itemAt(list, i);
				    auto *text = item ? visualChild(item, "displayNameText") : nullptr;
				    if (text && text->property("text").toString() == name) found = visualChild(item, "contactArea");
			    }
			    return found != nullptr;
		    },
		    10000);
		return found;
	}
	// The main window's question, answered: Escape refuses, its Confirm button (first or second,
	// as the question has a title or not) accepts. Questions asked before may still exist, hidden.
	void answer(bool confirmed) {
		const auto shown = [this](const char *name) { return visualtree::shownChild(window()->contentItem(), name); };
		QTRY_VERIFY_WITH_TIMEOUT(shown("dialogFirstButton"), 5000);
		if (confirmed) {
			auto *accept = shown("dialogFirstButton");
			if (accept->property("text").toString() != "Confirm") accept = shown("dialogSecondButton");
			QCOMPARE(accept->property("text").toString(), QString("Confirm"));
			activate(accept);
		} else {
			// Once the question holds the keyboard, as the user who reads it then presses Escape.
			QTRY_VERIFY_WITH_TIMEOUT(
			    window()->activeFocusItem() && window()->activeFocusItem()->objectName().startsWith("dialog"), 5000);
			QTest::keyClick(window(), Qt::Key_Escape);
		}
		QTRY_VERIFY_WITH_TIMEOUT(!shown("dialogFirstButton"), 5000);
	}
	// A file of `size` bytes, holey so that a large one costs no disk.
	QString file(const QString &name, qint64 size) {
		QFile file(mFlow.dir.filePath(name));
		if (!file.open(QIODevice::WriteOnly) || !file.write("x", 1) || !file.resize(size)) return {};
		return file.fileName();
	}
	// How many files the information's shared media (or documents) page lists, once loaded; it is
	// left again for the information.
	int sharedFiles(bool medias) {
		openInformation();
		QMetaObject::invokeMethod(panelPage(), "showSharedFilesRequested", Q_ARG(bool, medias));
		int count = -1;
		if (QTest::qWaitFor(
		        [&]() {
			        return panelShows("messageSharedFilesInfos") &&
			               !inPanel("sharedFilesGrid")->property("loading").toBool();
		        },
		        10000))
			count = inPanel("sharedFilesGrid")->property("count").toInt();
		QMetaObject::invokeMethod(panelPage(), "goBackRequested");
		return count;
	}
	QStringList tabs() { return panelPage() ? panelPage()->property("tabbarModel").toStringList() : QStringList(); }
	// The texts of `field` in the rows of the message details' list.
	QStringList listed(const char *field) {
		QStringList texts;
		auto *list = panelPage() ? panelPage()->property("listView").value<QQuickItem *>() : nullptr;
		for (int i = 0; list && i < list->property("count").toInt(); ++i) {
			auto *item = ProgramFlow::itemAt(list, i);
			if (auto *text = item ? visualChild(item, field) : nullptr) texts << text->property("text").toString();
		}
		texts.sort();
		return texts;
	}

public:
	explicit TestGroupChatFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		QVERIFY(mFocus.start());
		const QString upload = chatfixtures::startFileServer(
		    mFileServer, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), mFlow.dir.filePath("server"));
		QVERIFY(!upload.isEmpty());
		// Each peer reached at its own address, making its groups at the focus; alice's contact.
		for (const auto &[user, name] : kPeople) {
			auto &peer = mPeers[user];
			QVERIFY(peer.start(mFlow.dir.path(), user));
			QVERIFY(groupchats::useFactory(peer.core(), peer.uri(), mFocus.factory()));
			peer.core()->setFileTransferServer(upload.toStdString());
			const QString uri = peer.uri();
			ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [uri, contactName = name]() {
				auto contact = CoreModel::getInstance()->getCore()->createFriend();
				contact->setName(contactName.toStdString());
				contact->addAddress(vantrope::Factory::get()->createAddress(uri.toStdString()));
				ToolModel::getAppFriendList()->addFriend(contact);
			});
		}
		// The proxy is alice's registrar; the focus and the peers are reached straight.
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Direct));
		// As migrated accounts have it: replies and edits in CPIM.
		ProgramFlow::changeAccount([](vantrope::AccountParams &params) { params.enableCpimInBasicChatRoom(true); });
		// The factory set in the account's settings.
		auto alice = mApp->getAccountList()->getDefaultAccountCore();
		QVERIFY(alice);
		alice->setConferenceFactoryAddress(mFocus.factory());
		alice->save();
		QTRY_COMPARE_WITH_TIMEOUT(alice->getConferenceFactoryAddress(), mFocus.factory(), 5000);
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [upload]() {
			CoreModel::getInstance()->getCore()->setFileTransferServer(upload.toStdString());
		});
		FLOW_STEP(mFlow.openTab(2, "chatListView"));
	}

	// Made from the page's group form: a subject from outside and three contacts, each of whom
	// joins; the view opens on it, its subject as plain text.
	void createGroup() {
		QVERIFY(QMetaObject::invokeMethod(find("chatPage"), "goToNewChat"));
		QTRY_VERIFY_WITH_TIMEOUT(find("newChatForm") && !find("listStackView")->property("busy").toBool(), 5000);
		activate(find("groupCreationButton"));
		QTRY_VERIFY_WITH_TIMEOUT(find("groupChatItem"), 5000);
		auto *form = find("groupChatItem");
		auto *picker = form->property("addParticipantsLayout").value<QQuickItem *>();
		QVERIFY(picker);
		// Once shown, the page gives the picker the keyboard: typing starts after that.
		QTRY_VERIFY_WITH_TIMEOUT(!find("listStackView")->property("busy").toBool() && picker->hasActiveFocus(), 5000);
		for (const char *user : {"dave", "erin", "frank"}) {
			const int before = form->property("selectedParticipantsCount").toInt();
			activate(contactRow(picker, kPeople.at(user)));
			QTRY_COMPARE(form->property("selectedParticipantsCount").toInt(), before + 1);
		}
		auto *name = form->property("groupName").value<QQuickItem *>();
		QVERIFY(name);
		name->forceActiveFocus();
		keys(kSubject);
		QCOMPARE(name->property("text").toString(), kSubject);
		activate(find("groupCallButton"));
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(roomOf(user) && roomOf(user)->getSubject() == kSubject.toStdString(), user,
			                          10000);
		QTRY_VERIFY_WITH_TIMEOUT(shownChat() && shownChat()->getCore()->getIsGroupChat(), 10000);
		// Then the list has it, selected: the view keeps that one.
		QTRY_VERIFY_WITH_TIMEOUT(
		    ChatViewDriver::chatIn(find("chatListView")->property("currentChatGui")) == shownChat(), 10000);
		QCOMPARE(shownChat()->getCore()->getTitle(), kSubject);
		QCOMPARE(inView("chatName")->property("text").toString(), kSubject);
		QCOMPARE(inView("chatName")->property("textFormat").toInt(), int(Qt::PlainText));
		QCOMPARE(seenBy("dave"), QStringList({"alice*", "erin", "frank"}));
	}

	// The administrator renames the group from its information; every member hears it.
	void subjectEdited() {
		openInformation();
		// The pencil opens the field with the keyboard in it; Return there saves.
		activate(inPanel("subjectToggle"));
		QTRY_VERIFY(inPanel("subjectEdit") && inPanel("subjectEdit")->isVisible());
		QTRY_VERIFY(inPanel("subjectEdit")->hasActiveFocus());
		QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
		keys(kNewSubject);
		QTest::keyClick(window(), Qt::Key_Return);
		QTRY_VERIFY(!inPanel("subjectEdit")->isVisible());
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(roomOf(user)->getSubject() == kNewSubject.toStdString(), user, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(shownChat()->getCore()->getTitle(), kNewSubject, 10000);
	}

	// Gail added through the management panel, given admin rights from her row's menu, then
	// removed after the question: the focus tells the others each time.
	void participantsManaged() {
		openInformation();
		activate(inPanel("manageParticipantsButton"));
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("manageParticipants"), 5000);
		auto *picker = inPanel("manageParticipantsLayout");
		activate(contactRow(picker, kPeople.at("gail")));
		QTRY_COMPARE(picker->property("selectedParticipantsCount").toInt(), 5);
		activate(inPanel("manageParticipantsApplyButton"));
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("dave"), QStringList({"alice*", "erin", "frank", "gail"}), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("gail"), QStringList({"alice*", "dave", "erin", "frank"}), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("conversationInfos"), 10000);

		activate(menuEntry(participantRow(kPeople.at("gail")), "adminEntry"));
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("erin"), QStringList({"alice*", "dave", "frank", "gail*"}), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(visualChild(participantRow(kPeople.at("gail")), "participantAdminMark")->isVisible(),
		                         10000);

		// Kept when the question is refused; gone once it is confirmed.
		activate(menuEntry(participantRow(kPeople.at("gail")), "removeEntry"));
		answer(false);
		activate(menuEntry(participantRow(kPeople.at("dave")), "adminEntry"));
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("erin"), QStringList({"alice*", "dave*", "frank", "gail*"}), 10000);
		// The rows are made again with the news: gail's is reached once they are.
		QTRY_VERIFY_WITH_TIMEOUT(visualChild(participantRow(kPeople.at("dave")), "participantAdminMark")->isVisible(),
		                         10000);
		activate(menuEntry(participantRow(kPeople.at("gail")), "removeEntry"));
		answer(true);
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("frank"), QStringList({"alice*", "dave*", "erin"}), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(shownChat()->getCore()->getParticipantsAddresses().size(), 4, 10000);
	}

	// Sent, then edited through the bar: every member reads the new text.
	void editThroughTheBar() {
		send("meet at 9");
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(textsAt(user).contains("meet at 9"), user, 10000);
		ChatMessageGui *sent = newest("meet at 9");
		QVERIFY(sent);
		QVERIFY(QMetaObject::invokeMethod(inView("chatMessagesListView"), "editMessageRequested",
		                                  Q_ARG(ChatMessageGui *, sent)));
		QTRY_VERIFY(inView("selectedFilesArea")->isVisible());
		QCOMPARE(inView("messageSender")->property("text").toString(), QString("meet at 9"));
		QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
		keys("meet at 10");
		QTest::keyClick(window(), Qt::Key_Return);
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(textsAt(user).contains("meet at 10") && !textsAt(user).contains("meet at 9"),
			                          qPrintable(textsAt(user).join(" | ")), 10000);
		QTRY_VERIFY(!inView("selectedFilesArea")->isVisible());
	}

	// Who read and who received a message, from the members' own notifications; who reacted.
	void deliveryAndReactions() {
		send("who reads this?");
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(messageAt(user, "who reads this?"), user, 10000);
		roomOf("dave")->markAsRead();
		messageAt("erin", "who reads this?")->createReaction("👍")->send();
		ChatMessageGui *message = newest("who reads this?");
		QVERIFY(message);

		QVERIFY(QMetaObject::invokeMethod(inView("chatMessagesListView"), "showImdnStatusForMessageRequested",
		                                  Q_ARG(ChatMessageGui *, message)));
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("messageImdnStatusInfos"), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(tabs(), QStringList({"read 1", "received 2", "sent 0", "error 0"}), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(listed("imdnName"), QStringList({kPeople.at("dave")}), 5000);
		panelPage()->property("tabbar").value<QObject *>()->setProperty("currentIndex", 1);
		QTRY_COMPARE_WITH_TIMEOUT(listed("imdnName"), QStringList({kPeople.at("erin"), kPeople.at("frank")}), 5000);

		QVERIFY(QMetaObject::invokeMethod(inView("chatMessagesListView"), "showReactionsForMessageRequested",
		                                  Q_ARG(ChatMessageGui *, message)));
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("messageReactionsInfos"), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(tabs(), QStringList({"Reactions 1", "👍 1"}), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(listed("reactionName"), QStringList({kPeople.at("erin")}), 5000);
		QCOMPARE(listed("reactionEmoji"), QStringList({"👍"}));
		activate(inPanel("messageInfosBackButton"));
		QTRY_VERIFY(!inView("detailsPanel")->isVisible());
	}

	// A file one byte over the limit is refused with the content list's popup; a picture and a
	// document go, and one comes from dave: the shared media and documents list them.
	void filesShared() {
		const QString big = file("big.bin", 524288001);
		const QString photo = mFlow.dir.filePath("photo.png");
		QVERIFY(QFile::copy(testpaths::sourcePath("data/image/orvia_logo.png"), photo));
		const QString notes = file("notes.txt", 64);
		QVERIFY(QMetaObject::invokeMethod(inView("messageSender"), "dropped", Q_ARG(QVariant, QStringList(big))));
		QTRY_VERIFY_WITH_TIMEOUT(find("informationTitle") && find("informationTitle")->isVisible(), 5000);
		QCOMPARE(inView("selectedFiles")->property("count").toInt(), 0);
		const QStringList both = {photo, notes};
		QVERIFY(QMetaObject::invokeMethod(inView("messageSender"), "dropped", Q_ARG(QVariant, both)));
		QTRY_COMPARE_WITH_TIMEOUT(inView("selectedFiles")->property("count").toInt(), 2, 10000);
		send("two files");
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(textsAt(user).contains("two files"), user, 15000);
		const QString minutes = mPeers["dave"].folder + "/minutes.pdf";
		QVERIFY(chatfixtures::writeRandomFile(minutes, 4096));
		auto fromDave = roomOf("dave")->createEmptyMessage();
		fromDave->addFileContent(chatfixtures::fileContent(minutes, "application", "pdf"));
		fromDave->send();
		QTRY_VERIFY_WITH_TIMEOUT(
		    shownChat()->getCore()->getLastMessage() && !shownChat()->getCore()->getLastMessage()->isOutgoing(), 15000);

		QTRY_COMPARE_WITH_TIMEOUT(sharedFiles(true), 1, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(sharedFiles(false), 2, 10000);
	}

	// Set to a minute from the information; then, so that the test does not wait the minute out, to
	// two seconds through the same request: a message read by every member goes at both ends.
	void ephemeralMessagesGo() {
		openInformation();
		activate(actionRow("otherActions", "Enable ephemeral messages"), Qt::Key_Return);
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("ephemeralSettings"), 5000);
		activate(inPanel("ephemeralChoice0"), Qt::Key_Space);
		QTRY_COMPARE(panelPage()->property("selectedLifetime").toInt(), 60);
		activate(inPanel("ephemeralBackButton"));
		QTRY_COMPARE_WITH_TIMEOUT(shownChat()->getCore()->getEphemeralLifetime(), 60, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(panelShows("conversationInfos"), 5000);
		QTRY_VERIFY(inView("ephemeralLine")->isVisible());

		QQuickItem *timeline = inView("chatMessagesListView");
		const int beforeChange = timeline->property("count").toInt();
		shownChat()->getCore()->lSetEphemeralLifetime(2);
		QTRY_COMPARE_WITH_TIMEOUT(shownChat()->getCore()->getEphemeralLifetime(), 2, 10000);
		// The change's notice is in the timeline before the count is taken.
		QTRY_COMPARE_WITH_TIMEOUT(timeline->property("count").toInt(), beforeChange + 1, 5000);
		const int shown = timeline->property("count").toInt();
		send("gone once read");
		for (const char *user : {"dave", "erin", "frank"}) {
			QTRY_VERIFY2_WITH_TIMEOUT(messageAt(user, "gone once read"), user, 10000);
			QCOMPARE(messageAt(user, "gone once read")->getEphemeralLifetime(), 2);
			roomOf(user)->markAsRead();
		}
		QVERIFY(newest("gone once read"));
		QTRY_VERIFY_WITH_TIMEOUT(!appTexts().contains("gone once read"), 30000);
		QTRY_COMPARE_WITH_TIMEOUT(timeline->property("count").toInt(), shown, 5000);
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(!textsAt(user).contains("gone once read"), user, 30000);
		QVERIFY(appTexts().contains("meet at 10"));
	}

	// The header's call button asks first; confirmed, the members are called.
	void groupCall() {
		activate(inView("callButton"));
		answer(false);
		activate(inView("callButton"));
		answer(true);
		for (const char *user : {"dave", "erin", "frank"})
			QTRY_VERIFY2_WITH_TIMEOUT(!mPeers[user].core()->getCalls().empty() &&
			                              mPeers[user].core()->getCalls().back()->getState() ==
			                                  vantrope::Call::State::IncomingReceived,
			                          user, 15000);
		// The members only: the user does not call herself.
		QStringList called;
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&called]() {
			for (const auto &call : CoreModel::getInstance()->getCore()->getCalls())
				called << QString::fromStdString(call->getRemoteAddress()->getUsername());
		});
		called.sort();
		QCOMPARE(called, QStringList({"dave", "erin", "frank"}));
		for (const char *user : {"dave", "erin", "frank"})
			mPeers[user].core()->terminateAllCalls();
		// Every leg released in the core, not only gone from the list: a leg released later hands
		// the list a current call again, and its calls window would take the next question's keys.
		const auto coreCalls = []() {
			int calls = -1;
			ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
			                              [&calls]() { calls = CoreModel::getInstance()->getCore()->getCallsNb(); });
			return calls;
		};
		QTRY_COMPARE_WITH_TIMEOUT(coreCalls(), 0, 15000);
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getCallList()->rowCount(), 0, 15000);
		// The calls window gone (it closes itself a moment after the last call), the main window
		// has the keyboard again.
		QTRY_VERIFY_WITH_TIMEOUT(!mApp->getCallsWindow() || !mApp->getCallsWindow()->isVisible(), 10000);
		window()->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(window()));
	}

	// Leaving asks first; refused, alice stays; confirmed, the others see her go. Deleting the
	// conversation from its row's menu asks too.
	void leaveAndDelete() {
		openInformation();
		activate(actionRow("otherActions", "Leave Chat Room"), Qt::Key_Return);
		answer(false);
		activate(actionRow("otherActions", "Leave Chat Room"), Qt::Key_Return);
		answer(true);
		QTRY_COMPARE_WITH_TIMEOUT(seenBy("dave"), QStringList({"erin", "frank"}), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(shownChat()->getCore()->getIsReadOnly(), 10000);

		auto *list = find("chatListView");
		QCOMPARE(list->property("count").toInt(), 1);
		QQuickItem *row = ProgramFlow::itemAt(list, 0);
		QVERIFY(row);
		QTest::mouseClick(window(), Qt::RightButton, {},
		                  row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint());
		QTRY_VERIFY_WITH_TIMEOUT(visualChild(row, "chatroomPopup"), 5000);
		auto *menu = visualChild(row, "chatroomPopup")->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 5000);
		activate(visualChild(menu->property("contentItem").value<QQuickItem *>(), "deleteEntry"));
		answer(false);
		QCOMPARE(list->property("count").toInt(), 1);
		QTest::mouseClick(window(), Qt::RightButton, {},
		                  row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint());
		QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 5000);
		activate(visualChild(menu->property("contentItem").value<QQuickItem *>(), "deleteEntry"));
		answer(true);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 0, 10000);
		QVERIFY(appTexts().isEmpty());
	}

	void cleanupTestCase() {
		find("tabbar")->setProperty("currentIndex", 0);
		QTRY_VERIFY_WITH_TIMEOUT(!find("chatPage"), 10000);
		for (auto &[user, peer] : mPeers)
			peer.driver.reset();
		mFlow.proxy.stop();
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestGroupChatFlow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_group_chat_flow.moc"
