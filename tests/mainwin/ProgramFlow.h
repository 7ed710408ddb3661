#pragma once

// The start the whole-program flows share: the main window shown, kamailio on the loopback, peer
// cores registered there, and alice signed in through the sign-in page's object.

#include "../common/VisualTree.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/Kamailio.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/login/LoginPage.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml>
#include <functional>

class ProgramFlow {
public:
	explicit ProgramFlow(App *app) : mApp(app) {}

	QTemporaryDir dir;
	testpeers::Kamailio proxy;

	QQuickWindow *window() const { return mApp->getMainWindow(); }
	QQuickItem *find(const char *name) const { return visualtree::visualChild(window()->contentItem(), name); }
	// The delegate a list view has made for `index`, null while it has none.
	static QQuickItem *itemAt(QQuickItem *view, int index) {
		QQuickItem *item = nullptr;
		if (view) QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
		return item;
	}
	LoginPage *loginPage() const {
		const int id = qmlTypeId("Vantrope", 1, 0, "LoginPageCpp");
		return mApp->getEngine()->singletonInstance<LoginPage *>(id);
	}

	// Each step: empty, or what went wrong.

	// The window exposed and the proxy running.
	QString start() {
		if (!QTest::qWaitFor([this]() { return window() != nullptr; }, 20000)) return "no main window";
		if (!QTest::qWaitForWindowExposed(window())) return "the main window is not exposed";
		if (!dir.isValid()) return "no temporary folder";
		return proxy.start(dir.filePath("kamailio"));
	}

	// `peer` runs as `user`, registered at the proxy; its replies and forwards travel in CPIM.
	QString startPeer(callfixtures::Peer &peer, const QString &user) {
		if (!peer.start(dir.path(), user, proxy.peerSettings())) return user + " did not start";
		auto account = proxy.registerPeer(peer, "udp");
		if (!account) return user + " has no account";
		auto params = account->getParams()->clone();
		params->enableCpimInBasicChatRoom(true);
		account->setParams(params);
		return {};
	}

	// How alice's requests leave: through the proxy, or straight to their address (the proxy then
	// only her registrar, for peers and servers outside it).
	enum class Route { Proxy, Direct };
	QString signIn(Route route) {
		if (!QTest::qWaitFor([this]() { return window()->property("splashDismissed").toBool(); }, 10000))
			return "the splash stays";
		const QString server = proxy.uri("udp");
		loginPage()->login("alice", testpeers::Kamailio::password("alice"), "", "127.0.0.1",
		                   VantropeEnums::TransportType::Udp, route == Route::Direct ? server : "",
		                   route == Route::Proxy ? server : "");
		if (!QTest::qWaitFor(
		        [this]() { return loginPage()->getRegistrationState() == vantrope::RegistrationState::Ok; }, 15000))
			return "alice did not register";
		return {};
	}

	// What `job` gives, run in the SIP thread.
	template <class Job> static auto inSipThread(Job job) {
		decltype(job()) result{};
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&]() { result = job(); });
		return result;
	}

	// Alice's account changed as its settings would change it, in the SIP thread.
	static void changeAccount(const std::function<void(vantrope::AccountParams &)> &change) {
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&change]() {
			auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
			auto params = account->getParams()->clone();
			change(*params);
			account->setParams(params);
		});
	}

	// The stored tab, contacts on a first start, comes back first; then the user goes to the tab
	// `index`, whose page is `page`.
	QString openTab(int index, const char *page) {
		if (!QTest::qWaitFor([this]() { return find("contactPage") != nullptr; }, 10000)) return "no contacts page";
		find("tabbar")->setProperty("currentIndex", index);
		if (!QTest::qWaitFor([this, page]() { return find(page) != nullptr; }, 10000)) return QString("no ") + page;
		return {};
	}

private:
	App *mApp;
};

// A step of the start that must pass.
#define FLOW_STEP(step)                                                                                                \
	do {                                                                                                               \
		const QString flowError = (step);                                                                              \
		QVERIFY2(flowError.isEmpty(), qPrintable(flowError));                                                          \
	} while (false)
