#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;

// A scheduled meeting, as an invitation describes it.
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
	// The meeting's own address; null when the invitation gives none.
	std::shared_ptr<const Address> getUri() const { return mUri; }
	void setUri(const std::shared_ptr<const Address> &uri) { mUri = uri; }
	std::shared_ptr<const Address> getOrganizer() const { return mOrganizer; }
	void setOrganizer(const std::shared_ptr<const Address> &organizer) { mOrganizer = organizer; }
	std::list<std::shared_ptr<const Address>> getParticipants() const { return mParticipants; }
	void setParticipants(const std::list<std::shared_ptr<const Address>> &participants) {
		mParticipants = participants;
	}
	// Start, in seconds since the epoch (UTC); 0 when unknown.
	time_t getDateTime() const { return mDateTime; }
	void setDateTime(time_t dateTime) { mDateTime = dateTime; }
	// Minutes.
	unsigned int getDuration() const { return mDuration; }
	void setDuration(unsigned int minutes) { mDuration = minutes; }
	// The invitation's revision: 0 for the first one.
	unsigned int getIcsSequence() const { return mSequence; }
	void setIcsSequence(unsigned int sequence) { mSequence = sequence; }

private:
	State mState = State::New;
	std::string mSubject;
	std::string mDescription;
	std::shared_ptr<const Address> mUri;
	std::shared_ptr<const Address> mOrganizer;
	std::list<std::shared_ptr<const Address>> mParticipants;
	time_t mDateTime = 0;
	unsigned int mDuration = 0;
	unsigned int mSequence = 0;
};

} // namespace vantrope
