/*
 * Answers from the environment variable first, then from the engine's SystemAppearance singleton,
 * and says false while there is no engine or the type is not registered.
 */
#include "tool/appearance/ReducedMotion.h"

#include "core/WindowHost.h"
#include "tool/appearance/SystemAppearance.h"

#include <QQmlApplicationEngine>

bool ReducedMotion::isReduceMotionEnabled() {
	if (qgetenv(SystemAppearance::kReducedMotionVariable) == "1") return true;
	auto windows = WindowHost::getInstance();
	QQmlApplicationEngine *engine = windows ? windows->getEngine() : nullptr;
	if (!engine) return false;
	const int type = qmlTypeId("SystemAppearanceCpp", 1, 0, "SystemAppearanceCpp");
	// The engine creates the singleton if nothing has asked for it yet.
	auto *appearance = type >= 0 ? engine->singletonInstance<SystemAppearance *>(type) : nullptr;
	return appearance && appearance->getReduceMotion();
}
