#pragma once

#include <QCoreApplication>
#include <QString>

// Lengths of time as the user reads them, in the user's language.
class DurationText {
	// The catalogues hold these texts under the helpers' historical context.
	Q_DECLARE_TR_FUNCTIONS(Utils)
public:
	// "mm:ss", "hh:mm:ss" from an hour on, a count of days from a day on.
	static QString formatDuration(int durationMs);
	// The ephemeral-message lifetimes the settings offer ("1 minute", "3 days"), else seconds.
	static QString getEphemeralFormatedTime(int selectedTime);
};
