/*
 * Turns the media factory's sound cards and the kernel's video nodes into the devices a core
 * offers, and keeps the user's default choices in the configuration. Sound cards are read from the
 * card manager at each request, but each identifier is mapped to a cached object, so callers may
 * compare devices by pointer. Cameras are instead a snapshot, taken at construction and renewed by
 * reloadVideo(); listing and lookup both work from it. A watcher reports sound cards that come or
 * go, and its owner then has to call reloadSound().
 */
#include "vantrope/device/DeviceCenter.h"

#include <QCameraDevice>
#include <QDir>
#include <QMediaDevices>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "vantrope/Config.h"
#include "vantrope/fw/FwFactory.h"

namespace vantrope::internal {

namespace {
// The nodes of "/dev" that capture pictures, in node number order, with their card names.
std::list<std::pair<std::string, std::string>> captureNodes() {
	static const QRegularExpression videoNode("^video(\\d+)$");
	// Keyed by number, so that video10 comes after video2, where sorting by name would put it
	// before. The order also decides which of two cameras with the same name gets the plain one.
	std::map<int, std::string> nodes;
	// Device nodes are neither regular files nor directories; Qt lists them under QDir::System.
	for (const auto &name : QDir("/dev").entryList(QDir::System | QDir::Files)) {
		const auto match = videoNode.match(name);
		if (match.hasMatch()) nodes[match.captured(1).toInt()] = ("/dev/" + name).toStdString();
	}
	std::list<std::pair<std::string, std::string>> found;
	for (const auto &[number, path] : nodes) {
		// Querying needs no write access. A node that cannot be opened is left out of the list
		// rather than failing the whole scan.
		const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (fd < 0) continue;
		v4l2_capability capability{};
		const bool queried = ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0;
		close(fd);
		if (!queried) continue;
		// A camera has more than one node (metadata, output): only those that capture count.
		const unsigned caps =
		    capability.capabilities & V4L2_CAP_DEVICE_CAPS ? capability.device_caps : capability.capabilities;
		// With V4L2_CAP_DEVICE_CAPS set, the general field describes the whole physical device and
		// device_caps this node alone, so a metadata node would pass on its sibling's capture flag
		// if the first were tested.
		if (!(caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE))) continue;
		// The card name is a fixed array, so the length is bounded by its size in case no
		// terminator is found.
		const auto *card = reinterpret_cast<const char *>(capability.card);
		found.emplace_back(path, std::string(card, strnlen(card, sizeof capability.card)));
	}
	return found;
}

// isTestPattern() matches this as a prefix and the second pattern appends " 2" to it, so a change
// here carries through to both.
constexpr const char *TestPatternDevice = "TestPattern: Test pattern";

const char *keyFor(AudioDevice::Capabilities capability) {
	return capability == AudioDevice::Capabilities::CapabilityRecord ? "capture_dev_id" : "playback_dev_id";
}
} // namespace

DeviceCenter::DeviceCenter(std::shared_ptr<Config> config, std::function<void()> devicesChanged) :
    mConfig(std::move(config)) {
	// The callbacks hold the configuration weakly, so neither the factory nor a device that
	// outlives this object keeps it alive.
	std::weak_ptr<Config> weakConfig = mConfig;
	// A machine without a sound card still records: the null card loops this file when it is set.
	mFactory = std::make_unique<FWFactory>([weakConfig]() {
		auto config = weakConfig.lock();
		return config ? config->getString("sound", "null_capture_wav", "") : std::string();
	});
	// The watcher is also the context of both connections, so deleting it in the destructor ends
	// them before the other members go.
	mWatcher = new QMediaDevices();
	QObject::connect(mWatcher, &QMediaDevices::audioInputsChanged, mWatcher, devicesChanged);
	QObject::connect(mWatcher, &QMediaDevices::audioOutputsChanged, mWatcher, devicesChanged);
	reloadVideo();
}

DeviceCenter::~DeviceCenter() {
	delete mWatcher;
}

