/*
 * Cuts a name into the pieces shown and picks one address from a list, keeping no state between
 * calls. Given and family name split at each single space, whereas initials split at runs of white
 * space or dots. An empty name gives an empty text.
 */
#include "base/text/DisplayNames.h"

#include "base/text/MessageText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

namespace {
QString firstCodePoint(const QString &text) {
	if (text.isEmpty()) return {};
	// A character beyond U+FFFF takes two UTF-16 units, and cutting after the first would leave
	// half a pair.
	const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
	return text.left(length);
}
} // namespace

QString DisplayNames::getGivenNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	return fullName.split(' ').first();
}

QString DisplayNames::getFamilyNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	QStringList words = fullName.split(' ');
	words.removeFirst();
	return words.join(' ');
}

QString DisplayNames::getInitials(const QString &username, int letterCount) {
	if (username.isEmpty()) return {};
	static const QRegularExpression separators(QStringLiteral("[\\s\\.]+"));
	const QStringList words = username.split(separators);
	const QString first = firstCodePoint(words.first());
	// A leading emoji stands alone, without a second letter.
	if (MessageText::isEmojiCodePoint(username.toUcs4().first())) return first;
	QString letters = first;
	if (letterCount > 1) {
		for (qsizetype i = 1; i < words.size(); ++i) {
			// Separators at either end leave empty words: ".bob" splits into "" and "bob" and
			// gives "B".
			if (words[i].isEmpty()) continue;
			letters += firstCodePoint(words[i]);
			break;
		}
	}
	return QLocale().toUpper(letters);
}

QString DisplayNames::getAddressToDisplay(const QVariantList &addressList, const QString &filter,
                                          const QString &defaultAddress) {
	if (filter.isEmpty()) return defaultAddress;
	for (const auto &entry : addressList) {
		const QString address = entry.toMap().value("address").toString();
		if (address.contains(filter)) return address;
	}
	return defaultAddress;
}
