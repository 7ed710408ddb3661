#include "vantrope/call/CallSecurityService.h"

#include <sstream>

#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/CallService.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendDeviceBook.h"
#include "vantrope/internal/CallAccess.h"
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

void CallSecurityService::onEncryptionChanged(int id, const media::EncryptionState &state) {
	const auto call = mCore.calls().find(id);
	if (!call) return;
	CallAccess::applyEncryption(*call, state);
	mCore.contacts().devices().seen(*call);
}

void CallSecurityService::onEncryptionFailed(int id, const std::string &why) {
	const auto call = mCore.calls().find(id);
	if (!call) return;
	// The call ends next, with this reason.
	CallAccess::failEncryption(*call);
	logWarning("Call: ended, its media cannot be protected: " + why);
}

void CallSecurityService::onTokenVerified(int id, bool verified) {
	const auto call = mCore.calls().find(id);
	if (!call) return;
	// The cache holds the verdict already; the contact's devices show it from now on.
	mCore.contacts().devices().seen(*call);
	CallAccess::applyTokenVerdict(*call, verified);
}

} // namespace vantrope::internal
