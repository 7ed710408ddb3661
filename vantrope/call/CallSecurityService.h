#pragma once

#include <memory>
#include <string>

namespace vantrope {
class CallParams;
class Core;
namespace media {
struct EncryptionState;
}
namespace zrtp {
class ZidCache;
}
} // namespace vantrope

namespace vantrope::internal {

struct CallMedia;

// The media security of a core's calls: what they offer and accept, the ZRTP
// secrets they share, and what the network side reports about their keys.
class CallSecurityService {
public:
	explicit CallSecurityService(Core &core);
	~CallSecurityService();

	void configure(const CallParams &params, CallMedia &media);
	// The ZRTP secrets of every call, from the file getZrtpSecretsFile() names.
	std::shared_ptr<zrtp::ZidCache> zidCache();
	// The secrets are on disk when this returns.
	void flush();

	void onEncryptionChanged(int id, const media::EncryptionState &state);
	void onEncryptionFailed(int id, const std::string &why);
	void onTokenVerified(int id, bool verified);

private:
	Core &mCore;
	std::shared_ptr<zrtp::ZidCache> mZidCache;
};

} // namespace vantrope::internal
