#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The iCalendar file a meeting is exported as (RFC 5545, one event, METHOD REQUEST). Texts that
// come from outside are escaped, parameter values quoted, control characters dropped and long
// lines folded, so no field adds a line or a property of its own.
class MeetingCalendar {
public:
	struct Attendee {
		QString address;
		QString name;
	};
	struct Meeting {
		QString uri;
		QString organizerAddress;
		QString organizerName;
		QString subject;
		QString description;
		QDateTime start;
		QDateTime end;
		QList<Attendee> attendees;
	};

	// The whole file, each line ending in CR LF; `now` is its DTSTAMP.
	static QByteArray text(const Meeting &meeting, const QDateTime &now);
	// The event's UID: the meeting's address, else its UTC start and organizer.
	static QString uid(const Meeting &meeting);
	// A TEXT value: backslash, semicolon, comma and line feed escaped; carriage returns dropped.
	static QString escapedText(const QString &text);
	// Writes `text` to `path` whole, or leaves no partial file: false when it could not.
	static bool write(const QString &path, const QByteArray &text);
	// Writes the file, then hands it to the desktop's handler for calendars; a file that could not
	// be written is not opened (an earlier export of that name would be another meeting).
	static bool exportAndOpen(const QString &path, const QByteArray &text);
};
