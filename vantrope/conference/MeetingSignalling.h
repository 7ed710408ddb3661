#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vantrope/internal/OutgoingRequest.h"
#include "vantrope/internal/SipRoute.h"

namespace vantrope::internal {

class SipStack;

// Meetings at a conference server: a MESSAGE to its factory carries the meeting as
// text/calendar (METHOD REQUEST to create or change it, CANCEL to end it); the server's
// 200 names the meeting's address in its Contact. Network thread only.
class MeetingSignalling {
public:
	// status: the final SIP status (-1: not sent); conference: the Contact URI of a 2xx, else empty.
	using Done = std::function<void(int status, const std::string &conference)>;

	explicit MeetingSignalling(SipStack &stack) : mStack(stack) {}
	void send(const SipRoute &route, const std::string &calendar, Done done);
	void close() { mRequests.clear(); }

private:
	SipStack &mStack;
	std::map<int, std::unique_ptr<OutgoingRequest>> mRequests;
	int mNextId = 1;
};

} // namespace vantrope::internal
