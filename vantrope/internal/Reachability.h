#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vantrope::internal {

// Follows the network's reachability as the kernel's routing table tells it: the
// network is reachable while the main table holds a default route (IPv4 or IPv6),
// the rule desktop network monitors apply. Read through a route netlink socket, so
// no network-information plug-in (and the GLib stack it loads) is needed. Without
// such a socket the network counts as reachable. The socket is read by poll(), from the
// core's iterate(); the kernel's news are heard by the event loop of the thread that made
// it, which calls `readable` (the core posts a poll), so nothing reads the socket in vain.
class Reachability {
public:
	// `changed` runs in poll(), when the reachability differs from the last reported (at
	// first: reachable); `readable`, when given, once the kernel has written since the last poll().
	explicit Reachability(std::function<void(bool)> changed, std::function<void()> readable = {});
	~Reachability();
	Reachability(const Reachability &) = delete;
	Reachability &operator=(const Reachability &) = delete;

	// Reads what the kernel sent since the last call; never blocks.
	void poll();
	// How many reads of the whole table have ended.
	int dumpsRead() const { return mDumpsRead; }

	// What a route dump's messages say so far.
	struct Dump {
		bool defaultRoute = false;
		bool done = false;
		// A route changed: the table must be read again.
		bool changed = false;
	};
	// Reads the netlink messages in `data` into `dump`: the replies to the dump request that
	// socket `port` sent as `sequence`, and the kernel's announcements of changes.
	static void readMessages(const void *data, std::size_t size, unsigned sequence, unsigned port, Dump &dump);

private:
	void requestDump();

	std::function<void(bool)> mChanged;
	std::function<void()> mReadable;
	int mSocket = -1;
	std::unique_ptr<QSocketNotifier> mNotifier;
	unsigned mPort = 0;
	unsigned mSequence = 0;
	// The dump under way: whether it has shown a default route yet.
	bool mDumping = false;
	bool mDefaultRoute = false;
	bool mDumpAgain = false;
	bool mReachable = true;
	int mDumpsRead = 0;
};

} // namespace vantrope::internal
