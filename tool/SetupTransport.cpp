/*
 * Picks a transport by testing the address and the user's choice in a fixed order and returning at
 * the first answer. Both inputs are trimmed and names are compared in upper case, so "tcp" and
 * "TCP" give the same result.
 */
#include "tool/SetupTransport.h"

#include "tool/WhiteSpace.h"

#include <QStringList>

QString SetupTransport::resolve(const QString &server, const QString &selection) {
	const QString address = WhiteSpace::trimmed(server);
	if (address.startsWith(QLatin1String("sips:"), Qt::CaseInsensitive)) return QStringLiteral("TLS");
	const QString choice = WhiteSpace::trimmed(selection).toUpper();
	// "Automatic" or an empty choice is no transport and falls through to the address.
	if (isTransport(choice)) return choice;

	const QStringList pieces = address.section('?', 0, 0).split(';');
	// Piece 0 is the address itself, so parameters start at 1.
	for (qsizetype i = 1; i < pieces.size(); ++i) {
		static const QLatin1String kParameter("transport=");
		if (!pieces.at(i).startsWith(kParameter, Qt::CaseInsensitive)) continue;
		// Only the first transport parameter counts, whatever it says.
		const QString value = pieces.at(i).mid(kParameter.size()).toUpper();
		if (isTransport(value)) return value;
		break;
	}

	// "sip:user@host:5061" loses its scheme first; otherwise the extra colon would make three
	// parts and portOf would find no port.
	QString authority = pieces.first();
	if (authority.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive)) authority.remove(0, 4);
	return portOf(authority) == QLatin1String("5061") ? QStringLiteral("TLS") : QStringLiteral("UDP");
}

bool SetupTransport::isTransport(const QString &name) {
	return name == QLatin1String("UDP") || name == QLatin1String("TCP") || name == QLatin1String("TLS");
}

QString SetupTransport::portOf(const QString &authority) {
	if (authority.startsWith('[')) {
		const qsizetype close = authority.indexOf(']');
		if (close >= 0 && close + 1 < authority.size() && authority.at(close + 1) == ':')
			return authority.mid(close + 2);
		return {};
	}
	// A bare IPv6 address splits into more than two parts and so has no port.
	const QStringList parts = authority.split(':');
	return parts.size() == 2 ? parts.at(1) : QString();
}
