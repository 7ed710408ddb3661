#include "core/ValueMaps.h"

QVariantMap ValueMaps::createFriendAddressVariant(const QString &label, const QString &address) {
	return {{"label", label}, {"address", address}};
}

QVariantMap ValueMaps::createFriendDeviceVariant(const QString &name, const QString &address,
                                                 VantropeEnums::SecurityLevel level) {
	return {{"name", name}, {"address", address}, {"securityLevel", QVariant::fromValue(level)}};
}

QVariantMap ValueMaps::createDialPlanVariant(const QString &flag, const QString &text) {
	return {{"flag", flag}, {"text", text}};
}
