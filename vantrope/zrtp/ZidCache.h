#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "vantrope/zrtp/ZrtpAlgorithms.h"

namespace vantrope::zrtp {

// The retained secrets of ZRTP ("zidcache"): our own ZID, made once, and per
// peer ZID the secrets rs1 and rs2 with their expiry and whether the user
// confirmed the SAS. One cache serves every call of a core; it may be used
// from any thread.
//
// The file is text, one record a line, ending with a checksum of what precedes
// it, so that a cut or altered file is noticed:
//   zidcache 1
//   zid <24 hex digits>
//   peer <zid> <verified 0|1> <rs1: 64 hex digits or -> <rs1 expiry> <rs2 …> <rs2 expiry>
//   end <SHA-256 of the lines above, 64 hex digits>
// Expiries are Unix times in seconds, 0 for never. Each change is saved at
// once and atomically (a temporary file in the same folder, synced, then
// renamed), mode 0600 before the first byte.
class ZidCache {
public:
	struct Secrets {
		std::optional<Hash> rs1; // absent, or expired
		std::optional<Hash> rs2;
		bool verified = false;
	};

	// Reads the file; a missing or empty one starts a new cache, and a cut or
	// corrupt one is logged and read as empty. Either way a new ZID is saved
	// at once. An empty path keeps the cache in memory only, and so does an
	// unreadable file, which is never overwritten.
	explicit ZidCache(std::string path);
	ZidCache(const ZidCache &) = delete;
	ZidCache &operator=(const ZidCache &) = delete;

	const std::string &path() const { return mPath; }
	const Zid &zid() const { return mZid; }

	Secrets secrets(const Zid &peer) const;
	// After a successful exchange: rs1 moves to rs2 and `secret` becomes rs1
	// for `lifetime` seconds (0xFFFFFFFF: never expires; 0: not kept, the
	// secrets stay as they were). `verified` is stored either way.
	void update(const Zid &peer, const Hash &secret, uint32_t lifetime, bool verified);
	// Records the user's SAS verdict for a peer we hold secrets for.
	void setVerified(const Zid &peer, bool verified);

private:
	struct Secret {
		Hash value{};
		int64_t expiry = 0; // 0: never
	};
	struct Entry {
		std::optional<Secret> rs1;
		std::optional<Secret> rs2;
		bool verified = false;
	};

	// Empty on success, else why the text was refused.
	std::string parse(const std::string &text);
	std::string serialize() const;
	bool save() const;

	const std::string mPath;
	bool mPersistent = true;
	Zid mZid{};
	mutable std::mutex mMutex;
	std::map<Zid, Entry> mPeers;
};

} // namespace vantrope::zrtp
