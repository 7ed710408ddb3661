/*
 * Checks strings by regular expression or by Qt's URL parser, keeping nothing between calls but a
 * compiled pattern.
 */
#include "tool/TextChecks.h"

#include <QUrl>

bool TextChecks::isInteger(const QString &text) {
	static const QRegularExpression digits(QStringLiteral("^\\d+$"));
	return digits.match(text).hasMatch();
}

bool TextChecks::isValidURL(const QString &url) {
	return QUrl(url, QUrl::TolerantMode).isValid();
}

bool TextChecks::stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp) {
	// An invalid expression matches nothing instead of being run.
	return regExp.isValid() && regExp.match(toMatch).hasMatch();
}
