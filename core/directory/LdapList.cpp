/*
 * Supplies the LDAP-specific parts of the directory list: the bridge that builds the rows, the QML
 * handle of a row and the removal of its configuration. The list is moved to the GUI thread before
 * setSelf() wires it.
 */
#include "core/directory/LdapList.h"

#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/directory/LdapCore.h"
#include "core/directory/LdapGui.h"
#include "core/directory/LdapListBridge.h"
#include "model/core/CoreModel.h"

DEFINE_ABSTRACT_OBJECT(LdapList)

QSharedPointer<LdapList> LdapList::create() {
	QSharedPointer<LdapList> list(new LdapList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

LdapList::LdapList(QObject *parent) : DirectoryList(parent) {
	Thread::checkMainThread(getClassName());
	mHandles.follow(this);
}

LdapList::~LdapList() {
	Thread::checkMainThread("~" + getClassName());
}

std::shared_ptr<DirectoryListBridge> LdapList::createBridge(QWeakPointer<Connection> connection) const {
	return makeBridge<LdapListBridge>(std::move(connection));
}

// Handles come from the cache, which is keyed by the row's LdapCore.
QVariant LdapList::makeGui(const QSharedPointer<QObject> &item) const {
	return QVariant::fromValue(mHandles.get(item.objectCast<LdapCore>()));
}

void LdapList::removeFromCore(QObject *item) {
	// An item of another type is ignored; the cast gives null for it.
	if (auto core = qobject_cast<LdapCore *>(item)) core->remove();
}
