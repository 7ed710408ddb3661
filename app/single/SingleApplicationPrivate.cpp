/*
 * Elects one primary among the processes that share an instance key and carries messages from the
 * others to it. The election lives in a shared memory block, the messages travel over a local
 * socket. A client connects in openChannel, which sends the handshake, then sends each message
 * with sendFramed as a length frame and a body, waiting for one byte of acknowledgement after
 * each. The primary tracks each client in channels and lets dispatch move it from the handshake
 * stages to the message stages. computeInstanceKey has to come first, since the key names the
 * socket and is checked in the handshake.
 */
#include "app/single/SingleApplicationPrivate.h"

#include "app/single/SingleApplication.h"
#include "base/LogCategories.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {
// What is left of a budget: never below 0; a negative budget means no limit.
int remaining(int budget, const QElapsedTimer &timer) {
	if (budget < 0) return -1;
	// With a budget of 1000, 300 ms spent leave 700 and 1200 ms spent leave 0, so several waits
	// can share one budget.
	return int(std::max<qint64>(0, budget - timer.elapsed()));
}

// Both ends fix the same stream format, so instances built with different Qt releases still read
// each other's frames.
QDataStream &versioned(QDataStream &stream) {
	stream.setVersion(QDataStream::Qt_5_6);
	return stream;
}
} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *q) : q(q) {}

SingleApplicationPrivate::~SingleApplicationPrivate() {
	// Deleted at once, not later: the event loop may never run again, and the
	// last detach of the block is what removes it from the system.
	delete socket;
	socket = nullptr;
	if (memory) {
		memory->lock();
		// Only a primary has a server, so a secondary leaves the record of the living primary
		// untouched.
		if (server) {
			server->close();
			delete server;
			server = nullptr;
			auto data = block();
			data->hasPrimary = 0;
			data->primaryProcessId = -1;
			data->primaryUserName[0] = '\0';
			// The checksum comes last because it covers the fields just written.
			data->crc = computeBlockCrc();
		}
		memory->unlock();
		delete memory;
		memory = nullptr;
	}
}

// Asks the user database for the effective user first, then the environment; null when neither
// knows a name.
QString SingleApplicationPrivate::currentUserName() {
	long size = sysconf(_SC_GETPW_R_SIZE_MAX);
	// sysconf gives -1 when the system states no size.
	std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
	passwd entry{};
	passwd *result = nullptr;
	// A user without an entry gives return value 0 and a null result, so both are tested.
	if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name)
		return QString::fromLocal8Bit(result->pw_name).left(256);
	for (const char *variable : {"USER", "USERNAME"}) {
		const QString value = qEnvironmentVariable(variable);
		if (!value.isEmpty()) return value.left(256);
	}
	return {};
}

void SingleApplicationPrivate::jitterSleep() {
	// The upper bound is excluded: 8 to 17 ms, random so that instances started together do not
	// retry in step.
	QThread::msleep(QRandomGenerator::global()->bounded(8, 18));
}

// Server, client and probe must all take the path from here, or they would not meet. The key of
// computeInstanceKey has 44 characters, so a folder of up to 55 bytes still fits: 55 + 1 + 44 =
// 100.
QString SingleApplicationPrivate::serverPath(const QString &key) {
	const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
	const QString path = folder + '/' + key;
	// A socket path holds at most 107 bytes; beyond that Qt's temporary folder serves.
	if (folder.isEmpty() || QFile::encodeName(path).size() > 100) return key;
	return path;
}

// Instances find each other only if the names, options and keyData are the same in each before
// this runs. The order of the parts is part of the key.
void SingleApplicationPrivate::computeInstanceKey() {
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(QByteArrayView("SingleApplication"));
	hash.addData(QCoreApplication::applicationName().toUtf8());
	hash.addData(QCoreApplication::organizationName().toUtf8());
	hash.addData(QCoreApplication::organizationDomain().toUtf8());
	if (!keyData.isEmpty()) hash.addData(keyData.join(QString()).toUtf8());
	if (!(options & SingleApplication::KeyWithoutVersion))
		hash.addData(QCoreApplication::applicationVersion().toUtf8());
	if (!(options & SingleApplication::KeyWithoutPath))
		hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
	if (options & SingleApplication::PerUser) hash.addData(currentUserName().toUtf8());
	// Base64 may contain a slash, which would split the socket's file name.
	instanceKey = QString::fromLatin1(hash.result().toBase64()).replace('/', '_');
}

