#pragma once

// The user configuration of an application test whose core calls on the loopback.

#include "../vantrope/CallFixtures.h"
#include "FreePort.h"

#include <QByteArray>
#include <QString>

namespace apptest {

// UDP on a free port of 127.0.0.1, a random TCP port, no TLS, and the null sound devices.
inline QByteArray loopbackConfiguration() {
	return QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n%2")
	    .arg(testpeers::freePort())
	    .arg(callfixtures::kNullDevices)
	    .toUtf8();
}

} // namespace apptest
