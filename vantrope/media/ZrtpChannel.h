#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "vantrope/internal/ReTimer.h"
#include "vantrope/zrtp/ZrtpSession.h"

namespace vantrope::media {

// The ZRTP exchange of one call on its RTP port: packets go out through the
// RTP socket, come in from the stream's demultiplexer, and are retransmitted on
// a libre timer. Network thread only.
class ZrtpChannel : private zrtp::ZrtpSession::Host {
public:
	struct Events {
		// Both sides hold the keys; the session's outcome is ready. Told inside the exchange.
		std::function<void(const zrtp::SrtpKeys &)> secured;
		// No keys: told from a timer of our own, so the owner may destroy us.
		std::function<void(const zrtp::ZrtpFailure &)> failed;
	};

	ZrtpChannel(std::shared_ptr<zrtp::ZidCache> cache, zrtp::ZrtpSession::Options options, Events events);
	~ZrtpChannel() override;
	ZrtpChannel(const ZrtpChannel &) = delete;
	ZrtpChannel &operator=(const ZrtpChannel &) = delete;

	// A datagram of the RTP port that isZrtpPacket() took; the first few wait for start().
	void receive(const uint8_t *data, size_t size);
	// Sends our Hello to `remote` through `socket`; again later: only the address changes.
	void start(struct udp_sock *socket, const struct sa &remote);
	zrtp::ZrtpSession &session() { return *mSession; }

private:
	void sendPacket(zrtp::ByteView packet) override;
	void startTimer(uint32_t delayMs) override;
	void stopTimer() override;
	void onSecure(const zrtp::SrtpKeys &keys) override;
	void onFailed(const zrtp::ZrtpFailure &failure) override;

	Events mEvents;
	struct udp_sock *mSocket = nullptr;
	struct sa mRemote = {};
	bool mStarted = false;
	std::vector<zrtp::Bytes> mEarly;
	internal::ReTimer mTimer;
	internal::ReTimer mReport;
	std::unique_ptr<zrtp::ZrtpSession> mSession;
};

} // namespace vantrope::media
