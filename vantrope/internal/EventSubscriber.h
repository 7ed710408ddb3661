#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

class SipStack;
struct SipRoute;

// Subscriptions to one event package (RFC 6665), such as the voicemail summaries
// of the accounts (RFC 3842) or the presence of contacts (RFC 3856): one
// SUBSCRIBE dialog per key, refreshed before it lapses, each NOTIFY answered and
// its body handed on. Challenges are answered with the sender's credentials.
// Every subscriber uses the stack's one event socket, so that each NOTIFY finds
// its dialog. Lives in the network thread.
class EventSubscriber {
public:
	// Called in the network thread with the body of each NOTIFY.
	using Notify = std::function<void(const std::string &body)>;

	// `name` starts the log lines.
	EventSubscriber(SipStack &stack, std::string event, std::string accept, std::string name);
	~EventSubscriber();
	EventSubscriber(const EventSubscriber &) = delete;
	EventSubscriber &operator=(const EventSubscriber &) = delete;

	// Subscribes `key` at `route.toUri` for `expires` seconds; replaces its earlier subscription.
	void subscribe(int key, const SipRoute &route, uint32_t expires, Notify notify);
	// Ends the subscription (SUBSCRIBE with Expires: 0).
	void unsubscribe(int key);
	bool isSubscribed(int key) const { return mSubscriptions.count(key) != 0; }

private:
	struct Subscription;
	static void onNotify(struct sip *sip, const struct sip_msg *msg, void *arg);
	static void onClose(int error, const struct sip_msg *msg, const struct sipevent_substate *substate, void *arg);

	SipStack &mStack;
	const std::string mEvent;
	const std::string mAcceptHeader;
	const std::string mName;
	std::map<int, std::unique_ptr<Subscription>> mSubscriptions;
};

} // namespace vantrope::internal
