/*
 * Divides a byte count by 1024 until it is below 1024 or the units run out, then rounds it and
 * strips trailing zeros.
 */
#include "tool/FileSize.h"

#include <array>
#include <cmath>

QString FileSize::format(double bytes) {
	static constexpr std::array<const char *, 5> kUnits{"B", "KB", "MB", "GB", "TB"};
	double value = bytes;
	std::size_t unit = 0;
	// 1536 is divided once and becomes 1.5; at TB the loop stops, so larger values just keep
	// growing in that unit.
	while (value >= 1024 && unit + 1 < kUnits.size()) {
		value /= 1024;
		++unit;
	}
	// Halves upward, as the views round; 1048575 bytes come to 1024.00KB.
	value = std::floor(value * 100 + 0.5) / 100;
	if (value == 0) value = 0; // no "-0"
	QString number = QString::number(value, 'f', 2);
	while (number.endsWith('0'))
		number.chop(1);
	if (number.endsWith('.')) number.chop(1);
	return number + QLatin1String(kUnits[unit]);
}
