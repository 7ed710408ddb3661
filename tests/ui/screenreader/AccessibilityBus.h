#pragma once

// The buses of a desktop session's screen reader, for the whole test program: a private
// session bus, on which the accessibility bus launcher and, on the accessibility bus, the
// registry start when first asked for, as they do on a desktop. Started before the
// application object, so that Qt's AT-SPI bridge finds them. The session bus is tied to
// this process and ends with it however it ends; the launcher and the registry end with it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class AccessibilityBus {
public:
	bool start() {
		int out[2];
		if (pipe(out) != 0) return false;
		const pid_t parent = getpid();
		mSessionBus = fork();
		if (mSessionBus == 0) {
			prctl(PR_SET_PDEATHSIG, SIGTERM);
			if (getppid() != parent) _exit(1);
			dup2(out[1], STDOUT_FILENO);
			close(out[0]);
			execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
			_exit(127);
		}
		close(out[1]);
		FILE *reading = fdopen(out[0], "r");
		char address[512] = {};
		const bool read = reading && fgets(address, sizeof address, reading);
		if (reading) fclose(reading);
		if (mSessionBus <= 0 || !read) return false;
		address[strcspn(address, "\n")] = '\0';
		return setenv("DBUS_SESSION_BUS_ADDRESS", address, 1) == 0;
	}

	~AccessibilityBus() {
		if (mSessionBus <= 0) return;
		kill(mSessionBus, SIGTERM);
		waitpid(mSessionBus, nullptr, 0);
	}

private:
	pid_t mSessionBus = 0;
};
