#pragma once

#include <QString>
#include <string>

// Between the SIP library's UTF-8 strings and Qt's.
class StringConversion {
public:
	static QString cppStringToQString(const std::string &text) { return QString::fromStdString(text); }
	static std::string qStringToCppString(const QString &text) { return text.toStdString(); }
};
