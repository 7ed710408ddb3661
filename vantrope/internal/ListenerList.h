#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace vantrope::internal {

// The listeners of one object. A registered listener is held strongly until it
// is removed; callbacks run over a snapshot, so a listener may remove itself
// (or add another) from inside its callback.
template <class Listener> class ListenerList {
public:
	void add(const std::shared_ptr<Listener> &listener) {
		if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
			mListeners.push_back(listener);
	}
	void remove(const std::shared_ptr<Listener> &listener) {
		mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
	}
	bool empty() const { return mListeners.empty(); }

	template <class Callback> void notify(Callback &&callback) const {
		const auto snapshot = mListeners;
		for (const auto &listener : snapshot) {
			// Skip one removed by an earlier callback of this round.
			if (std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end()) callback(*listener);
		}
	}

private:
	std::vector<std::shared_ptr<Listener>> mListeners;
};

} // namespace vantrope::internal
