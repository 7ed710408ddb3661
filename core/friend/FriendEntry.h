#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// One labelled SIP address or phone number of a contact record. Records keep two strings per
// entry and make the views' maps when a view reads them: a map per entry was the largest part
// of a long list's records.
struct FriendEntry {
	QString label;
	QString address;
	bool operator==(const FriendEntry &) const = default;

	// {"label", "address"}, as the views read it.
	QVariant toVariant() const;
	static QVariantList toVariantList(const QList<FriendEntry> &entries);
	// The same label text for thousands of entries: one copy while `fresh` stays the same text.
	static QString sharedLabel(const QString &fresh, QString &kept);
};

using FriendEntries = QList<FriendEntry>;
