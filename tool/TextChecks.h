#pragma once

#include <QRegularExpression>
#include <QString>

// Short tests of what the user typed.
class TextChecks {
public:
	static bool isInteger(const QString &text);
	static bool isValidURL(const QString &url);
	static bool stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp);
};
