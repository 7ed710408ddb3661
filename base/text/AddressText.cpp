/*
 * Reads user names by plain text rules, without parsing the address.
 */
#include "base/text/AddressText.h"

#include <QRegularExpression>

QString AddressText::getUsername(const QString &address) {
	QString username = address;
	if (username.startsWith(QLatin1String("sip:"))) username.remove(QLatin1String("sip:"));
	// With several "@" the last one cuts: "a@b@host" gives "a@b".
	const qsizetype at = username.lastIndexOf('@');
	if (at >= 0) username.truncate(at);
	return username;
}

bool AddressText::isUsername(const QString &text) {
	static const QRegularExpression username(QStringLiteral("^(<?sips?:)?[a-zA-Z0-9+_.\\-]+>?$"));
	return username.match(text).hasMatch();
}
