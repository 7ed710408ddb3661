#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace vantrope::internal {

// Work for the core's thread. Any thread may post; only Core::iterate runs the
// events, so listeners are called in that thread and nowhere else.
class EventQueue {
public:
	using Event = std::function<void()>;

	void post(Event event) {
		std::lock_guard<std::mutex> lock(mMutex);
		mEvents.push_back(std::move(event));
	}

	// Runs the events, and those they post in turn, in the order they were posted.
	// A few rounds at most: a listener that keeps posting cannot hold the caller forever.
	void drain() {
		for (int round = 0; round < kMaxRounds; ++round) {
			std::deque<Event> events;
			{
				std::lock_guard<std::mutex> lock(mMutex);
				events.swap(mEvents);
			}
			if (events.empty()) return;
			for (auto &event : events)
				event();
		}
	}

	bool empty() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mEvents.empty();
	}

private:
	static constexpr int kMaxRounds = 8;
	mutable std::mutex mMutex;
	std::deque<Event> mEvents;
};

} // namespace vantrope::internal
