/*
 * Learns from route netlink messages whether the main table has a default route, and reports when
 * that changes. The constructor subscribes to route changes and asks for a full dump; poll()
 * drains the socket, gathers the dump's replies and compares the result once the dump has ended.
 * Announced changes are not applied one by one: they only cause another dump. One dump runs at a
 * time, and a change seen meanwhile waits in mDumpAgain.
 */
#include "vantrope/internal/Reachability.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vantrope::internal {

namespace {
// A route's table: the header's, or the attribute that holds tables past 255.
unsigned tableOf(const rtmsg *route, std::size_t length) {
	// The header's field is one byte wide, so a table such as 1000 is given only by the attribute,
	// which overrides it.
	unsigned table = route->rtm_table;
	auto attributeLength = static_cast<int>(length);
	for (auto *attribute = RTM_RTA(route); RTA_OK(attribute, attributeLength);
	     attribute = RTA_NEXT(attribute, attributeLength))
		if (attribute->rta_type == RTA_TABLE && RTA_PAYLOAD(attribute) >= sizeof(unsigned))
			memcpy(&table, RTA_DATA(attribute), sizeof table);
	return table;
}
} // namespace

void Reachability::readMessages(const void *data, std::size_t size, unsigned sequence, unsigned port, Dump &dump) {
	auto remaining = static_cast<unsigned>(size);
	for (auto *header = static_cast<const nlmsghdr *>(data); NLMSG_OK(header, remaining);
	     header = NLMSG_NEXT(header, remaining)) {
		const bool reply = header->nlmsg_seq == sequence && header->nlmsg_pid == port;
		if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
			// An error in reply ends the dump as its last message does, so poll() does not wait on
			// it for ever.
			dump.done = dump.done || reply;
			continue;
		}
		if (header->nlmsg_type != RTM_NEWROUTE && header->nlmsg_type != RTM_DELROUTE) continue;
		// Not a reply to our request: a change the kernel announces (with the sequence number
		// and port of whoever made it).
		if (!reply) {
			dump.changed = true;
			continue;
		}
		if (header->nlmsg_type != RTM_NEWROUTE || header->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg))) continue;
		const auto *route = static_cast<const rtmsg *>(NLMSG_DATA(header));
		// A destination prefix of length 0 matches every address. Asking for unicast leaves out
		// default routes that reject or discard traffic.
		if (route->rtm_dst_len == 0 && route->rtm_type == RTN_UNICAST &&
		    tableOf(route, RTM_PAYLOAD(header)) == RT_TABLE_MAIN)
			dump.defaultRoute = true;
	}
}

Reachability::Reachability(std::function<void(bool)> changed, std::function<void()> readable) :
    mChanged(std::move(changed)), mReadable(std::move(readable)) {
	mSocket = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
	// mReachable stays true and poll() returns at once, so the network goes on counting as
	// reachable.
	if (mSocket < 0) return;
	sockaddr_nl address{};
	address.nl_family = AF_NETLINK;
	address.nl_groups = RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
	if (bind(mSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
		close(mSocket);
		mSocket = -1;
		return;
	}
	socklen_t length = sizeof address;
	// The kernel chose the port, as we bound with 0; readMessages() needs it to tell our replies
	// from announcements.
	if (getsockname(mSocket, reinterpret_cast<sockaddr *>(&address), &length) == 0) mPort = address.nl_pid;
	if (mReadable) {
		mNotifier = std::make_unique<QSocketNotifier>(mSocket, QSocketNotifier::Read);
		// Told once: poll() listens again after reading.
		QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] {
			// The notifier would keep firing while unread data waits, so it stays off until poll()
			// has emptied the socket.
			mNotifier->setEnabled(false);
			mReadable();
		});
	}
	requestDump();
}

Reachability::~Reachability() {
	// The notifier watches the descriptor, so it goes before the descriptor is closed.
	mNotifier.reset();
	if (mSocket >= 0) close(mSocket);
}

void Reachability::requestDump() {
	struct {
		nlmsghdr header;
		rtmsg route;
	} request{};
	request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
	request.header.nlmsg_type = RTM_GETROUTE;
	request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
	// A new number for each dump, so that its replies can be recognised.
	request.header.nlmsg_seq = ++mSequence;
	request.route.rtm_family = AF_UNSPEC;
	sockaddr_nl kernel{};
	kernel.nl_family = AF_NETLINK;
	if (sendto(mSocket, &request, request.header.nlmsg_len, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) <
	    0)
		return;
	mDumping = true;
	mDefaultRoute = false;
}

void Reachability::poll() {
	if (mSocket < 0) return;
	alignas(nlmsghdr) char buffer[16384];
	Dump read;
	for (;;) {
		const ssize_t size = recv(mSocket, buffer, sizeof buffer, 0);
		if (size < 0) {
			// The kernel dropped announcements for a full buffer: read the table again.
			if (errno == ENOBUFS) read.changed = true;
			if (errno == EINTR || errno == ENOBUFS) continue;
			break;
		}
		readMessages(buffer, static_cast<std::size_t>(size), mSequence, mPort, read);
	}
	if (mNotifier) mNotifier->setEnabled(true);
	// A change during a dump is read by the next one.
	mDumpAgain = mDumpAgain || read.changed;
	if (mDumping) {
		// A dump may span several calls of poll(): what earlier ones found is kept until its end
		// arrives.
		mDefaultRoute = mDefaultRoute || read.defaultRoute;
		if (!read.done) return;
		mDumping = false;
		++mDumpsRead;
		if (mDefaultRoute != mReachable) {
			mReachable = mDefaultRoute;
			mChanged(mReachable);
		}
	}
	if (std::exchange(mDumpAgain, false)) requestDump();
}

} // namespace vantrope::internal
