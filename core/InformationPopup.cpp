#include "core/InformationPopup.h"

#include "core/GuiThread.h"
#include "core/WindowAccess.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>
#include <QVariant>

void InformationPopup::show(const QString &title, const QString &description, bool isSuccess, QQuickWindow *window) {
	// The windows are the GUI thread's, and so is the look-up of the main window: another thread
	// hands the notice over first.
	const auto *app = QCoreApplication::instance();
	if (app && QThread::currentThread() != app->thread()) {
		GuiThread::post(
		    [title, description, isSuccess, given = QPointer<QQuickWindow>(window), chosen = bool(window)]() {
			    if (!chosen || given) show(title, description, isSuccess, given);
		    });
		return;
	}
	if (!window) window = WindowAccess::getMainWindow();
	if (!window) return;
	QMetaObject::invokeMethod(window, "showInformationPopup", Qt::AutoConnection, Q_ARG(QVariant, title),
	                          Q_ARG(QVariant, description), Q_ARG(QVariant, isSuccess));
}
