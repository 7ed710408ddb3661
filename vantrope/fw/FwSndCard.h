#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "vantrope/fw/FwFilter.h"

// A sound card: what it can do, and the readers and writers made on it.
struct FWSndCard {
	enum Capability { Capture = 1, Playback = 2 };

	FWSndCard(std::string driver, std::string name, int capabilities) :
	    mDriver(std::move(driver)), mName(std::move(name)), mCapabilities(capabilities) {}
	virtual ~FWSndCard() = default;

	// "driver: name", the identifier the devices of the core carry.
	std::string id() const { return mDriver + ": " + mName; }
	const std::string &driver() const { return mDriver; }
	const std::string &name() const { return mName; }
	int capabilities() const { return mCapabilities; }
	// False once a reload no longer finds it; filters made on it keep working on what is left.
	bool isPresent() const { return mPresent.load(); }
	void setPresent(bool present) { mPresent.store(present); }
	// A key that tells whether two enumerations found the same card.
	virtual std::string key() const { return id(); }

	// Null when the card cannot do it.
	virtual FWFilter *createReader() = 0;
	virtual FWFilter *createWriter() = 0;

private:
	std::string mDriver;
	std::string mName;
	int mCapabilities;
	std::atomic<bool> mPresent{true};
};

// Every card of the machine, with the "null" card that every machine has.
// Cards are never freed while the manager lives: a filter may still use one
// that has gone.
struct FWSndCardManager {
	// `nullCaptureFile` names, at each reader's creation, a WAV file the null card loops (or nothing).
	explicit FWSndCardManager(std::function<std::string()> nullCaptureFile);
	~FWSndCardManager();

	// Enumerates the cards again; true when the list changed.
	bool reload();
	FWSndCard *getCard(const std::string &id) const;
	// The present cards, the null card first.
	std::vector<FWSndCard *> getCards() const;
	// The system's default capture and playback cards; the null card when there is none.
	FWSndCard *getDefaultCard(FWSndCard::Capability capability) const;
	FWSndCard *getNullCard() const { return mNullCard; }

private:
	mutable std::mutex mMutex;
	std::list<std::unique_ptr<FWSndCard>> mCards;
	FWSndCard *mNullCard = nullptr;
	std::string mDefaultCapture;
	std::string mDefaultPlayback;
};

namespace vantrope::fw {

// What the reader and the writer of a card share: a format that the device may
// change once it opens, and a gain, each read and set through the filter's methods.
class SoundEndpoint : public FWFilter {
public:
	int callMethod(unsigned int id, void *arg) override;

protected:
	struct GainMethods {
		unsigned int get;
		unsigned int set;
	};
	SoundEndpoint(int kind, GainMethods gainMethods, int rate, int channels) :
	    FWFilter(kind), mRate(rate), mChannels(channels), mGainMethods(gainMethods) {}
	// A device that opened with another format than announced: say so.
	void setFormat(int rate, int channels);
	std::atomic<int> mRate;
	std::atomic<int> mChannels;
	std::atomic<float> mGain{1.f};

private:
	GainMethods mGainMethods;
};

// The reader of a card: a source with a capture gain.
class SoundReader : public SoundEndpoint {
public:
	SoundReader(int rate, int channels) :
	    SoundEndpoint(0x4009, {FW_AUDIO_CAPTURE_GET_VOLUME_GAIN, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN}, rate, channels) {}

protected:
	// Applies the gain and passes the frame on.
	void deliver(Frame &frame);
};

// The writer of a card: the end of a chain, with a playback gain.
class SoundWriter : public SoundEndpoint {
public:
	SoundWriter(int rate, int channels) :
	    SoundEndpoint(0x400A, {FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN, FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN}, rate, channels) {}

protected:
	void applyGain(Frame &frame) const;
};

void applyGain(std::vector<int16_t> &samples, float gain);

} // namespace vantrope::fw
