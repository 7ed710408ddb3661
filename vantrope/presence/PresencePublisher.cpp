/*
 * Runs SIP PUBLISH for each account key, with at most one request in flight per key. While one is
 * out, publish() and unpublish() record what is wanted, and answered() sends it afterwards.
 * answered() also keeps the server's entity tag and arms the refresh timer. The document, tag,
 * timer and request of a key live in one Publication, which stays in mPublications until it is
 * withdrawn.
 */
#include "vantrope/presence/PresencePublisher.h"

#include <algorithm>
#include <cstring>
#include <re.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
std::string headerValue(const struct sip_msg *message, const char *name) {
	const struct sip_hdr *header = sip_msg_xhdr(message, name);
	return header ? text(header->val) : std::string();
}
} // namespace

struct PresencePublisher::Publication {
	int key = 0;
	SipRoute route;
	std::string pidf;
	uint32_t expires = 3600;
	std::string etag;
	// Sent once the request in flight is answered.
	bool changed = false;
	bool withdrawing = false;
	std::unique_ptr<OutgoingRequest> request;
	ReTimer refresh;
};

PresencePublisher::PresencePublisher(SipStack &stack) : mStack(stack) {}

PresencePublisher::~PresencePublisher() {
	// Tells nobody: the owner goes with us.
	mPublications.clear();
}

void PresencePublisher::publish(int key, const SipRoute &route, const std::string &pidf, uint32_t expires) {
	auto &slot = mPublications[key];
	if (!slot) {
		slot = std::make_unique<Publication>();
		slot->key = key;
	}
	Publication &publication = *slot;
	// Another address is another publication: the server knows no tag for it.
	if (publication.route.toUri != route.toUri) publication.etag.clear();
	publication.route = route;
	publication.pidf = pidf;
	publication.expires = expires;
	publication.withdrawing = false;
	if (publication.request) {
		publication.changed = true;
		return;
	}
	send(publication, true);
}

void PresencePublisher::unpublish(int key) {
	const auto found = mPublications.find(key);
	if (found == mPublications.end()) return;
	Publication &publication = *found->second;
	publication.refresh.cancel();
	// With no tag and no request on its way, there is nothing a withdrawal could name.
	if (publication.etag.empty() && !publication.request) {
		mPublications.erase(found);
		return;
	}
	publication.withdrawing = true;
	if (publication.request) {
		// The withdrawal has to wait for the answer, which may bring the tag it needs. This flag
		// keeps answered() from erasing the entry before it is sent.
		publication.changed = true;
		return;
	}
	send(publication, false);
}

void PresencePublisher::send(Publication &publication, bool withBody) {
	publication.changed = false;
	publication.refresh.cancel();
	std::string headers = "Event: presence\r\n";
	headers += "Expires: " + std::to_string(publication.withdrawing ? 0 : publication.expires) + "\r\n";
	if (!publication.etag.empty()) headers += "SIP-If-Match: " + publication.etag + "\r\n";
	// A refresh that names its tag needs no document, and a withdrawal carries none.
	const bool body = withBody && !publication.withdrawing;
	if (body) headers += "Content-Type: application/pidf+xml\r\n";
	const int key = publication.key;
	publication.request = std::make_unique<OutgoingRequest>(
	    mStack, [this, key](int status, const struct sip_msg *response) { answered(key, status, response); });
	const int error = publication.request->send("PUBLISH", publication.route, "", headers,
	                                            body ? publication.pidf : std::string(), mTimeoutMs);
	if (error) {
		logWarning("Presence: PUBLISH cannot be sent: " + std::string(strerror(error)));
		publication.request.reset();
		// Erasing destroys `publication`, so nothing may use it after this line.
		if (publication.withdrawing) mPublications.erase(key);
	}
}

void PresencePublisher::answered(int key, int status, const struct sip_msg *response) {
	const auto found = mPublications.find(key);
	if (found == mPublications.end()) return;
	Publication &publication = *found->second;
	// The request is still inside its own callback: it goes when this returns, and touches nothing after.
	const auto finished = std::move(publication.request);
	// Any answer to the withdrawal itself ends the entry, whatever its status. If `changed` is
	// set, there is still something to send.
	if (publication.withdrawing && !publication.changed) {
		mPublications.erase(found);
		return;
	}
	if (status >= 200 && status < 300) {
		publication.etag = response ? headerValue(response, "SIP-ETag") : std::string();
		uint32_t granted = publication.expires;
		if (response && response->expires.p) granted = pl_u32(&response->expires);
		if (publication.changed) {
			send(publication, true);
			return;
		}
		// A tenth of the granted time, at most 60 seconds, is held back: 3600 s is refreshed after
		// 3540 s, and 300 s after 270 s. The delay is at least one second.
		if (!publication.withdrawing && granted > 0) {
			// Refreshed a little before the server would let it lapse.
			const uint64_t delayMs =
			    std::max<uint64_t>(1000, granted * 1000ull - std::min<uint64_t>(granted * 100ull, 60000));
			Publication *refreshed = &publication;
			publication.refresh.start(delayMs, [this, refreshed] { send(*refreshed, refreshed->etag.empty()); });
		}
		return;
	}
	// Clearing the tag also stops a loop, since a second 412 in a row does not enter here.
	if (status == 412 && !publication.etag.empty()) {
		// The server forgot our publication: the whole document goes again.
		publication.etag.clear();
		send(publication, true);
		return;
	}
	if (status == 423 && response) {
		// The leading "0" gives a missing header the value 0, which falls through to the warning.
		// With 3600 asked and a minimum of 7200, the request goes again with 7200.
		const uint32_t minimum = static_cast<uint32_t>(std::stoul("0" + headerValue(response, "Min-Expires")));
		if (minimum > publication.expires) {
			publication.expires = minimum;
			send(publication, true);
			return;
		}
	}
	logWarning("Presence: PUBLISH failed with status " + std::to_string(status));
	// What was asked for meanwhile still goes out. Otherwise nothing is retried, and no refresh is
	// armed, because send() cancelled the timer.
	if (publication.changed) send(publication, true);
}

} // namespace vantrope::internal
