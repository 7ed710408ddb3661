// The core model's life in its own thread: start from configuration files,
// the start-up migration, restarts, and the stop at the end of the thread.
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "model/logger/QtLogger.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Config.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/LoggingService.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>
#include <unistd.h>

// Sees the library's line for a core that reached Off, whatever thread writes it.
struct StopWatcher : vantrope::LoggingServiceListener {
	// The library calls this on the thread that logs while the test thread reads the flag through
	// stopped, hence the mutex. The match depends on the library's wording, and once set the flag
	// stays set.
	void onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &, const std::string &, vantrope::LogLevel,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> lock(mMutex);
		if (message.find("global state Off") != std::string::npos) mStopped = true;
	}
	bool stopped() {
		std::lock_guard<std::mutex> lock(mMutex);
		return mStopped;
	}
	std::mutex mMutex;
	bool mStopped = false;
};

namespace {
// What `write` prints on standard error.
QByteArray standardErrorOf(const std::function<void()> &write) {
	QTemporaryFile file;
	// Without a temporary file the result is empty and the job does not run at all.
	if (!file.open()) return {};
	// Text buffered before the switch belongs to the old target; unflushed, it would land in the
	// file and look like output of the job.
	fflush(stderr);
	// dup2 closes the descriptor it replaces, so this duplicate is the way back to the real
	// standard error.
	const int saved = dup(STDERR_FILENO);
	dup2(file.handle(), STDERR_FILENO);
	write();
	// The second flush must come before the switch back, or buffered output of the job would miss
	// the file.
	fflush(stderr);
	dup2(saved, STDERR_FILENO);
	close(saved);
	file.seek(0);
	return file.readAll();
}
} // namespace

// The slots run in the order they are declared and share one model that lives on mThread.
// initTestCase starts the thread, startWith gives the model a new core on a new file, and the last
// slot ends the thread and gives mModel away, so no slot that uses the model can follow it. Work
// on the core goes through inSipThread; because that call waits, jobs may capture locals by
// reference.
class TestCoreModel : public QObject {
	Q_OBJECT
	Thread mThread;
	QTemporaryDir mDir;
	std::shared_ptr<CoreModel> mModel;

	// Runs `job` in the SIP thread and waits for it.
	template <class Job> void inSipThread(Job job) { ThreadSanitizer::blockingCall(mModel.get(), job); }

	// Starts a core (again) on `content`, returns its configuration.
	std::shared_ptr<vantrope::Config> startWith(const QByteArray &content) {
		// A new file for each start (rc-1, rc-2 and so on) keeps settings saved by an earlier core
		// out of the next test.
		const QString path = mDir.filePath(QString("rc-%1").arg(++mFiles));
		QFile file(path);
		file.open(QIODevice::WriteOnly);
		file.write(content);
		file.close();
		std::shared_ptr<vantrope::Config> config;
		inSipThread([&]() {
			// The first call finds no core to stop. Later calls stop the running one before the
			// path changes and a new start follows.
			if (auto core = mModel->getCore()) core->stop();
			mModel->setConfigPath(path);
			mModel->start();
			// Read after start, so this is the new core's configuration; one returned by an
			// earlier call belongs to a core that has been stopped.
			config = mModel->getCore()->getConfig();
		});
		return config;
	}
	// Counts the starts; the directory test also builds its database names from it.
	int mFiles = 0;

	// What the start leaves of each account's parameters, in account order.
	struct AccountView {
		// Plain copies taken in the SIP thread, so the tests can compare them in their own thread
		// without touching library objects there.
		std::string identity, contactParameters, conferenceFactory, videoConferenceFactory, routes, vexaAlgo;
		int expires = 0, publishExpires = 0;
		bool rtpBundle = false, cpim = false;
	};
	QList<AccountView> accounts() {
		QList<AccountView> views;
		inSipThread([&]() {
			for (const auto &account : mModel->getCore()->getAccountList()) {
				auto params = account->getParams();
				AccountView view;
				// A missing address becomes empty text instead of a null pointer to follow.
				view.identity = params->getIdentityAddress() ? params->getIdentityAddress()->asString() : "";
				view.contactParameters = params->getContactParameters();
				view.conferenceFactory = params->getConferenceFactoryUri();
				auto video = params->getAudioVideoConferenceFactoryAddress();
				view.videoConferenceFactory = video ? video->asStringUriOnly() : "";
				// Routes are joined without a separator: a single route reads as itself, and no
				// route leaves the text empty.
				for (const auto &route : params->getRoutesAddresses())
					view.routes += route->asString();
				view.vexaAlgo = params->getVexaAlgo();
				view.expires = params->getExpires();
				view.publishExpires = params->getPublishExpires();
				view.rtpBundle = params->rtpBundleEnabled();
				view.cpim = params->cpimInBasicChatRoomEnabled();
				views << view;
			}
		});
		return views;
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		mThread.start();
		// The path given here is replaced by startWith before it starts a core.
		mModel = CoreModel::create(mDir.filePath("unused"), &mThread);
		QVERIFY(mModel);
	}

