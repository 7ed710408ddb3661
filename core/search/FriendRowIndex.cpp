/*
 * Answers from two hash sets whether a contact is listed. The list's signals only mark the sets
 * stale, so several changes between two questions cost one rebuild. For a batch, admit() enters
 * each contact before its row exists; the insertion then marks the sets stale, which is why
 * appended() has to come after it.
 */
#include "core/search/FriendRowIndex.h"

#include "base/proxy/ListProxy.h"
#include "core/friend/FriendCore.h"
#include "model/friend/FriendModel.h"

namespace {
// The pointer serves as a key: it is compared, not followed, and keeps no contact alive.
const vantrope::Friend *libraryContact(const FriendCore &contact) {
	auto model = contact.getFriendModel();
	return model ? model->getFriend().get() : nullptr;
}
} // namespace

FriendRowIndex::FriendRowIndex(ListProxy *list) : mList(list) {
	const auto stale = [this]() { invalidate(); };
	mConnections << QObject::connect(list, &QAbstractItemModel::rowsInserted, list, stale);
	mConnections << QObject::connect(list, &QAbstractItemModel::rowsRemoved, list, stale);
	mConnections << QObject::connect(list, &QAbstractItemModel::modelReset, list, stale);
	mConnections << QObject::connect(list, &QAbstractItemModel::dataChanged, list, stale);
}

FriendRowIndex::~FriendRowIndex() {
	for (const auto &connection : std::as_const(mConnections))
		QObject::disconnect(connection);
}

bool FriendRowIndex::shows(const FriendCore &contact) {
	if (!mFresh) rebuild();
	const QString address = contact.getDefaultAddress();
	if (!address.isEmpty() && mAddresses.contains(address)) return true;
	const auto *wrapped = libraryContact(contact);
	return wrapped && mContacts.contains(wrapped);
}

// Of two new contacts with the same address in one batch, the first is entered and the second
// refused.
bool FriendRowIndex::admit(const FriendCore &contact) {
	if (shows(contact)) return false;
	insert(contact);
	return true;
}

void FriendRowIndex::rebuild() {
	mAddresses.clear();
	mContacts.clear();
	const int count = mList->rowCount();
	mAddresses.reserve(count);
	mContacts.reserve(count);
	for (int row = 0; row < count; ++row)
		if (auto *contact = qobject_cast<const FriendCore *>(mList->getAt(row).get())) insert(*contact);
	mFresh = true;
}

void FriendRowIndex::insert(const FriendCore &contact) {
	// An empty address is left out, or contacts without one would pass for each other.
	const QString address = contact.getDefaultAddress();
	if (!address.isEmpty()) mAddresses.insert(address);
	if (const auto *wrapped = libraryContact(contact)) mContacts.insert(wrapped);
}
