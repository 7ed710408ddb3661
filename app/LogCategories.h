#pragma once

#include <QLoggingCategory>

// One logging tree: every area logs under "orviadesk.<area>", so
// QT_LOGGING_RULES can select them. Add an area here when a feature needs one.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcThread)
Q_DECLARE_LOGGING_CATEGORY(lcPaths)
Q_DECLARE_LOGGING_CATEGORY(lcTranslator)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcCli)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
Q_DECLARE_LOGGING_CATEGORY(lcCallHistory)
Q_DECLARE_LOGGING_CATEGORY(lcFriend)
Q_DECLARE_LOGGING_CATEGORY(lcCall)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcDirectory)
