// The server texts of the sign-in form made SIP addresses: the domain, the
// registrar and the outbound proxy, and the identity aligned with the server.
#include "model/account/AccountManager.h"

#include "base/StringConversion.h"
#include "vantrope/Address.h"
#include "vantrope/Factory.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
bool startsWithSips(const QString &text) {
	return text.trimmed().startsWith(QLatin1String("sips:"), Qt::CaseInsensitive);
}

// Addresses of something else than a SIP server, typed where one is expected.
const QRegularExpression &otherScheme() {
	// The scheme has to stand at the start and end in a colon: tel:123 matches,
	// telecom.example.org does not. The expression is built once, on first use.
	static const QRegularExpression expression = []() {
		QRegularExpression scheme(QStringLiteral("^(https?|tel|sms|mailto|file|ftps?|wss?|urn):"),
		                          QRegularExpression::CaseInsensitiveOption);
		scheme.optimize();
		return scheme;
	}();
	return expression;
}
} // namespace

// Normalises the text to a sip: or sips: address, drops a written transport parameter and then
// sets the transport chosen here. Empty text, another scheme, a missing host or a port outside 0
// to 65535 gives null.
std::shared_ptr<vantrope::Address> AccountManager::interpretServerAddress(const QString &input,
                                                                          vantrope::TransportType transport,
                                                                          bool automaticTransport, bool secure) {
	QString text = input.trimmed();
	if (text.isEmpty()) return nullptr;
	const bool sips = startsWithSips(text);
	if (sips || text.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive)) {
		text = QLatin1String(sips ? "sips:" : "sip:") + text.mid(text.indexOf(':') + 1);
	} else {
		if (text.contains(QLatin1String("://")) || otherScheme().match(text).hasMatch()) return nullptr;
		text.prepend(QLatin1String("sip:"));
	}
	auto address = vantrope::Factory::get()->createAddress(StringConversion::qStringToCppString(text));
	if (!address || !address->isSip() || address->getDomain().empty() || address->getPort() < 0 ||
	    address->getPort() > 65535)
		return nullptr;

	// A transport written in the text: remembered for the automatic choice, and removed.
	QString written;
	// Headers after the question mark are cut off, and part 0 is the address itself, hence the
	// start at 1. For sip:host;transport=tcp;lr the loop sees transport=tcp and lr.
	const QStringList parts = text.section('?', 0, 0).split(';', Qt::KeepEmptyParts);
	for (qsizetype i = 1; i < parts.size(); ++i) {
		const std::string name = StringConversion::qStringToCppString(parts[i].section('=', 0, 0));
		if (QString::fromStdString(name).compare(QLatin1String("transport"), Qt::CaseInsensitive) != 0 ||
		    !address->hasUriParam(name))
			continue;
		if (written.isNull()) written = StringConversion::cppStringToQString(address->getUriParam(name)).toLower();
		address->removeUriParam(name);
	}

	// A sips address gets TLS whatever transport the caller asked for.
	if (sips) {
		address->setUriParam("transport", "tls");
		return address;
	}
	vantrope::TransportType chosen = transport;
	if (secure)
		chosen = vantrope::TransportType::Tls;
	else if (automaticTransport) {
		// The written transport goes first, then the port: host:5061;transport=tcp gives TCP,
		// host:5061 gives TLS and plain host gives UDP.
		if (written == QLatin1String("tls"))
			chosen = vantrope::TransportType::Tls;
		else if (written == QLatin1String("tcp"))
			chosen = vantrope::TransportType::Tcp;
		else if (written == QLatin1String("udp"))
			chosen = vantrope::TransportType::Udp;
		else
			chosen = address->getPort() == 5061 ? vantrope::TransportType::Tls : vantrope::TransportType::Udp;
	}
	return address->setTransport(chosen) == 0 ? address : nullptr;
}

AccountManager::ServerAddresses AccountManager::buildServerAddresses(const QString &domain, const QString &registrarUri,
                                                                     const QString &outboundProxyAddress,
                                                                     vantrope::TransportType transport,
                                                                     bool automaticTransport,
                                                                     std::shared_ptr<vantrope::Address> &identity) {
	ServerAddresses result;
	// One sips: among the three texts puts the other addresses on TLS too, even those typed with
	// sip: or without a scheme.
	const bool secure = startsWithSips(domain) || startsWithSips(registrarUri) || startsWithSips(outboundProxyAddress);
	result.server = interpretServerAddress(domain, transport, automaticTransport, secure);
	// An early return leaves valid false while some addresses may be filled in, so callers go by
	// valid. A blank registrar or proxy is no error and stays null.
	if (!result.server) return result;
	if (!registrarUri.trimmed().isEmpty()) {
		result.registrar = interpretServerAddress(registrarUri, transport, automaticTransport, secure);
		if (!result.registrar) return result;
	}
	if (!outboundProxyAddress.trimmed().isEmpty()) {
		result.outboundProxy = interpretServerAddress(outboundProxyAddress, transport, automaticTransport, secure);
		if (!result.outboundProxy) return result;
	}
	// The identity takes the host without the port: for sip.example.org:5070 the server keeps 5070
	// and the identity gets 0. login compares that port when it looks for duplicates.
	if (!identity || identity->setDomain(result.server->getDomain()) != 0 || identity->setPort(0) != 0) return result;
	identity->setSecure(result.server->getSecure());
	result.valid = true;
	return result;
}
