/*
 * Sets the ownership during construction, before any QML can hold the helper.
 */
#include "CallbackHelper.h"

#include <QJSEngine>

CallbackHelper::CallbackHelper(QObject *parent) : QObject(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
}
