#include "core/ValueMaps.h"

QVariantMap ValueMaps::createFriendAddressVariant(const QString &label, const QString &address) {
	// Literal keys: contact lists build two of these maps for each of thousands of records.
	return {{QStringLiteral("label"), label}, {QStringLiteral("address"), address}};
}

QVariantMap ValueMaps::createFriendDeviceVariant(const QString &name, const QString &address,
                                                 VantropeEnums::SecurityLevel level) {
	return {{QStringLiteral("name"), name},
	        {QStringLiteral("address"), address},
	        {QStringLiteral("securityLevel"), QVariant::fromValue(level)}};
}

QVariantMap ValueMaps::createDialPlanVariant(const QString &flag, const QString &text) {
	return {{"flag", flag}, {"text", text}};
}
