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
	using Wakeup = std::function<void()>;

	void post(Event event) {
		Wakeup wakeup;
		{
			std::lock_guard<std::mutex> lock(mMutex);
			// Told once per batch: the first event waiting asks for a drain.
			if (mEvents.empty()) wakeup = mWakeup;
			mEvents.push_back(std::move(event));
		}
		if (wakeup) wakeup();
	}

	// Called, from the posting thread, when events start waiting; empty: nobody is told.
	void setWakeup(Wakeup wakeup) {
		std::lock_guard<std::mutex> lock(mMutex);
		mWakeup = std::move(wakeup);
	}

	// Runs the events, and those they post in turn, in the order they were posted; whether any ran.
	// A few rounds at most: a listener that keeps posting cannot hold the caller forever.
	bool drain() {
		bool ran = false;
		for (int round = 0; round < kMaxRounds; ++round) {
			// An empty queue is the common case, 50 times a second: found without making a deque.
			std::unique_lock<std::mutex> lock(mMutex);
			if (mEvents.empty()) return ran;
			std::deque<Event> events(std::move(mEvents));
			mEvents.clear();
			lock.unlock();
			ran = true;
			for (auto &event : events)
				event();
		}
		return ran;
	}

	bool empty() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mEvents.empty();
	}

private:
	static constexpr int kMaxRounds = 8;
	mutable std::mutex mMutex;
	std::deque<Event> mEvents;
	Wakeup mWakeup;
};

} // namespace vantrope::internal
