#pragma once

#include <string>

struct FWFactory;
struct FWFilter;
struct FWSndCard;
struct FWTicker;

// The microphone test: the capture card, a volume meter (the level shown), a
// converter of rate and channels, a second meter and the playback card, run
// by a ticker. The card filters carry the gains the settings set.
class CaptureGraph {
public:
	CaptureGraph(const std::string &captureCardId, const std::string &playbackCardId);
	~CaptureGraph();
	CaptureGraph(const CaptureGraph &) = delete;
	CaptureGraph &operator=(const CaptureGraph &) = delete;

	void build();
	void teardown();
	void start();
	void stop();
	bool isRunning() const { return mRunning; }
	// Whether its cards have opened. A sound server may keep a card opening for good (PulseAudio,
	// a suspended source); until then stopping and destroying the graph wait for it.
	bool cardsOpen() const;

	float getCaptureGain();
	void setCaptureGain(float gain);
	float getPlaybackGain();
	void setPlaybackGain(float gain);
	// dB; -120 without a meter.
	float getCaptureVolume();

	static void onFilterEvent(void *userData, FWFilter *filter, unsigned int eventId, void *arg);

private:
	void configureResampler();

	bool mRunning = false;
	std::string mCaptureCardId;
	std::string mPlaybackCardId;
	FWFilter *mPlaybackWriter = nullptr;
	FWFilter *mCaptureReader = nullptr;
	FWFilter *mInputVolumeMeter = nullptr;
	FWFilter *mOutputVolumeMeter = nullptr;
	FWFilter *mResampler = nullptr;
	FWTicker *mTicker = nullptr;
	FWSndCard *mPlaybackCard = nullptr;
	FWSndCard *mCaptureCard = nullptr;
	FWFactory *mFactory = nullptr;
};
