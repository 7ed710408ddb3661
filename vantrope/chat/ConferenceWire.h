#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrope::internal::wire {

// The bodies of group chat signalling: the list of people a room is created with (RFC 4826
// resource lists, as RFC 5366 carries them) and the conference state a focus notifies (RFC 4575).
inline constexpr const char *kResourceListType = "application/resource-lists+xml";
inline constexpr const char *kConferenceInfoType = "application/conference-info+xml";
inline constexpr const char *kConferenceEvent = "conference";

std::string buildResourceList(const std::vector<std::string> &uris);
// false when the text is no resource list; entries without a URI are refused with it.
bool parseResourceList(const std::string &xml, std::vector<std::string> &uris);

// One medium of an endpoint (RFC 4575 §5.7.2): its type ("audio", "video"), direction ("sendrecv",
// "sendonly", …), the label of its stream, and the source the focus marks its pictures or sound
// with where it mixes them (the CSRC of its RTP); 0 when the focus names none.
struct ConferenceMedia {
	ConferenceMedia(std::string type = {}, std::string status = {}, std::string label = {}, uint32_t srcId = 0) :
	    type(std::move(type)), status(std::move(status)), label(std::move(label)), srcId(srcId) {}
	std::string type;
	std::string status;
	std::string label;
	uint32_t srcId;
	bool operator==(const ConferenceMedia &other) const = default;
};

// One device of a user in the conference, and the media it takes part with (RFC 4575 §5.7).
struct ConferenceEndpoint {
	std::string entity;
	std::string displayName;
	// "connected", "on-hold", "disconnected", … as the focus says it; empty when it says nothing.
	std::string status;
	std::vector<ConferenceMedia> media;
};

struct ConferenceUser {
	enum class State { Full, Partial, Deleted };
	std::string entity;
	std::string displayName;
	bool admin = false;
	State state = State::Full;
	std::vector<ConferenceEndpoint> endpoints;
};

// An address at which the conference is reached by other means (RFC 4575 §5.3.1): a chat room's
// meeting is its "participation" entry.
struct ConferenceUri {
	std::string uri;
	std::string purpose;
	bool operator==(const ConferenceUri &other) const = default;
};
inline constexpr const char *kParticipationPurpose = "participation";

struct ConferenceState {
	std::string entity;
	// A full state replaces what was known; a partial one changes only the users it names.
	bool full = true;
	int64_t version = 0;
	// Set when the document carries a subject (it may be empty).
	bool hasSubject = false;
	std::string subject;
	std::vector<ConferenceUri> uris;
	std::vector<ConferenceUser> users;
};

// The first of the state's URIs with that purpose, empty when none.
std::string conferenceUri(const ConferenceState &state, const std::string &purpose);

std::string buildConferenceInfo(const ConferenceState &state);
// false when the document is not well formed, is no conference-info of RFC 4575, or lacks its
// entity, its version or a user's entity.
bool parseConferenceInfo(const std::string &xml, ConferenceState &state);

} // namespace vantrope::internal::wire
