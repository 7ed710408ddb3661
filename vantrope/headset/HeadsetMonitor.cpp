#include "vantrope/headset/HeadsetMonitor.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>

#include "vantrope/headset/HeadsetKeys.h"
#include "vantrope/headset/HeadsetReader.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
struct DeviceDeleter {
	void operator()(udev_device *device) const { udev_device_unref(device); }
	void operator()(udev_enumerate *enumerate) const { udev_enumerate_unref(enumerate); }
};
using Device = std::unique_ptr<udev_device, DeviceDeleter>;

std::string text(const char *value) {
	return value ? value : "";
}
} // namespace

void HeadsetMonitor::UdevDeleter::operator()(udev *context) const {
	udev_unref(context);
}

void HeadsetMonitor::UdevDeleter::operator()(udev_monitor *monitor) const {
	udev_monitor_unref(monitor);
}

HeadsetMonitor::HeadsetMonitor(std::function<void(int code)> pressed) : mPressed(std::move(pressed)) {}

HeadsetMonitor::~HeadsetMonitor() {
	stop();
}

void HeadsetMonitor::start() {
	if (mRunning) return;
	mRunning = true;
	mUdev.reset(udev_new());
	if (!mUdev) {
		logWarning("Headset: no udev context; headset buttons are not heard");
		return;
	}
	// Listening first: a device plugged in during the scan is not missed.
	mUdevMonitor.reset(udev_monitor_new_from_netlink(mUdev.get(), "udev"));
	if (mUdevMonitor && udev_monitor_filter_add_match_subsystem_devtype(mUdevMonitor.get(), "input", nullptr) >= 0 &&
	    udev_monitor_enable_receiving(mUdevMonitor.get()) >= 0) {
		mNotifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(mUdevMonitor.get()), QSocketNotifier::Read);
		QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { receive(); });
	} else {
		logWarning("Headset: devices plugged in later are not followed (no udev monitor)");
		mUdevMonitor.reset();
	}
	std::unique_ptr<udev_enumerate, DeviceDeleter> scan(udev_enumerate_new(mUdev.get()));
	if (!scan || udev_enumerate_add_match_subsystem(scan.get(), "input") < 0 ||
	    udev_enumerate_add_match_sysname(scan.get(), "event*") < 0 || udev_enumerate_scan_devices(scan.get()) < 0)
		return;
	udev_list_entry *entry = nullptr;
	udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get())) {
		Device device(udev_device_new_from_syspath(mUdev.get(), udev_list_entry_get_name(entry)));
		if (device) consider(device.get());
	}
}

void HeadsetMonitor::stop() {
	if (!mRunning) return;
	mRunning = false;
	mReaders.clear();
	mNotifier.reset();
	mUdevMonitor.reset();
	mUdev.reset();
}

bool HeadsetMonitor::watch(int fd, const std::string &name) {
	// A name whose device has gone is free again.
	dropGone();
	if (!mRunning || mReaders.count(name)) {
		::close(fd);
		return false;
	}
	mReaders.emplace(name, std::make_unique<HeadsetReader>(fd, name, mPressed));
	return true;
}

void HeadsetMonitor::dropGone() {
	std::erase_if(mReaders, [](const auto &entry) { return entry.second->gone(); });
}

void HeadsetMonitor::consider(udev_device *device) {
	const std::string node = text(udev_device_get_devnode(device));
	const std::string sysname = text(udev_device_get_sysname(device));
	dropGone();
	if (node.empty() || sysname.rfind("event", 0) != 0 || mReaders.count(node)) return;
	// The event node's parent, the input device, holds what it offers.
	udev_device *input = udev_device_get_parent_with_subsystem_devtype(device, "input", nullptr);
	if (!input || !HeadsetKeys::offersTelephonyKeys(text(udev_device_get_sysattr_value(input, "capabilities/key"))))
		return;
	const std::string name = text(udev_device_get_sysattr_value(input, "name"));
	const int fd = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		// Most often the rights: the user may not read the event device. Told once.
		if (mRefused.insert(node).second)
			logWarning("Headset: cannot read " + name + " (" + node + "): " + strerror(errno) +
			           "; its buttons are not heard");
		return;
	}
	logMessage("Headset: listening to " + name + " (" + node + ")");
	mReaders.emplace(node, std::make_unique<HeadsetReader>(fd, node, mPressed));
}

void HeadsetMonitor::receive() {
	Device device(udev_monitor_receive_device(mUdevMonitor.get()));
	if (!device) return;
	const std::string action = text(udev_device_get_action(device.get()));
	if (action == "add") {
		consider(device.get());
	} else if (action == "remove") {
		const std::string node = text(udev_device_get_devnode(device.get()));
		if (!node.empty() && mReaders.erase(node)) logMessage("Headset: " + node + " unplugged");
		mRefused.erase(node);
	}
}

} // namespace vantrope::internal
