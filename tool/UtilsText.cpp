// Names, short tests of typed text and rich text for labels.
#include "tool/Utils.h"

#include "model/tool/ToolModel.h"

#include <QRandomGenerator>

namespace {
QString firstCodePoint(const QString &text) {
	if (text.isEmpty()) return {};
	const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
	return text.left(length);
}
} // namespace

QString Utils::getUsername(const QString &address) {
	QString username = address;
	if (username.startsWith(QLatin1String("sip:"))) username.remove(QLatin1String("sip:"));
	const qsizetype at = username.lastIndexOf('@');
	if (at >= 0) username.truncate(at);
	return username;
}

QString Utils::getGivenNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	return fullName.split(' ').first();
}

QString Utils::getFamilyNameFromFullName(const QString &fullName) {
	if (fullName.isEmpty()) return {};
	QStringList words = fullName.split(' ');
	words.removeFirst();
	return words.join(' ');
}

QString Utils::getInitials(const QString &username, int letterCount) {
	if (username.isEmpty()) return {};
	static const QRegularExpression separators(QStringLiteral("[\\s\\.]+"));
	const QStringList words = username.split(separators);
	const QString first = firstCodePoint(words.first());
	if (isEmojiCodePoint(username.toUcs4().first())) return first;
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
	static const QRegularExpression username(QStringLiteral("^(<?sips?:)?[a-zA-Z0-9+_.\\-]+>?$"));
	return username.match(txt).hasMatch();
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
	return message.trimmed().isEmpty();
}

bool Utils::isEmojiCodePoint(char32_t codePoint) {
	static constexpr std::pair<char32_t, char32_t> kRanges[] = {
	    {0x1F000, 0x1F02F}, {0x1F0A0, 0x1F64F}, {0x1F680, 0x1F77F}, {0x1F800, 0x1F9FF}, {0x1FA70, 0x1FAFF},
	    {0x2600, 0x27BF},   {0x2300, 0x23FF},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x25AA, 0x25AB},
	    {0x25B6, 0x25C0},   {0x25FB, 0x25FE},   {0x200D, 0x200D},   {0xFE0F, 0xFE0F}};
	for (const auto &[from, to] : kRanges)
		if (codePoint >= from && codePoint <= to) return true;
	return false;
}

bool Utils::isOnlyEmojis(const QString &text) {
	if (text.isEmpty()) return false;
	for (const char32_t codePoint : text.toUcs4())
		if (codePoint > 0x20 && !isEmojiCodePoint(codePoint)) return false;
	return true;
}

QString Utils::getAddressToDisplay(const QVariantList &addressList, const QString &filter,
                                   const QString &defaultAddress) {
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
	if (alphabet == QLatin1String("call_zrtp_token_verification_possible_characters"))
		alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
	// Never more entries than distinct pairs exist: the draw below would not end.
	const int size = int(std::min<qsizetype>(arraySize, alphabet.size() * alphabet.size() - 1));
	QStringList entries;
	for (int i = 0; i < size; ++i) {
		if (i == correctIndex) {
			entries << correctCode;
			continue;
		}
		QString pair;
		do {
			pair = QString(alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()))) +
			       alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()));
		} while (entries.contains(pair) || pair == correctCode);
		entries << pair;
	}
	return entries;
}

int Utils::getRandomIndex(int size) {
	return size > 0 ? int(QRandomGenerator::global()->bounded(size)) : 0;
}

QVariantList Utils::append(const QVariantList &a, const QVariantList &b) {
	return a + b;
}
