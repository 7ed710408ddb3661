#pragma once

#include "core/directory/DirectoryListBridge.h"

// The CardDAV address books' list, in the SIP thread: one CarddavCore per friend list of that kind,
// built anew whenever the core removes a friend list.
class CarddavListBridge : public DirectoryListBridge {
public:
	explicit CarddavListBridge(Road road);

	void onFriendListRemoved();

protected:
	QList<QSharedPointer<QObject>> buildItems() const override;

	DECLARE_ABSTRACT_OBJECT
};
