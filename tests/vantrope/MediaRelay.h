#pragma once

// A man in the middle for a call between two cores on the loopback: the caller
// sends its INVITE to the relay, which passes SIP both ways and moves the audio
// and video of the offer and of the answer onto ports of its own, so that every
// RTP, RTCP, ZRTP and DTLS datagram of the call crosses it. A test may read what
// passes, change an SDP on its way, drop datagrams or send its own.

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QUdpSocket>
#include <functional>
#include <memory>

#include "vantrope/zrtp/ZrtpMessage.h"

namespace mediarelay {

// The message type of a ZRTP packet ("Hello   ", "Commit  "…); empty for any other datagram.
inline QByteArray zrtpType(const QByteArray &datagram) {
	const auto bytes =
	    vantrope::zrtp::ByteView(reinterpret_cast<const uint8_t *>(datagram.constData()), size_t(datagram.size()));
	if (!vantrope::zrtp::isZrtpPacket(bytes)) return {};
	return datagram.mid(vantrope::zrtp::PacketHeaderSize + 4, 8);
}

// Which way something goes.
enum class Toward { Caller, Callee };

class MediaRelay {
public:
	// Changes an SDP body on its way (after the relay moved its audio port).
	std::function<QByteArray(const QByteArray &sdp, Toward toward)> tamperSdp;
	// Sees each audio datagram before it is passed on; false drops it.
	std::function<bool(const QByteArray &datagram, Toward toward)> onMedia;
	// The same for video.
	std::function<bool(const QByteArray &datagram, Toward toward)> onVideo;
	// Records its route in the INVITE, so that the requests inside the dialog (re-INVITEs and
	// their descriptions) cross the relay too.
	bool recordRoute = false;

	// Relays to the callee's SIP port; false when no port can be had.
	bool start(quint16 calleeSipPort) {
		mCalleeSip = calleeSipPort;
		if (!bindFree(mSip, 0)) return false;
		QObject::connect(&mSip, &QUdpSocket::readyRead, &mSip, [this] { relaySip(); });
		// Each side's stand-in for each medium: an RTP port and the RTCP port above it.
		for (Leg *leg : {&mForCaller, &mForCallee, &mVideoForCaller, &mVideoForCallee}) {
			bool bound = false;
			for (int attempt = 0; attempt < 50 && !bound; ++attempt) {
				leg->rtp.close();
				leg->rtcp.close();
				bound = bindFree(leg->rtp, 0) && bindFree(leg->rtcp, quint16(leg->rtp.localPort() + 1));
			}
			if (!bound) return false;
		}
		connectLeg(mForCaller, mForCallee, Toward::Caller, onMedia);
		connectLeg(mForCallee, mForCaller, Toward::Callee, onMedia);
		connectLeg(mVideoForCaller, mVideoForCallee, Toward::Caller, onVideo);
		connectLeg(mVideoForCallee, mVideoForCaller, Toward::Callee, onVideo);
		return true;
	}
	quint16 sipPort() const { return mSip.localPort(); }
	// Where one side really takes its audio or video RTP; 0 before its description passed.
	quint16 mediaPort(Toward side, bool video) const {
		const bool caller = side == Toward::Caller;
		return (video ? (caller ? mVideoForCaller : mVideoForCallee) : (caller ? mForCaller : mForCallee)).realPort;
	}
	// A datagram of ours to one side's RTP port, from the port its peer uses.
	void inject(const QByteArray &datagram, Toward toward) {
		const bool toCaller = toward == Toward::Caller;
		Leg &from = toCaller ? mForCallee : mForCaller;
		const quint16 port = (toCaller ? mForCaller : mForCallee).realPort;
		if (port) from.rtp.writeDatagram(datagram, QHostAddress::LocalHost, port);
	}

private:
	// The relay's ports that stand in for one side, and where that side really takes its media.
	struct Leg {
		QUdpSocket rtp;
		QUdpSocket rtcp;
		quint16 realPort = 0;
	};

