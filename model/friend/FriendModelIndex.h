#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <memory>

class CoreModel;
class FriendModel;

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope

// The living contact models, by contact and by main address, so that the core model's contact
// updates and removals reach the models they may concern, not every model: a search of 10 000
// contacts holds 10 000 models, and removing a list tells each of its contacts. SIP thread only.
class FriendModelIndex {
public:
	static FriendModelIndex &instance();

	void add(FriendModel *model);
	void remove(FriendModel *model);
	// The model's contact or its main address may have changed.
	void readdress(FriendModel *model);

private:
	FriendModelIndex() = default;
	void follow(CoreModel *coreModel);
	// Each model that may be the same person as `contact`, told once; the model decides.
	template <class Handler> void dispatch(const std::shared_ptr<vantrope::Friend> &contact, Handler handler);
	static QString keyOf(const std::shared_ptr<const vantrope::Address> &address);

	struct Entry {
		const vantrope::Friend *contact = nullptr;
		QString key;
	};
	QHash<FriendModel *, Entry> mEntries;
	QMultiHash<const vantrope::Friend *, FriendModel *> mByContact;
	QMultiHash<QString, FriendModel *> mByAddress;
	QPointer<CoreModel> mFollowed;
	QMetaObject::Connection mUpdated;
	QMetaObject::Connection mRemoved;
};
