#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"
#include "vantrope/Conference.h"

#include <memory>

namespace vantrope {
class Participant;
class ParticipantDevice;
} // namespace vantrope
class ConferenceCore;
class ConferenceModel;

// The conference's SIP-thread half: it hears the conference model, reads the library's conference
// there and hands the core plain values and the device objects it builds, in the order the news came.
class ConferenceCoreBridge : public Bridge<ConferenceCore, ConferenceModel>, public AbstractObject {
public:
	using Conf = std::shared_ptr<vantrope::Conference>;
	using Device = std::shared_ptr<vantrope::ParticipantDevice>;
	using ConstDevice = std::shared_ptr<const vantrope::ParticipantDevice>;

	ConferenceCoreBridge(Road road, std::shared_ptr<ConferenceModel> model);
	~ConferenceCoreBridge() override;

	// The device shown when the library names no active speaker: the first one that is not the
	// local user's, among two or more; null otherwise.
	static Device fallbackActiveSpeaker(const Conf &conference);

	// The model's news.
	void onActiveSpeaker(const Device &device);
	void onStateChanged(const Conf &conference, vantrope::Conference::State state);
	void onDeviceCountChanged(const Conf &conference, int count);
	void onLocalScreenSharingChanged();
	void onScreenSharingEnabledChanged();
	// The participant concerned is not passed on: listeners read the participants again.
	void onParticipantAdminStatusChanged();
	void onParticipantAdded();
	void onParticipantRemoved();
	void onDeviceAdded(const Device &device);
	void onDeviceRemoved(const ConstDevice &device);

	// The core's requests.
	void toggleScreenSharing();

private:
	// The active speaker the library names, else the fallback; handed over when found.
	void postActiveSpeaker(const Conf &conference, bool withUri);

	std::shared_ptr<ConferenceModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
