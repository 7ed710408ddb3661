#pragma once
#include "lint/QmlForeign.h"

// Used for its attached properties: FocusHelper.keyboardFocus.
struct FocusHelperQmlForeign {
	Q_GADGET
	QML_FOREIGN(FocusHelper)
	QML_NAMED_ELEMENT(FocusHelper)
	QML_ATTACHED(FocusHelperAttached)
};
