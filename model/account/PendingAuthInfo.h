#pragma once

#include <memory>
#include <vector>

namespace vantrope {
class AuthInfo;
class Core;
} // namespace vantrope

// What one Core::addAuthInfo changed in the core's list, so that it can be
// undone: the entry it added and the entries with the same credentials it
// replaced. Destroyed while pending, it rolls the add back.
class PendingAuthInfo {
public:
	PendingAuthInfo() = default;
	PendingAuthInfo(const PendingAuthInfo &) = delete;
	PendingAuthInfo &operator=(const PendingAuthInfo &) = delete;
	~PendingAuthInfo() { rollback(); }

	// Undoes a pending add first. Nothing is pending when either argument is null.
	void add(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<const vantrope::AuthInfo> &info);
	// Keeps the add.
	void commit();
	// Removes the added entry when it is still there and puts back the replaced
	// ones that nothing equivalent has taken the place of; then commits.
	void rollback();

	// The same credentials: equal but for the hash algorithms, and a token on both or on neither.
	static bool sameAuthInfo(const std::shared_ptr<const vantrope::AuthInfo> &a,
	                         const std::shared_ptr<const vantrope::AuthInfo> &b);

private:
	std::shared_ptr<vantrope::Core> mCore;
	std::shared_ptr<const vantrope::AuthInfo> mAdded;
	std::vector<std::shared_ptr<const vantrope::AuthInfo>> mReplaced;
};
