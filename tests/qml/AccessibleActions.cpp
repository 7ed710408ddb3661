/*
 * Answers QML tests from the accessible interface Qt finds for an object, and gives an empty
 * result or false when there is none.
 */
#include "AccessibleActions.h"

#include <QAccessible>
#include <QMetaEnum>

namespace {
// Guards against null, so the callers need to check only the result.
QAccessibleInterface *accessibleOf(QObject *item) {
	return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}
QAccessibleActionInterface *actionsOf(QObject *item) {
	QAccessibleInterface *accessible = accessibleOf(item);
	return accessible ? accessible->actionInterface() : nullptr;
}
} // namespace

QStringList AccessibleActions::actions(QObject *item) const {
	auto *actions = actionsOf(item);
	return actions ? actions->actionNames() : QStringList();
}

bool AccessibleActions::act(QObject *item, const QString &action) const {
	// The action names are Qt's own, so the default is asked of Qt rather than written out.
	const QString wanted = action.isEmpty() ? QAccessibleActionInterface::pressAction() : action;
	auto *actions = actionsOf(item);
	// Checked first because doAction() returns nothing that would tell an unknown action.
	if (!actions || !actions->actionNames().contains(wanted)) return false;
	actions->doAction(wanted);
	return true;
}

QString AccessibleActions::name(QObject *item) const {
	QAccessibleInterface *accessible = accessibleOf(item);
	return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString AccessibleActions::role(QObject *item) const {
	QAccessibleInterface *accessible = accessibleOf(item);
	// A role value without a key gives a null pointer, which becomes an empty string.
	return accessible ? QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(accessible->role()))
	                  : QString();
}
