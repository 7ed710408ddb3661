#pragma once

#include "base/proxy/HandleCache.h"
#include "core/directory/DirectoryList.h"

class CarddavCore;
class CarddavGui;

// The CardDAV address books of the core, one CarddavCore per row. Rebuilt on
// request and after every removal of a friend list from the core.
class CarddavList : public DirectoryList {
	Q_OBJECT
public:
	static QSharedPointer<CarddavList> create();
	explicit CarddavList(QObject *parent = nullptr);
	~CarddavList() override;
	void setSelf(QSharedPointer<DirectoryList> me) override;

	void removeFromCore(QObject *item) override;

protected:
	std::shared_ptr<DirectoryListBridge> createBridge(QWeakPointer<Connection> connection) const override;
	QVariant makeGui(const QSharedPointer<QObject> &item) const override;

	DECLARE_ABSTRACT_OBJECT

private:
	HandleCache<CarddavCore, CarddavGui> mHandles;
};
