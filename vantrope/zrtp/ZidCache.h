#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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
// Expiries are Unix times in seconds, 0 for never. Each change is saved
// atomically (a temporary file in the same folder, synced, then renamed), mode
// 0600 before the first byte: at once by the thread that made it, or, with
// Saving::Background, by a thread of the cache's own, so that a call's network
// thread never waits for the disk.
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
	enum class Saving { Immediate, Background };
	explicit ZidCache(std::string path, Saving saving = Saving::Immediate);
	// Waits for the last background save.
	~ZidCache();
	ZidCache(const ZidCache &) = delete;
	ZidCache &operator=(const ZidCache &) = delete;

	const std::string &path() const { return mPath; }
	// Returns once every change made so far is on disk.
	void flush();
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
	// With mMutex held: saves now, or has the saver do it.
	void changed();
	bool write(const std::string &text) const;
	void saveInBackground();

	const std::string mPath;
	const Saving mSavingMode;
	bool mPersistent = true;
	Zid mZid{};
	mutable std::mutex mMutex;
	std::map<Zid, Entry> mPeers;

	// The saver: started at the first change, it writes the latest state each time it wakes.
	std::thread mSaver;
	std::condition_variable mWake;
	std::condition_variable mSaved;
	bool mSavePending = false;
	bool mWriting = false;
	bool mStopping = false;
};

} // namespace vantrope::zrtp
