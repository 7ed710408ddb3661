/*
 * Builds a calendar text line by line and saves it. The lines are first gathered unfolded, with
 * outside values passed through escapedText, bare or parameterValue according to where they stand;
 * folded then turns each line into UTF-8 and ends it. Cleaning has to come before folding, because
 * bare would strip the very line breaks that folding adds. No state is kept between calls.
 */
#include "core/conference/MeetingCalendar.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {
// An invalid time gives an empty text. A valid one is converted before formatting, so 14:00 at
// UTC+2 comes out as 120000Z.
QString utc(const QDateTime &dateTime, const char *format = "yyyyMMdd'T'HHmmss'Z'") {
	return dateTime.isValid() ? dateTime.toUTC().toString(format) : QString();
}

// Addresses and URIs go out as they are, but for what could end the line.
QString bare(const QString &text) {
	QString plain;
	for (const QChar c : text)
		if (c.unicode() >= 0x20 && c.unicode() != 0x7f) plain += c;
	return plain;
}

// A parameter value: quoted when it holds a separator; quotes cannot be written inside one.
QString parameterValue(const QString &text) {
	QString value = bare(text);
	// Quotes go first, so the only ones left are the pair added around the value below.
	value.remove('"');
	return value.contains(QRegularExpression("[:;,]")) ? '"' + value + '"' : value;
}

QString commonName(const QString &name) {
	return name.isEmpty() ? QString() : ";CN=" + parameterValue(name);
}

// Lines of more than 75 octets go on in lines that start with a blank, never inside a character.
QByteArray folded(const QString &line) {
	const QByteArray utf8 = line.toUtf8();
	QByteArray out;
	int width = 0;
	for (int i = 0; i < utf8.size();) {
		int length = 1;
		// UTF-8 continuation bytes have the top bits 10, so length grows to cover one whole
		// character.
		while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
			++length;
		if (width + length > 75) {
			out += "\r\n ";
			// The leading blank counts towards the limit: 80 ASCII characters become a line of 75
			// and one of a blank plus 5.
			width = 1;
		}
		out += utf8.mid(i, length);
		width += length;
		i += length;
	}
	return out + "\r\n";
}
} // namespace

QString MeetingCalendar::escapedText(const QString &text) {
	QString escaped = text;
	escaped.remove('\r');
	// The backslash must be doubled first; done later, it would also double the ones put before
	// semicolons, commas and n.
	escaped.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,").replace("\n", "\\n");
	// Runs last: line feeds are already written as a backslash and n by now, otherwise bare would
	// drop them.
	return bare(escaped);
}

QString MeetingCalendar::uid(const Meeting &meeting) {
	QString id =
	    meeting.uri.isEmpty() ? utc(meeting.start, "yyyyMMddHHmmss") + "-" + meeting.organizerAddress : meeting.uri;
	// For example, sip:room@host becomes room-at-host.
	return bare(id.remove("sip:").replace("@", "-at-"));
}

QByteArray MeetingCalendar::text(const Meeting &meeting, const QDateTime &now) {
	QStringList lines = {"BEGIN:VCALENDAR",
	                     "VERSION:2.0",
	                     "PRODID:-//Velmora Comms//EN",
	                     "METHOD:REQUEST",
	                     "BEGIN:VEVENT",
	                     "UID:" + uid(meeting),
	                     "DTSTAMP:" + utc(now),
	                     "DTSTART:" + utc(meeting.start),
	                     "DTEND:" + utc(meeting.end)};
	if (!meeting.organizerAddress.isEmpty())
		lines << "ORGANIZER" + commonName(meeting.organizerName) + ":" + bare(meeting.organizerAddress);
	for (const auto &attendee : meeting.attendees)
		if (!attendee.address.isEmpty())
			lines << "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE" + commonName(attendee.name) + ":" +
			             bare(attendee.address);
	if (!meeting.subject.isEmpty()) lines << "SUMMARY:" + escapedText(meeting.subject);
	if (!meeting.description.isEmpty()) lines << "DESCRIPTION:" + escapedText(meeting.description);
	if (!meeting.uri.isEmpty()) lines << "LOCATION:" + bare(meeting.uri) << "URL:" + bare(meeting.uri);
	lines << "STATUS:CONFIRMED"
	      << "SEQUENCE:0"
	      << "END:VEVENT"
	      << "END:VCALENDAR";
	QByteArray text;
	for (const auto &line : lines)
		text += folded(line);
	return text;
}

bool MeetingCalendar::write(const QString &path, const QByteArray &text) {
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return false;
	file.write(text);
	// An earlier failed write makes commit return false too, so the result of write needs no check
	// of its own.
	return file.commit();
}

bool MeetingCalendar::exportAndOpen(const QString &path, const QByteArray &text) {
	return write(path, text) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