// Needs memory to be set and attached.
InstanceBlock *SingleApplicationPrivate::block() const {
	return static_cast<InstanceBlock *>(memory->data());
}

// Covers bytes 0 to 143, padding1 included, and stops before crc itself. Whoever changes a covered
// field must store a new checksum before unlocking.
quint16 SingleApplicationPrivate::computeBlockCrc() const {
	return qChecksum(QByteArrayView(static_cast<const char *>(memory->constData()), offsetof(InstanceBlock, crc)),
	                 Qt::ChecksumIso3309);
}

void SingleApplicationPrivate::resetBlock() {
	auto data = block();
	data->hasPrimary = 0;
	data->secondaryCount = 0;
	data->primaryProcessId = -1;
	data->primaryUserName[0] = '\0';
	data->crc = computeBlockCrc();
}

// Takes no lock itself: the caller must hold the block's lock, so that no other instance claims
// the role meanwhile.
void SingleApplicationPrivate::becomePrimary() {
	auto data = block();
	data->hasPrimary = 1;
	data->primaryProcessId = QCoreApplication::applicationPid();
	// At most 127 bytes, leaving room for the terminator in the 128-byte field.
	const QByteArray user = currentUserName().toUtf8().left(sizeof(data->primaryUserName) - 1);
	std::memcpy(data->primaryUserName, user.constData(), size_t(user.size()));
	data->primaryUserName[user.size()] = '\0';
	data->crc = computeBlockCrc();
	instanceNumber = 0;

	const QString path = serverPath(instanceKey);
	// A primary that crashed leaves its socket file behind, and listening on that path would then
	// fail.
	QLocalServer::removeServer(path);
	server = new QLocalServer();
	// Access options take effect only when set before listen().
	server->setSocketOptions((options & SingleApplication::PerUser) ? QLocalServer::UserAccessOption
	                                                                : QLocalServer::WorldAccessOption);
	if (!server->listen(path))
		qCWarning(lcApp) << "SingleApplication: Unable to listen on" << path << server->errorString();
	connect(server, &QLocalServer::newConnection, this, &SingleApplicationPrivate::slotConnectionEstablished);
}

void SingleApplicationPrivate::becomeSecondary() {
	auto data = block();
	// Numbers start at 1, as 0 is the primary's. The destructor does not lower the count, so a
	// number is not given out again until resetBlock.
	data->secondaryCount += 1;
	data->crc = computeBlockCrc();
	instanceNumber = data->secondaryCount;
}

bool SingleApplicationPrivate::primaryIsGone() const {
	const qint64 pid = block()->primaryProcessId;
	// Our own id here comes from an earlier process whose id we were given.
	if (pid <= 0 || pid == QCoreApplication::applicationPid()) return true;
	// Signal 0 only tests for existence. Other errors, such as a process we may not signal, do not
	// prove it gone.
	if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return true;
	// The process id may have been given to another program since: only a
	// listening server proves the primary lives. Connecting only queues in
	// its backlog, so a busy primary still counts as alive.
	QLocalSocket probe;
	probe.connectToServer(serverPath(instanceKey));
	if (!probe.waitForConnected(1000)) return true;
	probe.abort();
	return false;
}

// Retries until the budget is spent; a negative budget makes one attempt with no time limit. On a
// socket already connected it returns at once, sending no new handshake, so `kind` has no effect
// then.
bool SingleApplicationPrivate::openChannel(int budget, ChannelKind kind) {
	QElapsedTimer timer;
	timer.start();
	if (!socket) socket = new QLocalSocket();
	if (socket->state() == QLocalSocket::ConnectedState) return true;
	while (true) {
		jitterSleep();
		if (socket->state() != QLocalSocket::ConnectingState)
			socket->connectToServer(serverPath(instanceKey), QIODevice::ReadWrite);
		if (socket->state() == QLocalSocket::ConnectingState) socket->waitForConnected(remaining(budget, timer));
		if (socket->state() == QLocalSocket::ConnectedState) break;
		if (budget < 0 || timer.elapsed() >= budget) return false;
	}
	const QByteArray body = handshakeBody(instanceKey, kind, instanceNumber);
	return sendFramed(remaining(budget, timer), body, SingleApplication::ReturnAtOnce);
}

