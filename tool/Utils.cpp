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

QVariantMap Utils::createFriendAddressVariant(const QString &label, const QString &address) {
	return {{"label", label}, {"address", address}};
}

QVariantMap Utils::createFriendDeviceVariant(const QString &name, const QString &address,
                                             VantropeEnums::SecurityLevel level) {
	return {{"name", name}, {"address", address}, {"securityLevel", QVariant::fromValue(level)}};
}

QVariantMap Utils::createDialPlanVariant(const QString &flag, const QString &text) {
	return {{"flag", flag}, {"text", text}};
}
