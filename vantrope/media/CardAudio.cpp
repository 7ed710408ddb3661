/*
 * Joins a call's audio to sound cards whose filters run on a ticker of their own, with a sample
 * queue between the two sides. Captured sound goes from the card's reader through a resampler into
 * the queue, and read() takes it from there. Played sound enters the queue in write(), and a paced
 * source hands it through a resampler to the card's writer. Where no card can be opened, a null
 * device takes its place.
 */
#include "vantrope/media/CardAudio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "vantrope/AudioDevice.h"
#include "vantrope/fw/Fw.h"
#include "vantrope/fw/FwFilter.h"
#include "vantrope/fw/FwResampler.h"
#include "vantrope/fw/FwSndCard.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/SampleQueue.h"

namespace vantrope::media {

namespace {
// The end of a capture chain: keeps what reaches it.
class Collector : public FWFilter {
public:
	explicit Collector(SampleQueue &queue) : FWFilter(0), mQueue(queue) {}
	void receive(fw::Frame &frame) override { mQueue.push(frame.samples.data(), frame.samples.size()); }

private:
	SampleQueue &mQueue;
};

// The start of a playback chain: hands on what the call played, at the call's rate and
// no faster than the card plays it, so that a burst (a tone queued whole) is not lost.
class Feeder : public FWFilter {
public:
	explicit Feeder(SampleQueue &queue) : FWFilter(0), mQueue(queue) {}
	void setRate(int rate) { mRate.store(rate); }
	void process() override {
		const auto now = std::chrono::steady_clock::now();
		fw::Frame frame;
		frame.rate = mRate.load();
		frame.channels = 1;
		// The count of samples fed is in the old rate's units, so a new rate starts the pace
		// afresh. The first call comes through here too, as the paced rate starts at 0.
		if (frame.rate != mPacedRate) {
			mPacedRate = frame.rate;
			mFed = 0;
			mStart = now;
		}
		// What a card at this rate has played since the pace began, a frame ahead at most.
		const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - mStart).count();
		// At 8000 Hz a frame is 160 samples. With 160 fed, 10 ms after the start 80 + 160 - 160 =
		// 80 are due; after 30 ms it would be 240, which the clamp cuts to 160.
		const int64_t due = elapsed * frame.rate / 1000000 + frame.rate / 50 - mFed;
		frame.samples.resize(static_cast<size_t>(std::clamp<int64_t>(due, 0, frame.rate / 50)));
		// Cut to what the queue really held; only that is counted as fed, so a shortfall stays
		// due.
		frame.samples.resize(mQueue.take(frame.samples.data(), frame.samples.size()));
		mFed += static_cast<int64_t>(frame.samples.size());
		// Nothing to play: the pace starts again with the next sound.
		if (frame.samples.empty()) {
			// Otherwise the silent time would count as owed, and the next burst would leave faster
			// than the card plays it.
			mFed = 0;
			mStart = now;
			return;
		}
		forward(frame);
	}

private:
	SampleQueue &mQueue;
	// Set by write() in the caller's thread while the ticker thread reads it.
	std::atomic<int> mRate{8000};
	// Ticker thread only.
	int mPacedRate = 0;
	int64_t mFed = 0;
	std::chrono::steady_clock::time_point mStart;
};

// One chain on a ticker of its own; taken apart in order when it goes.
class Chain {
public:
	Chain() = default;
	Chain(const Chain &) = delete;
	Chain &operator=(const Chain &) = delete;
	~Chain() {
		if (mTicker) {
			// The ticker lets go of the chain before any filter is unlinked or destroyed, so it
			// cannot run one that is half taken apart.
			fw_ticker_detach(mTicker, mFilters.front());
			fw_ticker_destroy(mTicker);
		}
		for (size_t i = 0; i + 1 < mFilters.size(); ++i)
			fw_filter_unlink(mFilters[i], 0, mFilters[i + 1], 0);
		for (FWFilter *filter : mFilters)
			fw_filter_destroy(filter);
	}
	// Takes ownership of the filter and links it behind the last one, so the order of calls is the
	// order of the sound. The first one added is the one the ticker is attached to.
	void add(FWFilter *filter) {
		if (!mFilters.empty()) fw_filter_link(mFilters.back(), 0, filter, 0);
		mFilters.push_back(filter);
	}
	// Called once, after the filters are added: it needs a first filter to attach.
	void run() {
		mTicker = fw_ticker_new();
		fw_ticker_attach(mTicker, mFilters.front());
	}

private:
	std::vector<FWFilter *> mFilters;
	FWTicker *mTicker = nullptr;
};

class CardCapture : public AudioCapture {
public:
	explicit CardCapture(FWFilter *reader) : mQueue(48000) {
		mResampler = new fw::Resampler();
		int channels = 1;
		fw_filter_call_method(mResampler, FW_FILTER_SET_OUTPUT_NCHANNELS, &channels);
		mChain.add(reader);
		mChain.add(mResampler);
		mChain.add(new Collector(mQueue));
		mChain.run();
	}
	void read(int16_t *samples, size_t count, int rate) override {
		// The rate starts at 0, so the first read sets the resampler's output. On a change, what
		// is queued was made at the old rate and would sound at the wrong pitch.
		if (rate != mRate) {
			mRate = rate;
			fw_filter_call_method(mResampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &rate);
			mQueue.clear();
		}
		const size_t taken = mQueue.take(samples, count);
		// A read does not wait for the card: if 160 samples are asked for and 100 are there, the
		// last 60 are silence.
		std::fill(samples + taken, samples + count, int16_t(0));
	}

private:
	SampleQueue mQueue;
	FWFilter *mResampler = nullptr; // owned by the chain
	// Declared after the queue and so destroyed before it: the ticker has stopped by the time the
	// queue its filters refer to goes.
	Chain mChain;
	int mRate = 0;
};

class CardPlayback : public AudioPlayback {
public:
	explicit CardPlayback(FWFilter *writer) : mQueue(24000) {
		int rate = 0;
		int channels = 0;
		// The writer says what the card takes, and the resampler turns the call's mono sound into
		// that.
		fw_filter_call_method(writer, FW_FILTER_GET_SAMPLE_RATE, &rate);
		fw_filter_call_method(writer, FW_FILTER_GET_NCHANNELS, &channels);
		mFeeder = new Feeder(mQueue);
		auto *resampler = new fw::Resampler();
		fw_filter_call_method(resampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &rate);
		fw_filter_call_method(resampler, FW_FILTER_SET_OUTPUT_NCHANNELS, &channels);
		mChain.add(mFeeder);
		mChain.add(resampler);
		mChain.add(writer);
		mChain.run();
	}
	void write(const int16_t *samples, size_t count, int rate) override {
		mFeeder->setRate(rate);
		mQueue.push(samples, count);
	}

private:
	SampleQueue mQueue;
	Feeder *mFeeder = nullptr; // owned by the chain
	Chain mChain;
};

FWSndCard *cardFor(FWSndCardManager *cards, const std::string &id, FWSndCard::Capability capability) {
	// Naming no card or the null one is a plain choice and passes silently; a card that is missing
	// or lacks the capability is logged.
	if (!cards || id.empty() || id == AudioDevice::NullId) return nullptr;
	FWSndCard *card = fw_snd_card_manager_get_card(cards, id.c_str());
	if (!card || !(card->capabilities() & capability)) {
		internal::logWarning("Call audio: no device " + id + "; the null device stands in");
		return nullptr;
	}
	return card;
}
} // namespace

