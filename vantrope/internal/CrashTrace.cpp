#include "vantrope/internal/CrashTrace.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

#include "vantrope/internal/LogCollection.h"

namespace vantrope::internal {

namespace {
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gPrevious[sizeof(kSignals) / sizeof(kSignals[0])];
bool gEnabled = false;

void writeText(int fd, const char *text) {
	if (fd >= 0 && ::write(fd, text, strlen(text)) < 0) return;
}

// Only async-signal-safe calls in here.
void onFatalSignal(int signal) {
	void *frames[64];
	const int count = backtrace(frames, 64);
	const int logFd = LogCollection::instance().currentFd();
	for (int fd : {STDERR_FILENO, logFd}) {
		if (fd < 0) continue;
		writeText(fd, "\nFatal signal ");
		char number[4] = {static_cast<char>('0' + (signal / 10) % 10), static_cast<char>('0' + signal % 10), '\n', 0};
		writeText(fd, number);
		backtrace_symbols_fd(frames, count, fd);
	}
	// Back to the handler that was there before us, and raise again.
	for (size_t index = 0; index < sizeof(kSignals) / sizeof(kSignals[0]); ++index) {
		if (kSignals[index] == signal) sigaction(signal, &gPrevious[index], nullptr);
	}
	::raise(signal);
}
} // namespace

void CrashTrace::enable(bool enable) {
	if (enable == gEnabled) return;
	gEnabled = enable;
	for (size_t index = 0; index < sizeof(kSignals) / sizeof(kSignals[0]); ++index) {
		if (enable) {
			// Load the unwinder now: backtrace() may allocate on its first call.
			void *frame;
			backtrace(&frame, 1);
			struct sigaction action {};
			action.sa_handler = onFatalSignal;
			sigemptyset(&action.sa_mask);
			sigaction(kSignals[index], &action, &gPrevious[index]);
		} else {
			sigaction(kSignals[index], &gPrevious[index], nullptr);
		}
	}
}

} // namespace vantrope::internal
