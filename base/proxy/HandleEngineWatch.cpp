#include "HandleEngineWatch.h"

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

namespace {
// Caches live in Cores, which are made in the SIP thread and may die in either thread.
QMutex gMutex;
QSet<HandleEngineWatch::Listener *> gListeners;
// GUI thread only.
QSet<const QJSEngine *> gEngines;
const QJSEngine *gLast = nullptr;

void ends(const QJSEngine *engine) {
	gEngines.remove(engine);
	if (gLast == engine) gLast = nullptr;
	const QMutexLocker lock(&gMutex);
	for (auto *listener : std::as_const(gListeners))
		listener->engineEnds(engine);
}
} // namespace

void HandleEngineWatch::watch(QJSEngine *engine) {
	if (!engine || engine == gLast) return;
	gLast = engine;
	auto *qml = qobject_cast<QQmlEngine *>(engine);
	if (!qml || !qml->rootContext() || gEngines.contains(engine)) return;
	gEngines.insert(engine);
	QObject::connect(qml->rootContext(), &QObject::destroyed, [engine]() { ends(engine); });
}

void HandleEngineWatch::add(Listener *listener) {
	const QMutexLocker lock(&gMutex);
	gListeners.insert(listener);
}

void HandleEngineWatch::remove(Listener *listener) {
	const QMutexLocker lock(&gMutex);
	gListeners.remove(listener);
}
