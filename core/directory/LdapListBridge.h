#pragma once

#include "core/directory/DirectoryListBridge.h"

// The LDAP directories' list, in the SIP thread: one LdapCore per directory of that kind.
class LdapListBridge : public DirectoryListBridge {
public:
	explicit LdapListBridge(Road road);

protected:
	QList<QSharedPointer<QObject>> buildItems() const override;

	DECLARE_ABSTRACT_OBJECT
};
