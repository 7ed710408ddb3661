#pragma once

#include <QNetworkProxy>
#include <QTcpServer>
#include <QUdpSocket>

namespace testpeers {

// A loopback port free for both transports, since a peer may listen on either;
// 0 when none was found.
inline quint16 freePort() {
	for (int attempt = 0; attempt < 20; ++attempt) {
		// No proxy look-up: the system's runs in a thread of a library ThreadSanitizer cannot see.
		QTcpServer tcp;
		tcp.setProxy(QNetworkProxy::NoProxy);
		if (!tcp.listen(QHostAddress::LocalHost, 0)) continue;
		const quint16 port = tcp.serverPort();
		QUdpSocket udp;
		udp.setProxy(QNetworkProxy::NoProxy);
		if (udp.bind(QHostAddress::LocalHost, port)) return port;
	}
	return 0;
}

} // namespace testpeers
