#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// One sign-in attempt, shared by the login page (GUI thread) and its
// AccountManager (SIP thread). It leaves Pending once, by compare-and-swap:
// either the manager claims it for a registered account or the page cancels it,
// and the other side then sees who won.
struct LoginAttempt {
	enum State : int32_t { Pending = 0, Registered = 1, Cancelled = 2 };

	int32_t get() const { return state.load(); }
	// True when the attempt is now `to`: it was Pending, or already `to`.
	bool settle(State to) {
		int32_t expected = Pending;
		return state.compare_exchange_strong(expected, to) || expected == to;
	}

	std::atomic<int32_t> state{Pending};
};

// The page's side: true when the attempt is cancelled, false when the manager had claimed it.
inline bool cancelAttempt(const std::shared_ptr<LoginAttempt> &attempt) {
	return attempt && attempt->settle(LoginAttempt::Cancelled);
}
