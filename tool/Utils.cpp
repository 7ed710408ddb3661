#include "tool/Utils.h"

#include "base/StringConversion.h"

DEFINE_ABSTRACT_OBJECT(Utils)

Utils::Utils(QObject *parent) : QObject(parent) {}

QString Utils::logLine(const QString &message) {
	return QStringLiteral("[Utils]: %1").arg(message);
}

QString Utils::cppStringToQString(const std::string &text) {
	return StringConversion::cppStringToQString(text);
}

std::string Utils::qStringToCppString(const QString &text) {
	return StringConversion::qStringToCppString(text);
}
