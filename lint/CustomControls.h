#pragma once
#include "lint/QmlForeign.h"

ORVIA_QML_TYPE(FocusHelper, FocusHelper)
