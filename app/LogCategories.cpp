/*
 * Defines the logging categories under the names that logging rules match:
 * `orviadesk.call.debug=true` turns on lcCall's debug lines, and `orviadesk.*=false` silences the
 * whole set.
 */
#include "app/LogCategories.h"

Q_LOGGING_CATEGORY(lcApp, "orviadesk.app")
Q_LOGGING_CATEGORY(lcThread, "orviadesk.thread")
Q_LOGGING_CATEGORY(lcPaths, "orviadesk.paths")
Q_LOGGING_CATEGORY(lcTranslator, "orviadesk.translator")
Q_LOGGING_CATEGORY(lcCore, "orviadesk.core")
Q_LOGGING_CATEGORY(lcCli, "orviadesk.cli")
Q_LOGGING_CATEGORY(lcSettings, "orviadesk.settings")
Q_LOGGING_CATEGORY(lcAccount, "orviadesk.account")
Q_LOGGING_CATEGORY(lcCallHistory, "orviadesk.callhistory")
Q_LOGGING_CATEGORY(lcCall, "orviadesk.call")
Q_LOGGING_CATEGORY(lcUi, "orviadesk.ui")
