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

// The voicemail subscriptions of the accounts (RFC 3842): one SUBSCRIBE dialog
// of the event "message-summary" per account, refreshed before it lapses, each
// NOTIFY answered and its body handed on. Challenges are answered with the
// account's credentials. Lives in the network thread.
class MwiSubscriber {
public:
	// Called in the network thread with the body of each NOTIFY.
	using Notify = std::function<void(const std::string &body)>;

	explicit MwiSubscriber(SipStack &stack);
	~MwiSubscriber();
	MwiSubscriber(const MwiSubscriber &) = delete;
	MwiSubscriber &operator=(const MwiSubscriber &) = delete;

	// Subscribes the account `key` at `route.toUri` for `expires` seconds; replaces its earlier subscription.
	void subscribe(int key, const SipRoute &route, uint32_t expires, Notify notify);
	// Ends the subscription (SUBSCRIBE with Expires: 0).
	void unsubscribe(int key);
	bool isSubscribed(int key) const { return mSubscriptions.count(key) != 0; }

private:
	struct Subscription;
	static void onNotify(struct sip *sip, const struct sip_msg *msg, void *arg);
	static void onClose(int error, const struct sip_msg *msg, const struct sipevent_substate *substate, void *arg);

	SipStack &mStack;
	std::map<int, std::unique_ptr<Subscription>> mSubscriptions;
};

} // namespace vantrope::internal
