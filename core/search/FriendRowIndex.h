#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class FriendCore;
class ListProxy;

namespace vantrope {
class Friend;
}

// What a list of contact rows shows, by default address and by library contact, so that a
// created contact is told listed or not without a walk through every row. Rebuilt from the
// rows at the first look after they changed. GUI thread only.
class FriendRowIndex {
public:
	// Follows the rows of `list`, a list of FriendCore rows.
	explicit FriendRowIndex(ListProxy *list);
	// Members die before their list's base emits its last reset: unhooked first.
	~FriendRowIndex();
	FriendRowIndex(const FriendRowIndex &) = delete;
	FriendRowIndex &operator=(const FriendRowIndex &) = delete;

	// Whether a row has `contact`'s non-empty default address or wraps its library contact.
	bool shows(const FriendCore &contact);
	// Unless a row shows it already, `contact` counts as shown, to be appended before the rows change
	// otherwise; then appended() keeps the index in step with the new rows.
	bool admit(const FriendCore &contact);
	void appended() { mFresh = true; }
	// A row's default address or library contact may have changed.
	void invalidate() { mFresh = false; }

private:
	void rebuild();
	void insert(const FriendCore &contact);

	ListProxy *mList;
	QList<QMetaObject::Connection> mConnections;
	bool mFresh = false;
	QSet<QString> mAddresses;
	QSet<const vantrope::Friend *> mContacts;
};
