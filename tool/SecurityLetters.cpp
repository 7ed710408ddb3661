/*
 * Builds a list of distinct two-character codes with the correct one at a given index, redrawing a
 * pair that repeats or equals it. The random helper yields an index within the size it is given.
 */
#include "tool/SecurityLetters.h"

#include <QRandomGenerator>
#include <algorithm>

QStringList SecurityLetters::generateSecurityLettersArray(int arraySize, int correctIndex, const QString &correctCode) {
	// tr returns its key when no catalogue has the text; the fallback's 36 characters then allow
	// up to 1295 entries.
	QString alphabet = tr("call_zrtp_token_verification_possible_characters");
	if (alphabet == QLatin1String("call_zrtp_token_verification_possible_characters"))
		alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
	// Never more entries than distinct pairs exist: the draw below would not end.
	const int size = int(std::min<qsizetype>(arraySize, alphabet.size() * alphabet.size() - 1));
	QStringList entries;
	for (int i = 0; i < size; ++i) {
		// With an index outside the list the correct code is not placed at all.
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

int SecurityLetters::getRandomIndex(int size) {
	return size > 0 ? int(QRandomGenerator::global()->bounded(size)) : 0;
}
