#pragma once

#include <QString>

// The program's identity on the desktop: an XDG desktop entry that names it
// for notifications and registers the URI schemes it handles.
class DesktopEntry {
public:
	// Writes "$XDG_DATA_HOME/applications/orviadesk.desktop"; a failure is
	// logged as a warning and returns false.
	static bool registerApplication(const QString &iconPath);
	static QString filePath();

	// Start with the session: an XDG autostart entry that runs the program.
	static QString autostartFilePath();
	static bool isAutostartEnabled();
	// False when the entry could not be written or removed.
	static bool setAutostart(bool enabled);
};
