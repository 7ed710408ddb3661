#include "vantrope/fw/FwTicker.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

#include "vantrope/fw/FwFilter.h"
#include "vantrope/internal/Log.h"

FWTicker::FWTicker() {
	setObjectName("fw ticker");
	start(QThread::TimeCriticalPriority);
	std::unique_lock<std::mutex> lock(mMutex);
	mChanged.wait(lock, [this]() { return mLooping; });
}

FWTicker::~FWTicker() {
	quit();
	// Seen through our own lock: the thread's last touch of the members is over.
	{
		std::unique_lock<std::mutex> lock(mMutex);
		mChanged.wait(lock, [this]() { return !mLooping; });
	}
	wait();
}

void FWTicker::run() {
	QTimer timer;
	timer.setTimerType(Qt::PreciseTimer);
	QObject::connect(&timer, &QTimer::timeout, [this]() { tick(); });
	timer.start(kIntervalMs);
	{
		std::lock_guard<std::mutex> lock(mMutex);
		mLooping = true;
	}
	mChanged.notify_all();
	exec();
	timer.stop();
	std::lock_guard<std::mutex> lock(mMutex);
	for (const auto &source : mSources)
		if (source.prepared) postprocessChain(source.filter);
	mSources.clear();
	mUnopened.store(0, std::memory_order_release);
	mLooping = false;
	mChanged.notify_all();
}

void FWTicker::postprocessChain(FWFilter *source) {
	for (FWFilter *filter = source; filter; filter = filter->next())
		filter->postprocess();
}

void FWTicker::tick() {
	std::lock_guard<std::mutex> lock(mMutex);
	bool removed = false;
	for (auto it = mSources.begin(); it != mSources.end();) {
		if (it->leaving) {
			if (it->prepared)
				postprocessChain(it->filter);
			else
				mUnopened.fetch_sub(1, std::memory_order_release);
			it = mSources.erase(it);
			removed = true;
			continue;
		}
		if (!it->prepared) {
			for (FWFilter *filter = it->filter; filter; filter = filter->next())
				filter->preprocess();
			it->prepared = true;
			mUnopened.fetch_sub(1, std::memory_order_release);
		}
		it->filter->process();
		++it;
	}
	if (removed) mChanged.notify_all();
}

int FWTicker::attach(FWFilter *source) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (!source || !mLooping) return -1;
	if (std::any_of(mSources.begin(), mSources.end(), [&](const Source &known) { return known.filter == source; }))
		return -1;
	mSources.push_back({source});
	mUnopened.fetch_add(1, std::memory_order_release);
	return 0;
}

int FWTicker::detach(FWFilter *source) {
	std::unique_lock<std::mutex> lock(mMutex);
	auto find = [&]() {
		return std::find_if(mSources.begin(), mSources.end(),
		                    [&](const Source &known) { return known.filter == source; });
	};
	auto it = find();
	if (it == mSources.end()) return -1;
	it->leaving = true;
	// The ticker thread closes the devices it opened; it does so at its next tick.
	if (!mChanged.wait_for(lock, std::chrono::seconds(5), [&]() { return find() == mSources.end(); })) {
		vantrope::internal::logError("Ticker: a chain did not stop within 5 s");
		return -1;
	}
	return 0;
}
