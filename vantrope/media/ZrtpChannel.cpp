/*
 * Connects a ZRTP session to a UDP socket and libre timers. Packets that come before start() wait
 * in mEarly and are replayed once the session has started; later ones go straight to it. The
 * session calls back through the Host methods to send, to set its timer and to report the outcome.
 */
#include "vantrope/media/ZrtpChannel.h"

#include <re.h>

#include "vantrope/internal/ReHandle.h"

namespace vantrope::media {

namespace {
// The peer may start first: its Hello and perhaps its Commit are kept for start(), no more.
constexpr size_t MaxEarlyPackets = 4;
} // namespace

ZrtpChannel::ZrtpChannel(std::shared_ptr<zrtp::ZidCache> cache, zrtp::ZrtpSession::Options options, Events events) :
    mEvents(std::move(events)),
    mSession(std::make_unique<zrtp::ZrtpSession>(std::move(cache), static_cast<Host &>(*this), options)) {}

ZrtpChannel::~ZrtpChannel() {
	mTimer.cancel();
	mReport.cancel();
}

void ZrtpChannel::receive(const uint8_t *data, size_t size) {
	if (mStarted) {
		mSession->handlePacket({data, size});
		return;
	}
	if (mEarly.size() < MaxEarlyPackets) mEarly.emplace_back(data, data + size);
}

void ZrtpChannel::start(struct udp_sock *socket, const struct sa &remote) {
	mSocket = socket;
	mRemote = remote;
	if (mStarted) return;
	mStarted = true;
	mSession->start();
	auto early = std::move(mEarly);
	mEarly.clear();
	for (const auto &packet : early)
		mSession->handlePacket(packet);
}

void ZrtpChannel::sendPacket(zrtp::ByteView packet) {
	if (!mSocket) return;
	internal::ReHandle<struct mbuf> buffer(mbuf_alloc(packet.size()));
	if (!buffer || mbuf_write_mem(buffer.get(), packet.data(), packet.size()) != 0) return;
	// Writing moved the position to the end, and libre sends from the position on: without this
	// the datagram would be empty.
	buffer.get()->pos = 0;
	// Lost datagrams are the exchange's to retransmit.
	udp_send(mSocket, &mRemote, buffer.get());
}

void ZrtpChannel::startTimer(uint32_t delayMs) {
	mTimer.start(delayMs, [this] { mSession->handleTimeout(); });
}

void ZrtpChannel::stopTimer() {
	mTimer.cancel();
}

void ZrtpChannel::onSecure(const zrtp::SrtpKeys &keys) {
	if (mEvents.secured) mEvents.secured(keys);
}

void ZrtpChannel::onFailed(const zrtp::ZrtpFailure &failure) {
	// The failure is copied into the callback, which runs after the session's call has returned
	// and cannot rely on the reference.
	mReport.start(0, [this, failure] {
		if (mEvents.failed) mEvents.failed(failure);
	});
}

} // namespace vantrope::media
