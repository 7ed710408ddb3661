/*
 * Builds log prefixes by inserting text that itself holds "%1", which leaves a placeholder for the
 * message.
 */
#include "base/abstract/AbstractObject.h"

QString AbstractObject::logFormat() const {
	return QStringLiteral("[%1]: %2").arg(getClassName(), QStringLiteral("%1"));
}

QString AbstractObject::logFormatNamed(const QString &qmlName) const {
	return AbstractObject::logFormat().arg(QStringLiteral("%1 %2").arg(qmlName, QStringLiteral("%1")));
}
