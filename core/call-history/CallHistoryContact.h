#pragma once

#include "core/GuiThread.h"

#include <QMetaObject>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope
class CallHistoryCore;
class CallHistoryList;
class FriendModel;

// The contact behind call-history entries of one correspondent, followed in the
// SIP thread: the contact whose address weakly equals theirs, its name kept up
// to date as contacts are created, edited and deleted. It is the SIP-thread half
// of those entries and rows: its state lives in the SIP thread only, and the
// entries, which live in the GUI thread, hear of names by posts and are never
// touched here: it holds them by handles that only post to them. A history read
// gives the entries of one address one contact: a long history names the same
// few hundred peers again and again.
class CallHistoryContact : public std::enable_shared_from_this<CallHistoryContact> {
public:
	// The contacts of one read, by the address object its logs share.
	using ByAddress = std::unordered_map<const vantrope::Address *, std::shared_ptr<CallHistoryContact>>;

	// SIP thread: looks the contact of `remoteAddress` up; `name()` is then the name to show.
	explicit CallHistoryContact(const std::shared_ptr<const vantrope::Address> &remoteAddress);
	// SIP thread: the follower of a meeting's address, which its entry looks up itself.
	explicit CallHistoryContact(QString remoteAddress) : mRemoteAddress(std::move(remoteAddress)) {}
	~CallHistoryContact();
	// SIP thread: the contact of `remoteAddress` in `read`, made there the first time; without `read`, a new one.
	static std::shared_ptr<CallHistoryContact> of(const std::shared_ptr<const vantrope::Address> &remoteAddress,
	                                              ByAddress *read);
	static QString uriText(const std::shared_ptr<const vantrope::Address> &address);

	QString name() const { return mName; }
	// The address as an entry shows it, without its display name; empty for a contact made without one.
	// Set when the contact is made and never changed: its entries read it in the GUI thread.
	const QString &remoteAddress() const { return mRemoteAddress; }
	bool hasContact() const { return mModel != nullptr; }

	// SIP thread: `entry` hears of its contact from now on. The first follower decides whether contacts
	// created later are looked at.
	void follow(SharedGuiHandle<CallHistoryCore> entry, bool listenToCreations);
	// SIP thread: the same for the rows of `list` that hold this contact; once is enough.
	void follow(SharedGuiHandle<CallHistoryList> list, bool listenToCreations);

private:
	// The core model's contact events, heard once for every contact followed (CallHistoryContact.cpp).
	class ContactEvents;

	void onCreatedOrUpdated(const std::shared_ptr<vantrope::Friend> &contact);
	void onRemoved(const std::shared_ptr<vantrope::Friend> &contact);
	void bind(std::shared_ptr<FriendModel> model);
	void unbind();
	void post(const QString &name, bool always, bool announceFriend);
	// The first follower starts the following.
	void started(bool listenToCreations);
	// Read at the first contact event, then kept: every contact created or changed is checked against it.
	const std::shared_ptr<const vantrope::Address> &address();

	QString mName;
	const QString mRemoteAddress;
	std::shared_ptr<const vantrope::Address> mAddress;
	bool mAddressRead = false;
	std::vector<SharedGuiHandle<CallHistoryCore>> mEntries;
	// One read's rows: a list's at most.
	SharedGuiHandle<CallHistoryList> mList;
	bool mFollowed = false;
	std::shared_ptr<FriendModel> mModel;
	QMetaObject::Connection mNameConnection;
};
