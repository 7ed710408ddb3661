#pragma once

// The media library's plain-function interface: sound cards, filters linked
// into a chain, and a ticker that runs the chain in its own thread. A filter
// method is addressed by a 32-bit identifier: family in the upper 16 bits,
// index in bits 8 to 15, size of its one argument (passed by pointer) below.

struct FWFactory;
struct FWSndCardManager;
struct FWSndCard;
struct FWFilter;
struct FWTicker;
struct FWMediaPlayer;

// Called with the user data, the filter, the event and its argument.
using FWFilterNotifyFunc = void (*)(void *userData, FWFilter *filter, unsigned int eventId, void *arg);

enum FWFilterKind { FW_RESAMPLE_ID = 41, FW_VOLUME_METER_ID = 43 };

constexpr unsigned int FW_FILTER_SET_SAMPLE_RATE = 0x00020004;
constexpr unsigned int FW_FILTER_GET_SAMPLE_RATE = 0x00020104;
constexpr unsigned int FW_FILTER_GET_NCHANNELS = 0x00020504;
constexpr unsigned int FW_FILTER_SET_NCHANNELS = 0x00020604;
constexpr unsigned int FW_FILTER_SET_OUTPUT_SAMPLE_RATE = 0x00020D04;
constexpr unsigned int FW_FILTER_SET_OUTPUT_NCHANNELS = 0x00021C04;
constexpr unsigned int FW_VOLUME_GET = 0x002B0004;
constexpr unsigned int FW_VOLUME_SET_GAIN = 0x002B0204;
constexpr unsigned int FW_AUDIO_CAPTURE_SET_VOLUME_GAIN = 0x40090004;
constexpr unsigned int FW_AUDIO_CAPTURE_GET_VOLUME_GAIN = 0x40090104;
constexpr unsigned int FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN = 0x400A0004;
constexpr unsigned int FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN = 0x400A0104;
// How many samples (of all channels) a writer takes now, in the ticker's thread; what it is given
// beyond is dropped. A writer without the method takes all.
constexpr unsigned int FW_AUDIO_PLAYBACK_GET_FREE_SAMPLES = 0x400A0204;
// Reported by a sound-card reader or writer whose sample format changed.
constexpr unsigned int FW_FILTER_OUTPUT_FMT_CHANGED = 0x00020000;

FWSndCardManager *fw_factory_get_snd_card_manager(FWFactory *factory);
// Null when no card has that identifier.
FWSndCard *fw_snd_card_manager_get_card(FWSndCardManager *manager, const char *id);
FWFilter *fw_snd_card_create_reader(FWSndCard *card);
FWFilter *fw_snd_card_create_writer(FWSndCard *card);
// Null for an unknown kind.
FWFilter *fw_factory_create_filter(FWFactory *factory, int kind);
void fw_filter_add_notify_callback(FWFilter *filter, FWFilterNotifyFunc fn, void *userData, bool synchronous);
// 0, or -1 when the filter has no such method.
int fw_filter_call_method(FWFilter *filter, unsigned int id, void *arg);
int fw_filter_link(FWFilter *source, int outputPin, FWFilter *destination, int inputPin);
int fw_filter_unlink(FWFilter *source, int outputPin, FWFilter *destination, int inputPin);
void fw_filter_destroy(FWFilter *filter);
FWTicker *fw_ticker_new();
void fw_ticker_destroy(FWTicker *ticker);
// Runs the chain that starts at `source` until it is detached.
int fw_ticker_attach(FWTicker *ticker, FWFilter *source);
int fw_ticker_detach(FWTicker *ticker, FWFilter *source);
// Any thread, at once: 1 while a chain attached has not opened its devices yet, else 0. Detaching
// it, or destroying the ticker, waits for that, which a sound server may hold back for good.
int fw_ticker_is_opening(FWTicker *ticker);

// A media file reader (WAV, Matroska, and what else FFmpeg reads). The sound card,
// window and display arguments are not used: it plays nothing.
FWMediaPlayer *fw_media_player_new(FWFactory *factory, const char *soundCard, const char *videoDisplay, void *windowId);
// True when the file (a UTF-8 path) can be read.
bool fw_media_player_open(FWMediaPlayer *player, const char *path);
// Milliseconds; 0 without an open file or when the file does not say.
int fw_media_player_get_duration(FWMediaPlayer *player);
// Non-zero when the open file holds a picture.
int fw_media_player_has_video_track(FWMediaPlayer *player);
void fw_media_player_close(FWMediaPlayer *player);
void fw_media_player_free(FWMediaPlayer *player);
