/*
 * Gives the common directory proxy a new LDAP list to show.
 */
#include "core/directory/LdapProxy.h"

#include "core/directory/LdapList.h"

DEFINE_ABSTRACT_OBJECT(LdapProxy)

LdapProxy::LdapProxy(QObject *parent) : DirectoryProxy(LdapList::create(), "sipDomain", false, parent) {}
