#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The times of the meeting form: another day, a new start, and the length read between the two
// times shown.
class MeetingTimes {
public:
	// Another day for the meeting: "start" and "end" on `day` at the hours and minutes shown, seconds
	// dropped. A new meeting's end is then newMeetingEnd(); an edited one's stays between the start and
	// latestEnd().
	static QVariantMap onDay(const QDate &day, int startHour, int startMin, int endHour, int endMin, bool creation);
	// The latest end of a meeting starting at `start`: 23:59 of its day, in the system's time zone.
	static QDateTime latestEnd(const QDateTime &start);
	// A new meeting ends an hour after its start, but not after latestEnd().
	static QDateTime newMeetingEnd(const QDateTime &start);
	// From "hh:mm" to "hh:mm" as "1h30mn", "1h" or "45mn"; empty when not positive.
	static QString durationText(const QString &start, const QString &end);
};
