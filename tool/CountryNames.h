#pragma once

#include <QLocale>
#include <QString>

// Country names in the application's language: our catalogue, else the common locale data, else
// Qt's English name.
class CountryNames {
public:
	static QString getCountryName(QLocale::Territory territory);
};