	void createGivesOneInstance() {
		// With a model in place, create must hand it back whatever the arguments are, here another
		// path and a null thread.
		QCOMPARE(CoreModel::create("other", nullptr), mModel);
		QCOMPARE(CoreModel::getInstance(), mModel);
	}

	void configurationMigration_data() {
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<int>("rcVersion");
		QTest::addColumn<int>("accept");
		QTest::addColumn<int>("initiate");
		QTest::addColumn<int>("direction");
		// -1: the key stays absent.
		QTest::newRow("no version") << QByteArray() << 7 << 1 << 0 << 2;
		// The stored accept value 0 survives, the direction goes from 3 to 2, and the absent
		// initiate key is written as 0.
		QTest::newRow("version 3 keeps video choices")
		    << QByteArray("[ui]\nrc_version=3\n[video]\nautomatically_accept=0\nautomatically_accept_direction=3\n")
		    << 7 << 0 << 0 << 2;
		QTest::newRow("negative version") << QByteArray("[ui]\nrc_version=-2\n") << 7 << 1 << 0 << 2;
		QTest::newRow("current version untouched") << QByteArray("[ui]\nrc_version=7\n") << 7 << -1 << -1 << -1;
		// A file from a newer version must not be marked down to 7.
		QTest::newRow("newer version untouched") << QByteArray("[ui]\nrc_version=9\n") << 9 << -1 << -1 << -1;
	}
	void configurationMigration() {
		QFETCH(QByteArray, content);
		auto config = startWith(content);
		QFETCH(int, rcVersion);
		QFETCH(int, accept);
		QFETCH(int, initiate);
		QFETCH(int, direction);
		QList<int> values;
		inSipThread([&]() {
			// The default -1 tells an absent video key from a stored 0, which is itself an
			// expected value.
			values = {config->getInt("ui", "rc_version", 0), config->getInt("video", "automatically_accept", -1),
			          config->getInt("video", "automatically_initiate", -1),
			          config->getInt("video", "automatically_accept_direction", -1)};
		});
		QCOMPARE(values, QList<int>({rcVersion, accept, initiate, direction}));
	}

	// Accounts on the provider's domain get the steps above their version; every account gets the last one.
	void accountMigration() {
		// Alice is on the default domain and Bob is not, which separates the provider's steps from
		// the common one. Registration is off, so the accounts do not try to reach these servers.
		// The expiry of 3600 differs from the 600 that migration sets, so a change shows.
		const QByteArray accountsOnly = "[app]\ndefault_domain=example.org\n"
		                                "[proxy_0]\nreg_identity=sip:alice@example.org\nreg_proxy=sip:example.org\n"
		                                "reg_sendregister=0\nreg_expires=3600\n"
		                                "[proxy_1]\nreg_identity=sip:bob@elsewhere.net\nreg_proxy=sip:elsewhere.net\n"
		                                "reg_sendregister=0\nreg_expires=3600\n";
		// Version 3 leaves steps 4 to 7 to run.
		startWith("[ui]\nrc_version=3\n" + accountsOnly);
		auto views = accounts();
		QCOMPARE(views.size(), 2);
		const auto &provider = views.at(0);
		QVERIFY(provider.rtpBundle); // version 4
		QCOMPARE(QString::fromStdString(provider.videoConferenceFactory),
		         "sip:videoconference-factory@example.org");                                // 5
		QCOMPARE(provider.publishExpires, 120);                                             // 6
		QCOMPARE(QString::fromStdString(provider.routes), "sip:example.org;transport=tls"); // 7
		QCOMPARE(QString::fromStdString(provider.vexaAlgo), "c25519");
		// Versions 1 to 3 had already run.
		QCOMPARE(provider.expires, 3600);
		QVERIFY(provider.contactParameters.find("message-expires") == std::string::npos);
		QVERIFY(provider.conferenceFactory.empty());
		QVERIFY(!provider.cpim);
		const auto &other = views.at(1);
		QCOMPARE(QString::fromStdString(other.vexaAlgo), "c25519");
		QVERIFY(!other.rtpBundle);
		QVERIFY(other.routes.empty());

		// Without a version the steps run from the first one, so the same 3600 now becomes 600.
		startWith(accountsOnly);
		views = accounts();
		QCOMPARE(views.at(0).expires, 600);
		QVERIFY(views.at(0).contactParameters.find("message-expires=2419200") != std::string::npos);
		QCOMPARE(QString::fromStdString(views.at(0).conferenceFactory), "sip:conference-factory@example.org");
		QVERIFY(views.at(0).cpim);
	}

