/*
 * Moves stop signals out of signal context: the handler writes the signal number to one end of a
 * socket pair, and a notifier on the other end reads it in the event loop and exits with code 0.
 */
#include "tool/UnixSignalHandler.h"

#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// At file scope because a signal handler gets no object; the pair stays open, and a later instance
// reuses it.
int gSignalFds[2] = {-1, -1};

void onSignal(int signal) {
	const char byte = static_cast<char>(signal);
	// write is async-signal-safe, unlike logging or Qt's event calls.
	[[maybe_unused]] auto written = ::write(gSignalFds[0], &byte, 1);
}
} // namespace

UnixSignalHandler::UnixSignalHandler(QObject *parent) : QObject(parent) {
	if (gSignalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalFds) != 0) {
		qCWarning(lcApp) << "Stop signals are not handled: no socket pair";
		return;
	}
	mNotifier = new QSocketNotifier(gSignalFds[1], QSocketNotifier::Read, this);
	connect(mNotifier, &QSocketNotifier::activated, this, []() {
		char byte = 0;
		if (::read(gSignalFds[1], &byte, 1) == 1) qCInfo(lcApp) << "Stop signal" << int(byte) << "received: quitting";
		QCoreApplication::exit(0);
	});
	// Installed last, when the pair and its reader exist.
	struct sigaction action = {};
	action.sa_handler = onSignal;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESTART;
	for (int signal : {SIGTERM, SIGINT, SIGHUP})
		sigaction(signal, &action, nullptr);
}

UnixSignalHandler::~UnixSignalHandler() {
	struct sigaction action = {};
	// From here on a stop signal ends the process at once, without passing through the event loop.
	action.sa_handler = SIG_DFL;
	for (int signal : {SIGTERM, SIGINT, SIGHUP})
		sigaction(signal, &action, nullptr);
}
