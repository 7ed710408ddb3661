/*
 * Supplies the definitions behind the abstract object macro of the back end.
 */
#include "tool/notification/AbstractNotificationBackend.h"

DEFINE_ABSTRACT_OBJECT(AbstractNotificationBackend)
