/*
 * Remembers the latest QML engine through a QPointer, which turns null when the engine dies.
 */
#include "core/ViewEngine.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
QPointer<QQmlEngine> gLastEngine;
} // namespace

QQmlEngine *ViewEngine::getLast() {
	return gLastEngine;
}

void ViewEngine::setLast(QQmlEngine *engine) {
	gLastEngine = engine;
}
