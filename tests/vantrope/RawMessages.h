#pragma once

// MESSAGE requests written out by hand and sent over UDP from 127.0.0.1, as any peer may send them,
// and the final status each one is answered with.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTest>
#include <QUdpSocket>

namespace testpeers {

class RawMessages {
public:
	explicit RawMessages(QByteArray user = "raw") : mUser(std::move(user)) {
		mSocket.setProxy(QNetworkProxy::NoProxy);
		mBound = mSocket.bind(QHostAddress::LocalHost, 0);
		QObject::connect(&mSocket, &QUdpSocket::readyRead, &mSocket, [this] { read(); });
	}
	bool isBound() const { return mBound; }
	// The sender's address, as a From with no `from` of its own names it.
	QByteArray uri(const QByteArray &user = {}) const {
		return "sip:" + (user.isEmpty() ? mUser : user) + "@127.0.0.1:" + QByteArray::number(mSocket.localPort());
	}

	// Sends one MESSAGE to `to`, reached at 127.0.0.1:`port`; its Call-ID. `from` is the whole value of
	// the From header; by default our address with a tag.
	QByteArray send(quint16 port, const QByteArray &to, const QByteArray &type, const QByteArray &body,
	                QByteArray from = {}) {
		const QByteArray n = QByteArray::number(++mSent);
		const QByteArray callId = "raw-" + n + "-" + QByteArray::number(mSocket.localPort());
		if (from.isEmpty()) from = "<" + uri() + ">;tag=t" + n;
		const QByteArray request =
		    "MESSAGE " + to + " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + QByteArray::number(mSocket.localPort()) +
		    ";rport;branch=z9hG4bK" + callId + "\r\nMax-Forwards: 70\r\nFrom: " + from + "\r\nTo: <" + to +
		    ">\r\nCall-ID: " + callId + "\r\nCSeq: 1 MESSAGE\r\nContent-Type: " + type +
		    "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
		mSocket.writeDatagram(request, QHostAddress::LocalHost, port);
		return callId;
	}
	// The final status the request of `callId` was answered with; 0 while none came.
	int status(const QByteArray &callId) const { return mStatus.value(callId); }
	// Waits at most `timeoutMs` for that status.
	int answer(const QByteArray &callId, int timeoutMs = 10000) {
		(void)QTest::qWaitFor([&] { return status(callId) != 0; }, timeoutMs);
		return status(callId);
	}
	// How many requests have their final answer.
	int answered() const { return int(mStatus.size()); }

private:
	void read() {
		while (mSocket.hasPendingDatagrams()) {
			const QByteArray response = mSocket.receiveDatagram().data();
			if (!response.startsWith("SIP/2.0 ")) continue;
			const int status = response.mid(8, 3).toInt();
			if (status < 200) continue;
			for (const QByteArray &line : response.left(response.indexOf("\r\n\r\n")).split('\n')) {
				const int colon = line.indexOf(':');
				const QByteArray name = line.left(colon).trimmed().toLower();
				if (colon > 0 && (name == "call-id" || name == "i")) mStatus[line.mid(colon + 1).trimmed()] = status;
			}
		}
	}

	QByteArray mUser;
	QUdpSocket mSocket;
	bool mBound = false;
	int mSent = 0;
	QHash<QByteArray, int> mStatus;
};

// What a peer sends about a conversation rather than a message of its own, and a message we refuse:
// its name, type, body and the status it is answered with.
struct RawNotice {
	QByteArray name;
	QByteArray type;
	QByteArray body;
	int status = 200;
};

// An envelope as our peers send it; its From counts only in a group room.
inline QByteArray cpim(const QByteArray &ownHeaders, const QByteArray &type, const QByteArray &body,
                       const QByteArray &disposition = {}) {
	return "From: <sip:peer@127.0.0.1>\r\nTo: <sip:anyone@127.0.0.1>\r\nDateTime: 2024-05-01T10:00:00Z\r\n"
	       "NS: imdn <urn:ietf:params:imdn>\r\nimdn.Message-ID: notice-1\r\n"
	       "NS: chat <urn:x-orviadesk:params:chat>\r\n" +
	       ownHeaders + "\r\nContent-Type: " + type + "\r\n" +
	       (disposition.isEmpty() ? QByteArray() : "Content-Disposition: " + disposition + "\r\n") +
	       "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

inline QList<RawNotice> rawNotices() {
	return {
	    {"typing", "application/im-iscomposing+xml",
	     "<?xml version=\"1.0\"?><isComposing xmlns=\"urn:ietf:params:xml:ns:im-iscomposing\">"
	     "<state>active</state><refresh>60</refresh></isComposing>"},
	    {"delivery notice", "message/cpim",
	     cpim({}, "message/imdn+xml",
	          "<?xml version=\"1.0\"?><imdn xmlns=\"urn:ietf:params:xml:ns:imdn\"><message-id>m-1</message-id>"
	          "<datetime>2024-05-01T10:00:00Z</datetime><display-notification><status><displayed/></status>"
	          "</display-notification></imdn>")},
	    {"reaction", "message/cpim", cpim("chat.Reply-To: m-1\r\n", "text/plain", "+1", "reaction")},
	    {"edit", "message/cpim", cpim("chat.Replaces: m-1\r\n", "text/plain", "changed")},
	    {"retraction", "message/cpim", cpim("chat.Retracts: m-1\r\n", "text/plain", "")},
	    // A file description that is none.
	    {"refused message", "application/vnd.gsma.rcs-ft-http+xml", "no description", 400},
	};
}

} // namespace testpeers