// Returns the same object for a card as long as its capabilities stay the same. If they change, a
// new object takes its place, and holders of the old one no longer find it in the list. Entries
// are kept when a card goes, so one that returns unchanged gets its former object back.
std::shared_ptr<AudioDevice> DeviceCenter::deviceFor(const std::string &id, const std::string &driver,
                                                     const std::string &name, int capabilities) {
	auto &device = mAudioDevices[id];
	if (device && device->getCapabilities() == capabilities) return device;
	device = std::make_shared<AudioDevice>(id, driver, name, capabilities);
	// Applied before the observer is set, so that restoring the stored choice cannot write to the
	// configuration.
	device->setUseForRinging(mConfig->getString("sound", "ringer_dev_id", "") == id);
	std::weak_ptr<Config> weakConfig = mConfig;
	// Switching off clears the key just when it still names this device: if A is chosen, then B,
	// and A is switched off afterwards, B stays stored.
	device->setRingingObserver([weakConfig, id](bool use) {
		auto config = weakConfig.lock();
		if (!config) return;
		if (use)
			config->setString("sound", "ringer_dev_id", id);
		else if (config->getString("sound", "ringer_dev_id", "") == id)
			config->setString("sound", "ringer_dev_id", "");
	});
	return device;
}

std::list<std::shared_ptr<AudioDevice>> DeviceCenter::audioDevices() {
	std::list<std::shared_ptr<AudioDevice>> devices;
	for (auto *card : mFactory->cardManager()->getCards())
		devices.push_back(deviceFor(card->id(), card->driver(), card->name(), card->capabilities()));
	return devices;
}

bool DeviceCenter::reloadSound() {
	return mFactory->cardManager()->reload();
}

// A configured device that is absent or lacks the capability is passed over but stays stored, so
// it is chosen again once it is back. The last resort is the first card, whatever its
// capabilities; without any card the result is null.
std::shared_ptr<AudioDevice> DeviceCenter::defaultDevice(AudioDevice::Capabilities capability) {
	const std::string configured = mConfig->getString("sound", keyFor(capability), "");
	const auto devices = audioDevices();
	for (const auto &device : devices)
		if (device->getId() == configured && device->hasCapability(capability)) return device;
	auto *card = mFactory->cardManager()->getDefaultCard(
	    capability == AudioDevice::Capabilities::CapabilityRecord ? FWSndCard::Capture : FWSndCard::Playback);
	for (const auto &device : devices)
		if (card && device->getId() == card->id()) return device;
	return devices.empty() ? nullptr : devices.front();
}

void DeviceCenter::setDefaultDevice(AudioDevice::Capabilities capability, const std::shared_ptr<AudioDevice> &device) {
	// A null or unsuitable device leaves the stored choice as it was; it does not clear it.
	if (device && device->hasCapability(capability)) mConfig->setString("sound", keyFor(capability), device->getId());
}

// "Camera: " and the camera's name, numbered when two cameras have the same.
void DeviceCenter::reloadVideo() {
	mCameras.clear();
	const auto taken = [this](const std::string &id) {
		return std::any_of(mCameras.begin(), mCameras.end(), [&](const auto &camera) { return camera.first == id; });
	};
	for (const auto &[path, card] : captureNodes()) {
		std::string id = "Camera: " + card;
		const std::string base = id;
		// Three cameras called "Cam" become "Camera: Cam", "Camera: Cam (2)" and "Camera: Cam
		// (3)"; building on the base keeps the suffixes from piling up. The numbers follow node
		// order, so if the first is unplugged, a reload gives its name to the second.
		for (int n = 2; taken(id); ++n)
			id = base + " (" + std::to_string(n) + ")";
		mCameras.emplace_back(id, path);
	}
}

std::list<std::string> DeviceCenter::videoDevices() const {
	std::list<std::string> ids;
	for (const auto &camera : mCameras)
		ids.push_back(camera.first);
	// Test interface: a camera that is listed but cannot be opened, as one unplugged since the last look.
	if (mConfig->getBool("video", "test_missing_camera", false)) ids.push_back("Camera: Test missing camera");
	ids.push_back(TestPatternDevice);
	// Test interface: a second one, to switch cameras where there is none.
	if (mConfig->getBool("video", "test_second_pattern", false)) ids.push_back(std::string(TestPatternDevice) + " 2");
	return ids;
}

bool DeviceCenter::isTestPattern(const std::string &id) {
	return id.rfind(TestPatternDevice, 0) == 0;
}

// Goes from identifier to node through the snapshot, then from node to Qt's device. An identifier
// outside the snapshot, such as a test pattern, returns before Qt Multimedia is asked for its
// cameras.
QCameraDevice DeviceCenter::camera(const std::string &id) const {
	const auto listed =
	    std::find_if(mCameras.begin(), mCameras.end(), [&](const auto &camera) { return camera.first == id; });
	if (listed == mCameras.end()) return {};
	// Qt Multimedia names a camera by its device node.
	for (const auto &camera : QMediaDevices::videoInputs())
		if (camera.id() == QByteArray::fromStdString(listed->second)) return camera;
	return {};
}

} // namespace vantrope::internal