bool SingleApplicationPrivate::sendFramed(int budget, const QByteArray &body, int afterSend) {
	QElapsedTimer timer;
	timer.start();
	// Both frames draw on one budget: if the first acknowledgement takes 300 of 1000 ms, the body
	// has 700 left.
	if (!sendFrameAwaitAck(remaining(budget, timer), lengthFrame(body.size()))) return false;
	// An empty body is written as nothing: only the acknowledgement is awaited.
	const bool result = sendFrameAwaitAck(remaining(budget, timer), body);
	// This wait lies outside the budget and lasts until the connection ends.
	if (afterSend == SingleApplication::WaitForPrimaryExit && socket)
		while (socket->state() != QLocalSocket::UnconnectedState)
			socket->waitForDisconnected(-1);
	return result;
}

bool SingleApplicationPrivate::sendFrameAwaitAck(int budget, const QByteArray &frame) {
	if (!socket || socket->state() != QLocalSocket::ConnectedState) return false;
	socket->write(frame);
	socket->flush();
	// The acknowledgement may already be buffered, and waitForReadyRead would then wait for
	// further data.
	if (socket->bytesAvailable() <= 0 && !socket->waitForReadyRead(budget)) return false;
	char ack = 0;
	return socket->read(&ack, 1) == 1;
}

QByteArray SingleApplicationPrivate::handshakeBody(const QString &key, ChannelKind kind, quint32 instanceId) {
	QByteArray body;
	QDataStream stream(&body, QIODevice::WriteOnly);
	versioned(stream) << key.toLatin1() << quint8(kind) << instanceId;
	// The checksum is taken while body holds only the fields before it; readHandshake leaves out
	// the last two bytes to match.
	stream << qChecksum(body, Qt::ChecksumIso3309);
	return body;
}

// Eight bytes, high byte first: a length of 500 ends in 01 F4.
QByteArray SingleApplicationPrivate::lengthFrame(qint64 length) {
	QByteArray frame;
	QDataStream stream(&frame, QIODevice::WriteOnly);
	versioned(stream) << length;
	return frame;
}

//--------------------------------------------------------------------------------------------------
// Primary side

void SingleApplicationPrivate::slotConnectionEstablished() {
	QLocalSocket *client = server->nextPendingConnection();
	if (!client) return;
	// Registered before dispatch, which ignores sockets without a channel.
	channels.insert(client, ChannelState());
	// The id is looked up on closing, because the handshake sets it only later.
	connect(client, &QLocalSocket::aboutToClose, this,
	        [this, client]() { slotClientConnectionClosed(client, channels.value(client).instanceId); });
	connect(client, &QLocalSocket::disconnected, client, &QLocalSocket::deleteLater);
	// The pointer serves only as a key here; the socket is already being destroyed.
	connect(client, &QLocalSocket::destroyed, this, [this, client]() { channels.remove(client); });
	connect(client, &QLocalSocket::readyRead, this, [this, client]() { dispatch(client); });
	// Bytes that came with the connection itself.
	if (client->bytesAvailable() > 0) dispatch(client);
}

