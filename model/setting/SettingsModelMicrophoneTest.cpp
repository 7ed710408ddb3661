/*
 * Runs the microphone test behind the call settings and announces the sound and video devices.
 * Opening the settings takes a reference on a shared capture graph and closing them gives it back;
 * the graph is built for the first reference outside a call and retired when the count returns to
 * zero. While it runs, it supplies the level that is turned into a volume between 0 and 1. The
 * methods that touch the graph or the core must run on the SIP thread.
 */
#include "model/setting/SettingsModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/setting/CaptureGraph.h"
#include "model/setting/CaptureGraphRetirement.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"

//--------------------------------------------------------------------------------------------------
// Microphone test and call-settings mode

void SettingsModel::emitDeviceAnnouncements(bool withVideo) {
	// Sends the current values whether or not they changed, so a view that has just opened gets
	// the full state.
	emit playbackDeviceChanged(getPlaybackDevice());
	emit playbackDevicesChanged(getPlaybackDevices());
	emit ringerDeviceChanged(getRingerDevice());
	emit ringerDevicesChanged(getRingerDevices());
	emit captureDeviceChanged(getCaptureDevice());
	emit captureDevicesChanged(getCaptureDevices());
	emit playbackGainChanged(getPlaybackGain());
	emit captureGainChanged(getCaptureGain());
	if (withVideo) emit videoDevicesChanged(getVideoDevices());
}

void SettingsModel::accessCallSettings() {
	checkSipThread(Q_FUNC_INFO);
	// Takes a reference that closeCallSettings gives back, so the two calls must be paired.
	startCaptureGraph();
	// Devices are reloaded before they are announced, so the lists sent are fresh. Video has its
	// own reload, hence the false below and the separate signal at the end.
	core()->reloadSoundDevices();
	emitDeviceAnnouncements(false);
	core()->reloadVideoDevices();
	emit videoDevicesChanged(getVideoDevices());
}

void SettingsModel::closeCallSettings() {
	checkSipThread(Q_FUNC_INFO);
	stopCaptureGraph();
	// Signalled here because deleteCaptureGraph emits nothing.
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

void SettingsModel::updateCallSettings() {
	checkSipThread(Q_FUNC_INFO);
	emitDeviceAnnouncements(true);
}

// Maps -20..0 dB linearly onto 0..1 and clamps outside it: -30 gives 0, -5 gives 15 / 20 = 0.75,
// and 3 gives 1.
float SettingsModel::levelToVolume(float decibels) {
	if (decibels < -20) return 0;
	if (decibels > 0) return 1;
	return (decibels + 20) / 20;
}

float SettingsModel::getMicVolume() {
	checkSipThread(Q_FUNC_INFO);
	// Lies below the -20 floor of levelToVolume, so with neither a running graph nor a current
	// call the volume is 0.
	float level = -120;
	if (mCaptureGraph && mCaptureGraph->isRunning())
		level = mCaptureGraph->getCaptureVolume();
	else if (auto call = core()->getCurrentCall())
		level = call->getRecordVolume();
	const float volume = levelToVolume(level);
	emit micVolumeChanged(volume);
	return volume;
}

bool SettingsModel::getIsInCall() const {
	checkSipThread(Q_FUNC_INFO);
	return core()->getCallsNb() != 0;
}

bool SettingsModel::getCaptureGraphRunning() const {
	checkSipThread(Q_FUNC_INFO);
	// False during a call even if the graph still runs, whereas getMicVolume goes on reading that
	// graph.
	return mCaptureGraph && mCaptureGraph->isRunning() && !getIsInCall();
}

void SettingsModel::startCaptureGraph() {
	checkSipThread(Q_FUNC_INFO);
	// During a call no graph is built, but the reference is still counted so that the matching
	// stop balances it.
	if (getIsInCall() || mCaptureGraph) {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Adding capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	} else {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Starting capture graph [%1]").arg(mCaptureGraphReferenceCount));
		createCaptureGraph();
	}
	++mCaptureGraphReferenceCount;
}

void SettingsModel::stopCaptureGraph() {
	checkSipThread(Q_FUNC_INFO);
	// Lowered before the tests, which therefore see the references left: 2 to 1 keeps the graph, 1
	// to 0 retires it.
	--mCaptureGraphReferenceCount;
	if (mCaptureGraphReferenceCount == 0) {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Stopping capture graph [%1]").arg(mCaptureGraphReferenceCount));
		deleteCaptureGraph();
	} else if (mCaptureGraphReferenceCount < 0) {
		qCCritical(lcSettings).noquote() << log(
		    QStringLiteral("Removing too much capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	} else {
		qCDebug(lcSettings).noquote() << log(
		    QStringLiteral("Removing capture graph reference [%1]").arg(mCaptureGraphReferenceCount));
	}
}

void SettingsModel::createCaptureGraph() {
	checkSipThread(Q_FUNC_INFO);
	// The device ids are read only here, so a running graph keeps its devices until
	// resetCaptureGraph rebuilds it.
	const std::string playback = StringConversion::qStringToCppString(getPlaybackDevice().value("id").toString());
	const std::string capture = StringConversion::qStringToCppString(getCaptureDevice().value("id").toString());
	mCaptureGraph = std::make_unique<CaptureGraph>(capture, playback);
	mCaptureGraph->start();
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

void SettingsModel::deleteCaptureGraph() {
	checkSipThread(Q_FUNC_INFO);
	// The count can reach zero without a graph, when the reference was taken during a call.
	if (!mCaptureGraph) return;
	// The move leaves mCaptureGraph null, which lets startCaptureGraph build a new one, while the
	// retired list now owns the old graph.
	mRetiredCaptureGraphs->retire(std::move(mCaptureGraph));
}

int SettingsModel::getCaptureGraphsWaitingForTheirCard() const {
	checkSipThread(Q_FUNC_INFO);
	return mRetiredCaptureGraphs->waiting();
}

void SettingsModel::resetCaptureGraph() {
	checkSipThread(Q_FUNC_INFO);
	if (!mCaptureGraph) return;
	// The reference count is left alone, so those who hold a reference keep it across the swap.
	deleteCaptureGraph();
	createCaptureGraph();
}
