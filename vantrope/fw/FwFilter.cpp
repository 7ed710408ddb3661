/*
 * Default method handling and event callbacks shared by the filters.
 */
#include "vantrope/fw/FwFilter.h"

int FWFilter::callMethod(unsigned int, void *) {
	return -1;
}

void FWFilter::addNotifyCallback(FWFilterNotifyFunc fn, void *userData) {
	std::lock_guard<std::mutex> lock(mCallbacksMutex);
	mCallbacks.emplace_back(fn, userData);
}

void FWFilter::notify(unsigned int eventId, void *arg) {
	std::vector<std::pair<FWFilterNotifyFunc, void *>> callbacks;
	{
		// Callbacks run on a copy, outside the lock, so one may register another without deadlock.
		std::lock_guard<std::mutex> lock(mCallbacksMutex);
		callbacks = mCallbacks;
	}
	for (const auto &[fn, userData] : callbacks)
		fn(userData, this, eventId, arg);
}
