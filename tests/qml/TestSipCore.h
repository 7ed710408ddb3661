#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What the running core's SIP library holds, read in the SIP thread, so that a
// view test sees where a saved setting took effect (singleton TestSipCore of the module OrviaTest).
class TestSipCore : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	Q_INVOKABLE bool echoCancellationEnabled() const;
	// The ring sound's file.
	Q_INVOKABLE QString ring() const;
	Q_INVOKABLE QString fileTransferServer() const;
	// Whether log files are collected.
	Q_INVOKABLE bool logCollectionEnabled() const;
	// The first collected log file: made (empty) when missing, and whether it is there.
	Q_INVOKABLE bool makeLogFile() const;
	Q_INVOKABLE bool logFileExists() const;
	// Writes a debug line and a message line holding `tag` through the library's log, and gives the
	// lines of the collected log file that hold it: what the log switches let through.
	Q_INVOKABLE QStringList logLinesWith(const QString &tag) const;
	// Whether the audio codec of that mime type and clock rate is enabled; false when absent.
	Q_INVOKABLE bool audioCodecEnabled(const QString &mimeType, int clockRate) const;
	// Where incoming calls go: 0 they ring, 1 to an address, 2 to the voicemail.
	Q_INVOKABLE int callForwardingMode() const;
};
