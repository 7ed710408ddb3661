/*
 * Turns a contact's labelled entries into the maps that views read, and lets equal labels share
 * one text.
 */
#include "core/friend/FriendEntry.h"

#include "core/ValueMaps.h"

QVariant FriendEntry::toVariant() const {
	return ValueMaps::createFriendAddressVariant(label, address);
}

QVariantList FriendEntry::toVariantList(const QList<FriendEntry> &entries) {
	QVariantList list;
	list.reserve(entries.size());
	for (const auto &entry : entries)
		list << entry.toVariant();
	return list;
}

QString FriendEntry::sharedLabel(const QString &fresh, QString &kept) {
	// Copies of a QString share their buffer, so equal text returns `kept` and the buffer of
	// `fresh` can go.
	if (kept != fresh) kept = fresh;
	return kept;
}
