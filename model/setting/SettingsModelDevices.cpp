/*
 * Connects the audio and video device settings to the core, to the calls under way and to the
 * microphone test. Choosing a capture or playback device looks it up first, then changes the core,
 * then the current calls, and resets the capture graph last. Gains have no stored value: they
 * belong to the running test or, failing that, to the current call, and the getters follow that
 * order. Most setters read the result back before announcing it, so that a view shows what was
 * really applied.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/setting/CaptureGraph.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"

#include <QFileInfo>

namespace {
const char *kSound = "sound";
} // namespace

//--------------------------------------------------------------------------------------------------
// Audio and video devices

QVariantMap SettingsModel::getCaptureDevice() const {
	checkSipThread(Q_FUNC_INFO);
	auto current = core();
	auto device = current->getInputAudioDevice();
	// With no input device chosen, the core's default is shown instead, so the map names the
	// device that stands in for the choice.
	return ToolModel::audioDeviceToMap(device ? device : current->getDefaultInputAudioDevice());
}

QVariantMap SettingsModel::getPlaybackDevice() const {
	checkSipThread(Q_FUNC_INFO);
	auto current = core();
	auto device = current->getOutputAudioDevice();
	return ToolModel::audioDeviceToMap(device ? device : current->getDefaultOutputAudioDevice());
}

QVariantMap SettingsModel::getRingerDevice() const {
	checkSipThread(Q_FUNC_INFO);
	// The first device marked for ringing wins. With none marked, the map is built from a null
	// device, which is the form callers get for "no ringer".
	for (const auto &device : core()->getExtendedAudioDevices())
		if (device->getUseForRinging()) return ToolModel::audioDeviceToMap(device);
	return ToolModel::audioDeviceToMap(nullptr);
}

namespace {
// Filters by capability and keeps the core's order. A headset that both records and plays appears
// in the capture list as well as in the playback list.
QVariantList devicesWith(const std::shared_ptr<vantrope::Core> &core, vantrope::AudioDevice::Capabilities capability) {
	QVariantList devices;
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(capability)) devices << ToolModel::audioDeviceToMap(device);
	return devices;
}
} // namespace

QVariantList SettingsModel::getCaptureDevices() const {
	checkSipThread(Q_FUNC_INFO);
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityRecord);
}

QVariantList SettingsModel::getPlaybackDevices() const {
	checkSipThread(Q_FUNC_INFO);
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityPlay);
}

// Any device that can play may ring, so this list equals the playback list.
QVariantList SettingsModel::getRingerDevices() const {
	checkSipThread(Q_FUNC_INFO);
	return devicesWith(core(), vantrope::AudioDevice::Capabilities::CapabilityPlay);
}

void SettingsModel::setCaptureDevice(const QVariantMap &device) {
	checkSipThread(Q_FUNC_INFO);
	const QVariant id = device.value("id");
	qCInfo(lcSettings).noquote() << log("Trying to set capture device with id :") << id.toString();
	// The comparison uses the device getCaptureDevice reports, including its fallback: asking for
	// the default while no input is chosen also stops here.
	if (getCaptureDevice().value("id") == id) {
		qCWarning(lcSettings).noquote() << log("Trying to set capture device that is the current one :")
		                                << id.toString() << "; return";
		return;
	}
	// Looked up before anything is changed, so an unknown identifier leaves the core, the calls
	// and the test as they were. Capture lookups pass 1, playback lookups pass 2.
	auto found = ToolModel::findAudioDevice(id.toString(), 1);
	if (!found) {
		const QString error = tr("set_capture_device_error").arg(id.toString());
		qCWarning(lcSettings).noquote() << log(error) << device;
		emit setCaptureDeviceFailed(error);
		return;
	}
	qCInfo(lcSettings).noquote() << log("Set capture device") << id.toString();
	// Both are set because getCaptureDevice reads the input device first and falls back to the
	// default one; changing the default alone would not show while an input device is set.
	core()->setDefaultInputAudioDevice(found);
	core()->setInputAudioDevice(found);
	// The core's device is only the next calls': the calls under way switch in place.
	for (const auto &call : core()->getCalls())
		call->setInputAudioDevice(found);
	// Comes last, once the core holds the new device. Success emits no signal from this method;
	// only a failed lookup does.
	resetCaptureGraph();
}

// A refused playback device is reported like a refused capture device, so the
// view does not keep showing a device that is not in use.
void SettingsModel::setPlaybackDevice(const QVariantMap &device) {
	checkSipThread(Q_FUNC_INFO);
	const QVariant id = device.value("id");
	qCInfo(lcSettings).noquote() << log("Trying to set playback device with id :") << id.toString();
	// As for capture, the device in force may be the core's default, and choosing it again changes
	// nothing.
	if (getPlaybackDevice().value("id") == id) {
		qCWarning(lcSettings).noquote() << log("Trying to set playback device that is the current one :")
		                                << id.toString() << "; return";
		return;
	}
	auto found = ToolModel::findAudioDevice(id.toString(), 2);
	if (!found) {
		qCWarning(lcSettings).noquote()
		    << log("Cannot set Playback device. The ID cannot be matched with an existant device : ") << device;
		emit setPlaybackDeviceFailed(tr("set_playback_device_error").arg(id.toString()));
		return;
	}
	qCInfo(lcSettings).noquote() << log("Set playback device") << id.toString();
	// Same sequence as setCaptureDevice, on the output side: core first, then the calls under way,
	// then the graph. Keep the two methods in step.
	core()->setDefaultOutputAudioDevice(found);
	core()->setOutputAudioDevice(found);
	for (const auto &call : core()->getCalls())
		call->setOutputAudioDevice(found);
	resetCaptureGraph();
}

// Announces the device that rings afterwards: an identifier no device has leaves none.
void SettingsModel::setRingerDevice(QVariantMap device) {
	checkSipThread(Q_FUNC_INFO);
	const std::string id = StringConversion::qStringToCppString(device.value("id").toString());
	// Rewrites the flag of each device, which also clears the previous ringer. With devices A and
	// B and the identifier of B, A becomes false and B true.
	for (const auto &candidate : core()->getExtendedAudioDevices())
		candidate->setUseForRinging(candidate->getId() == id);
	emit ringerDeviceChanged(getRingerDevice());
}

QString SettingsModel::getVideoDevice() const {
	checkSipThread(Q_FUNC_INFO);
	return StringConversion::cppStringToQString(core()->getVideoDevice());
}

void SettingsModel::setVideoDevice(const QString &id) {
	checkSipThread(Q_FUNC_INFO);
	core()->setVideoDevice(StringConversion::qStringToCppString(id));
	emit videoDeviceChanged(getVideoDevice());
}

QStringList SettingsModel::getVideoDevices() const {
	checkSipThread(Q_FUNC_INFO);
	QStringList devices;
	for (const auto &device : core()->getVideoDevicesList())
		devices << StringConversion::cppStringToQString(device);
	return devices;
}

float SettingsModel::getCaptureGain() const {
	checkSipThread(Q_FUNC_INFO);
	// A running microphone test takes precedence over a call. With neither, the result is 0, which
	// then means that no gain applies rather than a measured one.
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getCaptureGain();
	auto call = core()->getCurrentCall();
	return call ? call->getMicrophoneVolumeGain() : 0.f;
}

float SettingsModel::getPlaybackGain() const {
	checkSipThread(Q_FUNC_INFO);
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getPlaybackGain();
	auto call = core()->getCurrentCall();
	return call ? call->getSpeakerVolumeGain() : 0.f;
}

namespace {
// Gains are compared as whole thousandths, so that float rounding does not count as a change:
// 0.5004 and 0.5 both give 500. The cast drops the remaining digits.
int thousandths(float gain) {
	return static_cast<int>(gain * 1000);
}
} // namespace

// Announces the gain in force: also when nothing took the gain asked for
// (no test running, no call), so that no view shows a gain applied nowhere.
void SettingsModel::setCaptureGain(float gain) {
	checkSipThread(Q_FUNC_INFO);
	// Read before the gain is applied; afterwards the old value could no longer be told from the
	// new one.
	const float old = getCaptureGain();
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setCaptureGain(gain);
	// A call under way takes the gain too, even while a test is running.
	if (auto call = core()->getCurrentCall()) call->setMicrophoneVolumeGain(gain);
	const float inForce = getCaptureGain();
	// Announces when the gain moved, or when it is not the one asked for. With no test and no
	// call, asking for 0.5 leaves 0 in force: 0 equals the old 0 but differs from 500, so 0 is
	// emitted and the slider goes back. Asking for 0.5 when 0.5 is already applied emits nothing.
	if (thousandths(old) != thousandths(inForce) || thousandths(inForce) != thousandths(gain))
		emit captureGainChanged(inForce);
}

// Speaker counterpart of setCaptureGain, with the same order of reads and the same test for
// announcing.
void SettingsModel::setPlaybackGain(float gain) {
	checkSipThread(Q_FUNC_INFO);
	const float old = getPlaybackGain();
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setPlaybackGain(gain);
	if (auto call = core()->getCurrentCall()) call->setSpeakerVolumeGain(gain);
	const float inForce = getPlaybackGain();
	if (thousandths(old) != thousandths(inForce) || thousandths(inForce) != thousandths(gain))
		emit playbackGainChanged(inForce);
}

bool SettingsModel::getEchoCancellationEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->echoCancellationEnabled();
}

void SettingsModel::setEchoCancellationEnabled(bool enabled) {
	checkSipThread(Q_FUNC_INFO);
	core()->enableEchoCancellation(enabled);
	emit echoCancellationEnabledChanged(getEchoCancellationEnabled());
}

void SettingsModel::startEchoCancellerCalibration() {
	checkSipThread(Q_FUNC_INFO);
	core()->startEchoCancellerCalibration();
}

int SettingsModel::getEchoCancellationCalibration() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->getEchoCancellationCalibration();
}

bool SettingsModel::getNoiseSuppressionEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->noiseSuppressionEnabled();
}

void SettingsModel::setNoiseSuppressionEnabled(bool enabled) {
	checkSipThread(Q_FUNC_INFO);
	core()->enableNoiseSuppression(enabled);
	emit noiseSuppressionEnabledChanged(getNoiseSuppressionEnabled());
}

QString SettingsModel::getRingtone() const {
	return StringConversion::cppStringToQString(core()->getRing());
}

// A path that names no file is refused: the views return to the ring sound in force.
void SettingsModel::setRingtone(const QString &path) {
	checkSipThread(Q_FUNC_INFO);
	// An empty path is refused like a missing one. The signal is then sent only if the path
	// differs from the ring in force, since otherwise the view already shows the right one.
	if (!path.isEmpty() && QFileInfo::exists(path)) {
		core()->setRing(StringConversion::qStringToCppString(path));
		emit ringtoneChanged(path);
	} else if (path != getRingtone()) {
		emit ringtoneChanged(getRingtone());
	}
}

void SettingsModel::enableRinging(bool enable) {
	checkSipThread(Q_FUNC_INFO);
	// The key is stored the other way round: enabling writes 0 and disabling writes 1. enableDnd
	// uses this to silence the ringer.
	writeIntSwitch(kSound, "disable_ringing", !enable);
}

bool SettingsModel::getVideoEnabled() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->videoEnabled();
}

void SettingsModel::setVideoEnabled(bool enabled) {
	checkSipThread(Q_FUNC_INFO);
	// Capture and display are switched together, so one setting governs both sending and showing
	// video; the signal carries the core's own combined answer.
	core()->enableVideoCapture(enabled);
	core()->enableVideoDisplay(enabled);
	emit videoEnabledChanged(getVideoEnabled());
}
