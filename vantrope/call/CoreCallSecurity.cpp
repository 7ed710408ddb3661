// The media security of a core's calls: what they offer and accept, the ZRTP
// secrets they share, and what the network side reports about their keys.
#include <sstream>

#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/ZidCache.h"

namespace vantrope {

void Core::setCallSecurity(const CallParams &params, internal::CallMedia &media) {
	auto &security = media.options.security;
	security.wanted = params.getMediaEncryption();
	security.mandatory = security.wanted != MediaEncryption::None && isMediaEncryptionMandatory();
	security.zidCache = zidCache();
	// ZRTP key agreements in our order of preference, by their wire names ("X255,EC25,DH3k").
	std::istringstream names(mConfig->getString("sip", "zrtp_key_agreements", ""));
	for (std::string name; std::getline(names, name, ',');) {
		if (const auto keyAgreement = zrtp::keyAgreementFromWire(name))
			security.zrtpKeyAgreements.push_back(*keyAgreement);
		else if (!name.empty())
			internal::logWarning("Core: unknown ZRTP key agreement \"" + name + "\" ignored");
	}
}

std::shared_ptr<zrtp::ZidCache> Core::zidCache() {
	const std::string path = getZrtpSecretsFile();
	// The network thread never waits for the disk: the cache saves from a thread of its own.
	if (!mZidCache || mZidCache->path() != path)
		mZidCache = std::make_shared<zrtp::ZidCache>(path, zrtp::ZidCache::Saving::Background);
	return mZidCache;
}

void Core::onCallEncryptionChanged(int id, const media::EncryptionState &state) {
	if (const auto found = mCalls.find(id); found != mCalls.end()) found->second->applyEncryption(state);
}

void Core::onCallEncryptionFailed(int id, const std::string &why) {
	const auto found = mCalls.find(id);
	if (found == mCalls.end()) return;
	// The call ends next, with this reason.
	found->second->mReason = Reason::NotAcceptable;
	internal::logWarning("Call: ended, its media cannot be protected: " + why);
}

void Core::onCallTokenVerified(int id, bool verified) {
	if (const auto found = mCalls.find(id); found != mCalls.end()) found->second->applyTokenVerdict(verified);
}

} // namespace vantrope
