#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace vantrope::internal {

// Reads the kernel's input events (`struct input_event` records) from an event device, in the
// thread that made it, whose event loop hears when the descriptor can be read. Tells each press
// of a telephony key; releases, repeats and every other event are passed over.
class HeadsetReader {
public:
	// Takes `fd`, which it closes when it goes; reads it without blocking. `pressed` gets the key's
	// code, and may not destroy the reader.
	HeadsetReader(int fd, std::string name, std::function<void(int code)> pressed);
	~HeadsetReader();
	HeadsetReader(const HeadsetReader &) = delete;
	HeadsetReader &operator=(const HeadsetReader &) = delete;

	// Once the device is gone (unplugged, or the other end of the descriptor closed): nothing more is read.
	bool gone() const { return mFd < 0; }
	// Reads what has come; never blocks. The notifier calls it.
	void read();

private:
	void close();

	int mFd;
	std::string mName;
	std::function<void(int)> mPressed;
	std::unique_ptr<QSocketNotifier> mNotifier;
	// A record read in part: the rest comes with the next read.
	std::vector<char> mPartial;
};

} // namespace vantrope::internal
