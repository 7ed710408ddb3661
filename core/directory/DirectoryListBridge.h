#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QList>
#include <QSharedPointer>

class CoreModel;
class DirectoryList;

// A directory list's SIP-thread half: it builds the rows from the core's directories there and
// hands them to the list. Each kind of directory says which of them it lists.
class DirectoryListBridge : public Bridge<DirectoryList, CoreModel>, public AbstractObject {
public:
	~DirectoryListBridge() override;

	// Every row built anew, in place of the list's.
	void rebuild();

protected:
	explicit DirectoryListBridge(Road road);
	// One object per directory of the core, in the core's order.
	virtual QList<QSharedPointer<QObject>> buildItems() const = 0;
};
