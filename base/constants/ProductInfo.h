#pragma once

#include <QString>

// The product strings the program gives of itself and its system (the user agent's parts).
class ProductInfo {
public:
	// "<type>/<version>" of the operating system, without spaces.
	static QString getOsProduct();
	// "Orvia-Desktop/<version>".
	static QString getApplicationProduct();
};
