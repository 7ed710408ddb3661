#pragma once

#include <QString>

// The licences of the third-party assets compiled into the program.
class ShippedLicenses {
public:
	// The index of the third-party assets compiled in, then the text of each licence it names.
	static QString getShippedLicensesText();
};
