/*
 * Makes adding credentials to the core reversible. add() compares the core's list before and after
 * the call to learn which entry came in and which equivalent ones went out; rollback() uses both
 * to restore the list, and commit() forgets them. add() starts with a rollback, so one add at most
 * is pending.
 */
#include "model/account/PendingAuthInfo.h"

#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"

#include <algorithm>

namespace {
using Entries = std::list<std::shared_ptr<const vantrope::AuthInfo>>;

// Compares pointers: an equal entry held by another object does not count.
bool contains(const Entries &entries, const std::shared_ptr<const vantrope::AuthInfo> &entry) {
	return std::find(entries.begin(), entries.end(), entry) != entries.end();
}
} // namespace

bool PendingAuthInfo::sameAuthInfo(const std::shared_ptr<const vantrope::AuthInfo> &a,
                                   const std::shared_ptr<const vantrope::AuthInfo> &b) {
	return a && b && a->isEqualButAlgorithms(b) && (a->getAccessToken() == nullptr) == (b->getAccessToken() == nullptr);
}

void PendingAuthInfo::add(const std::shared_ptr<vantrope::Core> &core,
                          const std::shared_ptr<const vantrope::AuthInfo> &info) {
	rollback();
	if (!core || !info) return;
	mCore = core;
	const Entries before = core->getAuthInfoList();
	core->addAuthInfo(info);
	const Entries after = core->getAuthInfoList();
	// If no new object appears, mAdded stays null and a rollback leaves the core alone.
	for (const auto &entry : after) {
		if (!contains(before, entry) && sameAuthInfo(entry, info)) {
			mAdded = entry;
			break;
		}
	}
	for (const auto &entry : before)
		if (!contains(after, entry) && sameAuthInfo(entry, info)) mReplaced.push_back(entry);
}

void PendingAuthInfo::commit() {
	mReplaced.clear();
	mAdded.reset();
	mCore.reset();
}

void PendingAuthInfo::rollback() {
	if (mCore && mAdded && contains(mCore->getAuthInfoList(), mAdded)) {
		mCore->removeAuthInfo(mAdded);
		for (const auto &replaced : mReplaced) {
			// Read again on each turn, so that an entry just put back counts too.
			const Entries now = mCore->getAuthInfoList();
			if (std::none_of(now.begin(), now.end(), [&](const auto &entry) { return sameAuthInfo(entry, replaced); }))
				mCore->addAuthInfo(replaced);
		}
	}
	commit();
}
