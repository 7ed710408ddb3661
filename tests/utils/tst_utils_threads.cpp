// The utilities that cross into the SIP thread: look-ups, actions and their popups, and the blocking
// waits, on a real core in the application's SIP thread.
#include "../account/AccountFixture.h"
#include "../friend/FriendFixture.h"
#include "../thread/ThreadTestSupport.h"
#include "base/thread/VariantObject.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "model/friend/FriendsManager.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

using namespace accountfixture;

namespace {
// The main window's functions that the back end calls by name, recorded as lines.
const char *kWindow = R"(
import QtQuick
Window {
	property var calls: []
	function showInformationPopup(title, description, isSuccess) { calls.push("popup|" + title + "|" + description + "|" + isSuccess) }
	function displayContactPage(address) { calls.push("contact|" + address) }
	function displayCreateContactPage(name, address) { calls.push("create|" + name + "|" + address) }
}
)";

QVariant valueOf(VariantObject *object) {
	return object ? object->getValue() : QVariant();
}

// Waits (bounded) until the object holds `value`.
bool holds(VariantObject *object, const QVariant &value) {
	return QTest::qWaitFor([&]() { return valueOf(object) == value; }, 5000);
}

std::shared_ptr<vantrope::Friend> addContact(const QString &address, const QString &photo) {
	return fromSipThread([=]() {
		auto contact = core()->createFriend();
		contact->addAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
		contact->setPhoto(photo.toStdString());
		ToolModel::getAppFriendList()->addFriend(contact);
		return contact;
	});
}
} // namespace

class TestUtilsThreads : public QObject {
	Q_OBJECT
	QQmlEngine mEngine;
	std::unique_ptr<QQuickWindow> mWindow;

	QStringList windowCalls() {
		const QStringList calls = mWindow->property("calls").toStringList();
		mWindow->setProperty("calls", QVariantList());
		return calls;
	}
	// Waits until the window was called `count` times in all.
	QStringList waitForCalls(int count) {
		QStringList calls;
		(void)QTest::qWaitFor(
		    [&]() {
			    calls << windowCalls();
			    return calls.size() >= count;
		    },
		    5000);
		return calls;
	}

private slots:
	void initTestCase() {
		QQmlComponent component(&mEngine);
		component.setData(kWindow, QUrl());
		mWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
		QVERIFY2(mWindow, qPrintable(component.errorString()));
		App::getInstance()->setMainWindow(mWindow.get());
	}
	void cleanupTestCase() {
		App::getInstance()->setMainWindow(nullptr);
		App::getInstance()->setCoreStarted(false);
	}

	void nothingBeforeTheCoreStarts() {
		App::getInstance()->setCoreStarted(false);
		QVERIFY(!Utils::getDisplayName("sip:alice@x.org"));
		QVERIFY(!Utils::haveAccount());
		QVERIFY(!Utils::interpretUrl("alice@x.org"));
		QVERIFY(!Utils::encodeTextToQmlRichFormat("hi"));
		App::getInstance()->setCoreStarted(true);
		std::unique_ptr<VariantObject> object(Utils::getDisplayName("sip:alice@x.org"));
		QVERIFY(object);
	}

	void displayNames() {
		std::unique_ptr<VariantObject> name(Utils::getDisplayName("sip:alice@x.org"));
		QCOMPARE(valueOf(name.get()), QVariant("alice")); // the user part until the answer
		addContact("sip:alice@x.org", "");
		inSipThread([]() {
			auto contact = ToolModel::findFriendByAddressText("sip:alice@x.org");
			if (contact) contact->setName("Alice Liddell");
		});
		std::unique_ptr<VariantObject> named(Utils::getDisplayName("sip:alice@x.org"));
		QVERIFY(holds(named.get(), "Alice Liddell"));
		std::unique_ptr<VariantObject> sips(Utils::getDisplayName("sips:bob@x.org"));
		QCOMPARE(valueOf(sips.get()), QVariant("sips"));
		QVERIFY(holds(sips.get(), "bob"));
		QVERIFY(!Utils::getDisplayName("sip"));
		std::unique_ptr<VariantObject> empty(Utils::getDisplayName(""));
		QCOMPARE(valueOf(empty.get()), QVariant(""));
	}

	void interpretedAddresses() {
		inSipThread([]() { core()->setDefaultAccount(addAccount({"sip:me@example.org"})); });
		std::unique_ptr<VariantObject> full(Utils::interpretUrl("bob@x.org"));
		QCOMPARE(valueOf(full.get()), QVariant("sip:bob@x.org")); // final at once, never asked
		std::unique_ptr<VariantObject> same(Utils::interpretUrl("sip:bob@x.org"));
		QCOMPARE(valueOf(same.get()), QVariant("sip:bob@x.org"));
		std::unique_ptr<VariantObject> bare(Utils::interpretUrl("carol"));
		QCOMPARE(valueOf(bare.get()), QVariant("carol"));
		QVERIFY(holds(bare.get(), "sip:carol@example.org"));
		removeEveryAccount();
	}

