/*
 * Declares EnumsToString to qmllint as a singleton named EnumsToStringCpp.
 */
#pragma once
#include "lint/QmlForeign.h"

ORVIA_QML_SINGLETON(EnumsToString, EnumsToStringCpp)
