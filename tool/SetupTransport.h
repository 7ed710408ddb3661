#pragma once

#include <QString>

// The transport of a new SIP account: what the address demands ("sips:"), else the user's
// choice, else the address's first transport parameter, else TLS for port 5061 and UDP
// otherwise. TCP is never guessed from the address alone. GUI thread, pure.
class SetupTransport {
public:
	// One of "UDP", "TCP" and "TLS". `selection` is the choice of the sign-in form's list
	// ("Automatic", "UDP", "TCP" or "TLS"), in any letter case.
	static QString resolve(const QString &server, const QString &selection);

private:
	static bool isTransport(const QString &name);
	// The port of "host:port", "[v6]:port" or "user@host:port"; empty when there is none.
	static QString portOf(const QString &authority);
};
