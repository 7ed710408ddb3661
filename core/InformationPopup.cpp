#include "core/InformationPopup.h"

#include "core/WindowAccess.h"

#include <QQuickWindow>
#include <QVariant>

void InformationPopup::show(const QString &title, const QString &description, bool isSuccess, QQuickWindow *window) {
	if (!window) window = WindowAccess::getMainWindow();
	if (!window) return;
	QMetaObject::invokeMethod(window, "showInformationPopup", Qt::AutoConnection, Q_ARG(QVariant, title),
	                          Q_ARG(QVariant, description), Q_ARG(QVariant, isSuccess));
}
