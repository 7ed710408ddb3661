// Commands and URIs as they arrive from outside: the grammar, what each text
// queues, the queue itself, and the handlers against a real core in its
// thread, with a second core on the loopback that calls it.
#include "../appbase/LogCapture.h"
#include "../vantrope/CallFixtures.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <QSignalSpy>
#include <QTest>

using Arguments = QHash<QString, QString>;
struct Queued {
	QString command;
	int priority;
	Arguments arguments;
	bool operator==(const Queued &other) const = default;
};
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(QList<Queued>)

namespace QTest {
template <> char *toString(const QList<Queued> &queue) {
	QStringList items;
	for (const auto &process : queue) {
		QStringList arguments;
		for (auto it = process.arguments.cbegin(); it != process.arguments.cend(); ++it)
			arguments << it.key() + '=' + it.value();
		arguments.sort();
		items << QStringLiteral("%1(%2){%3}").arg(process.command).arg(process.priority).arg(arguments.join(','));
	}
	return qstrdup(items.join(" ; ").toUtf8().constData());
}
} // namespace QTest

class TestCliModel : public QObject {
	Q_OBJECT
	Thread mThread;
	QTemporaryDir mDir;
	std::shared_ptr<CoreModel> mModel;
	std::shared_ptr<CliModel> mCli;
	quint16 mPort = 0;

	template <class Job> void inSipThread(Job job) { ThreadSanitizer::blockingCall(mModel.get(), job); }