CallAudio openCallAudio(FWSndCardManager *cards, const std::string &captureId, const std::string &playbackId,
                        const std::string &nullCaptureWav, const std::string &nullPlaybackWav) {
	CallAudio audio;
	audio.capture = openCapture(cards, captureId, &audio.captureId, nullCaptureWav);
	audio.playback = openPlayback(cards, playbackId, &audio.playbackId, nullPlaybackWav);
	return audio;
}

std::unique_ptr<AudioCapture> openCapture(FWSndCardManager *cards, const std::string &captureId, std::string *openedId,
                                          const std::string &nullCaptureWav) {
	if (FWSndCard *card = cardFor(cards, captureId, FWSndCard::Capture)) {
		if (FWFilter *reader = fw_snd_card_create_reader(card)) {
			if (openedId) *openedId = card->id();
			return std::make_unique<CardCapture>(reader);
		}
	}
	// Reached when there is no usable card and also when the card gives no reader, so the reported
	// id tells what was really opened, not what was asked for.
	if (openedId) *openedId = AudioDevice::NullId;
	return createNullCapture(nullCaptureWav);
}

std::unique_ptr<AudioPlayback> openPlayback(FWSndCardManager *cards, const std::string &playbackId,
                                            std::string *openedId, const std::string &nullPlaybackWav) {
	if (FWSndCard *card = cardFor(cards, playbackId, FWSndCard::Playback)) {
		// The writer passes to the chain inside the playback, which destroys it; a null one falls
		// through to the null device.
		if (FWFilter *writer = fw_snd_card_create_writer(card)) {
			if (openedId) *openedId = card->id();
			return std::make_unique<CardPlayback>(writer);
		}
	}
	if (openedId) *openedId = AudioDevice::NullId;
	return createNullPlayback(nullPlaybackWav);
}

} // namespace vantrope::media
