/*
 * Computes the start and end the meeting form shows, and the label for their length. Both ways of
 * setting an end are capped by latestEnd(), so a meeting stays within its start's day.
 */
#include "base/text/MeetingTimes.h"

#include "base/text/DateFormat.h"

#include <algorithm>

QVariantMap MeetingTimes::onDay(const QDate &day, int startHour, int startMin, int endHour, int endMin, bool creation) {
	const QDateTime start = DateFormat::createDateTime(day, startHour, startMin);
	QDateTime end = DateFormat::createDateTime(day, endHour, endMin);
	// A new meeting ignores the end hour and minute passed in; an edited one from 14:00 to 13:00
	// is raised to end at 14:00.
	if (creation) end = newMeetingEnd(start);
	// The end picker's own bounds, the lower one first.
	else if (start.isValid() && end.isValid())
		end = std::min(std::max(end, start), latestEnd(start));
	return {{"start", start}, {"end", end}};
}

QDateTime MeetingTimes::latestEnd(const QDateTime &start) {
	return start.isValid() ? DateFormat::createDateTime(start.toLocalTime().date(), 23, 59) : QDateTime();
}

QDateTime MeetingTimes::newMeetingEnd(const QDateTime &start) {
	if (!start.isValid()) return {};
	// A start at 23:30 would end at 00:30 the next day, so 23:59 wins.
	return std::min(start.addSecs(3600), latestEnd(start));
}

QString MeetingTimes::durationText(const QString &start, const QString &end) {
	// The two texts shown, not the meeting's times: the label says what the pickers say.
	const int seconds = DateFormat::secsTo(start, end);
	// 5400 seconds give 1 hour, then 1800 left over give 30 minutes: "1h30mn".
	const int hours = seconds / 3600;
	const int minutes = (seconds - hours * 3600) / 60;
	return (hours > 0 ? QString::number(hours) + "h" : QString()) +
	       (minutes > 0 ? QString::number(minutes) + "mn" : QString());
}
