// The single-instance guard: this test process is a primary; copies of it,
// started with a mode argument, act as secondaries or as primaries of
// another key. Raw sockets speak the wire format to check what is refused.
#include "app/single/SingleApplication.h"
#include "app/single/SingleApplicationPrivate.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {
// The test process and its children are built with these same flags, so a child started with
// --send computes the test's own instance key and finds it as primary. From there the tests go two
// ways: runSelf starts a child that sends through the public call, while Client writes frames by
// hand to the primary's socket. Both need this thread's event loop to run, since the primary
// answers there.
constexpr int kOptions =
    SingleApplication::PerUser | SingleApplication::KeyWithoutVersion | SingleApplication::KeyWithoutPath;
const QString kOtherKey = QStringLiteral("other");

// "--send <messages…>": a secondary that delivers and prints its instance id.
// "--hold": a primary of another key that prints what it receives.
int runChild(int argc, char **argv) {
	const QByteArray mode = argv[1];
	// Holder and sender must agree on the key, or they would not meet; --send gives no key of its
	// own and reaches the test process.
	const bool hold = mode == "--hold" || mode == "--send-other";
	SingleApplication app(argc, argv, true, kOptions, 1000, hold ? kOtherKey : QString());
	std::printf("%s %u\n", app.isPrimaryInstance() ? "primary" : "secondary", app.instanceId());
	// Standard output is a pipe here, so it is block-buffered: without the flush, a parent waiting
	// for this line would see nothing while the child sits in its event loop.
	std::fflush(stdout);
	if (mode == "--hold") {
		QObject::connect(&app, &SingleApplication::receivedMessage, [](quint32 id, const QByteArray &message) {
			std::printf("received %u %s\n", id, message.constData());
			std::fflush(stdout);
		});
		return app.exec();
	}
	// Messages follow the mode: for "--send one two" argc is 4 and i takes 2 and 3. The first
	// failure ends the child with code 2 and the rest is not tried.
	for (int i = 2; i < argc; ++i)
		if (!app.sendMessageToPrimary(argv[i], 5000)) return 2;
	return 0;
}
} // namespace

class TestSingleApplication : public QObject {
	Q_OBJECT

	SingleApplication *app() const { return static_cast<SingleApplication *>(qApp); }

	// A child still running after 20 seconds gives exit code -1, and the QProcess destructor then
	// kills it.
	QByteArray runSelf(const QStringList &arguments, int *exitCode = nullptr) {
		QProcess process;
		process.start(QCoreApplication::applicationFilePath(), arguments);
		// The primary answers in this thread's event loop: wait by spinning it.
		const bool ended = QTest::qWaitFor([&]() { return process.state() == QProcess::NotRunning; }, 20000);
		if (exitCode) *exitCode = ended ? process.exitCode() : -1;
		return process.readAllStandardOutput();
	}

	// A raw client that connects to this primary.
	struct Client {
		QLocalSocket socket;
		explicit Client(const QString &key) { socket.connectToServer(SingleApplicationPrivate::serverPath(key)); }
		// Writes a frame and waits for an acknowledgement while the primary's event loop runs.
		bool send(const QByteArray &frame) {
			// Replies left unread by an earlier send must not pass for the answer to this one.
			const qint64 before = socket.bytesAvailable();
			socket.write(frame);
			socket.flush();
			// A closed channel ends the wait as well, so a refusal need not run out the 3 seconds;
			// the byte count checked afterwards tells an answer from a close.
			return QTest::qWaitFor(
			           [&]() {
				           socket.waitForReadyRead(10);
				           return socket.bytesAvailable() > before || socket.state() != QLocalSocket::ConnectedState;
			           },
			           3000) &&
			       socket.bytesAvailable() > before;
		}
		bool handshake(const QString &key) {
			// The id 7 is what receivedMessage later reports for messages of this client.
			const QByteArray body = SingleApplicationPrivate::handshakeBody(key, ChannelKind::DeliverMessages, 7);
			return send(SingleApplicationPrivate::lengthFrame(body.size())) && send(body);
		}
	};

private slots:
	void primaryOwnsTheBlock() {
		QVERIFY(app()->isPrimaryInstance());
		QCOMPARE(app()->instanceId(), 0u);
		const QString key = app()->instanceKey();
		// The refusal test builds its foreign key from 44 letters, so that key differs in content
		// and not in length.
		QCOMPARE(key.size(), 44);
		QVERIFY(!key.contains('/'));

		QSharedMemory memory(key);
		QVERIFY(memory.attach(QSharedMemory::ReadOnly));
		// Under the lock no other process can change the block between the copy and the checksum,
		// so both describe the same state.
		QVERIFY(memory.lock());
		const auto block = *static_cast<const InstanceBlock *>(memory.constData());
		const quint16 crc =
		    qChecksum(QByteArrayView(static_cast<const char *>(memory.constData()), 144), Qt::ChecksumIso3309);
		memory.unlock();
		QCOMPARE(block.hasPrimary, quint8(1));
		QCOMPARE(block.primaryProcessId, QCoreApplication::applicationPid());
		QCOMPARE(QByteArray(block.primaryUserName), QByteArray(getpwuid(geteuid())->pw_name));
		QCOMPARE(block.crc, crc);
	}