	void accountsFollowAdditionsAndRemovals() {
		removeEveryAccount();
		std::unique_ptr<VariantObject> any(Utils::haveAccount());
		QVERIFY(holds(any.get(), false));
		inSipThread([]() { addAccount({"sip:me@example.org"}); });
		QVERIFY(holds(any.get(), true));
		std::unique_ptr<VariantObject> first(Utils::findLocalAccountByAddress("sip:me@example.org"));
		std::unique_ptr<VariantObject> second(Utils::findLocalAccountByAddress("sip:me@example.org"));
		QVERIFY(
		    QTest::qWaitFor([&]() { return valueOf(first.get()).isValid() && valueOf(second.get()).isValid(); }, 5000));
		auto *a = valueOf(first.get()).value<AccountGui *>();
		auto *b = valueOf(second.get()).value<AccountGui *>();
		QVERIFY(a && b && a != b && a->getCore() != b->getCore());
		QCOMPARE(a->thread(), QThread::currentThread());
		delete a;
		delete b;
		std::unique_ptr<VariantObject> stranger(Utils::findLocalAccountByAddress("sip:nobody@example.org"));
		// Own addresses are contact addresses: an account that never registered has none.
		std::unique_ptr<VariantObject> me(Utils::isMe("sip:me@example.org"));
		std::unique_ptr<VariantObject> local(Utils::isLocal("sip:me@example.org"));
		settle();
		QCOMPARE(valueOf(stranger.get()), QVariant());
		QCOMPARE(valueOf(me.get()), QVariant(false));
		QCOMPARE(valueOf(local.get()), QVariant(false));
		removeEveryAccount();
		QVERIFY(holds(any.get(), false));
	}

	// A contact event asks again only for a contact whose main address is the one looked up.
	void avatarsFollowTheirContact() {
		std::unique_ptr<VariantObject> avatar(Utils::findAvatarByAddress("sip:dan@x.org"));
		std::unique_ptr<VariantObject> probe(Utils::findAvatarByAddress("sip:eve@x.org"));
		settle();
		QCOMPARE(valueOf(avatar.get()), QVariant(""));
		auto dan = addContact("sip:dan@x.org", "image://avatar/dan.png");
		auto other = addContact("sip:other@x.org", "");
		auto eve = addContact("sip:eve@x.org", "image://avatar/eve.png");
		inSipThread([other]() {
			other->addAddress(vantrope::Factory::get()->createAddress("sip:dan@x.org"));
			emit CoreModel::getInstance()->friendUpdated(other);
		});
		inSipThread([eve]() { emit CoreModel::getInstance()->friendCreated(eve); });
		QVERIFY(holds(probe.get(), "image://avatar/eve.png"));
		QCOMPARE(valueOf(avatar.get()), QVariant("")); // the other contact's event asked nothing
		inSipThread([dan]() { emit CoreModel::getInstance()->friendCreated(dan); });
		QVERIFY(holds(avatar.get(), "image://avatar/dan.png"));
	}

	// A new list's contacts are announced together: a look-up of one of them asks again, once they are in.
	void avatarsFollowANewList() {
		std::unique_ptr<VariantObject> avatar(Utils::findAvatarByAddress("sip:fay@x.org"));
		settle();
		QCOMPARE(valueOf(avatar.get()), QVariant(""));
		inSipThread([]() {
			auto list = core()->createFriendList();
			list->setDisplayName("announced");
			list->enableDatabaseStorage(false);
			for (const char *name : {"ford", "fay", "finn"}) {
				auto contact = core()->createFriend();
				contact->addAddress(vantrope::Factory::get()->createAddress(std::string("sip:") + name + "@x.org"));
				contact->setPhoto(std::string("image://avatar/") + name + ".png");
				list->addFriend(contact);
			}
			core()->addFriendList(list);
		});
		QVERIFY(holds(avatar.get(), "image://avatar/fay.png"));
	}

	// The contact of an address: a handle in this thread over a new record, asked again when the contact appears.
	// The record is held for the view before it moves: nothing writes it from the SIP thread after.
	void contactsFollowTheirAddress() {
		LogCapture log;
		std::unique_ptr<VariantObject> found(Utils::findFriendByAddress("sip:gus@x.org"));
		std::unique_ptr<VariantObject> text(Utils::findFriendByAddress("not an address <"));
		settle();
		QVERIFY(!valueOf(found.get()).isValid());
		QVERIFY(!valueOf(text.get()).isValid());
		auto gus = addContact("sip:gus@x.org", "");
		inSipThread([gus]() { emit CoreModel::getInstance()->friendCreated(gus); });
		QVERIFY(QTest::qWaitFor([&]() { return valueOf(found.get()).isValid(); }, 5000));
		std::unique_ptr<FriendGui> gui(valueOf(found.get()).value<FriendGui *>());
		QVERIFY(gui && gui->getCore());
		QCOMPARE(gui->thread(), QThread::currentThread());
		QCOMPARE(gui->getCore()->thread(), QThread::currentThread());
		QCOMPARE(gui->getCore()->getIsStored(), true);
		QVERIFY(gui->getCore()->getDefaultAddress().contains("gus@x.org"));
		// Held for the view, the record carries a view's requests: a look-up that forgot the hold
		// would drop this one, sent as the views send it.
		emit gui->getCore()->lSetStarred(true);
		QVERIFY(QTest::qWaitFor([&]() { return gui->getCore()->getStarred(); }, 5000));
		QVERIFY(fromSipThread([gus]() { return gus->getStarred(); }));
		QCOMPARE(log.matching("outside its thread"), QStringList());
	}

