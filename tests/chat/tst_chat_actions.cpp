// The conversations the views ask the utilities for: found or made for an address, the listed one
// when the application's list holds it.
#include "../account/AccountTests.h"
#include "ChatFixture.h"

#include "app/thread/VariantObject.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "tool/Utils.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace chatfixture;

namespace {
// The handle a look-up ends with, once its value came.
template <class Gui> Gui *valueOf(VariantObject *object) {
	if (!object || !QTest::qWaitFor([object]() { return object->getValue().isValid(); }, 10000)) return nullptr;
	return qobject_cast<Gui *>(object->getValue().value<QObject *>());
}
} // namespace

class TestChatActions : public QObject {
	Q_OBJECT

	QTemporaryDir mDir;
	callfixtures::Peer mBob;
	QQuickWindow mWindow;

	ChatGui *chatWithBob() { return valueOf<ChatGui>(Utils::getChatForAddress(mBob.uri())); }

private slots:
	void initTestCase() {
		App::getInstance()->setMainWindow(&mWindow);
		App::getInstance()->setCoreStarted(true);
		App::getInstance()->setChatList(ChatList::create());
		QVERIFY(mBob.start(mDir.path(), "bob"));
	}
	void cleanupTestCase() {
		App::getInstance()->setChatList(nullptr);
		App::getInstance()->setMainWindow(nullptr);
		mBob = callfixtures::Peer();
	}

	void conversationForAddress() {
		auto list = App::getInstance()->getChatList();
		QTRY_VERIFY_WITH_TIMEOUT(!list->isUpdating(), 10000);
		QSignalSpy added(list.get(), &ChatList::chatAdded);
		std::unique_ptr<ChatGui> first(chatWithBob());
		QVERIFY(first);
		QCOMPARE(first->getCore()->getPeerAddress(), mBob.uri());
		// The room made for it is listed and announced once created; then the listed conversation comes back.
		QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
		auto listed = list->findChatByIdentifier(first->getCore()->getIdentifier());
		QVERIFY(listed);
		std::unique_ptr<ChatGui> second(chatWithBob());
		std::unique_ptr<ChatGui> third(chatWithBob());
		QVERIFY(second && third && second.get() != third.get());
		QCOMPARE(second->getCore(), listed.get());
		QCOMPARE(third->getCore(), listed.get());
		QCOMPARE(added.size(), 1);
	}
};

ORVIA_ACCOUNT_TEST(TestChatActions)
#include "tst_chat_actions.moc"
