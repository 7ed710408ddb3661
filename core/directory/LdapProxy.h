#pragma once

#include "core/directory/DirectoryProxy.h"

// The LDAP servers of the contacts settings page, ordered by SIP domain.
// Removing the rows shown takes them out of the list only.
class LdapProxy : public DirectoryProxy {
	Q_OBJECT
public:
	explicit LdapProxy(QObject *parent = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
