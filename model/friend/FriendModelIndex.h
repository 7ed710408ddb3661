#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class CoreModel;
class FriendModel;

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope

// The living contact models, by contact and by main address, so that the core model's contact
// updates and removals, and the end of a call (the devices it saw), reach the models they may
// concern, not every model through a link of its own: a search of 10 000
// contacts holds 10 000 models, and removing a list tells each of its contacts. SIP thread only.
class FriendModelIndex {
public:
	static FriendModelIndex &instance();

	void add(FriendModel *model);
	void remove(FriendModel *model);
	// The model's contact or its main address may have changed.
	void readdress(FriendModel *model);
	// The addresses (URI only) of the devices the model's contact was last seen with.
	void noteDevices(FriendModel *model, const QStringList &addresses);

private:
	FriendModelIndex() = default;
	void follow(CoreModel *coreModel);
	void unindex(FriendModel *model);
	// SIP thread, at a call's end: the models whose devices it may have changed.
	void callEnded(const std::shared_ptr<const vantrope::Address> &remote, const std::string &remoteContact);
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
	QHash<FriendModel *, QStringList> mDevicesOf;
	QMultiHash<QString, FriendModel *> mByDevice;
	QPointer<CoreModel> mFollowed;
	QMetaObject::Connection mUpdated;
	QMetaObject::Connection mRemoved;
	QMetaObject::Connection mCallState;
};
