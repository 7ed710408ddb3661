#pragma once

#include <QString>

// The program the user set to start on an incoming call.
class IncomingCallProgram {
public:
	// Starts it, never through a shell: "$1" and "$2" in its arguments stand for the caller's user
	// name and display name. False when it cannot start.
	static bool run(const QString &commandLine, const QString &userName, const QString &displayName);
};
