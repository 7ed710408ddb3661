#pragma once

namespace vantrope {

class EventLog {
public:
	enum class Type {
		None = 0,
		ConferenceCreated = 1,
		ConferenceTerminated = 2,
		ConferenceCallStarted = 3,
		ConferenceCallEnded = 4,
		ConferenceChatMessage = 5,
		ConferenceParticipantAdded = 6,
		ConferenceParticipantRemoved = 7,
		ConferenceParticipantSetAdmin = 8,
		ConferenceParticipantUnsetAdmin = 9,
		ConferenceParticipantDeviceAdded = 10,
		ConferenceParticipantDeviceRemoved = 11,
		ConferenceSubjectChanged = 12,
		ConferenceSecurityEvent = 13,
		ConferenceEphemeralMessageLifetimeChanged = 14,
		ConferenceEphemeralMessageEnabled = 15,
		ConferenceEphemeralMessageDisabled = 16,
		ConferenceAvailableMediaChanged = 18,
		ConferenceParticipantDeviceMediaAvailabilityChanged = 23
	};
};

} // namespace vantrope
