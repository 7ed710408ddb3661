#pragma once

#include "base/enums/VantropeEnums.h"

#include <QString>
#include <QVariantMap>

// The small maps the views read as list entries: their keys are written here once.
class ValueMaps {
public:
	// {"label", "address"}: one address of a contact.
	static QVariantMap createFriendAddressVariant(const QString &label, const QString &address);
	// {"name", "address", "securityLevel"}: one device of a contact.
	static QVariantMap createFriendDeviceVariant(const QString &name, const QString &address,
	                                             VantropeEnums::SecurityLevel level);
	// {"flag", "text"}: one entry of a dial-plan list.
	static QVariantMap createDialPlanVariant(const QString &flag, const QString &text);
};
