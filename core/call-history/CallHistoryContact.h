#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>
#include <memory>

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope
class CallHistoryCore;
class CoreModel;
class FriendModel;
template <class A, class B> class SafeConnection;

// The contact behind a call-history entry, followed in the SIP thread: the
// contact whose address weakly equals the entry's, its name kept up to date as
// contacts are created, edited and deleted. Its state lives in the SIP thread
// only; the entry, which lives in the GUI thread, hears of names by posts
// through the core connection and is never touched here. That connection is
// made at the first name to post: most entries never see one.
class CallHistoryContact : public std::enable_shared_from_this<CallHistoryContact> {
public:
	using CoreConnection = SafeConnection<CallHistoryCore, CoreModel>;
	using ContactConnection = SafeConnection<CallHistoryCore, FriendModel>;

	// SIP thread: looks the contact of `remoteAddress` up; `name()` is then the name to show.
	explicit CallHistoryContact(const std::shared_ptr<const vantrope::Address> &remoteAddress);
	~CallHistoryContact();
	QString name() const { return mName; }
	bool hasContact() const { return mModel != nullptr; }

	// SIP thread: listens to the contact events for `entry`, whose address text is `remoteAddress`.
	void follow(const QSharedPointer<CallHistoryCore> &entry, const QString &remoteAddress, bool listenToCreations);

	// SIP thread, from CallHistoryContactEvents.
	void onCreatedOrUpdated(const std::shared_ptr<vantrope::Friend> &contact);
	void onRemoved(const std::shared_ptr<vantrope::Friend> &contact);

private:
	void bind(std::shared_ptr<FriendModel> model);
	void unbind();
	void post(const QString &name, bool always, bool announceFriend);
	// Read at the first contact event, then kept: every contact created or changed is checked against it.
	const std::shared_ptr<const vantrope::Address> &address();

	QString mName;
	QString mRemoteAddress;
	std::shared_ptr<const vantrope::Address> mAddress;
	bool mAddressRead = false;
	QWeakPointer<CallHistoryCore> mEntry;
	QSharedPointer<CoreConnection> mCoreConnection;
	std::shared_ptr<FriendModel> mModel;
	QSharedPointer<ContactConnection> mContactConnection;
};
