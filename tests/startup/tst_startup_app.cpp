// The application object in-process: the main road to the main window,
// remote provisioning with a core restart, and the clean shutdown.
#include "../appbase/LogCapture.h"
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "app/App.h"
#include "app/ProgramLife.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountList.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "vantrope/Config.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs `job` in the SIP thread and waits for it.
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

// A web server on the loopback, started before any thread exists (forking later is unsafe).
QTemporaryDir *gWebRoot = nullptr;
QProcess *gWebServer = nullptr;
int gWebPort = 0;
} // namespace

class TestStartupApp : public QObject {
	Q_OBJECT
	App *mApp;

	// The newest shown popup of the main window whose QML type is `type`, or null.
	QObject *shown(const char *type) {
		QObject *found = nullptr;
		for (QObject *object : mApp->getMainWindow()->findChildren<QObject *>())
			if (QByteArray(object->metaObject()->className()).startsWith(QByteArray(type) + "_QMLTYPE") &&
			    object->property("visible").toBool())
				found = object;
		return found;
	}
	QObject *toast() { return shown("InformationPopup"); }
	QObject *question() { return shown("Dialog"); }

	std::string configValue(const char *section, const char *key) {
		std::string value;
		inSipThread([&]() { value = CoreModel::getInstance()->getCore()->getConfig()->getString(section, key, ""); });
		return value;
	}

	// Restart with a provisioning address and wait for the new core.
	void provisionAndWait(const QString &url) {
		QSignalSpy restarting(mApp, &App::isRestartingChanged);
		mApp->handleFetchConfigRequest(url, false);
		QTRY_VERIFY_WITH_TIMEOUT(restarting.count() >= 2, 15000);
		QCOMPARE(restarting.last().at(0).toBool(), false);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 15000);
	}

	QString profileUrl() const { return QString("http://127.0.0.1:%1/provisioning.xml").arg(gWebPort); }

public:
	explicit TestStartupApp(App *app) : mApp(app) {}

