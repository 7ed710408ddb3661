#include "vantrope/call/CallSecurityService.h"

#include <sstream>

#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/ZidCache.h"

namespace vantrope::internal {

CallSecurityService::CallSecurityService(Core &core) : mCore(core) {}

CallSecurityService::~CallSecurityService() = default;

void CallSecurityService::configure(const CallParams &params, CallMedia &media) {
	auto &security = media.options.security;
	security.wanted = params.getMediaEncryption();
	security.mandatory = security.wanted != MediaEncryption::None && mCore.isMediaEncryptionMandatory();
	security.zidCache = zidCache();
	// ZRTP key agreements in our order of preference, by their wire names ("X255,EC25,DH3k").
	std::istringstream names(mCore.getConfig()->getString("sip", "zrtp_key_agreements", ""));
	for (std::string name; std::getline(names, name, ',');) {
		if (const auto keyAgreement = zrtp::keyAgreementFromWire(name))
			security.zrtpKeyAgreements.push_back(*keyAgreement);
		else if (!name.empty())
			logWarning("Core: unknown ZRTP key agreement \"" + name + "\" ignored");
	}
}

std::shared_ptr<zrtp::ZidCache> CallSecurityService::zidCache() {
	const std::string path = mCore.getZrtpSecretsFile();
	// The network thread never waits for the disk: the cache saves from a thread of its own.
	if (!mZidCache || mZidCache->path() != path)
		mZidCache = std::make_shared<zrtp::ZidCache>(path, zrtp::ZidCache::Saving::Background);
	return mZidCache;
}

void CallSecurityService::flush() {
	if (mZidCache) mZidCache->flush();
}

} // namespace vantrope::internal