	static bool bindFree(QUdpSocket &socket, quint16 port) {
		socket.setProxy(QNetworkProxy::NoProxy);
		return socket.bind(QHostAddress::LocalHost, port);
	}

	// What reaches `self` (from the other side, for the side `self` stands in for) goes out of `peer`.
	// `look` is the test's, read when a datagram comes.
	void connectLeg(Leg &self, Leg &peer, Toward toward,
	                const std::function<bool(const QByteArray &datagram, Toward toward)> &look) {
		for (bool rtcp : {false, true}) {
			QUdpSocket &in = rtcp ? self.rtcp : self.rtp;
			QUdpSocket &out = rtcp ? peer.rtcp : peer.rtp;
			QObject::connect(&in, &QUdpSocket::readyRead, &in, [&in, &out, &self, rtcp, toward, &look] {
				while (in.hasPendingDatagrams()) {
					const QByteArray data = in.receiveDatagram().data();
					if (!self.realPort || (look && !look(data, toward))) continue;
					out.writeDatagram(data, QHostAddress::LocalHost, quint16(self.realPort + (rtcp ? 1 : 0)));
				}
			});
		}
	}

	void relaySip() {
		while (mSip.hasPendingDatagrams()) {
			const QNetworkDatagram datagram = mSip.receiveDatagram();
			const bool fromCallee = datagram.senderPort() == mCalleeSip;
			if (!fromCallee) mCallerSip = quint16(datagram.senderPort());
			const quint16 to = fromCallee ? mCallerSip : mCalleeSip;
			QByteArray message = datagram.data();
			if (recordRoute && !fromCallee && message.startsWith("INVITE ")) {
				const qsizetype endOfLine = message.indexOf("\r\n") + 2;
				message.insert(endOfLine, "Record-Route: <sip:127.0.0.1:" + QByteArray::number(sipPort()) + ";lr>\r\n");
			}
			if (to) mSip.writeDatagram(rewrite(message, fromCallee), QHostAddress::LocalHost, to);
		}
	}

	// Moves a medium of an SDP body onto the stand-in of its sender; false when the body has none.
	static bool move(QByteArray &body, const QByteArray &medium, Leg &standIn) {
		const QRegularExpression line("m=" + QString::fromLatin1(medium) + " (\\d+) ");
		const auto match = line.match(QString::fromLatin1(body));
		if (!match.hasMatch()) return false;
		standIn.realPort = quint16(match.captured(1).toUInt());
		// A refused line (port 0) stays refused.
		if (standIn.realPort)
			body.replace("m=" + medium + ' ' + match.captured(1).toLatin1() + ' ',
			             "m=" + medium + ' ' + QByteArray::number(standIn.rtp.localPort()) + ' ');
		return true;
	}

	// Moves the audio and video of an SDP body onto the stand-ins of its sender, then lets the test change it.
	QByteArray rewrite(const QByteArray &message, bool fromCallee) {
		const qsizetype split = message.indexOf("\r\n\r\n");
		if (split < 0) return message;
		QByteArray headers = message.left(split + 4);
		QByteArray body = message.mid(split + 4);
		if (!move(body, "audio", fromCallee ? mForCallee : mForCaller)) return message;
		move(body, "video", fromCallee ? mVideoForCallee : mVideoForCaller);
		if (tamperSdp) body = tamperSdp(body, fromCallee ? Toward::Caller : Toward::Callee);
		static const QRegularExpression length("(?im)^(content-length|l)[ \\t]*:[ \\t]*\\d+");
		QString text = QString::fromLatin1(headers);
		text.replace(length, "Content-Length: " + QString::number(body.size()));
		return text.toLatin1() + body;
	}

	QUdpSocket mSip;
	quint16 mCalleeSip = 0;
	quint16 mCallerSip = 0;
	Leg mForCaller; // its port is in the offer the callee sees
	Leg mForCallee; // its port is in the answer the caller sees
	Leg mVideoForCaller;
	Leg mVideoForCallee;
};

} // namespace mediarelay
