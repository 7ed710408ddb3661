#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QList>
#include <QSharedPointer>
#include <atomic>
#include <memory>

class ConferenceModel;
class CoreModel;
class ParticipantDeviceCore;
class ParticipantDeviceList;

// The device list's SIP-thread half: it reads the conference's devices there and makes their
// objects, for the list to take all at once.
class ParticipantDeviceListBridge : public Bridge<ParticipantDeviceList, CoreModel>, public AbstractObject {
public:
	using Devices = QList<QSharedPointer<ParticipantDeviceCore>>;
	explicit ParticipantDeviceListBridge(Road road);
	~ParticipantDeviceListBridge() override;

	static Devices buildDevices(const std::shared_ptr<ConferenceModel> &model);
	// Build number `build` of the list, skipped when `builds` has moved past it (the list asked
	// for another, or stopped following).
	void build(const std::shared_ptr<ConferenceModel> &model, bool counted, unsigned build,
	           const std::shared_ptr<std::atomic<unsigned>> &builds);

	DECLARE_ABSTRACT_OBJECT
};