	// An identity that only repeats its server's port loses it; a clash with another account keeps both.
	void identityPortCleanup_data() {
		QTest::addColumn<QByteArray>("accounts");
		QTest::addColumn<QStringList>("identities");
		// Identity and server both carry port 5060. Two rows use this account, once alone and once
		// beside a second one.
		const QByteArray alice = "[proxy_0]\nreg_identity=sip:alice@example.org:5060\n"
		                         "reg_proxy=<sip:example.org:5060;transport=tls>\nreg_sendregister=0\n";
		QTest::newRow("repeated port") << alice << QStringList{"sip:alice@example.org"};
		QTest::newRow("clash ignores case and port")
		    << alice + "[proxy_1]\nreg_identity=sip:ALICE@Example.org:5070\nreg_proxy=sip:Example.org:5070\n"
		               "reg_sendregister=0\n"
		    << QStringList{"sip:alice@example.org:5060", "sip:ALICE@Example.org:5070"};
		// A sips identity keeps its port even though the server repeats it.
		QTest::newRow("secure addresses")
		    << QByteArray("[proxy_0]\nreg_identity=sips:alice@example.org:5061\nreg_proxy=sips:example.org:5061\n"
		                  "reg_sendregister=0\n")
		    << QStringList{"sips:alice@example.org:5061"};
		// 5060 against 5070: the port says something the server address does not, so it stays.
		QTest::newRow("other ports")
		    << QByteArray("[proxy_0]\nreg_identity=sip:alice@example.org:5060\nreg_proxy=sip:example.org:5070\n"
		                  "reg_sendregister=0\n")
		    << QStringList{"sip:alice@example.org:5060"};
		QTest::newRow("parameter on the identity")
		    << QByteArray("[proxy_0]\nreg_identity=<sip:alice@example.org:5060;gr=1>\nreg_proxy=sip:example.org:5060\n"
		                  "reg_sendregister=0\n")
		    << QStringList{"sip:alice@example.org:5060;gr=1"};
	}
	void identityPortCleanup() {
		QFETCH(QByteArray, accounts);
		QFETCH(QStringList, identities);
		// Version 7 is already current, so no numbered step runs; the port cleanup has to work at
		// a start without migration.
		startWith("[ui]\nrc_version=7\n" + accounts);
		QStringList after;
		// The fetched local named accounts hides the method, hence the explicit this.
		for (const auto &view : this->accounts())
			after << QString::fromStdString(view.identity);
		QCOMPARE(after, identities);
	}

	void startPreparesTheCore_data() {
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<QString>("displayFilter");
		QTest::addColumn<QString>("uploadUrl");
		QTest::newRow("defaults") << QByteArray("[misc]\nhide_empty_chat_rooms=1\n") << "FWQOGL"
		                          << "";
		// The stored address equals the retired one exactly, so it is emptied, while the chosen
		// filter stays.
		QTest::newRow("own filter, retired upload address")
		    << QByteArray("[video]\ndisplaytype=MyFilter\n[misc]\nlog_collection_upload_server_url=") +
		           CoreModel::kRetiredLogUploadUrl + "\n"
		    << "MyFilter"
		    << "";
		// One more slash is enough to make it a different address, which the start must leave
		// alone.
		QTest::newRow("upload address of another spelling is kept")
		    << QByteArray("[misc]\nlog_collection_upload_server_url=") + CoreModel::kRetiredLogUploadUrl + "/\n"
		    << "FWQOGL" << QString(CoreModel::kRetiredLogUploadUrl) + "/";
	}
	void startPreparesTheCore() {
		QFETCH(QByteArray, content);
		QFETCH(QString, displayFilter);
		QFETCH(QString, uploadUrl);
		auto config = startWith(content);
		vantrope::GlobalState state;
		int hideEmptyChatRooms = -1;
		QString filter, url;
		inSipThread([&]() {
			auto core = mModel->getCore();
			state = core->getGlobalState();
			hideEmptyChatRooms = config->getInt("misc", "hide_empty_chat_rooms", -1);
			filter = QString::fromStdString(core->getVideoDisplayFilter());
			url = QString::fromStdString(core->getLogCollectionUploadServerUrl());
		});
		QCOMPARE(state, vantrope::GlobalState::On);
		// Expected for every row, whether the file says 1 or lacks the key; a key left unwritten
		// would read -1.
		QCOMPARE(hideEmptyChatRooms, 0);
		QCOMPARE(filter, displayFilter);
		QCOMPARE(url, uploadUrl);
		bool subscriptions = false;
		inSipThread([&]() { subscriptions = mModel->getCore()->isFriendListSubscriptionEnabled(); });
		QVERIFY(subscriptions);
	}

