/*
 * Turns a conference's library devices into GUI objects, in the SIP thread. The list posts build
 * with a number and the shared counter; if the number is still current, buildDevices makes one
 * object per device, in the library's order, and the whole set goes back to the list's showBuild
 * in one job.
 */
#include "core/participant/ParticipantDeviceListBridge.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceList.h"
#include "model/conference/ConferenceModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ParticipantDevice.h"

// Its lines are the list's: they keep the list's name.
QString ParticipantDeviceListBridge::getClassName() const {
	return QStringLiteral("ParticipantDeviceList");
}

ParticipantDeviceListBridge::ParticipantDeviceListBridge(Road road) : Bridge(std::move(road)) {}

ParticipantDeviceListBridge::~ParticipantDeviceListBridge() = default;

ParticipantDeviceListBridge::Devices
ParticipantDeviceListBridge::buildDevices(const std::shared_ptr<ConferenceModel> &model) {
	Thread::checkSipThread(QStringLiteral("[ParticipantDeviceList]: ") + Q_FUNC_INFO);
	Devices devices;
	const auto conference = model ? model->getMonitor() : nullptr;
	// No model or no monitor gives an empty set, not a failure: build still posts it, and the list
	// then shows no rows.
	if (!conference) return devices;
	for (const auto &device : conference->getParticipantDeviceList())
		devices << ParticipantDeviceCore::create(device);
	return devices;
}

void ParticipantDeviceListBridge::build(const std::shared_ptr<ConferenceModel> &model, bool counted, unsigned build,
                                        const std::shared_ptr<std::atomic<unsigned>> &builds) {
	// A layout that went at once (a merged call's speaker view) costs the SIP thread nothing.
	if (builds->load() != build) return;
	qCDebug(lcConference) << "[ParticipantDeviceList] : build devices";
	auto devices = buildDevices(model);
	// The number travels back with the devices because the counter may move while they are made or
	// while this job waits.
	toCore([devices, counted, build](ParticipantDeviceList &list) { list.showBuild(devices, counted, build); });
}
