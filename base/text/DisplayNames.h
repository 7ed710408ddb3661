#pragma once

#include <QString>
#include <QVariantList>

// The parts of a person's name and address the views show: given and family name, initials, the
// address that matches a search.
class DisplayNames {
public:
	static QString getGivenNameFromFullName(const QString &fullName);
	static QString getFamilyNameFromFullName(const QString &fullName);
	static QString getInitials(const QString &username, int letterCount = 2);
	static QString getAddressToDisplay(const QVariantList &addressList, const QString &filter,
	                                   const QString &defaultAddress);
};
