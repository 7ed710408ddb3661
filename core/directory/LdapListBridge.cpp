/*
 * Builds the rows of the LDAP list from the contact directories the SIP core knows, wrapping each
 * LDAP one in a new LdapCore.
 */
#include "core/directory/LdapListBridge.h"

#include "core/directory/LdapCore.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/RemoteContactDirectory.h"

// Its lines are the list's: they keep the list's name.
QString LdapListBridge::getClassName() const {
	return QStringLiteral("LdapList");
}

LdapListBridge::LdapListBridge(Road road) : DirectoryListBridge(std::move(road)) {}

QList<QSharedPointer<QObject>> LdapListBridge::buildItems() const {
	QList<QSharedPointer<QObject>> items;
	auto core = CoreModel::getInstance()->getCore();
	// Before the SIP core exists the list is simply empty.
	if (!core) return items;
	// Directories of other kinds are left out.
	for (const auto &directory : core->getRemoteContactDirectories())
		if (directory->getType() == vantrope::RemoteContactDirectory::Type::Ldap) items << LdapCore::create(directory);
	return items;
}
