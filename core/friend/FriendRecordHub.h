#pragma once

#include <QObject>

class FriendCore;

// The changes of listed contact records that their lists act on, told once for every record:
// a list of thousands held three signal links to each of its records. A record tells it only
// once a list has taken it in (FriendCore::markListed). GUI thread only.
class FriendRecordHub : public QObject {
	Q_OBJECT
public:
	static FriendRecordHub *instance();

signals:
	void recordRemoved(FriendCore *record);
	void starredChanged(FriendCore *record);
	void defaultAddressChanged(FriendCore *record);
	void fullNameChanged(FriendCore *record);
	// Its lists forget it.
	void recordDestroyed(const FriendCore *record);

private:
	FriendRecordHub() = default;
};
