#pragma once

// A headset for machines without input devices: a pipe whose read end a core reads as an event
// device, and whose write end takes the kernel's `struct input_event` records.

#include <csignal>
#include <fcntl.h>
#include <linux/input.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace headsetpipe {

inline input_event inputEvent(int type, int code, int value) {
	input_event record{};
	record.type = static_cast<uint16_t>(type);
	record.code = static_cast<uint16_t>(code);
	record.value = value;
	return record;
}

// A press and its release, as a headset reports them.
inline std::vector<input_event> keyStroke(int code) {
	return {inputEvent(EV_KEY, code, 1), inputEvent(EV_SYN, SYN_REPORT, 0), inputEvent(EV_KEY, code, 0),
	        inputEvent(EV_SYN, SYN_REPORT, 0)};
}

class HeadsetPipe {
public:
	HeadsetPipe() {
		// Writing once the reader let go fails with EPIPE rather than ending the test.
		signal(SIGPIPE, SIG_IGN);
		int ends[2];
		if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) std::tie(mRead, mWrite) = std::pair(ends[0], ends[1]);
	}
	~HeadsetPipe() {
		if (mRead >= 0) close(mRead);
		closeWriting();
	}
	HeadsetPipe(const HeadsetPipe &) = delete;
	HeadsetPipe &operator=(const HeadsetPipe &) = delete;

	bool valid() const { return mWrite >= 0; }
	int readEnd() const { return mRead; }
	// The read end, for a reader to own.
	int take() { return std::exchange(mRead, -1); }
	bool send(const std::vector<input_event> &events) const {
		return write(events.data(), events.size() * sizeof(input_event));
	}
	bool write(const void *data, size_t size) const {
		return ::write(mWrite, data, size) == static_cast<ssize_t>(size);
	}
	bool press(int code) const { return send(keyStroke(code)); }
	void closeWriting() {
		if (mWrite >= 0) close(mWrite);
		mWrite = -1;
	}

private:
	int mRead = -1;
	int mWrite = -1;
};

} // namespace headsetpipe
