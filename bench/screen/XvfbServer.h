#pragma once

// An Xvfb of a benchmark's own, on a display number the server picks itself (-displayfd).
// Two servers starting at once may still pick one number: the loser finds the lock taken
// and exits before it writes its number. It is then started again, a few times.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace bench {

class XvfbServer {
public:
	XvfbServer() = default;
	~XvfbServer() { stop(); }
	XvfbServer(const XvfbServer &) = delete;
	XvfbServer &operator=(const XvfbServer &) = delete;

	// "1920x1080": true once a client can connect to it; DISPLAY then names it.
	bool start(const std::string &size) {
		for (int attempt = 0; attempt < 5; ++attempt) {
			const int display = launch(size);
			if (display >= 0 && answers(display)) {
				mDisplay = display;
				setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
				// A grabber refuses to share in a Wayland session; this display is X11.
				unsetenv("XDG_SESSION_TYPE");
				unsetenv("WAYLAND_DISPLAY");
				return true;
			}
			stop();
			fprintf(stderr, "Xvfb did not start (attempt %d), trying again\n", attempt + 1);
		}
		return false;
	}
	void stop() {
		if (mPid > 0) {
			kill(mPid, SIGTERM);
			waitpid(mPid, nullptr, 0);
		}
		mPid = 0;
		mDisplay = -1;
	}
	pid_t pid() const { return mPid; }
	int display() const { return mDisplay; }

private:
	// The number the server wrote once it listens, or -1 when it exited without one.
	int launch(const std::string &size) {
		int fds[2];
		if (pipe(fds) != 0) return -1;
		mPid = fork();
		if (mPid == 0) {
			close(fds[0]);
			const std::string fd = std::to_string(fds[1]);
			const std::string screen = size + "x24";
			// Its tries of taken numbers fill the output; whether it started is told above.
			const int quiet = open("/dev/null", O_WRONLY);
			if (quiet >= 0) dup2(quiet, STDERR_FILENO);
			// No reset when the last client leaves: it would blank the screen, and refuse the next client meanwhile.
			execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
			       "-noreset", static_cast<char *>(nullptr));
			_exit(127);
		}
		close(fds[1]);
		if (mPid < 0) {
			close(fds[0]);
			return -1;
		}
		// The write end closes when the server writes its number and goes on, or when it exits.
		std::string text;
		char chunk[16];
		for (ssize_t got; (got = read(fds[0], chunk, sizeof chunk)) > 0 && text.find('\n') == std::string::npos;)
			text.append(chunk, size_t(got));
		close(fds[0]);
		return text.empty() ? -1 : atoi(text.c_str());
	}
	static bool answers(int display) {
		const std::string name = ":" + std::to_string(display);
		xcb_connection_t *connection = xcb_connect(name.c_str(), nullptr);
		const bool ok = !xcb_connection_has_error(connection);
		xcb_disconnect(connection);
		return ok;
	}

	pid_t mPid = 0;
	int mDisplay = -1;
};

} // namespace bench
