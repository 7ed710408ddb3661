/*
 * Checks the values of a sign-in form and reports the first fault found, as the name of the form
 * field and a translated text for the user. The required username, password and server come first,
 * then the optional fields, so a later fault shows only once the earlier ones are mended. Server,
 * registrar and proxy go through the same address check, which differs only in whether an empty
 * value is allowed. The form itself is not changed: trimming is done on copies.
 */
#include "core/login/LoginFormCheck.h"

#include "model/account/AccountManager.h"
#include "vantrope/Address.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The texts are the sign-in page's, translated in its context.
struct SIPLoginPage {
	// Gives the struct a static tr() without making it a QObject.
	Q_DECLARE_TR_FUNCTIONS(SIPLoginPage)
};

// Finds line breaks, tabs and invisible format characters such as a zero-width space, which
// isSpace() does not report. Ordinary spaces pass.
bool hasControl(const QString &text) {
	return std::any_of(text.begin(), text.end(), [](QChar c) {
		return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
		       c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
	});
}

bool hasSpace(const QString &text) {
	return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The characters of a SIP user part, with its escapes.
bool isUserPart(const QString &text) {
	static const QRegularExpression user(QStringLiteral("^[A-Za-z0-9\\-_.!~*'()&=+$,;?/%]+$"));
	return user.match(text).hasMatch();
}

// A port written after the host, as digits; -1 when none is written.
qint64 writtenPort(QString text) {
	text.remove(QRegularExpression(QStringLiteral("^sips?:"), QRegularExpression::CaseInsensitiveOption));
	text = text.section(QRegularExpression(QStringLiteral("[;?]")), 0, 0);
	text = text.section('@', -1);
	QString port;
	// An IPv6 address has colons of its own, so its port counts only after the closing bracket:
	// [::1]:5060 gives 5060. Without brackets, more than one colon is taken to mean no port.
	if (text.startsWith('[')) {
		const qsizetype close = text.indexOf(QLatin1String("]:"));
		if (close < 0) return -1;
		port = text.mid(close + 2);
	} else if (text.count(':') == 1) {
		port = text.section(':', 1);
	} else {
		return -1;
	}
	// Twelve digits fit a qint64, so the conversion cannot overflow.
	static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
	return digits.match(port).hasMatch() ? port.toLongLong() : -1;
}

QString checkServer(const QString &typed, bool mandatory) {
	const QString text = typed.trimmed();
	if (text.isEmpty()) return mandatory ? SIPLoginPage::tr("Enter your phone system's server address.") : QString();
	if (text.size() > LoginFormCheck::kMaxLength) return SIPLoginPage::tr("Use at most 256 characters.");
	if (hasSpace(text) || hasControl(text)) return SIPLoginPage::tr("The server address cannot contain spaces.");
	// A missing port gives -1 and passes here, while example.org:70000 is refused with a text of
	// its own.
	if (writtenPort(text) > 65535) return SIPLoginPage::tr("The port must be a number from 0 to 65535.");
	const auto address = AccountManager::interpretServerAddress(text, vantrope::TransportType::Udp, true, false);
	// A host name of Latin letters, digits, dots and dashes, or an IP address.
	static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9.\\-:\\[\\]]+$"));
	if (!address || !host.match(QString::fromStdString(address->getDomain())).hasMatch())
		return SIPLoginPage::tr("Enter a valid SIP server address, for example sip.example.org:5060 or "
		                        "sips:sip.example.org:5061.");
	return {};
}
} // namespace

QString LoginFormCheck::userPart(const QString &username) {
	QString user = username.trimmed();
	if (user.startsWith(QLatin1String("sip:"))) user.remove(QLatin1String("sip:"));
	const qsizetype at = user.lastIndexOf('@');
	return at < 0 ? user : user.left(at);
}

LoginFormCheck::Fault LoginFormCheck::check(const QVariantMap &form) {
	const auto text = [&form](const char *key) { return form.value(QLatin1String(key)).toString(); };

	const QString username = text("username").trimmed();
	if (username.isEmpty()) return {"extension", SIPLoginPage::tr("Enter your extension or SIP username.")};
	if (username.size() > kMaxLength) return {"extension", SIPLoginPage::tr("Use at most 256 characters.")};
	if (hasSpace(username) || hasControl(username))
		return {"extension", SIPLoginPage::tr("The username cannot contain spaces.")};
	// The text was not empty, but its user part still can be, as with @example.org or sip: alone.
	const QString user = userPart(username);
	if (user.isEmpty()) return {"extension", SIPLoginPage::tr("Enter your extension or SIP username.")};
	// A colon is left by 100:5060 or by sips:100, since only sip: is taken off. isUserPart() would
	// refuse it too, but with a less helpful text.
	if (user.contains(':'))
		return {"extension", SIPLoginPage::tr("Enter the username alone, without a scheme or a port.")};
	if (!isUserPart(user))
		return {"extension",
		        SIPLoginPage::tr("The username can hold only Latin letters, digits and signs such as - _ . +")};

	// The password is not trimmed, and spaces in it are accepted, because they can be part of it.
	const QString password = text("password");
	if (password.isEmpty()) return {"password", SIPLoginPage::tr("Enter your account password.")};
	if (password.size() > kMaxLength) return {"password", SIPLoginPage::tr("Use at most 256 characters.")};
	if (hasControl(password)) return {"password", SIPLoginPage::tr("The password cannot contain line breaks.")};

	if (const QString fault = checkServer(text("server"), true); !fault.isEmpty()) return {"server", fault};

	const QString displayName = text("displayName").trimmed();
	if (displayName.size() > kMaxLength) return {"displayName", SIPLoginPage::tr("Use at most 256 characters.")};
	if (hasControl(displayName))
		return {"displayName", SIPLoginPage::tr("The display name cannot contain line breaks.")};

	const QString authenticationId = text("authenticationId").trimmed();
	if (authenticationId.size() > kMaxLength)
		return {"authenticationId", SIPLoginPage::tr("Use at most 256 characters.")};
	if (hasSpace(authenticationId) || hasControl(authenticationId))
		return {"authenticationId", SIPLoginPage::tr("The authentication ID cannot contain spaces.")};

	// These two may be left empty, and checkServer() then returns no text; a filled one must pass
	// the same checks as the server.
	if (const QString fault = checkServer(text("registrar"), false); !fault.isEmpty()) return {"registrar", fault};
	if (const QString fault = checkServer(text("proxy"), false); !fault.isEmpty()) return {"proxy", fault};
	return {};
}
