#include "HandleEngineWatch.h"

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

namespace {
// Caches live in Cores, which are made in the SIP thread and may die in either thread, some at the
// process's exit: the registry is never destroyed.
struct Registry {
	QMutex mutex;
	QSet<HandleEngineWatch::Listener *> listeners;
	// GUI thread only.
	QSet<const QJSEngine *> engines;
	const QJSEngine *last = nullptr;
};

Registry &registry() {
	static auto *kept = new Registry;
	return *kept;
}

void ends(const QJSEngine *engine) {
	auto &watch = registry();
	watch.engines.remove(engine);
	if (watch.last == engine) watch.last = nullptr;
	const QMutexLocker lock(&watch.mutex);
	for (auto *listener : std::as_const(watch.listeners))
		listener->engineEnds(engine);
}
} // namespace

void HandleEngineWatch::watch(QJSEngine *engine) {
	auto &watch = registry();
	if (!engine || engine == watch.last) return;
	watch.last = engine;
	auto *qml = qobject_cast<QQmlEngine *>(engine);
	if (!qml || !qml->rootContext() || watch.engines.contains(engine)) return;
	watch.engines.insert(engine);
	QObject::connect(qml->rootContext(), &QObject::destroyed, [engine]() { ends(engine); });
}

void HandleEngineWatch::add(Listener *listener) {
	auto &watch = registry();
	const QMutexLocker lock(&watch.mutex);
	watch.listeners.insert(listener);
}

void HandleEngineWatch::remove(Listener *listener) {
	auto &watch = registry();
	const QMutexLocker lock(&watch.mutex);
	watch.listeners.remove(listener);
}
