#include "base/constants/ProductInfo.h"

#include <QCoreApplication>
#include <QSysInfo>

QString ProductInfo::getOsProduct() {
	QString type = QSysInfo::productType();
	QString version = QSysInfo::productVersion();
	return type.replace(' ', '-') + '/' + version.remove(' ');
}

QString ProductInfo::getApplicationProduct() {
	return QStringLiteral("Orvia-Desktop").remove(' ') + '/' + QCoreApplication::applicationVersion();
}
