/*
 * Sets up the shared directory proxy with a fresh CardDAV list, sorted by displayName.
 */
#include "core/directory/CarddavProxy.h"

#include "core/directory/CarddavList.h"

DEFINE_ABSTRACT_OBJECT(CarddavProxy)

CarddavProxy::CarddavProxy(QObject *parent) : DirectoryProxy(CarddavList::create(), "displayName", true, parent) {}