private slots:
	void mainRoadReachesTheMainWindow() {
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 20000);
		QVERIFY(mApp->getMainWindow()->isVisible());
		QCOMPARE(mApp->getCoreGlobalState(), 2);
		QVERIFY(mApp->getSettings());
		// The lists exist once the core is On.
		QVERIFY(mApp->getAccountList());
		QVERIFY(mApp->getCallList());
		QVERIFY(mApp->getChatList());
		QVERIFY(mApp->startupElapsedMs() > 0);
	}

	// The compiled-in fonts are handed to the font database in place, without a copy:
	// their glyphs must still draw once the window is up.
	void compiledInFontsDraw() {
		QStringList families;
		for (int id = 0; id < 8; ++id)
			families << QFontDatabase::applicationFontFamilies(id);
		QVERIFY2(families.contains("Noto Sans") && families.contains("Noto Color Emoji"),
		         qPrintable(families.join(',')));
		for (const auto &[family, text] : {std::pair{"Noto Sans", QStringLiteral("Orvia")},
		                                   std::pair{"Noto Color Emoji", QStringLiteral("\U0001F600")}}) {
			QImage image(96, 48, QImage::Format_ARGB32_Premultiplied);
			image.fill(Qt::transparent);
			QPainter painter(&image);
			painter.setFont(QFont(family, 24));
			painter.setPen(Qt::black);
			painter.drawText(image.rect(), Qt::AlignCenter, text);
			painter.end();
			int drawn = 0;
			for (int y = 0; y < image.height(); ++y)
				for (int x = 0; x < image.width(); ++x)
					drawn += qAlpha(image.pixel(x, y)) > 0;
			QVERIFY2(drawn > 50, family);
		}
	}

	// A restart asked for the moment the core comes on, while the page stack is still being made
	// in the background: the half-made stack is finished, not torn down under the loader, and the
	// next core brings the window its pages again.
	void restartWhileThePagesAreMade() {
		auto *loader = mApp->getMainWindow()->findChild<QQuickItem *>("mainStackViewLoader");
		QVERIFY(loader);
		constexpr int kReady = 1, kLoading = 2; // Loader.Status
		int statusAtRestart = -1;
		QSignalSpy started(mApp, &App::coreStartedChanged);
		auto once = connect(mApp, &App::coreStartedChanged, this, [&](bool on) {
			if (!on || statusAtRestart >= 0) return;
			statusAtRestart = loader->property("status").toInt();
			mApp->restart();
		});
		inSipThread([&]() { emit CoreModel::getInstance()->requestRestart(); });
		const auto ons = [&]() {
			return std::count_if(started.begin(), started.end(), [](const auto &args) { return args.at(0).toBool(); });
		};
		QTRY_COMPARE_WITH_TIMEOUT(ons(), 2, 30000);
		disconnect(once);
		QCOMPARE(statusAtRestart, kLoading);
		QTRY_COMPARE_WITH_TIMEOUT(loader->property("status").toInt(), kReady, 10000);
		QVERIFY(mApp->getMainWindow()->property("stackView").value<QQuickItem *>());
		QVERIFY(loader->property("asynchronous").toBool());
	}

	void restartKeepsTheWindowAndConnectsOnce() {
		auto window = mApp->getMainWindow();
		auto engine = mApp->getEngine();
		auto settings = mApp->getSettings();
		auto accounts = mApp->getAccountList();
		std::shared_ptr<vantrope::Core> before;
		inSipThread([&]() { before = CoreModel::getInstance()->getCore(); });
		QSignalSpy restarting(mApp, &App::isRestartingChanged);
		QSignalSpy currentAccount(mApp, &App::currentAccountChanged);
		inSipThread([&]() { emit CoreModel::getInstance()->requestRestart(); });
		QTRY_VERIFY_WITH_TIMEOUT(restarting.count() >= 2, 15000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 15000);
		QCOMPARE(before->getGlobalState(), vantrope::GlobalState::Off);
		std::shared_ptr<vantrope::Core> after;
		qsizetype timers = 0;
		inSipThread([&]() {
			auto model = CoreModel::getInstance();
			after = model->getCore();
			timers = model->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size();
		});
		QVERIFY(after != before);
		// One timer drives the new core; the old one is gone.
		QCOMPARE(timers, 1);
		QCOMPARE(mApp->getMainWindow(), window);
		QCOMPARE(mApp->getEngine(), engine);
		QCOMPARE(mApp->getSettings(), settings);
		QCOMPARE(mApp->getAccountList(), accounts);
		// The list connections were made once, not once per start.
		emit accounts->defaultAccountChanged();
		QCOMPARE(currentAccount.count(), 1);
	}

	void webServerIsUp() {
		QVERIFY(gWebServer->state() == QProcess::Running);
		auto connects = []() {
			QTcpSocket socket;
			socket.connectToHost(QHostAddress::LocalHost, gWebPort);
			return socket.waitForConnected(200);
		};
		QTRY_VERIFY_WITH_TIMEOUT(connects(), 10000);
	}

	void provisioningSuccessRestartsTheCoreAndKeepsTheWindow_data() {
		QTest::addColumn<QString>("url");
		QTest::newRow("web server") << profileUrl();
		QTest::newRow("file") << QUrl::fromLocalFile(gWebRoot->filePath("provisioning.xml")).toString();
	}
	void provisioningSuccessRestartsTheCoreAndKeepsTheWindow() {
		QFETCH(QString, url);
		inSipThread(
		    [&]() { CoreModel::getInstance()->getCore()->getConfig()->setString("app", "provisioned_marker", ""); });
		auto window = mApp->getMainWindow();
		auto settings = mApp->getSettings();
		provisionAndWait(url);
		QCOMPARE(configValue("app", "provisioned_marker"), std::string("from the server"));
		QCOMPARE(mApp->getMainWindow(), window);
		QCOMPARE(mApp->getSettings(), settings);
		QVERIFY(!toast());
	}

	void provisioningFailureShowsItsReason() {
		provisionAndWait(QString("http://127.0.0.1:%1/missing.xml").arg(testpeers::freePort()));
		QObject *information = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((information = toast()) != nullptr, 5000);
		const QString text = information->property("description").toString();
		QVERIFY2(text.startsWith("Remote provisioning failed : ") && text.size() > 29, qPrintable(text));
		QCOMPARE(information->property("isSuccess").toBool(), false);
		QMetaObject::invokeMethod(information, "close");
		QVERIFY(mApp->getCoreStarted());
	}

	void confirmationIsAsked_data() {
		QTest::addColumn<int>("answer");
		QTest::newRow("declined") << 0;
		QTest::newRow("accepted") << 1;
	}
	void confirmationIsAsked() {
		QFETCH(int, answer);
		QSignalSpy restarting(mApp, &App::isRestartingChanged);
		mApp->handleFetchConfigRequest(profileUrl(), true);
		QObject *confirmation = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((confirmation = question()) != nullptr, 5000);
		QCOMPARE(confirmation->property("details").toString(), profileUrl());
		QMetaObject::invokeMethod(confirmation, answer == 1 ? "accepted" : "rejected");
		QMetaObject::invokeMethod(confirmation, "close");
		if (answer == 1) {
			QTRY_VERIFY_WITH_TIMEOUT(restarting.count() >= 2, 15000);
			QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 15000);
		} else {
			// Declined: a second request, accepted, restarts once; the first one added nothing.
			QTRY_VERIFY_WITH_TIMEOUT(question() == nullptr, 5000);
			mApp->handleFetchConfigRequest(profileUrl(), true);
			QTRY_VERIFY_WITH_TIMEOUT((confirmation = question()) != nullptr, 5000);
			QMetaObject::invokeMethod(confirmation, "accepted");
			QMetaObject::invokeMethod(confirmation, "close");
			QTRY_VERIFY_WITH_TIMEOUT(restarting.count() >= 2, 15000);
			QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 15000);
			QCOMPARE(restarting.count(), 2);
		}
	}

	// A command naming a file that exists nowhere is refused with its reason.
	void unresolvedAddressFromACommand() {
		emit mApp->receivedMessage(0, "fetch-config=nowhere-to-be-found.xml");
		QObject *information = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((information = toast()) != nullptr, 5000);
		QCOMPARE(information->property("description").toString(),
		         QString("Could not get file path for fetching config, return"));
		QMetaObject::invokeMethod(information, "close");
	}

	// A meeting opens the calls window without a call; no meeting, no window.
	void meetingOpensTheCallsWindow() {
		Utils::setupConference(nullptr);
		QVERIFY(!mApp->getCallsWindow());
		ConferenceInfoGui meeting;
		Utils::setupConference(&meeting);
		QQuickWindow *window = mApp->getCallsWindow();
		QVERIFY(window);
		auto *middle = window->property("middleItemStackView").value<QObject *>();
		QVERIFY(middle);
		QObject *waitingRoom = nullptr;
		QTRY_VERIFY((waitingRoom = middle->property("currentItem").value<QObject *>()) &&
		            waitingRoom->objectName() == "waitingRoom");
		QCOMPARE(waitingRoom->property("conferenceInfo").value<QObject *>(), &meeting);
		QVERIFY(window->isVisible());
		QVERIFY(!window->property("call").value<QObject *>());
		QPointer<QQuickWindow> closed = window;
		mApp->closeCallsWindow();
		QVERIFY(!mApp->getCallsWindow());
		QTRY_VERIFY(!closed);
	}

	void stateSettersEmitOnChangeOnly() {
		QSignalSpy reachable(mApp, &App::networkReachableChanged);
		const bool current = mApp->getNetworkReachable();
		mApp->setNetworkReachable(!current);
		mApp->setNetworkReachable(!current);
		QCOMPARE(reachable.count(), 1);
		mApp->setNetworkReachable(current);
		QSignalSpy lists(mApp, &App::callsChanged);
		mApp->setCallList(mApp->getCallList());
		QCOMPARE(lists.count(), 0);
	}

	// Last: the program is told to exit. A SIP thread that does not answer the start of the core ends
	// the wait at its bound, with a line that says so; the start, once the thread is free, does nothing.
	void unansweredCoreStartEndsTheWait() {
		LogCapture::install({"orviadesk.app"});
		std::atomic_bool release{false}, blocked{false};
		QMetaObject::invokeMethod(App::getSipThread()->getContextObject(), [&]() {
			blocked = true;
			QDeadlineTimer deadline(20000);
			while (!release && !deadline.hasExpired())
				QThread::yieldCurrentThread();
		});
		QTRY_VERIFY_WITH_TIMEOUT(blocked.load(), 10000);
		const bool answered = mApp->getLife().initCore(300);
		release = true;
		QVERIFY(!answered);
		inSipThread([]() {});
		const QStringList lines = LogCapture::take();
		QVERIFY2(lines.filter("did not start the core within 300 ms").size() == 1, qPrintable(lines.join('\n')));
		QCOMPARE(lines.filter("came after its wait gave up").size(), 1);
		QCOMPARE(lines.filter("Starting Core").size(), 0);
		QVERIFY(mApp->getCoreStarted());
	}
};

int main(int argc, char *argv[]) {
	QTemporaryDir webRoot;
	QFile profile(webRoot.filePath("provisioning.xml"));
	if (!profile.open(QIODevice::WriteOnly)) return 1;
	profile.write("<?xml version=\"1.0\"?>\n<config><section name=\"app\">"
	              "<entry name=\"provisioned_marker\" overwrite=\"true\">from the server</entry>"
	              "</section></config>\n");
	profile.close();
	QProcess webServer;
	gWebRoot = &webRoot;
	gWebServer = &webServer;
	gWebPort = testpeers::freePort();
	webServer.start("python3", {"-m", "http.server", QString::number(gWebPort), "--bind", "127.0.0.1", "--directory",
	                            webRoot.path()});
	webServer.waitForStarted(5000);

	return apptest::exec<TestStartupApp>(argc, argv, [&webServer]() {
		webServer.terminate();
		if (!webServer.waitForFinished(5000)) webServer.kill();
		// Clean shutdown: the SIP thread ended and took the core model with it.
		if (App::getSipThread() || CoreModel::getInstance()) {
			qCritical("The core was not stopped by the end of the SIP thread");
			return false;
		}
		return true;
	});
}

#include "tst_startup_app.moc"
