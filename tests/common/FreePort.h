#pragma once

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUdpSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testpeers {

namespace detail {

// Ports nothing takes on its own: above the kernel's ephemeral range (outgoing connections and
// binds to port 0) and the media's RTP range. A port handed out by the kernel could be handed
// to a test running alongside before our server binds it.
inline std::pair<quint16, quint16> quietRange() {
	quint16 low = 61000;
	QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
	if (range.open(QIODevice::ReadOnly)) {
		const auto bounds = QString::fromLatin1(range.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
		if (bounds.size() == 2 && bounds[1].toInt() < 64535) low = quint16(bounds[1].toInt() + 1);
	}
	return {low, 65535};
}

// Claims a port for this process's life: the lock goes when the process does, however it ends.
inline bool claim(quint16 port) {
	static const QByteArray folder = "/tmp/orvia-test-ports";
	QDir().mkpath(QString::fromLatin1(folder));
	const QByteArray path = folder + "/" + QByteArray::number(port);
	const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
	if (fd < 0) return true; // no shared folder: the bind checks alone
	if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true; // fd kept open on purpose
	::close(fd);
	return false;
}

} // namespace detail

// A loopback port free for both transports, since a peer may listen on either, and claimed
// against the other tests of the run; 0 when none was found.
inline quint16 freePort() {
	const auto [low, high] = detail::quietRange();
	for (int attempt = 0; attempt < 200; ++attempt) {
		const auto port = quint16(QRandomGenerator::global()->bounded(int(low), int(high) + 1));
		if (!detail::claim(port)) continue;
		// No proxy look-up: the system's runs in a thread of a library ThreadSanitizer cannot see.
		QTcpServer tcp;
		tcp.setProxy(QNetworkProxy::NoProxy);
		if (!tcp.listen(QHostAddress::LocalHost, port)) continue;
		tcp.close();
		QUdpSocket udp;
		udp.setProxy(QNetworkProxy::NoProxy);
		if (udp.bind(QHostAddress::LocalHost, port)) return port;
	}
	return 0;
}

} // namespace testpeers
