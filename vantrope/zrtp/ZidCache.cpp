/*
 * Keeps our ZRTP identifier and, for each peer's, up to two shared secrets and a verified flag, in
 * memory and in a checksummed text file. The constructor loads the file or starts afresh with a
 * new identifier. After that, mMutex guards the state: update() and setVerified() change it and
 * call changed(), which saves at once or wakes a thread that saves the latest state without
 * holding the lock. flush() waits for that thread, and the destructor lets it finish a pending
 * save.
 */
#include "vantrope/zrtp/ZidCache.h"

#include <QFile>
#include <ctime>
#include <sstream>
#include <vector>

#include "vantrope/PrivateFiles.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/WallClock.h"
#include "vantrope/zrtp/ZrtpCrypto.h"

namespace vantrope::zrtp {

namespace {
constexpr const char *FormatLine = "zidcache 1";

// Lower case only, and exactly two digits a byte: "7f" gives 7 << 4 | 15 = 127. A failure may
// leave `out` partly filled.
template <size_t N> bool fromHex(const std::string &text, std::array<uint8_t, N> &out) {
	if (text.size() != 2 * N) return false;
	auto nibble = [](char c) -> int {
		if (c >= '0' && c <= '9') return c - '0';
		if (c >= 'a' && c <= 'f') return c - 'a' + 10;
		return -1;
	};
	for (size_t i = 0; i < N; ++i) {
		const int high = nibble(text[2 * i]), low = nibble(text[2 * i + 1]);
		if (high < 0 || low < 0) return false;
		out[i] = uint8_t(high << 4 | low);
	}
	return true;
}

bool parseExpiry(const std::string &text, int64_t &out) {
	// Eighteen digits fit in 64 bits, so std::stoll cannot throw on a damaged file; a sign or a
	// space is refused.
	if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
	out = std::stoll(text);
	return true;
}

std::vector<std::string> words(const std::string &line) {
	std::istringstream stream(line);
	std::vector<std::string> out;
	for (std::string word; stream >> word;)
		out.push_back(word);
	return out;
}

int64_t now() {
	return int64_t(internal::wallClockNow());
}
} // namespace

ZidCache::ZidCache(std::string path, Saving saving) : mPath(std::move(path)), mSavingMode(saving) {
	std::string problem;
	bool loaded = false;
	if (!mPath.empty()) {
		QFile file(QString::fromStdString(mPath));
		if (file.exists()) {
			if (!file.open(QIODevice::ReadOnly)) {
				// Never replace what we could not even read.
				problem = file.errorString().toStdString() + "; it is left as it is";
				mPersistent = false;
			} else {
				const QByteArray data = file.readAll();
				if (!data.isEmpty()) {
					problem = parse(data.toStdString());
					loaded = problem.empty();
				}
			}
		}
	}
	if (!problem.empty())
		internal::logWarning("ZRTP: the secrets file " + mPath + " cannot be read (" + problem +
		                     "): starting with an empty cache and a new ZID");
	if (!loaded) {
		// parse() may have taken in some records before it met a damaged one.
		mPeers.clear();
		randomBytes(mZid);
		// Before any call: our ZID is on disk when the first peer learns it.
		write(serialize());
	}
}

ZidCache::~ZidCache() {
	{
		std::lock_guard<std::mutex> lock(mMutex);
		// Set under the lock, or the saver could miss it between its check and its sleep.
		mStopping = true;
	}
	mWake.notify_all();
	if (mSaver.joinable()) mSaver.join();
}

void ZidCache::flush() {
	std::unique_lock<std::mutex> lock(mMutex);
	// Both flags are needed: the saver clears mSavePending before it starts to write. A save that
	// failed also ends the wait.
	mSaved.wait(lock, [this] { return !mSavePending && !mWriting; });
}

std::string ZidCache::parse(const std::string &text) {
	// The checksum line covers every byte before it.
	const size_t endLine = text.rfind("\nend ");
	if (endLine == std::string::npos) return "no checksum: the file is cut short";
	const std::vector<std::string> end = words(text.substr(endLine + 1));
	Hash checksum;
	if (end.size() != 2 || !fromHex(end[1], checksum) || text.back() != '\n') return "the checksum line is damaged";
	if (!sameBytes(checksum, sha256({view(std::string_view(text).substr(0, endLine + 1))})))
		return "the checksum does not match";

	std::istringstream lines(text.substr(0, endLine + 1));
	std::string line;
	if (!std::getline(lines, line) || line != FormatLine) return "unknown format";
	std::vector<std::string> fields;
	if (!std::getline(lines, line) || (fields = words(line)).size() != 2 || fields[0] != "zid" ||
	    !fromHex(fields[1], mZid))
		return "no ZID";
	while (std::getline(lines, line)) {
		fields = words(line);
		Zid peer;
		Entry entry;
		if (fields.size() != 7 || fields[0] != "peer" || !fromHex(fields[1], peer) ||
		    (fields[2] != "0" && fields[2] != "1"))
			return "a peer record is damaged";
		entry.verified = fields[2] == "1";
		for (int slot = 0; slot < 2; ++slot) {
			// Slot 0 is in fields 3 and 4, slot 1 in 5 and 6; a missing secret is written "- 0",
			// which keeps the count at seven.
			const std::string &value = fields[3 + 2 * slot];
			if (value == "-") continue;
			Secret secret;
			if (!fromHex(value, secret.value) || !parseExpiry(fields[4 + 2 * slot], secret.expiry))
				return "a peer record is damaged";
			(slot == 0 ? entry.rs1 : entry.rs2) = secret;
		}
		mPeers[peer] = entry;
	}
	return {};
}

std::string ZidCache::serialize() const {
	std::string text = std::string(FormatLine) + "\nzid " + toHex(mZid) + "\n";
	for (const auto &[peer, entry] : mPeers) {
		text += "peer " + toHex(peer) + (entry.verified ? " 1" : " 0");
		for (const auto *secret : {&entry.rs1, &entry.rs2})
			text += *secret ? " " + toHex((*secret)->value) + " " + std::to_string((*secret)->expiry) : " - 0";
		text += "\n";
	}
	return text + "end " + toHex(sha256({view(text)})) + "\n";
}

// Called with mMutex held. Several changes before the saver wakes end in one save.
void ZidCache::changed() {
	if (mSavingMode == Saving::Immediate) {
		write(serialize());
		return;
	}
	mSavePending = true;
	if (!mSaver.joinable()) mSaver = std::thread([this] { saveInBackground(); });
	mWake.notify_one();
}

void ZidCache::saveInBackground() {
	std::unique_lock<std::mutex> lock(mMutex);
	for (;;) {
		mWake.wait(lock, [this] { return mSavePending || mStopping; });
		if (!mSavePending) return; // stopping, with everything saved
		// The latest state, taken whole; changes made while it is written wake the saver again.
		const std::string text = serialize();
		mSavePending = false;
		mWriting = true;
		// Disk writes can be slow; callers go on using the cache meanwhile.
		lock.unlock();
		write(text);
		lock.lock();
		mWriting = false;
		mSaved.notify_all();
	}
}

// True as well when there is nothing to write to: no path, or a file that could not be opened.
bool ZidCache::write(const std::string &text) const {
	if (mPath.empty() || !mPersistent) return true;
	std::string error;
	if (!savePrivateFile(mPath, text, &error)) {
		internal::logError("ZRTP: cannot save the secrets file " + mPath + ": " + error);
		return false;
	}
	return true;
}

ZidCache::Secrets ZidCache::secrets(const Zid &peer) const {
	std::lock_guard<std::mutex> lock(mMutex);
	Secrets out;
	const auto found = mPeers.find(peer);
	if (found == mPeers.end()) return out;
	const int64_t time = now();
	auto live = [time](const std::optional<Secret> &secret) -> std::optional<Hash> {
		// An expiry of 0 never runs out; one equal to the present time has. Expired secrets are
		// only left out here, not removed.
		if (!secret || (secret->expiry != 0 && secret->expiry <= time)) return std::nullopt;
		return secret->value;
	};
	out.rs1 = live(found->second.rs1);
	out.rs2 = live(found->second.rs2);
	out.verified = found->second.verified;
	return out;
}

void ZidCache::update(const Zid &peer, const Hash &secret, uint32_t lifetime, bool verified) {
	std::lock_guard<std::mutex> lock(mMutex);
	Entry &entry = mPeers[peer];
	// A lifetime of 0 keeps the stored secrets and changes only the flag. Otherwise rs1 moves to
	// rs2 and the old rs2 is dropped; 3600 at time 1000 expires at 4600, and 0xFFFFFFFF is stored
	// as 0, for no expiry.
	if (lifetime != 0) {
		entry.rs2 = entry.rs1;
		entry.rs1 = Secret{secret, lifetime == 0xFFFFFFFF ? 0 : now() + lifetime};
	}
	entry.verified = verified;
	changed();
}

void ZidCache::setVerified(const Zid &peer, bool verified) {
	std::lock_guard<std::mutex> lock(mMutex);
	const auto found = mPeers.find(peer);
	// An unknown peer is not added, and an unchanged flag causes no save.
	if (found == mPeers.end() || found->second.verified == verified) return;
	found->second.verified = verified;
	changed();
}

} // namespace vantrope::zrtp
