#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/FriendList.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

namespace vantrope {
class AuthInfo;
}

// One CardDAV address book in the SIP thread: writes its name, address and
// credentials into the library, starts its synchronisation and reports the
// outcome. It listens to its list only while a synchronisation it started
// runs, and keeps itself alive until that one has reported.
class CarddavModel : public Listener<vantrope::FriendList, vantrope::FriendListListener>,
                     public vantrope::FriendListListener,
                     public AbstractObject,
                     public std::enable_shared_from_this<CarddavModel> {
	Q_OBJECT
public:
	// An empty list stands for an address book not saved yet.
	explicit CarddavModel(const std::shared_ptr<vantrope::FriendList> &friendList);
	~CarddavModel() override;

	void save(std::string displayName, std::string uri, std::string username, std::string password, std::string realm,
	          bool storeNewFriendsInIt);
	// Deletes the address book from the core, with the credentials this model added.
	void remove();
	// Whether the configuration names this address book as the store of new contacts.
	bool storeNewFriendsInIt() const;
	std::shared_ptr<vantrope::FriendList> getFriendList() const { return mFriendList; }

	void onSyncStatusChanged(const std::shared_ptr<vantrope::FriendList> &friendList,
	                         vantrope::FriendList::SyncStatus status, const std::string &message) override;

signals:
	void saved(bool success, QString message);
	void removed();
	void syncStarted();

private:
	void startListening();
	void stopListening();

	bool mStoreNewFriendsInIt = false;
	std::shared_ptr<vantrope::FriendList> mFriendList;
	std::shared_ptr<const vantrope::AuthInfo> mFoundCredentials;
	std::shared_ptr<vantrope::AuthInfo> mCredentials;

	DECLARE_ABSTRACT_OBJECT
};
