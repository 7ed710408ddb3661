#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimeZone>

// One time zone, as the meeting form shows and chooses it. Offsets are read at each call, at
// the current date: they follow daylight saving.
class TimeZoneModel : public QObject {
	Q_OBJECT
	Q_PROPERTY(QTimeZone timezone READ getTimeZone CONSTANT)
	Q_PROPERTY(int offsetFromUtc READ getOffsetFromUtc CONSTANT)
	Q_PROPERTY(int standardTimeOffset READ getStandardTimeOffset CONSTANT)
	Q_PROPERTY(QString countryName READ getCountryName CONSTANT)
	Q_PROPERTY(QString displayName READ getDisplayName CONSTANT)
public:
	explicit TimeZoneModel(const QTimeZone &timeZone, QObject *parent = nullptr);

	// The system's zone, one model for every meeting record: each look-up of the system's zone reads
	// its files. refreshSystem() reads them again and replaces the model if the zone changed.
	static QSharedPointer<TimeZoneModel> system();
	static void refreshSystem();

	QTimeZone getTimeZone() const { return mTimeZone; }
	int getOffsetFromUtc() const;
	int getStandardTimeOffset() const;
	QString getCountryName() const;
	QString getDisplayName() const;

	// "(GMT+05:30) India": the standard offset to the minute, the territory, and the comment.
	static QString label(int standardOffset, const QString &country, const QString &comment);

private:
	QTimeZone mTimeZone;
};
