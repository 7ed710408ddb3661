#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "vantrope/fw/Fw.h"

namespace vantrope::fw {

// Interleaved signed 16-bit samples.
struct Frame {
	std::vector<int16_t> samples;
	int rate = 0;
	int channels = 1;
};

} // namespace vantrope::fw

// A filter of a chain. Sources produce frames when the ticker runs them; the
// others receive frames from the filter linked before them and pass them on.
// preprocess, process, receive and postprocess run in the ticker's thread;
// methods may be called from any thread.
struct FWFilter {
	explicit FWFilter(int kind) : mKind(kind) {}
	virtual ~FWFilter() = default;
	FWFilter(const FWFilter &) = delete;
	FWFilter &operator=(const FWFilter &) = delete;

	int kind() const { return mKind; }
	virtual int callMethod(unsigned int id, void *arg);
	virtual void preprocess() {}
	// Sources only: produce what is due since the last call.
	virtual void process() {}
	virtual void receive(vantrope::fw::Frame &frame) { forward(frame); }
	virtual void postprocess() {}

	void addNotifyCallback(FWFilterNotifyFunc fn, void *userData);
	FWFilter *next() const { return mNext; }
	void setNext(FWFilter *next) { mNext = next; }

protected:
	void forward(vantrope::fw::Frame &frame) {
		if (mNext) mNext->receive(frame);
	}
	void notify(unsigned int eventId, void *arg);

private:
	int mKind;
	FWFilter *mNext = nullptr;
	std::mutex mCallbacksMutex;
	std::vector<std::pair<FWFilterNotifyFunc, void *>> mCallbacks;
};