	void secondariesDeliverInOrder() {
		QSignalSpy spy(app(), &SingleApplication::receivedMessage);
		int exitCode = -1;
		const QByteArray first = runSelf({"--send", "one", "two"}, &exitCode);
		QCOMPARE(exitCode, 0);
		const QByteArray second = runSelf({"--send", "three"}, &exitCode);
		QCOMPARE(exitCode, 0);
		QVERIFY2(first.startsWith("secondary "), first.constData());
		// "secondary " has 10 characters, so the id and the line end remain.
		const uint firstId = first.mid(10).trimmed().toUInt();
		// Id 0 is the primary's, and toUInt also returns 0 for text that is no number; both fail
		// here.
		QVERIFY(firstId >= 1);
		QCOMPARE(second.trimmed(), QByteArray("secondary ") + QByteArray::number(firstId + 1));
		QCOMPARE(spy.size(), 3);
		const QList<QByteArray> messages = {spy[0][1].toByteArray(), spy[1][1].toByteArray(), spy[2][1].toByteArray()};
		QCOMPARE(messages, (QList<QByteArray>{"one", "two", "three"}));
		QCOMPARE(spy[0][0].toUInt(), firstId);
		QCOMPARE(spy[1][0].toUInt(), firstId);
		QCOMPARE(spy[2][0].toUInt(), firstId + 1);
	}

	void handshakeRefusals_data() {
		QTest::addColumn<QByteArray>("body");
		const QString key = app()->instanceKey();
		QByteArray damaged = SingleApplicationPrivate::handshakeBody(key, ChannelKind::DeliverMessages, 1);
		// XOR with a non-zero value surely changes the byte, while the body keeps its size.
		damaged[damaged.size() - 1] = char(damaged.back() ^ 0x55);
		QTest::newRow("key of another application")
		    << SingleApplicationPrivate::handshakeBody(QString(44, 'A'), ChannelKind::DeliverMessages, 1);
		QTest::newRow("damaged crc") << damaged;
		// The explicit size keeps the null byte inside the array; without it the text would end
		// after three bytes.
		QTest::newRow("undecodable") << QByteArray("\xff\xff\xff\x00garbage", 11);
	}
	void handshakeRefusals() {
		QFETCH(QByteArray, body);
		QSignalSpy spy(app(), &SingleApplication::receivedMessage);
		Client client(app()->instanceKey());
		QVERIFY(client.send(SingleApplicationPrivate::lengthFrame(body.size())));
		client.socket.readAll();
		// False can also mean 3 seconds of silence, so the closed state is checked separately
		// below.
		QVERIFY(!client.send(body));
		QTRY_COMPARE_WITH_TIMEOUT(client.socket.state(), QLocalSocket::UnconnectedState, 3000);
		QCOMPARE(spy.size(), 0);
	}

