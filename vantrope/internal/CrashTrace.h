#pragma once

namespace vantrope::internal {

// On a fatal signal, writes a stack trace to standard error and into the
// current log file, then lets the signal end the process as it would have.
class CrashTrace {
public:
	static void enable(bool enable);
};

} // namespace vantrope::internal
