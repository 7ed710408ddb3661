// The calls page in the running application, signed in to kamailio as alice,
// with bob on a peer core registered there too: the dial pad opens from each of
// its buttons; a call to bob answered, one from bob missed and one declined fill
// the history; the missed-calls badge clears when the page shows; calls are
// placed from the row and the details, and a refused entry calls nobody; the
// details' menu copies the address and adds the contact; the history is cleared.
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "ProgramFlow.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/call/CallCore.h"
#include "core/call/CallList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <functional>

using visualtree::visualChild;

class TestCallsPageFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;
	callfixtures::Peer mBob;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *find(const char *name) { return mFlow.find(name); }
	QQuickItem *historyList() { return find("historyListView"); }
	AccountCore *alice() { return mApp->getAccountList()->getDefaultAccountCore().get(); }
	int appCalls() { return mApp->getCallList() ? mApp->getCallList()->rowCount() : 0; }
	QSharedPointer<CallCore> appCall() {
		auto list = mApp->getCallList();
		return list && list->rowCount() > 0 ? list->getCallAt(list->rowCount() - 1) : nullptr;
	}
	int storedLogs() {
		int count = -1;
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&count]() {
			count = int(CoreModel::getInstance()->getCore()->getCallLogs().size());
		});
		return count;
	}
	// A button's activation, as a click or a key gives it.
	void click(QQuickItem *item) {
		QVERIFY(item);
		QTRY_VERIFY_WITH_TIMEOUT(item->isVisible(), 5000);
		QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
	}
	void type(const QString &text) {
		for (const QChar c : text)
			QTest::keyClick(window(), c.toLatin1());
	}
	// Bob's side of the call alice places: it rings, bob answers, then hangs up.
	void bobAnswersThenHangsUp() {
		std::shared_ptr<vantrope::Call> call;
		QTRY_VERIFY_WITH_TIMEOUT((call = mBob.core()->getCalls().empty() ? nullptr : mBob.core()->getCalls().back()) &&
		                             call->getState() == vantrope::Call::State::IncomingReceived,
		                         10000);
		call->accept();
		QTRY_VERIFY_WITH_TIMEOUT(appCall() && appCall()->getState() == VantropeEnums::CallState::StreamsRunning, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCallsWindow() && mApp->getCallsWindow()->isVisible(), 10000);
		QVERIFY(mApp->getCallsWindow()->property("call").value<QObject *>());
		const int before = storedLogs();
		mBob.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(appCalls(), 0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(storedLogs(), before + 1, 5000);
	}
	// Bob calls alice; alice's side rings, then bob gives up or alice declines.
	void bobCalls(bool declined) {
		const int before = storedLogs();
		mBob.core()->inviteAddress(vantrope::Factory::get()->createAddress("sip:alice@127.0.0.1"));
		QTRY_VERIFY_WITH_TIMEOUT(appCall() && appCall()->getState() == VantropeEnums::CallState::IncomingReceived,
		                         10000);
		if (declined)
			emit appCall()->lDecline();
		else
			mBob.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(appCalls(), 0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(storedLogs(), before + 1, 5000);
	}
	QQuickItem *row(int index) { return ProgramFlow::itemAt(historyList(), index); }

public:
	explicit TestCallsPageFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		FLOW_STEP(mFlow.startPeer(mBob, "bob"));
		// Through the proxy as the outbound proxy, as bob: an address at 127.0.0.1 then reaches it, not port 5060.
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Proxy));
		FLOW_STEP(mFlow.openTab(0, "historyListView"));
		QTRY_VERIFY_WITH_TIMEOUT(find("historyEmptyText") && find("historyEmptyText")->isVisible(), 10000);
	}

	// The pad opens from the page's round button, its New call button and the top bar's pad button.
	void dialPadOpens() {
		QPointer<QObject> pad = find("callPage")->property("numericPadPopup").value<QObject *>();
		QVERIFY(pad);
		auto *topBar = find("magicSearchBar");
		QVERIFY(topBar);
		const QList<std::function<QQuickItem *()>> openers = {
		    [&]() { return find("orviaDialFab"); },
		    [&]() { return find("newCallButton"); },
		    [&]() { return topBar->property("numericPadButton").value<QQuickItem *>(); },
		};
		for (const auto &opener : openers) {
			click(opener());
			QTRY_VERIFY_WITH_TIMEOUT(pad && pad->property("opened").toBool(), 5000);
			QVERIFY(find("callPage"));
			QMetaObject::invokeMethod(pad, "close");
			QTRY_VERIFY_WITH_TIMEOUT(!pad->property("visible").toBool(), 5000);
		}
	}

	void callsFillTheHistory() {
		// A typed address dialled from the page goes through the proxy to bob.
		QTRY_VERIFY_WITH_TIMEOUT(find("callPage"), 10000);
		QVERIFY(QMetaObject::invokeMethod(find("callPage"), "placeDialedCall",
		                                  Q_ARG(QVariant, QString(" bob@127.0.0.1 "))));
		bobAnswersThenHangsUp();
		// A missed call while another tab is shown: the navigation bar counts it, the calls page clears it.
		auto *tabbar = find("tabbar");
		tabbar->setProperty("currentIndex", 1);
		QTRY_VERIFY_WITH_TIMEOUT(!find("callPage"), 5000);
		bobCalls(false);
		QTRY_VERIFY_WITH_TIMEOUT(alice()->getUnreadCallNotifications() > 0, 10000);
		tabbar->setProperty("currentIndex", 0);
		QTRY_COMPARE_WITH_TIMEOUT(alice()->getUnreadCallNotifications(), 0, 10000);
		bobCalls(true);

		QTRY_VERIFY_WITH_TIMEOUT(historyList() && historyList()->property("count").toInt() == 3 &&
		                             !historyList()->property("loading").toBool(),
		                         10000);
		const QStringList icons = {"arrow-elbow-left", "arrow-down-left", "arrow-up-right"};
		// Looked up anew at each try: until the view lays out its inserts, the row at an index is
		// the one that is about to move down.
		const auto shown = [this](int i, const char *child, const char *property) {
			auto *item = row(i) ? visualChild(row(i), child) : nullptr;
			return item ? item->property(property).toString() : QString();
		};
		for (int i = 0; i < 3; ++i) {
			QTRY_VERIFY2_WITH_TIMEOUT(shown(i, "statusIcon", "imageSource").contains(icons[i]),
			                          qPrintable(shown(i, "statusIcon", "imageSource")), 5000);
			// The name comes from the display-name look-up, which answers after the row is made.
			QTRY_COMPARE_WITH_TIMEOUT(shown(i, "historyName", "text"), QString("bob"), 5000);
			QVERIFY(shown(i, "historyDate", "text").startsWith("Today | "));
		}
		// The first entry is selected: the details show bob and his three calls.
		QTRY_VERIFY_WITH_TIMEOUT(find("contactDetail"), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(find("detailListView")->property("count").toInt(), 3, 5000);
	}

	void callsPlacedFromThePage() {
		// From the row's call-back button.
		click(visualChild(row(1), "historyCallButton"));
		bobAnswersThenHangsUp();
		// From the details' Call action.
		QTRY_VERIFY_WITH_TIMEOUT(find("callAction"), 5000);
		click(find("callAction")->childItems().first());
		bobAnswersThenHangsUp();
		// A name is refused with the error popup, and nothing is called.
		QVERIFY(
		    QMetaObject::invokeMethod(find("callPage"), "placeDialedCall", Q_ARG(QVariant, QString("alice smith"))));
		QTRY_VERIFY_WITH_TIMEOUT(find("informationDescription") &&
		                             find("informationDescription")->property("text").toString() ==
		                                 "Enter a valid extension, number or SIP address.",
		                         5000);
		QCOMPARE(appCalls(), 0);
	}

	void detailsMenu() {
		QTRY_VERIFY_WITH_TIMEOUT(find("detailOptions"), 5000);
		QMetaObject::invokeMethod(find("detailOptions"), "open");
		QTRY_VERIFY_WITH_TIMEOUT(find("copySIPAddressButton"), 5000);
		click(find("copySIPAddressButton"));
		QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().startsWith("sip:bob@127.0.0.1"), 5000);
		QMetaObject::invokeMethod(find("detailOptions"), "open");
		QTRY_VERIFY_WITH_TIMEOUT(find("addContactButton"), 5000);
		click(find("addContactButton"));
		QTRY_COMPARE_WITH_TIMEOUT(find("tabbar")->property("currentIndex").toInt(), 1, 5000);
		find("tabbar")->setProperty("currentIndex", 0);
		QTRY_VERIFY_WITH_TIMEOUT(historyList() && historyList()->property("count").toInt() == 5, 10000);
	}

	// Escape on the question keeps everything; Confirm empties the list and the store.
	void clearingTheHistory() {
		// Escape goes to the window that has the focus: the calls window had it during the calls,
		// and with no window manager nobody gives it back to the main window once it closes.
		QTRY_VERIFY_WITH_TIMEOUT(!mApp->getCallsWindow(), 10000);
		window()->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(window()));
		for (const bool confirm : {false, true}) {
			QMetaObject::invokeMethod(find("historyOptionsButton"), "open");
			QTRY_VERIFY_WITH_TIMEOUT(find("deleteAllHistoryButton"), 5000);
			click(find("deleteAllHistoryButton"));
			QTRY_VERIFY_WITH_TIMEOUT(find("dialogFirstButton"), 5000);
			if (confirm)
				click(find("dialogFirstButton"));
			else
				QTest::keyClick(window(), Qt::Key_Escape);
			QTRY_VERIFY_WITH_TIMEOUT(!find("dialogFirstButton"), 5000);
			if (!confirm) QCOMPARE(storedLogs(), 5);
		}
		QTRY_COMPARE_WITH_TIMEOUT(historyList()->property("count").toInt(), 0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(storedLogs(), 0, 5000);
	}

	void cleanupTestCase() {
		mBob.driver.reset();
		mFlow.proxy.stop();
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestCallsPageFlow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_calls_page_flow.moc"