	void lengthsOutOfBoundsCloseTheChannel_data() {
		QTest::addColumn<bool>("afterHandshake");
		QTest::addColumn<qint64>("length");
		// One above a limit is the smallest length that must be refused.
		QTest::newRow("handshake too long") << false << SingleApplicationPrivate::kMaxHandshakeSize + 1;
		QTest::newRow("negative handshake") << false << qint64(-5);
		QTest::newRow("message too long") << true << SingleApplicationPrivate::kMaxMessageSize + 1;
		QTest::newRow("huge message") << true << (qint64(1) << 62);
	}
	void lengthsOutOfBoundsCloseTheChannel() {
		QFETCH(bool, afterHandshake);
		QFETCH(qint64, length);
		Client client(app()->instanceKey());
		if (afterHandshake) QVERIFY(client.handshake(app()->instanceKey()));
		// An answer is tolerated here if the channel is already closed; the next check insists on
		// the close.
		QVERIFY(!client.send(SingleApplicationPrivate::lengthFrame(length)) ||
		        client.socket.state() != QLocalSocket::ConnectedState);
		QTRY_COMPARE_WITH_TIMEOUT(client.socket.state(), QLocalSocket::UnconnectedState, 3000);
	}

	void emptyMessageIsAcknowledgedAndDropped() {
		QSignalSpy spy(app(), &SingleApplication::receivedMessage);
		Client client(app()->instanceKey());
		QVERIFY(client.handshake(app()->instanceKey()));
		client.socket.readAll();
		QVERIFY(client.send(SingleApplicationPrivate::lengthFrame(0)));
		// send returns at the first new byte, so this waits for the second. The readAll before the
		// send keeps handshake replies out of the count.
		QTRY_COMPARE_WITH_TIMEOUT(client.socket.bytesAvailable(), qint64(2), 3000);
		client.socket.readAll();
		// The channel still works afterwards.
		QVERIFY(client.send(SingleApplicationPrivate::lengthFrame(4)));
		QVERIFY(client.send("next"));
		QCOMPARE(spy.size(), 1);
		QCOMPARE(spy[0][0].toUInt(), 7u);
		QCOMPARE(spy[0][1].toByteArray(), QByteArray("next"));
		// A sender of this application refuses empty messages before connecting.
		QVERIFY(!app()->sendMessageToPrimary(QByteArray()));
	}

	void crashedPrimaryIsReplaced() {
		QProcess first;
		first.start(QCoreApplication::applicationFilePath(), {"--hold"});
		QVERIFY(first.waitForReadyRead(10000));
		// This line proves that the child owns its key before it is killed.
		QCOMPARE(first.readLine().trimmed(), QByteArray("primary 0"));
		::kill(first.processId(), SIGKILL);
		QVERIFY(first.waitForFinished(5000));

		QProcess second;
		// SIGKILL gave the first process no chance to clean up. A second one that took it for
		// alive would print "secondary".
		second.start(QCoreApplication::applicationFilePath(), {"--hold"});
		QVERIFY(second.waitForReadyRead(10000));
		QCOMPARE(second.readLine().trimmed(), QByteArray("primary 0"));

		QProcess third;
		third.start(QCoreApplication::applicationFilePath(), {"--send-other", "ping"});
		// Blocking is fine here, unlike in runSelf: the primary of this key is another process
		// with its own event loop.
		QVERIFY(third.waitForFinished(10000));
		QCOMPARE(third.exitCode(), 0);
		QVERIFY(third.readAllStandardOutput().startsWith("secondary "));
		QByteArray printed;
		const bool received = QTest::qWaitFor(
		    [&]() {
			    second.waitForReadyRead(50);
			    printed += second.readAll();
			    return printed.contains("received ") && printed.contains(" ping");
		    },
		    5000);
		// The holder is stopped before the check, because a failing QVERIFY2 leaves the slot at
		// once.
		second.terminate();
		second.waitForFinished(5000);
		QVERIFY2(received, printed.constData());
	}
};

int main(int argc, char **argv) {
	// Child modes must branch off before the test object exists, or a child would run the whole
	// suite and start children itself. Other arguments go on to QtTest.
	if (argc > 1 && QByteArray(argv[1]).startsWith("--") && QByteArray(argv[1]) != "--") {
		const QByteArray mode = argv[1];
		if (mode == "--send" || mode == "--hold" || mode == "--send-other") return runChild(argc, argv);
	}
	SingleApplication app(argc, argv, true, kOptions, 1000);
	TestSingleApplication test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
