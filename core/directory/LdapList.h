#pragma once

#include "base/proxy/HandleCache.h"
#include "core/directory/DirectoryList.h"

class LdapCore;
class LdapGui;

// The LDAP directories of the core, one LdapCore per row. Rebuilt on request
// only: saving or removing a configuration shows at the next update.
class LdapList : public DirectoryList {
	Q_OBJECT
public:
	static QSharedPointer<LdapList> create();
	explicit LdapList(QObject *parent = nullptr);
	~LdapList() override;

	void removeFromCore(QObject *item) override;

protected:
	std::shared_ptr<DirectoryListBridge> createBridge(QWeakPointer<Connection> connection) const override;
	QVariant makeGui(const QSharedPointer<QObject> &item) const override;

	DECLARE_ABSTRACT_OBJECT

private:
	HandleCache<LdapCore, LdapGui> mHandles;
};
