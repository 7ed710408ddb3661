/*
 * Turns a length into text, choosing the unit by size for milliseconds and by exact match for
 * ephemeral lifetimes in seconds.
 */
#include "base/text/DurationText.h"

#include <QTime>
#include <algorithm>

QString DurationText::formatDuration(int durationMs) {
	// By the length itself: the time of day plays no part, so a short recording never reads "tomorrow".
	constexpr int kDayMs = 24 * 3600 * 1000;
	// Days go first because QTime wraps at midnight; 25 hours reads as one day, the rest dropped.
	if (durationMs >= kDayMs) {
		const int days = durationMs / kDayMs;
		return tr("duration_number_of_days", nullptr, days);
	}
	const QTime time = QTime(0, 0).addMSecs(std::max(0, durationMs));
	return time.toString(durationMs < 3600 * 1000 ? "mm:ss" : "hh:mm:ss");
}

QString DurationText::getEphemeralFormatedTime(int selectedTime) {
	const char *text = QT_TRANSLATE_NOOP("Utils", "nSeconds");
	int count = selectedTime;
	// Only these exact values change unit: 120 keeps the seconds text with a count of 120, while
	// 259200 is three days.
	switch (selectedTime) {
	case 60:
		text = QT_TRANSLATE_NOOP("Utils", "nMinute"), count = 1;
		break;
	case 3600:
		text = QT_TRANSLATE_NOOP("Utils", "nHour"), count = 1;
		break;
	case 86400:
		text = QT_TRANSLATE_NOOP("Utils", "nDay"), count = 1;
		break;
	case 259200:
		text = QT_TRANSLATE_NOOP("Utils", "nDay"), count = 3;
		break;
	case 604800:
		text = QT_TRANSLATE_NOOP("Utils", "nWeek"), count = 1;
		break;
	default:
		break;
	}
	return tr(text, nullptr, count).arg(count);
}