	// The copies of directory contacts go at start when the key asks for it, and only then.
	void directoryCopiesClearedAtStartWhenAsked_data() {
		QTest::addColumn<QByteArray>("key");
		QTest::addColumn<bool>("kept");
		QTest::newRow("on") << QByteArray("clear_local_ldap_friends_upon_startup=1") << false;
		// The key counts as set with the readonly suffix too.
		QTest::newRow("locked on") << QByteArray("clear_local_ldap_friends_upon_startup/readonly=1") << false;
		QTest::newRow("off") << QByteArray("clear_local_ldap_friends_upon_startup=0") << true;
		QTest::newRow("absent") << QByteArray() << true;
	}
	void directoryCopiesClearedAtStartWhenAsked() {
		QFETCH(QByteArray, key);
		QFETCH(bool, kept);
		// The counter is read before the starts below raise it, so each row gets a database of its
		// own, while both starts of one row open the same file.
		const QByteArray storage =
		    "[storage]\nuri=" + mDir.filePath(QString("friends-%1.db").arg(mFiles)).toUtf8() + "\n";
		startWith(storage);
		inSipThread([&]() {
			auto core = mModel->getCore();
			// Both lists get the same contact, so a difference after the restart can come from the
			// list's name alone.
			for (const char *name : {"ldap_friends", "app_friends"}) {
				auto list = core->createFriendList();
				list->setDisplayName(name);
				core->addFriendList(list);
				auto contact = core->createFriend();
				contact->setName("Dana");
				contact->addAddress(vantrope::Factory::get()->createAddress("sip:dana@example.org"));
				list->addFriend(contact);
			}
		});
		// The second start loads the lists back from the database, now with the key under test in
		// the configuration.
		startWith(storage + "[ui]\n" + key + "\n");
		QStringList lists;
		inSipThread([&]() {
			// A list that is gone adds nothing to the result. The cleared one must therefore be
			// removed, not just emptied, which would read "ldap_friends=0".
			for (const char *name : {"ldap_friends", "app_friends"})
				if (auto list = mModel->getCore()->getFriendListByName(name))
					lists << QString("%1=%2").arg(name).arg(list->getFriends().size());
		});
		QCOMPARE(lists, kept ? QStringList({"ldap_friends=1", "app_friends=1"}) : QStringList({"app_friends=1"}));
	}

	void restartKeepsOneIterateTimer() {
		// A start that made its own timer without dropping the old one would leave more than one
		// here.
		for (int i = 0; i < 3; ++i)
			startWith("");
		qsizetype timers = 0;
		bool active = false;
		inSipThread([&]() {
			// Direct children alone are counted, so timers deeper in the object tree do not
			// disturb the result.
			timers = mModel->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size();
			active = mModel->getIterateTimer()->isActive();
		});
		QCOMPARE(timers, 1);
		QVERIFY(active);
		QVERIFY(mModel->isStarted());
	}

	void threadEndStopsTheCore() {
		// Set to Off first, so the check passes only if the job really read a running core.
		vantrope::GlobalState state = vantrope::GlobalState::Off;
		inSipThread([&]() { state = mModel->getCore()->getGlobalState(); });
		QCOMPARE(state, vantrope::GlobalState::On);
		// The library reports the stop in its log, from the ending thread.
		auto watcher = std::make_shared<StopWatcher>();
		// The listener must be in place before the thread stops, since the line it waits for is
		// written during the stop.
		vantrope::LoggingService::get()->addListener(watcher);
		std::weak_ptr<CoreModel> weak = mModel;
		// Held past the end, as a job still queued for the application may hold it.
		std::shared_ptr<CoreModel> held = std::move(mModel);
		// From the move above on, mModel is empty, so inSipThread can no longer be used.
		QVERIFY(mThread.stop());
		vantrope::LoggingService::get()->removeListener(watcher);
		QVERIFY(watcher->stopped());
		// The instance must be gone although held still owns the model, so callers cannot pick up
		// one whose thread has ended.
		QVERIFY(!CoreModel::getInstance());
		// Its logging model is still there, but no thread runs it any more: Qt's messages are printed.
		const QByteArray printed =
		    standardErrorOf([]() { QtLogger::onQtMessage(QtWarningMsg, QMessageLogContext(), "after the end"); });
		QVERIFY2(printed.contains("WARNING after the end"), printed.constData());
		// This was the last known owner. If weak had not expired, a leftover reference would be
		// keeping the model alive.
		held.reset();
		QVERIFY(weak.expired());
	}
};

// This main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCoreModel)
#include "tst_coremodel.moc"
