#pragma once

#include "tool/focus/FocusHelperAttached.h"

#include <QObject>
#include <QtQml>

// Carries the attached FocusHelper of the QML module CustomControls 1.0.
class FocusHelper : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;
	static FocusHelperAttached *qmlAttachedProperties(QObject *object) { return new FocusHelperAttached(object); }
};

QML_DECLARE_TYPEINFO(FocusHelper, QML_HAS_ATTACHED_PROPERTIES)
