#pragma once

#include <QString>

// What the views hand to the desktop's own programs (its file manager, its mail program), never
// through a shell.
class DesktopActions {
public:
	// Shows the folder (the home folder when empty) in the desktop's file manager.
	static void openNativeDialog(const QString &currentFolder = QString());
	static void shareByEmail(const QString &subject, const QString &body = {}, const QString &attachment = {},
	                         const QString &receiver = {});
};
