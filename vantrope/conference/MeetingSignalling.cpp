/*
 * Sends a calendar text as a MESSAGE and holds the request by id until its final answer, which
 * goes to `done` with the address from the Contact.
 */
#include "vantrope/conference/MeetingSignalling.h"

#include <re.h>

#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

void MeetingSignalling::send(const SipRoute &route, const std::string &calendar, Done done) {
	const int id = mNextId++;
	auto request =
	    std::make_unique<OutgoingRequest>(mStack, [this, id, done](int status, const struct sip_msg *response) {
		    std::string conference;
		    if (status >= 200 && status < 300 && response) {
			    struct sip_addr contact;
			    const struct sip_hdr *header = sip_msg_hdr(response, SIP_HDR_CONTACT);
			    // A missing or unreadable Contact leaves `conference` empty even though the status
			    // is a success.
			    if (header && sip_addr_decode(&contact, &header->val) == 0) conference = text(contact.auri);
		    }
		    // Moved out so that the request outlives its own callback.
		    auto finished = std::move(mRequests[id]);
		    mRequests.erase(id);
		    done(status, conference);
	    });
	if (request->send("MESSAGE", route, "", "Content-Type: text/calendar\r\n", calendar, 0) != 0) {
		done(-1, "");
		return;
	}
	mRequests[id] = std::move(request);
}

} // namespace vantrope::internal
