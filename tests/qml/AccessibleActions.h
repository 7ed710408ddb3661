#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// An item as an assistive tool reaches it through Qt's accessibility interface (singleton
// AccessibleActions of the module OrviaTest): its name, role and actions, and an action done
// as a screen reader's Press does it. Accessibility stays as the test program has it: switched
// on, the controls would take their desktop roles for every later test of the program.
class AccessibleActions : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// The actions offered on `item`; empty for an object with no accessible interface.
	Q_INVOKABLE QStringList actions(QObject *item) const;
	// Does `action` ("Press" when empty) on `item`; false when the item does not offer it.
	Q_INVOKABLE bool act(QObject *item, const QString &action = QString()) const;
	Q_INVOKABLE QString name(QObject *item) const;
	// The role's name as Qt gives it ("Button", "CheckBox", "EditableText", ...).
	Q_INVOKABLE QString role(QObject *item) const;
};
