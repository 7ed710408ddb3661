// ZRTP packets from the RTP port: read as datagrams, as messages of every type,
// and handed in turn to a session that has sent its Hello.
#include <cstdlib>
#include <memory>

#include "FuzzTargets.h"
#include "vantrope/zrtp/ZrtpMessage.h"
#include "vantrope/zrtp/ZrtpSession.h"

namespace fuzztargets {

namespace {
using namespace vantrope::zrtp;

struct QuietHost : ZrtpSession::Host {
	void sendPacket(ByteView) override {}
	void startTimer(uint32_t) override {}
	void stopTimer() override {}
};

std::shared_ptr<ZidCache> cache() {
	static std::shared_ptr<ZidCache> made = [] {
		char folder[] = "/tmp/orvia-fuzz-XXXXXX";
		return std::make_shared<ZidCache>(std::string(mkdtemp(folder)) + "/zidcache");
	}();
	return made;
}

void decodeAll(ByteView message) {
	(void)messageType(message);
	(void)Hello::decode(message);
	(void)Commit::decode(message);
	(void)DhPart::decode(message);
	(void)Confirm::decode(message);
	(void)ErrorMessage::decode(message);
	(void)ConfirmBody::decode(message);
	(void)macValid(message, view("key"));
}
} // namespace

std::string zrtp(Input input) {
	(void)isZrtpPacket(input);
	if (const auto packet = unframePacket(input)) decodeAll(packet->message);
	// The rest: messages of two-byte lengths, framed right so that the session reads them.
	QuietHost host;
	ZrtpSession session(cache(), host, ZrtpSession::Options{});
	session.start();
	uint16_t sequence = 1;
	size_t at = 0;
	while (at + 2 <= input.size()) {
		const size_t length = std::min<size_t>(input[at] << 8 | input[at + 1], input.size() - at - 2);
		const ByteView message = input.subspan(at + 2, length);
		at += 2 + length;
		decodeAll(message);
		const Bytes datagram = framePacket(sequence++, 0x1234, message);
		session.handlePacket(datagram);
		if (session.state() == ZrtpSession::State::Failed) break;
	}
	return {};
}

} // namespace fuzztargets
