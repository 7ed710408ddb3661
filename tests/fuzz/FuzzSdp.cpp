// A peer's session description, as an offer to a fresh session and as the
// answer to our own offer, with each kind of media protection we offer.
#include <cstdlib>
#include <memory>

#include "FuzzBuffer.h"
#include "vantrope/media/DtlsIdentity.h"
#include "vantrope/media/MediaSession.h"
#include "vantrope/zrtp/ZidCache.h"

namespace fuzztargets {

namespace {
using vantrope::MediaEncryption;
using vantrope::media::MediaSession;

struct Setting {
	std::shared_ptr<vantrope::zrtp::ZidCache> zidCache;
	std::shared_ptr<vantrope::media::DtlsIdentity> dtls;
	struct sa local = {};
};

// Made on the first call, then shared by all sessions and never freed, so each input does not pay
// for a new identity. mkdtemp writes the folder's name into its argument, hence the writable
// array.
Setting &setting() {
	static Setting *made = [] {
		libre_init();
		auto *s = new Setting;
		char folder[] = "/tmp/orvia-fuzz-XXXXXX";
		s->zidCache = std::make_shared<vantrope::zrtp::ZidCache>(std::string(mkdtemp(folder)) + "/zidcache");
		s->dtls = vantrope::media::DtlsIdentity::create();
		sa_set_str(&s->local, "127.0.0.1", 0);
		return s;
	}();
	return *made;
}

// The low two bits pick the encryption, 4 makes it mandatory, 8 turns sending off and 16
// receiving. For example 13 gives encryption 1, mandatory, receiving without sending.
MediaSession::Options optionsFor(uint8_t choice) {
	MediaSession::Options options;
	options.codecs = vantrope::media::supportedAudioCodecs();
	options.security.wanted = static_cast<MediaEncryption>(choice % 4);
	options.security.mandatory = (choice & 4) != 0;
	options.security.zidCache = setting().zidCache;
	options.security.dtlsIdentity = setting().dtls;
	options.send = (choice & 8) == 0;
	options.receive = (choice & 16) == 0;
	return options;
}
} // namespace

// The first byte chooses the options and the rest is the description, so an empty input has to
// return before it is read.
std::string sdp(Input input) {
	if (input.empty()) return {};
	const uint8_t choice = input[0];
	const Input description = input.subspan(1);
	{
		MediaSession session;
		if (session.open(setting().local, optionsFor(choice)) != 0) return {};
		vantrope::internal::ReHandle<struct mbuf> answer;
		auto offer = bufferOf(description);
		const int status = session.receiveOffer(offer.get(), answer.out());
		// Refusing an offer is fine; accepting one without producing an answer is the fault.
		if (status == 0 && !answer) return "an accepted offer gave no answer";
		session.close();
	}
	{
		// A second session with the same options, because an answer needs an offer of our own made
		// first.
		MediaSession session;
		if (session.open(setting().local, optionsFor(choice)) != 0) return {};
		if (!session.createOffer()) return {};
		auto answer = bufferOf(description);
		session.receiveAnswer(answer.get());
		session.close();
	}
	return {};
}

} // namespace fuzztargets
