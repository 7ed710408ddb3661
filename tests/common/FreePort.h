#pragma once

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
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
	if (fd < 0) return true;                              // no shared folder: the bind checks alone
	if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true; // fd kept open on purpose
	::close(fd);
	return false;
}

// Whether a loopback socket of `type` can bind `port` the strict way, without SO_REUSEADDR: a
// port with a connection of an earlier server still in TIME_WAIT passes Qt's servers, which set
// that option, but not servers that do not (kamailio's TCP listener).
inline bool bindsStrictly(int type, quint16 port) {
	const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
	if (fd < 0) return false;
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_port = htons(port);
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
	::close(fd);
	return bound;
}

} // namespace detail

// A loopback port free for both transports, since a peer may listen on either, and claimed
// against the other tests of the run; 0 when none was found.
inline quint16 freePort() {
	const auto [low, high] = detail::quietRange();
	for (int attempt = 0; attempt < 200; ++attempt) {
		const auto port = quint16(QRandomGenerator::global()->bounded(int(low), int(high) + 1));
		if (detail::claim(port) && detail::bindsStrictly(SOCK_STREAM, port) && detail::bindsStrictly(SOCK_DGRAM, port))
			return port;
	}
	return 0;
}

} // namespace testpeers
