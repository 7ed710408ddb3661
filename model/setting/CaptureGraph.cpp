/*
 * Runs the microphone through a chain of audio filters so that its level and the gains can be
 * tried out. The constructor finds both cards and builds the chain; start() attaches the ticker
 * that drives it, stop() detaches it, and teardown() takes the chain apart. The gain methods act
 * on the card filters of a running chain, whereas the level comes from the first meter. When a
 * card reports a new output format, onFilterEvent() sets the converter again.
 */
#include "model/setting/CaptureGraph.h"

#include "base/LogCategories.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/fw/Fw.h"

CaptureGraph::CaptureGraph(const std::string &captureCardId, const std::string &playbackCardId) :
    mCaptureCardId(captureCardId), mPlaybackCardId(playbackCardId) {
	auto core = CoreModel::getInstance()->getCore();
	mFactory = vantrope_core_get_fw_factory(core->cPtr());
	auto *manager = fw_factory_get_snd_card_manager(mFactory);
	mPlaybackCard = fw_snd_card_manager_get_card(manager, mPlaybackCardId.c_str());
	if (!mPlaybackCard)
		qCWarning(lcSettings, "Cannot get playback card from FWFactory with : %s", mPlaybackCardId.c_str());
	mCaptureCard = fw_snd_card_manager_get_card(manager, mCaptureCardId.c_str());
	if (!mCaptureCard)
		qCWarning(lcSettings, "Cannot get capture card from FWFactory with : %s", mCaptureCardId.c_str());
	// With a card missing nothing is built: filters and ticker stay null, and start(), stop() and
	// the gain methods then do nothing.
	if (mPlaybackCard && mCaptureCard) build();
}

CaptureGraph::~CaptureGraph() {
	teardown();
}

void CaptureGraph::build() {
	if (!mCaptureReader) {
		mCaptureReader = fw_snd_card_create_reader(mCaptureCard);
		fw_filter_add_notify_callback(mCaptureReader, &CaptureGraph::onFilterEvent, this, false);
	}
	if (!mPlaybackWriter) {
		mPlaybackWriter = fw_snd_card_create_writer(mPlaybackCard);
		fw_filter_add_notify_callback(mPlaybackWriter, &CaptureGraph::onFilterEvent, this, false);
	}
	if (!mInputVolumeMeter) mInputVolumeMeter = fw_factory_create_filter(mFactory, FW_VOLUME_METER_ID);
	if (!mOutputVolumeMeter) mOutputVolumeMeter = fw_factory_create_filter(mFactory, FW_VOLUME_METER_ID);
	if (!mResampler) mResampler = fw_factory_create_filter(mFactory, FW_RESAMPLE_ID);
	configureResampler();
	fw_filter_link(mCaptureReader, 0, mInputVolumeMeter, 0);
	fw_filter_link(mInputVolumeMeter, 0, mResampler, 0);
	fw_filter_link(mResampler, 0, mOutputVolumeMeter, 0);
	fw_filter_link(mOutputVolumeMeter, 0, mPlaybackWriter, 0);
	// The gain of 0 is set on the second meter, behind the one getCaptureVolume() reads, so it
	// does not alter the level shown.
	int zero = 0;
	fw_filter_call_method(mOutputVolumeMeter, FW_VOLUME_SET_GAIN, &zero);
	mTicker = fw_ticker_new();
	mRunning = false;
}

// Takes the input side from the capture card and the output side from the playback card. A mono
// microphone at 48000 Hz with stereo playback at 44100 Hz gives a conversion from 48000 to 44100
// Hz and from 1 channel to 2.
void CaptureGraph::configureResampler() {
	int captureRate = 0, playbackRate = 0, captureChannels = 0, playbackChannels = 0;
	fw_filter_call_method(mCaptureReader, FW_FILTER_GET_SAMPLE_RATE, &captureRate);
	fw_filter_call_method(mPlaybackWriter, FW_FILTER_GET_SAMPLE_RATE, &playbackRate);
	fw_filter_call_method(mCaptureReader, FW_FILTER_GET_NCHANNELS, &captureChannels);
	fw_filter_call_method(mPlaybackWriter, FW_FILTER_GET_NCHANNELS, &playbackChannels);
	fw_filter_call_method(mResampler, FW_FILTER_SET_SAMPLE_RATE, &captureRate);
	fw_filter_call_method(mResampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &playbackRate);
	fw_filter_call_method(mResampler, FW_FILTER_SET_NCHANNELS, &captureChannels);
	fw_filter_call_method(mResampler, FW_FILTER_SET_OUTPUT_NCHANNELS, &playbackChannels);
}

