// Names, short tests of typed text and rich text for labels.
#include "tool/Utils.h"

#include "base/text/AddressText.h"
#include "base/text/MessageText.h"
#include "model/tool/ToolModel.h"

#include <QRandomGenerator>

namespace {
// A character outside the basic plane takes two UTF-16 units: for U+1F600 the length is 2, for "A"
// it is 1, so no pair is cut in half.
QString firstCodePoint(const QString &text) {
	if (text.isEmpty()) return {};
	const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
	return text.left(length);
}
} // namespace

QString Utils::getUsername(const QString &address) {
	return AddressText::getUsername(address);
}

QString Utils::getGivenNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	return fullName.split(' ').first();
}

QString Utils::getFamilyNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	// What follows the first word: "Ada King Lovelace" gives "King Lovelace", a single word gives
	// an empty string.
	QStringList words = fullName.split(' ');
	words.removeFirst();
	return words.join(' ');
}

// Splits at runs of white space and dots: "john.doe" gives "JD" with a letterCount of 2 and "J"
// with 1. The loop stops at the first further word that is not empty, so a larger letterCount
// still takes from two words at most.
QString Utils::getInitials(const QString &username, int letterCount) {
	if (username.isEmpty()) return {};
	static const QRegularExpression separators(QStringLiteral("[\\s\\.]+"));
	const QStringList words = username.split(separators);
	const QString first = firstCodePoint(words.first());
	// The test needs a whole code point, hence the UCS-4 copy; a leading emoji stands alone,
	// whatever letterCount asks for.
	if (MessageText::isEmojiCodePoint(username.toUcs4().first())) return first;
	QString letters = first;
	if (letterCount > 1) {
		for (qsizetype i = 1; i < words.size(); ++i) {
			if (words[i].isEmpty()) continue;
			letters += firstCodePoint(words[i]);
			break;
		}
	}
	return QLocale().toUpper(letters);
}

bool Utils::isUsername(const QString &txt) {
	return AddressText::isUsername(txt);
}

bool Utils::isInteger(const QString &text) {
	static const QRegularExpression digits(QStringLiteral("^\\d+$"));
	return digits.match(text).hasMatch();
}

bool Utils::isValidURL(const QString &url) {
	return QUrl(url, QUrl::TolerantMode).isValid();
}

bool Utils::stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp) {
	return regExp.isValid() && regExp.match(toMatch).hasMatch();
}

bool Utils::isEmptyMessage(const QString &message) {
	return MessageText::isEmptyMessage(message);
}

bool Utils::isOnlyEmojis(const QString &text) {
	return MessageText::isOnlyEmojis(text);
}

QString Utils::getAddressToDisplay(const QVariantList &addressList, const QString &filter,
                                   const QString &defaultAddress) {
	// Any address contains the empty string, so without this test the first entry would win over
	// defaultAddress.
	if (filter.isEmpty()) return defaultAddress;
	for (const auto &entry : addressList) {
		const QString address = entry.toMap().value("address").toString();
		if (address.contains(filter)) return address;
	}
	return defaultAddress;
}

QString Utils::boldTextPart(const QString &text, const QString &regex) {
	return ToolModel::boldTextPart(text, regex);
}

QString Utils::encodeEmojiToQmlRichFormat(const QString &body) {
	// The emoji font draws emoji as they are; what remains is keeping peers' text out of the markup.
	return ToolModel::escapeHtml(body);
}

QStringList Utils::generateSecurityLettersArray(int arraySize, int correctIndex, const QString &correctCode) {
	QString alphabet = tr("call_zrtp_token_verification_possible_characters");
	// tr() returns its key when it finds no translation, which is how the fallback is chosen.
	if (alphabet == QLatin1String("call_zrtp_token_verification_possible_characters"))
		alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
	// Never more entries than distinct pairs exist: the draw below would not end.
	const int size = int(std::min<qsizetype>(arraySize, alphabet.size() * alphabet.size() - 1));
	QStringList entries;
	// The 36 fallback characters form 1296 pairs; with one set aside for correctCode, size is at
	// most 1295.
	for (int i = 0; i < size; ++i) {
		if (i == correctIndex) {
			entries << correctCode;
			continue;
		}
		QString pair;
		// Drawn again while the pair is already listed or equals correctCode, so that the right
		// answer cannot appear at a second index.
		do {
			pair = QString(alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()))) +
			       alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()));
		} while (entries.contains(pair) || pair == correctCode);
		entries << pair;
	}
	return entries;
}

int Utils::getRandomIndex(int size) {
	// The bound is exclusive: a size of 4 gives 0 to 3. An empty list gives 0, so callers must
	// still check for it.
	return size > 0 ? int(QRandomGenerator::global()->bounded(size)) : 0;
}

QVariantList Utils::append(const QVariantList &a, const QVariantList &b) {
	return a + b;
}