	void securityLevels() {
		std::unique_ptr<VariantObject> unknown(Utils::getFriendSecurityLevel("sip:nobody@x.org"));
		std::unique_ptr<VariantObject> unknownAddress(Utils::getFriendAddressSecurityLevel("sip:nobody@x.org"));
		addContact("sip:fay@x.org", "");
		std::unique_ptr<VariantObject> known(Utils::getFriendSecurityLevel("sip:fay@x.org"));
		std::unique_ptr<VariantObject> knownAddress(Utils::getFriendAddressSecurityLevel("sip:fay@x.org"));
		QVERIFY(QTest::qWaitFor(
		    [&]() { return valueOf(known.get()).isValid() && valueOf(knownAddress.get()).isValid(); }, 5000));
		const auto level = fromSipThread([]() {
			return core()->findFriend(vantrope::Factory::get()->createAddress("sip:fay@x.org"))->getSecurityLevel();
		});
		QCOMPARE(valueOf(known.get()).value<VantropeEnums::SecurityLevel>(),
		         VantropeEnums::securityLevelFromSip(level));
		QCOMPARE(valueOf(knownAddress.get()).metaType(), QMetaType::fromType<VantropeEnums::SecurityLevel>());
		QVERIFY(!valueOf(unknown.get()).isValid());
		QVERIFY(!valueOf(unknownAddress.get()).isValid());
	}

	void richText() {
		std::unique_ptr<VariantObject> rich(Utils::encodeTextToQmlRichFormat("see https://a.b <b>", "SEE"));
		QVERIFY(!valueOf(rich.get()).isValid());
		QVERIFY(QTest::qWaitFor([&]() { return valueOf(rich.get()).isValid(); }, 5000));
		const QString text = valueOf(rich.get()).toString();
		QVERIFY2(text.startsWith("<p style='white-space: pre-wrap;'><b>SEE</b> <a "), qPrintable(text));
		QVERIFY(!text.contains("<b>\u2063") && text.contains("&lt;b"));
	}

	void contactPages() {
		windowCalls();
		Utils::openContactAtAddress("sip:dan@x.org");
		Utils::openContactAtAddress("sip:stranger@x.org");
		QCOMPARE(waitForCalls(2), (QStringList{"contact|sip:dan@x.org", "create||sip:stranger@x.org"}));
	}

	void refusedCallsShowWhy() {
		removeEveryAccount();
		windowCalls();
		Utils::createCall("sip:bob@x.org");
		Utils::createGroupCall("Standup", QStringList{"sip:bob@x.org"});
		QCOMPARE(waitForCalls(2),
		         (QStringList{"popup|Error|Your account is offline. Reconnect before placing a call.|false",
		                      "popup|Error|No default account found, can't create group call|false"}));
	}

	// A popup asked from the SIP thread reaches the window in its own thread.
	void popupFromTheSipThread() {
		windowCalls();
		inSipThread([]() { Utils::showInformationPopup("t", "d", true); });
		QCOMPARE(waitForCalls(1), QStringList{"popup|t|d|true"});
	}

	void remoteConfigurationTakesTheCommandRoad() {
		QSignalSpy commands(App::getInstance(), &SingleApplication::receivedMessage);
		Utils::useFetchConfig("https://example.org/a b.xml");
		QCOMPARE(commands.count(), 1);
		QCOMPARE(commands.first().at(1).toByteArray(), QByteArray("fetch-config=https://example.org/a b.xml"));
	}

	// A stuck SIP thread costs the interface a bounded wait where an answer is due at once, and no
	// wait where none is: the tone is handed over and played once the thread is free.
	void stuckSipThread() {
		auto held = std::make_shared<QSemaphore>();
		QObject *sip = App::getSipThread()->getContextObject();
		QMetaObject::invokeMethod(sip, ThreadSanitizer::handOver(sip, [held]() { held->acquire(); }),
		                          Qt::QueuedConnection);
		QVERIFY(!Utils::isNetworkReachable());
		Utils::playDtmf("5");
		held->release();
		settle();
	}

	void reachabilityFromTheSipThread() {
		const bool reachable = fromSipThread([]() { return core()->isNetworkReachable(); });
		QCOMPARE(Utils::isNetworkReachable(), reachable);
		bool inSip = true;
		inSipThread([&]() { inSip = Utils::isNetworkReachable() == reachable; });
		QVERIFY(inSip);
	}
};

int main(int argc, char *argv[]) {
	App app(argc, argv);
	// With the contact lists made and announced: an announcement carries the contacts its list holds by
	// then, and would answer a look-up that a test expects to stay unasked.
	if (!friendfixture::startCore()) return 1;
	App::getInstance()->setCoreStarted(true);
	TestUtilsThreads test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_utils_threads.moc"