	void startCore() {
		inSipThread([&]() { mModel->start(); });
		QTRY_VERIFY_WITH_TIMEOUT(coreState() == vantrope::GlobalState::On, 10000);
	}
	vantrope::GlobalState coreState() {
		vantrope::GlobalState state = vantrope::GlobalState::Off;
		inSipThread([&]() { state = mModel->getCore()->getGlobalState(); });
		return state;
	}
	// What a text queues: a no-op of the highest priority takes the one run
	// that executeCommand makes, so every process of the text stays queued.
	QList<Queued> queuedBy(const QString &text) {
		QList<Queued> queue;
		inSipThread([&]() {
			mCli->resetProcesses();
			mCli->addProcess({CliModel::commands().value("use-sips"), 100, mCli.get(), {}});
			mCli->executeCommand(text);
			for (const auto &process : mCli->getProcesses())
				if (process.priority != 100)
					queue << Queued{process.command.getName(), process.priority, process.arguments};
			mCli->resetProcesses();
		});
		return queue;
	}

private slots:
	void initTestCase() {
		QCoreApplication::setApplicationName("orviadesk");
		LogCapture::install({"orviadesk.cli"});
		mPort = testpeers::freePort();
		QFile rc(mDir.filePath("vantroperc"));
		QVERIFY(rc.open(QIODevice::WriteOnly));
		rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
		                 "contact=sip:me@127.0.0.1:%1\ndefault_proxy=0\n[storage]\nuri=%2/data.db\n"
		                 "[proxy_0]\nreg_identity=sip:me@example.org\nreg_proxy=sip:example.org\nreg_sendregister=0\n")
		             .arg(mPort)
		             .arg(mDir.path())
		             .toUtf8());
		rc.close();
		mThread.start();
		mModel = CoreModel::create(mDir.filePath("vantroperc"), &mThread);
		mCli = CliModel::getInstance();
		QCOMPARE(mCli->thread(), &mThread);
		startCore();
	}
	void cleanupTestCase() {
		inSipThread([&]() { mModel->getCore()->stop(); });
		mThread.exit();
		mThread.wait();
	}

	void functionName_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("warning");
		QTest::newRow("blanks and capitals") << "  Show  "
		                                     << "show"
		                                     << "";
		QTest::newRow("prefix") << "orviadesk-show"
		                        << "show"
		                        << "";
		QTest::newRow("prefix twice") << "orviadesk-orviadesk-call"
		                              << "call"
		                              << "";
		QTest::newRow("digits end the name") << "call2"
		                                     << "call"
		                                     << "";
		QTest::newRow("colon ends the name") << "call:alice"
		                                     << "call"
		                                     << "";
		QTest::newRow("longer word") << "callx"
		                             << ""
		                             << "This command doesn't exist: `callx`.";
		QTest::newRow("scheme") << "sip:alice"
		                        << ""
		                        << "This command doesn't exist: `sip`.";
		QTest::newRow("no letters") << "42"
		                            << ""
		                            << "Unable to parse function name of command: `42`.";
		QTest::newRow("empty") << ""
		                       << ""
		                       << "Unable to parse function name of command: ``.";
	}
	void functionName() {
		QFETCH(QString, text);
		QFETCH(QString, name);
		QFETCH(QString, warning);
		LogCapture::take();
		QCOMPARE(CliModel::parseFunctionName(text, true), name);
		QVERIFY(LogCapture::take().filter("exist").isEmpty());
		CliModel::parseFunctionName(text, false);
		const QStringList logged = LogCapture::take();
		if (!warning.isEmpty()) QVERIFY2(logged.contains(warning), qPrintable(logged.join('\n')));
	}

	void arguments_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<Arguments>("arguments");
		QTest::newRow("equals") << "fetch-config=cfg.xml" << Arguments{{"fetch-config", "cfg.xml"}};
		QTest::newRow("command word pairs") << "call sip-address=alice" << Arguments{{"call", "sip-address=alice"}};
		QTest::newRow("later wins") << "x=1 x=2" << Arguments{{"x", "2"}};
		QTest::newRow("quoted") << "a=\"x y\" b=z" << Arguments{{"a", "x y"}, {"b", "z"}};
		QTest::newRow("escapes kept") << "a=\"x \\\" y\"" << Arguments{{"a", "x \\\" y"}};
		QTest::newRow("blank separator") << "a = \"q\"" << Arguments{{"a", "="}};
		QTest::newRow("case kept") << "A_1=v" << Arguments{{"A_1", "v"}};
		QTest::newRow("unclosed quote") << "a=\"x y" << Arguments{{"a", "\"x"}};
		QTest::newRow("nothing") << "show" << Arguments{};
	}
	void arguments() {
		QFETCH(QString, text);
		QFETCH(Arguments, arguments);
		QCOMPARE(CliModel::parseArguments(text), arguments);
	}

	void decode_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QByteArray>("decoded");
		QTest::newRow("command") << "show" << QByteArray("show");
		QTest::newRow("percent") << "sip:bob%2Bone" << QByteArray("sip:bob+one");
		QTest::newRow("base64 command") << "Y2FsbA==" << QByteArray("call");
		QTest::newRow("base64 address") << QString(QByteArray("https://example.org/c.xml").toBase64())
		                                << QByteArray("https://example.org/c.xml");
		// A bare word is no Base64 of anything: it stays, to be called as it is.
		QTest::newRow("bare word") << "alice" << QByteArray("alice");
		QTest::newRow("word that decodes to bytes") << "bobx" << QByteArray("bobx");
		QTest::newRow("empty") << "" << QByteArray();
	}
	void decode() {
		QFETCH(QString, text);
		QFETCH(QByteArray, decoded);
		QCOMPARE(CliModel::decodeCommand(text), decoded);
	}

	void credentialsStayOutOfLogs_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("shown");
		QTest::newRow("password") << "fetch-config=https://user:secret@example.org/c.xml"
		                          << "fetch-config=https://example.org/c.xml";
		QTest::newRow("two addresses") << "a=http://u@h/x b=ftp://v:w@k"
		                               << "a=http://h/x b=ftp://k";
		QTest::newRow("sip address kept") << "sip:alice@example.org"
		                                  << "sip:alice@example.org";
		QTest::newRow("at sign in the path") << "https://example.org/a@b"
		                                     << "https://example.org/a@b";
	}
	void credentialsStayOutOfLogs() {
		QFETCH(QString, text);
		QFETCH(QString, shown);
		QCOMPARE(CliModel::withoutCredentials(text), shown);
		LogCapture::take();
		inSipThread([&]() { mCli->cliFetchConfig({{"fetch-config", text}}); });
		const QString logged = LogCapture::take().join('\n');
		QVERIFY2(!logged.contains("secret") && !logged.contains("v:w"), qPrintable(logged));
		inSipThread([&]() { mCli->resetProcesses(); });
	}

	void detection_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QList<Queued>>("queue");
		const Arguments alice{{"sip-address", "sip:alice@example.org"}};
		const Arguments bob{{"sip-address", "sip:bob@example.org"}};
		const auto call = [](const Arguments &arguments) { return QList<Queued>{{"call", 0, arguments}}; };
		QTest::newRow("show") << "show" << QList<Queued>{{"show", 0, {}}};
		QTest::newRow("fetch-config") << "fetch-config=cfg.xml"
		                              << QList<Queued>{{"fetch-config", 1, {{"fetch-config", "cfg.xml"}}},
		                                               {"fetch-config", 0, {}}};
		QTest::newRow("sip") << "sip:alice" << call(alice);
		QTest::newRow("sip with query") << "sip:alice?x=1" << call(alice);
		QTest::newRow("sips") << "sips:alice" << call(alice);
		QTest::newRow("callto") << "callto:+123" << call({{"sip-address", "sip:+123@example.org"}});
		QTest::newRow("tel") << "tel:0123" << call({{"sip-address", "sip:0123@example.org"}});
		QTest::newRow("full address") << "sip:carol@other.net" << call({{"sip-address", "sip:carol@other.net"}});
		QTest::newRow("deprecated scheme") << "sips-orviadesk:bob" << call(bob);
		QTest::newRow("application scheme") << "orviadesk-sip:bob" << call(bob);
		QTest::newRow("action header") << "sip-orviadesk:bob?orviadesk-action=show" << QList<Queued>{{"show", 0, bob}};
		QTest::newRow("sip drops its query") << "sip:bob?orviadesk-action=bye" << call(bob);
		QTest::newRow("upper-case sip ignores arguments") << "SIP:bob?method=bye" << call(bob);
		QTest::newRow("fetch-config header")
		    << "sip-orviadesk:bob?orviadesk-fetch-config=" + QString(QByteArray("https://example.org/c.xml").toBase64())
		    << QList<Queued>{{"fetch-config", 1, {{"fetch-config", "https://example.org/c.xml"}}},
		                     {"fetch-config", 0, bob}};
		QTest::newRow("configuration scheme")
		    << "orviadesk-config:file:///tmp/c.xml"
		    << QList<Queued>{{"fetch-config", 5, {{"fetch-config", "file:///tmp/c.xml"}}}};
		QTest::newRow("configuration without scheme")
		    << "orviadesk-config:example.org/c.xml"
		    << QList<Queued>{{"fetch-config", 5, {{"fetch-config", "https:example.org/c.xml"}}}};
		QTest::newRow("no address") << "tel:?orviadesk-action=show" << QList<Queued>{{"show", 0, {}}};
		QTest::newRow("unsupported scheme") << "ftp:x" << QList<Queued>{};
		QTest::newRow("unknown action") << "sip-orviadesk:bob?orviadesk-action=explode" << QList<Queued>{};
		// A bare word is a user name, not Base64.
		QTest::newRow("bare word") << "alice" << call(alice);
		QTest::newRow("empty") << "" << QList<Queued>{};
		QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff\x7f") << QList<Queued>{};
		QTest::newRow("over-long") << "sip:" + QString(100000, 'a')
		                           << call({{"sip-address", "sip:" + QString(100000, 'a') + "@example.org"}});
		// A link acts on no call.
		QTest::newRow("link accepts") << "sip-orviadesk:bob?orviadesk-action=accept" << QList<Queued>{};
		QTest::newRow("link declines") << "sip-orviadesk:bob?method=decline" << QList<Queued>{};
		QTest::newRow("link hangs up in its query")
		    << "sip-orviadesk:bob?orviadesk-action=call&bye=*" << QList<Queued>{{"call", 0, bob}};
		QTest::newRow("link without address hangs up") << "tel:?orviadesk-bye=*" << QList<Queued>{};
		// The command line may.
		QTest::newRow("command line accepts") << "accept" << QList<Queued>{{"accept", 0, {}}};
		QTest::newRow("command line with a command value")
		    << "bye=*" << QList<Queued>{{"bye", 1, {{"bye", "*"}}}, {"bye", 0, {}}};
	}
	void detection() {
		QFETCH(QString, text);
		QFETCH(QList<Queued>, queue);
		const QList<Queued> actual = queuedBy(text);
		QVERIFY2(actual == queue, QTest::toString(actual));
	}

	void unsupportedSchemeIsReported() {
		LogCapture::take();
		queuedBy("ftp:x");
		QVERIFY(LogCapture::take().contains("Not a valid URI: `ftp:x` Unsupported scheme: `ftp`."));
	}

	void queue() {
		QStringList executed;
		inSipThread([&]() {
			mCli->resetProcesses();
			mCli->runProcess();
			mCli->addProcess({CliModel::commands().value("use-sips"), 0, mCli.get(), {}});
			mCli->addProcess({CliModel::commands().value("show"), 5, mCli.get(), {{"unknown", "x"}}});
			mCli->addProcess({CliModel::commands().value("call"), 1, mCli.get(), {{"sip-address", ""}}});
			LogCapture::take();
			mCli->runProcess();
			mCli->runProcess();
			executed = LogCapture::take();
			executed << QString::number(mCli->getProcesses().size());
			mCli->resetProcesses();
			mCli->runProcess();
			executed += LogCapture::take();
		});
		// The highest priority first; any argument passes; an empty mandatory one does not.
		QVERIFY(executed.contains("Execute show"));
		QVERIFY(executed.contains("Missing argument for command: 'call' (sip-address)."));
		QVERIFY(!executed.contains("Execute call"));
		QVERIFY(executed.contains("1"));
		QVERIFY(executed.contains("[CliModel]: Queue is empty. Nothing to do."));
	}

	void showRunsAtOnce() {
		QSignalSpy spy(mCli.get(), &CliModel::showMainWindow);
		inSipThread([&]() { mCli->executeCommand("show"); });
		QCOMPARE(spy.size(), 1);
		// The configuration scheme shows the window before queuing its request.
		queuedBy("orviadesk-config:file:///tmp/c.xml");
		QCOMPARE(spy.size(), 2);
	}

	void fetchConfigWithoutAddressDoesNotWait() {
		LogCapture::take();
		inSipThread([&]() { mCli->cliFetchConfig({{"fetch-config", ""}}); });
		QVERIFY(LogCapture::take().contains("Fetch config has no url to process, return"));
	}

	void callHandlersWaitForTheCore() {
		inSipThread([&]() { mModel->getCore()->stop(); });
		LogCapture::take();
		inSipThread([&]() { mCli->executeCommand("accept"); });
		QVERIFY(!LogCapture::take().contains("[CliModel]: Cannot find a call to accept."));
		startCore();
		QStringList logged;
		QTRY_VERIFY_WITH_TIMEOUT((logged += LogCapture::take()).contains("[CliModel]: Cannot find a call to accept."),
		                         5000);
	}

	void callHandlersActOnRealCalls_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("address");
		QTest::addColumn<int>("callerState");
		const int running = int(vantrope::Call::State::StreamsRunning);
		const int ended = int(vantrope::Call::State::Released);
		// "peer" stands for the caller's address. A ringing call is no current
		// call: only its address names it.
		QTest::newRow("accept by address") << "accept"
		                                   << "peer" << running;
		QTest::newRow("decline by address") << "decline"
		                                    << "peer" << ended;
		QTest::newRow("bye current") << "bye"
		                             << "" << ended;
		QTest::newRow("bye every call") << "bye"
		                                << "*" << ended;
	}
	void callHandlersActOnRealCalls() {
		QFETCH(QString, command);
		QFETCH(QString, address);
		QFETCH(int, callerState);
		callfixtures::Peer peer;
		QVERIFY(peer.start(mDir.path(), "peer"));
		auto me = vantrope::Factory::get()->createAddress(QString("sip:me@127.0.0.1:%1").arg(mPort).toStdString());
		auto outgoing = peer.core()->inviteAddress(me);
		QVERIFY(outgoing);
		const auto incomingIn = [&](vantrope::Call::State state) {
			bool reached = false;
			inSipThread([&]() {
				const auto calls = mModel->getCore()->getCalls();
				reached = calls.size() == 1 && calls.front()->getState() == state;
			});
			return reached;
		};
		QTRY_VERIFY_WITH_TIMEOUT(incomingIn(vantrope::Call::State::IncomingReceived), 10000);
		if (command == "bye") {
			inSipThread([&]() { mModel->getCore()->getCalls().front()->accept(); });
			QTRY_VERIFY_WITH_TIMEOUT(peer.events->saw(vantrope::Call::State::StreamsRunning), 10000);
		}
		const Arguments arguments =
		    address.isNull() ? Arguments{} : Arguments{{"sip-address", address == "peer" ? peer.uri() : address}};
		inSipThread([&]() { CliModel::commands().value(command).execute(arguments, mCli.get()); });
		QTRY_VERIFY_WITH_TIMEOUT(peer.events->saw(vantrope::Call::State(callerState)), 10000);
		if (command == "decline") QCOMPARE(outgoing->getReason(), vantrope::Reason::Declined);
		peer.core()->terminateAllCalls();
		inSipThread([&]() { mModel->getCore()->terminateAllCalls(); });
		QTRY_VERIFY_WITH_TIMEOUT(peer.events->saw(vantrope::Call::State::Released), 10000);
	}
};

QTEST_GUILESS_MAIN(TestCliModel)
#include "tst_climodel.moc"
