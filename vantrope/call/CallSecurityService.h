#pragma once

#include <memory>
#include <string>

namespace vantrope {
class CallParams;
class Core;
namespace zrtp {
class ZidCache;
}
} // namespace vantrope

namespace vantrope::internal {

struct CallMedia;

// The media security of a core's calls: what they offer and accept, and the ZRTP secrets they
// share. What the network side reports about their keys goes to the calls (CallService).
class CallSecurityService {
public:
	explicit CallSecurityService(Core &core);
	~CallSecurityService();

	void configure(const CallParams &params, CallMedia &media);
	// The ZRTP secrets of every call, from the file getZrtpSecretsFile() names.
	std::shared_ptr<zrtp::ZidCache> zidCache();
	// The secrets are on disk when this returns.
	void flush();

private:
	Core &mCore;
	std::shared_ptr<zrtp::ZidCache> mZidCache;
};

} // namespace vantrope::internal
