#pragma once

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

struct FWFilter;

// Runs the attached chains every 10 milliseconds in a thread of its own, which
// runs an event loop for the devices opened there.
struct FWTicker : public QThread {
	static constexpr int kIntervalMs = 10;

	FWTicker();
	~FWTicker() override;

	int attach(FWFilter *source);
	// Returns once the chain no longer runs and its devices are closed.
	int detach(FWFilter *source);
	// Any thread, without waiting: whether an attached chain has not opened its devices yet. The
	// sound server may keep a card opening for good, and detaching or destroying waits for it.
	bool opening() const { return mUnopened.load(std::memory_order_acquire) > 0; }

protected:
	void run() override;

private:
	struct Source {
		FWFilter *filter;
		bool prepared = false;
		bool leaving = false;
	};
	void tick();
	static void postprocessChain(FWFilter *source);

	std::mutex mMutex;
	std::condition_variable mChanged;
	std::vector<Source> mSources;
	bool mLooping = false;
	// Chains attached and not prepared yet.
	std::atomic<int> mUnopened = 0;
};
