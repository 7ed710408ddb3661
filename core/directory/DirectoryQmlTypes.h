#pragma once

#include "core/directory/CarddavGui.h"
#include "core/directory/CarddavProxy.h"
#include "core/directory/LdapGui.h"
#include "core/directory/LdapProxy.h"

#include <QQmlEngine>

// The directory types of the contacts settings page, for the module Vantrope 1.0:
// registered by the application and by the QML tests.
inline void registerDirectoryQmlTypes() {
	qmlRegisterType<LdapGui>("Vantrope", 1, 0, "LdapGui");
	qmlRegisterType<LdapProxy>("Vantrope", 1, 0, "LdapProxy");
	qmlRegisterUncreatableType<LdapCore>("Vantrope", 1, 0, "LdapCore", "Uncreatable");
	qmlRegisterType<CarddavGui>("Vantrope", 1, 0, "CarddavGui");
	qmlRegisterType<CarddavProxy>("Vantrope", 1, 0, "CarddavProxy");
	qmlRegisterUncreatableType<CarddavCore>("Vantrope", 1, 0, "CarddavCore", "Uncreatable");
}
