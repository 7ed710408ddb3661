#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <string>

#include "vantrope/Conference.h"
#include "vantrope/EnumLists.h"
#include "vantrope/ParticipantInfo.h"

namespace vantrope {

class Address;

// A scheduled meeting. The core keeps one live object per stored meeting, changed in place
// when an update arrives.
class ConferenceInfo {
public:
	enum class State { VANTROPE_ENUM_CONFERENCE_INFO_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	std::shared_ptr<ConferenceInfo> clone() const { return std::make_shared<ConferenceInfo>(*this); }

	State getState() const { return mState; }
	void setState(State state) { mState = state; }
	std::string getSubject() const { return mSubject; }
	void setSubject(const std::string &subject) { mSubject = subject; }
	std::string getDescription() const { return mDescription; }
	void setDescription(const std::string &description) { mDescription = description; }
	// The meeting's own address; null until the server allocated it, or when an invitation gives none.
	std::shared_ptr<const Address> getUri() const { return mUri; }
	void setUri(const std::shared_ptr<const Address> &uri) { mUri = uri; }
	std::shared_ptr<const Address> getOrganizer() const { return mOrganizer; }
	void setOrganizer(const std::shared_ptr<const Address> &organizer) { mOrganizer = organizer; }
	std::shared_ptr<ParticipantInfo> getOrganizerInfo() const {
		if (!mOrganizer) return nullptr;
		auto info = std::make_shared<ParticipantInfo>(mOrganizer);
		info->setRole(ParticipantInfo::Role::Speaker);
		return info;
	}
	std::list<std::shared_ptr<ParticipantInfo>> getParticipantInfos() const { return mParticipants; }
	void setParticipantInfos(const std::list<std::shared_ptr<ParticipantInfo>> &participants) {
		mParticipants = participants;
	}
	// The invited addresses alone.
	std::list<std::shared_ptr<const Address>> getParticipants() const {
		std::list<std::shared_ptr<const Address>> addresses;
		for (const auto &participant : mParticipants)
			if (participant && participant->getAddress()) addresses.push_back(participant->getAddress());
		return addresses;
	}
	void setParticipants(const std::list<std::shared_ptr<const Address>> &participants) {
		mParticipants.clear();
		for (const auto &address : participants)
			mParticipants.push_back(std::make_shared<ParticipantInfo>(address));
	}
	// Start, in seconds since the epoch (UTC); -1 when there is none.
	time_t getDateTime() const { return mDateTime; }
	void setDateTime(time_t dateTime) { mDateTime = dateTime; }
	// Minutes.
	unsigned int getDuration() const { return mDuration; }
	void setDuration(unsigned int minutes) { mDuration = minutes; }
	// The invitation's revision: 0 for the first one.
	unsigned int getIcsSequence() const { return mSequence; }
	void setIcsSequence(unsigned int sequence) { mSequence = sequence; }
	Conference::SecurityLevel getSecurityLevel() const { return mSecurityLevel; }
	void setSecurityLevel(Conference::SecurityLevel level) { mSecurityLevel = level; }
	// Stream types as StreamType numbers: 0 audio, 1 video, 2 text.
	bool getCapability(int streamType) const { return streamType >= 0 && streamType < 3 && mCapabilities[streamType]; }
	void setCapability(int streamType, bool enabled) {
		if (streamType >= 0 && streamType < 3) mCapabilities[streamType] = enabled;
	}

private:
	State mState = State::New;
	std::string mSubject;
	std::string mDescription;
	std::shared_ptr<const Address> mUri;
	std::shared_ptr<const Address> mOrganizer;
	std::list<std::shared_ptr<ParticipantInfo>> mParticipants;
	time_t mDateTime = -1;
	unsigned int mDuration = 0;
	unsigned int mSequence = 0;
	Conference::SecurityLevel mSecurityLevel = Conference::SecurityLevel::None;
	bool mCapabilities[3] = {true, true, false};
};

} // namespace vantrope
