#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class QSocketNotifier;
struct udev;
struct udev_device;
struct udev_monitor;

namespace vantrope::internal {

class HeadsetReader;

// Finds the input devices that offer a headset's telephony keys through libudev, follows them as
// they are plugged in and out, and reads them (HeadsetReader), all in the thread that starts it.
class HeadsetMonitor {
public:
	// `pressed` gets the code of each telephony key pressed on any device read.
	explicit HeadsetMonitor(std::function<void(int code)> pressed);
	~HeadsetMonitor();
	HeadsetMonitor(const HeadsetMonitor &) = delete;
	HeadsetMonitor &operator=(const HeadsetMonitor &) = delete;

	// Opens the devices present and listens for new ones; again, nothing more.
	void start();
	// Closes every device and stops listening.
	void stop();
	bool running() const { return mRunning; }
	// Reads `fd` as one more event device while running, under a name no device read now has;
	// closes it and returns false otherwise.
	bool watch(int fd, const std::string &name);

private:
	struct UdevDeleter {
		void operator()(udev *context) const;
		void operator()(udev_monitor *monitor) const;
	};
	void consider(udev_device *device);
	void receive();
	// Forgets the readers whose device is gone.
	void dropGone();

	std::function<void(int)> mPressed;
	bool mRunning = false;
	std::unique_ptr<udev, UdevDeleter> mUdev;
	std::unique_ptr<udev_monitor, UdevDeleter> mUdevMonitor;
	std::unique_ptr<QSocketNotifier> mNotifier;
	// By device node (or the name a watched descriptor was given).
	std::map<std::string, std::unique_ptr<HeadsetReader>> mReaders;
	// Nodes that could not be opened, told once.
	std::set<std::string> mRefused;
};

} // namespace vantrope::internal
