#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleApplication;

// The shared-memory record every instance of one user reads under the block's
// lock to decide who is primary. Integers in the machine's byte order.
struct InstanceBlock {
	quint8 hasPrimary;
	quint8 padding1[3];
	quint32 secondaryCount;
	qint64 primaryProcessId;
	char primaryUserName[128];
	quint16 crc;
	quint8 padding2[6];
};
static_assert(sizeof(InstanceBlock) == 152);
static_assert(offsetof(InstanceBlock, secondaryCount) == 4);
static_assert(offsetof(InstanceBlock, primaryProcessId) == 8);
static_assert(offsetof(InstanceBlock, primaryUserName) == 16);
static_assert(offsetof(InstanceBlock, crc) == 144);

enum class ChannelStage : quint8 { HelloLength = 0, HelloBody = 1, MessageLength = 2, MessageBody = 3 };
enum class ChannelKind : quint8 { AnnounceStart = 1, AnnounceSecondary = 2, DeliverMessages = 3 };

struct ChannelState {
	qint64 announcedLength = 0;
	quint32 instanceId = 0;
	ChannelStage stage = ChannelStage::HelloLength;
};

// The working half of SingleApplication: the instance block, the primary's
// local server and the client side of the channel.
class SingleApplicationPrivate : public QObject {
	Q_OBJECT
public:
	// The largest handshake and message the primary accepts: a command line
	// argument is far below it, and a bogus length cannot make it buffer without end.
	static constexpr qint64 kMaxHandshakeSize = 1024;
	static constexpr qint64 kMaxMessageSize = 1024 * 1024;
	static constexpr char kAck = 0x0A;

	explicit SingleApplicationPrivate(SingleApplication *q);
	~SingleApplicationPrivate() override;

	static QString currentUserName();
	static void jitterSleep();
	// Where the local server of `key` listens: the user's runtime folder.
	static QString serverPath(const QString &key);
	static QByteArray handshakeBody(const QString &key, ChannelKind kind, quint32 instanceId);
	static QByteArray lengthFrame(qint64 length);

	void computeInstanceKey();
	InstanceBlock *block() const;
	quint16 computeBlockCrc() const;
	void resetBlock();
	void becomePrimary();
	void becomeSecondary();
	// A primary recorded in the block whose process is gone (or no longer
	// listens) cannot answer anybody: true when the block must be taken over.
	bool primaryIsGone() const;

	bool openChannel(int budget, ChannelKind kind);
	bool sendFramed(int budget, const QByteArray &body, int afterSend);
	bool sendFrameAwaitAck(int budget, const QByteArray &frame);

	void readLengthFrame(QLocalSocket *socket, ChannelStage next);
	bool hasWholeBody(QLocalSocket *socket) const;
	void readHandshake(QLocalSocket *socket);
	void dispatch(QLocalSocket *socket);
	static void acknowledge(QLocalSocket *socket);

public slots:
	void slotConnectionEstablished();
	void slotDataAvailable(QLocalSocket *socket, uint instanceId);
	void slotClientConnectionClosed(QLocalSocket *socket, uint instanceId);

public:
	SingleApplication *q = nullptr;
	QSharedMemory *memory = nullptr;
	QLocalSocket *socket = nullptr;
	QLocalServer *server = nullptr;
	quint32 instanceNumber = 0;
	QString instanceKey;
	int options = 0;
	QHash<QLocalSocket *, ChannelState> channels;
	QStringList keyData;
};