void CaptureGraph::teardown() {
	// The ticker has to let go before the filters it runs are unlinked and destroyed. The null
	// tests below let a graph that was never built pass, and a second call finds nothing left to
	// do.
	if (mRunning) stop();
	if (mOutputVolumeMeter && mPlaybackWriter) fw_filter_unlink(mOutputVolumeMeter, 0, mPlaybackWriter, 0);
	if (mInputVolumeMeter && mResampler) fw_filter_unlink(mInputVolumeMeter, 0, mResampler, 0);
	if (mResampler && mOutputVolumeMeter) fw_filter_unlink(mResampler, 0, mOutputVolumeMeter, 0);
	if (mCaptureReader && mInputVolumeMeter) fw_filter_unlink(mCaptureReader, 0, mInputVolumeMeter, 0);
	for (FWFilter **filter :
	     {&mOutputVolumeMeter, &mInputVolumeMeter, &mResampler, &mPlaybackWriter, &mCaptureReader}) {
		if (*filter) fw_filter_destroy(*filter);
		*filter = nullptr;
	}
	if (mTicker) fw_ticker_destroy(mTicker);
	mTicker = nullptr;
}

void CaptureGraph::start() {
	if (mRunning || !mCaptureReader) return;
	mRunning = true;
	fw_ticker_attach(mTicker, mCaptureReader);
}

bool CaptureGraph::cardsOpen() const {
	// Without a ticker no card is opening, so a graph that was never built counts as open and can
	// be destroyed at once.
	return !mTicker || !fw_ticker_is_opening(mTicker);
}

void CaptureGraph::stop() {
	if (!mRunning || !mCaptureReader) return;
	// Only the ticker lets go; the links stay, so start() can attach the same chain again.
	fw_ticker_detach(mTicker, mCaptureReader);
	mRunning = false;
}

float CaptureGraph::getCaptureGain() {
	float gain = 0;
	// While the graph is not running the answer is 0, which is then not the card's gain.
	if (mRunning && mCaptureReader) fw_filter_call_method(mCaptureReader, FW_AUDIO_CAPTURE_GET_VOLUME_GAIN, &gain);
	return gain;
}

void CaptureGraph::setCaptureGain(float gain) {
	// A gain set while the graph is stopped is dropped, not kept for the next start().
	if (mRunning && mCaptureReader) fw_filter_call_method(mCaptureReader, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN, &gain);
}

float CaptureGraph::getPlaybackGain() {
	float gain = 0;
	if (mRunning && mPlaybackWriter) fw_filter_call_method(mPlaybackWriter, FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN, &gain);
	return gain;
}

void CaptureGraph::setPlaybackGain(float gain) {
	if (mRunning && mPlaybackWriter) fw_filter_call_method(mPlaybackWriter, FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN, &gain);
}

float CaptureGraph::getCaptureVolume() {
	float volume = -120;
	// Unlike the gains, the level is asked for whether or not the graph runs; -120 stays only as
	// the value set beforehand.
	if (mInputVolumeMeter) fw_filter_call_method(mInputVolumeMeter, FW_VOLUME_GET, &volume);
	return volume;
}

// A card that changed its format: the converter follows; the chain stays.
void CaptureGraph::onFilterEvent(void *userData, FWFilter *, unsigned int eventId, void *) {
	if (eventId != FW_FILTER_OUTPUT_FMT_CHANGED) return;
	static_cast<CaptureGraph *>(userData)->configureResampler();
}
