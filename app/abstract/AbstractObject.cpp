/*
 * Builds the log pattern in a single arg() pass: "App" gives "[App]: %1", with %1 still open for
 * the message.
 */
#include "app/abstract/AbstractObject.h"

QString AbstractObject::logFormat() const {
	return QStringLiteral("[%1]: %2").arg(getClassName(), QStringLiteral("%1"));
}