void SingleApplicationPrivate::dispatch(QLocalSocket *client) {
	// One frame per pass, as long as whole frames are there: a client that
	// does not wait for its acknowledgements must not leave frames unread.
	while (channels.contains(client)) {
		// A copy, since the handlers change or remove the entry.
		const ChannelState before = channels.value(client);
		const qint64 available = client->bytesAvailable();
		switch (before.stage) {
		case ChannelStage::HelloLength:
			readLengthFrame(client, ChannelStage::HelloBody);
			break;
		case ChannelStage::HelloBody:
			readHandshake(client);
			break;
		case ChannelStage::MessageLength:
			readLengthFrame(client, ChannelStage::MessageBody);
			break;
		case ChannelStage::MessageBody:
			slotDataAvailable(client, before.instanceId);
			break;
		}
		if (!channels.contains(client)) return;
		const ChannelState after = channels.value(client);
		// Neither stage nor byte count moved, so the frame is incomplete and the next readyRead
		// resumes. An empty message keeps the stage but uses 8 bytes, so the loop goes on.
		if (after.stage == before.stage && client->bytesAvailable() == available) return;
	}
}

void SingleApplicationPrivate::readLengthFrame(QLocalSocket *client, ChannelStage next) {
	if (!channels.contains(client) || client->bytesAvailable() < qint64(sizeof(qint64))) return;
	QDataStream stream(client);
	qint64 length = 0;
	versioned(stream) >> length;
	const qint64 limit = next == ChannelStage::HelloBody ? kMaxHandshakeSize : kMaxMessageSize;
	if (length < 0 || length > limit) {
		qCWarning(lcApp) << "SingleApplication: Refusing a frame of" << length << "bytes.";
		// Removed before closing, so that handlers run by the close find no channel and read
		// nothing more.
		channels.remove(client);
		client->abort();
		return;
	}
	auto &state = channels[client];
	state.announcedLength = length;
	acknowledge(client);
	// An empty handshake is not caught here: it moves on to HelloBody, where its missing fields
	// make it invalid.
	if (length == 0 && next == ChannelStage::MessageBody) {
		// An empty message carries no command: acknowledged so that its sender does not wait.
		acknowledge(client);
		return;
	}
	state.stage = next;
}

bool SingleApplicationPrivate::hasWholeBody(QLocalSocket *client) const {
	return channels.contains(client) && client->bytesAvailable() >= channels.value(client).announcedLength;
}

void SingleApplicationPrivate::readHandshake(QLocalSocket *client) {
	if (!hasWholeBody(client)) return;
	const QByteArray body = client->read(channels.value(client).announcedLength);
	QDataStream stream(body);
	QByteArray key;
	quint8 kind = 0;
	quint32 instanceId = 0;
	quint16 crc = 0;
	versioned(stream) >> key >> kind >> instanceId >> crc;
	// The size test must precede first(), which needs at least two bytes. Leftover bytes also make
	// the handshake invalid.
	const bool valid = stream.status() == QDataStream::Ok && stream.atEnd() && body.size() >= 2 &&
	                   key == instanceKey.toLatin1() &&
	                   crc == qChecksum(QByteArrayView(body).first(body.size() - 2), Qt::ChecksumIso3309);
	if (!valid) {
		channels.remove(client);
		client->close();
		return;
	}
	auto &state = channels[client];
	state.instanceId = instanceId;
	state.stage = ChannelStage::MessageLength;
	// DeliverMessages opens a channel without a signal.
	if (kind == quint8(ChannelKind::AnnounceStart) ||
	    (kind == quint8(ChannelKind::AnnounceSecondary) && (options & SingleApplication::AnnounceSecondaries)))
		emit q->instanceStarted();
	// Sent after the signal, so directly connected slots have run before openChannel succeeds.
	acknowledge(client);
}

void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *client, uint instanceId) {
	if (!hasWholeBody(client) || channels.value(client).stage != ChannelStage::MessageBody) return;
	const QByteArray message = client->read(channels.value(client).announcedLength);
	acknowledge(client);
	// Set before the signal: a slot that runs an event loop may bring in the next frame.
	channels[client].stage = ChannelStage::MessageLength;
	emit q->receivedMessage(instanceId, message);
}

// Delivers a complete message still buffered at closing; slotDataAvailable ignores leftovers of
// other stages.
void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *client, uint instanceId) {
	if (client->bytesAvailable() > 0) slotDataAvailable(client, instanceId);
}

void SingleApplicationPrivate::acknowledge(QLocalSocket *client) {
	client->write(&kAck, 1);
	// The sender blocks on this byte, so it is pushed out without waiting for the event loop.
	client->flush();
}
