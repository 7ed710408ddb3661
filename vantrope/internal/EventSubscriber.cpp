/*
 * Keeps one libre event subscription per integer key and hands each non-empty NOTIFY body to the
 * callback given for that key. subscribe() builds a heap object, passes its raw pointer to libre
 * as the argument of both callbacks, and stores it in the map only once the request was accepted.
 * onNotify and onClose find their state through that pointer alone, so the object must keep its
 * address while libre can still call back. Erasing the map entry ends the dialog.
 */
#include "vantrope/internal/EventSubscriber.h"

#include <cstring>
#include <re.h>

#include "vantrope/internal/Log.h"
#include "vantrope/internal/SharedCredentials.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

struct EventSubscriber::Subscription {
	int key = 0;
	std::string name;
	std::string target;
	Notify notify;
	// The subscription keeps a reference too: a challenge to its last unsubscribe,
	// answered after we let go, reads live memory.
	ReHandle<SharedCredentials> credentials;
	// Declared last, so destroyed first: the dialog is released while the callback and credentials
	// it was given still exist.
	ReHandle<struct sipsub> sub;
};

EventSubscriber::EventSubscriber(SipStack &stack, std::string event, std::string accept, std::string name) :
    mStack(stack), mEvent(std::move(event)), mAcceptHeader("Accept: " + accept + "\r\n"), mName(std::move(name)) {}

EventSubscriber::~EventSubscriber() {
	mSubscriptions.clear();
}

void EventSubscriber::subscribe(int key, const SipRoute &route, uint32_t expires, Notify notify) {
	// The old dialog ends before anything can fail, so after an early return below the key has no
	// subscription at all.
	unsubscribe(key);
	if (!mStack.events()) return;
	auto subscription = std::make_unique<Subscription>();
	subscription->key = key;
	subscription->name = mName;
	subscription->target = route.toUri;
	subscription->notify = std::move(notify);
	subscription->credentials = SharedCredentials::create(route.credentials, route.username);
	if (!subscription->credentials) return;
	std::vector<const char *> routes;
	for (const auto &r : route.routes)
		routes.push_back(r.c_str());
	const std::string contactUser = route.contactUser.empty() ? "anonymous" : route.contactUser;
	const std::string fromName = quotedStringContent(route.fromName);
	const int error = sipevent_subscribe(
	    subscription->sub.out(), mStack.events(), route.toUri.c_str(), fromName.empty() ? nullptr : fromName.c_str(),
	    route.fromUri.c_str(), mEvent.c_str(), nullptr, expires, contactUser.c_str(),
	    routes.empty() ? nullptr : routes.data(), static_cast<uint32_t>(routes.size()), &SharedCredentials::answer,
	    subscription->credentials.get(), true, nullptr, &EventSubscriber::onNotify, &EventSubscriber::onClose,
	    subscription.get(), "%s", mAcceptHeader.c_str());
	// The unique_ptr frees the object on this path and the key stays out of the map, so
	// isSubscribed() is false.
	if (error) {
		logWarning(mName + ": SUBSCRIBE cannot be sent: " + std::string(strerror(error)));
		return;
	}
	mSubscriptions[key] = std::move(subscription);
}

void EventSubscriber::unsubscribe(int key) {
	// Releasing the subscription sends its last SUBSCRIBE; libre stops calling us at once.
	mSubscriptions.erase(key);
}

void EventSubscriber::onNotify(struct sip *sip, const struct sip_msg *msg, void *arg) {
	auto *subscription = static_cast<Subscription *>(arg);
	(void)sip_treply(nullptr, sip, msg, 200, "OK");
	const std::string body(reinterpret_cast<const char *>(mbuf_buf(msg->mb)), mbuf_get_left(msg->mb));
	// An empty NOTIFY only confirms the subscription.
	if (!body.empty() && subscription->notify) subscription->notify(body);
}

// Logs the most specific cause at hand: a SIP status, else the error text, else a plain end. The
// map is left alone, so isSubscribed() still answers true afterwards.
void EventSubscriber::onClose(int error, const struct sip_msg *msg, const struct sipevent_substate *, void *arg) {
	auto *subscription = static_cast<Subscription *>(arg);
	const std::string why = msg     ? std::to_string(msg->scode) + " " + text(msg->reason)
	                        : error ? std::string(strerror(error))
	                                : std::string("terminated by the server");
	// Kept until its owner subscribes again or ends it: a server that refused is not asked again meanwhile.
	logMessage(subscription->name + ": subscription at " + subscription->target + " ended: " + why);
}

} // namespace vantrope::internal
