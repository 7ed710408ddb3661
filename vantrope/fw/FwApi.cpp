/*
 * Plain functions over the media classes: each checks its pointers, then hands the call to the
 * object. Bad arguments give null, 0, false or -1 instead of a crash. A caller gets a card,
 * creates its reader or writer, links filters and attaches the source to a ticker; it detaches the
 * source before destroying the filters, which it owns.
 */
#include "vantrope/fw/Fw.h"

#include "vantrope/fw/FwFactory.h"
#include "vantrope/fw/FwFilter.h"
#include "vantrope/fw/FwMediaPlayer.h"
#include "vantrope/fw/FwSndCard.h"
#include "vantrope/fw/FwTicker.h"

FWSndCardManager *fw_factory_get_snd_card_manager(FWFactory *factory) {
	return factory ? factory->cardManager() : nullptr;
}

FWSndCard *fw_snd_card_manager_get_card(FWSndCardManager *manager, const char *id) {
	return manager && id ? manager->getCard(id) : nullptr;
}

FWFilter *fw_snd_card_create_reader(FWSndCard *card) {
	// Capabilities are bit flags, so a card that both captures and plays passes this test and the
	// writer's.
	return card && (card->capabilities() & FWSndCard::Capture) ? card->createReader() : nullptr;
}

FWFilter *fw_snd_card_create_writer(FWSndCard *card) {
	return card && (card->capabilities() & FWSndCard::Playback) ? card->createWriter() : nullptr;
}

FWFilter *fw_factory_create_filter(FWFactory *factory, int kind) {
	return factory ? factory->createFilter(kind) : nullptr;
}

// The last argument has no effect: callbacks run in whichever thread raises the event.
void fw_filter_add_notify_callback(FWFilter *filter, FWFilterNotifyFunc fn, void *userData, bool) {
	if (filter && fn) filter->addNotifyCallback(fn, userData);
}

int fw_filter_call_method(FWFilter *filter, unsigned int id, void *arg) {
	// Refusing a null argument here lets the filters' methods dereference it unchecked.
	return filter && arg ? filter->callMethod(id, arg) : -1;
}

// One pin each way: a chain, not a graph.
int fw_filter_link(FWFilter *source, int outputPin, FWFilter *destination, int inputPin) {
	// A source that already has a successor is refused, so relinking takes an unlink first.
	if (!source || !destination || outputPin != 0 || inputPin != 0 || source->next()) return -1;
	source->setNext(destination);
	return 0;
}

int fw_filter_unlink(FWFilter *source, int outputPin, FWFilter *destination, int inputPin) {
	// The destination must be the filter actually linked, so a mistaken call leaves the chain
	// intact.
	if (!source || outputPin != 0 || inputPin != 0 || source->next() != destination) return -1;
	source->setNext(nullptr);
	return 0;
}

void fw_filter_destroy(FWFilter *filter) {
	delete filter;
}

FWTicker *fw_ticker_new() {
	return new FWTicker();
}

void fw_ticker_destroy(FWTicker *ticker) {
	delete ticker;
}

int fw_ticker_attach(FWTicker *ticker, FWFilter *source) {
	return ticker ? ticker->attach(source) : -1;
}

int fw_ticker_detach(FWTicker *ticker, FWFilter *source) {
	return ticker ? ticker->detach(source) : -1;
}

int fw_ticker_is_opening(FWTicker *ticker) {
	return ticker && ticker->opening() ? 1 : 0;
}

FWMediaPlayer *fw_media_player_new(FWFactory *factory, const char *, const char *, void *) {
	return factory ? new FWMediaPlayer() : nullptr;
}

bool fw_media_player_open(FWMediaPlayer *player, const char *path) {
	return player && path && player->reader.open(path);
}

int fw_media_player_get_duration(FWMediaPlayer *player) {
	return player ? player->reader.durationMs() : 0;
}

int fw_media_player_has_video_track(FWMediaPlayer *player) {
	return player && player->reader.hasVideo() ? 1 : 0;
}

void fw_media_player_close(FWMediaPlayer *player) {
	if (player) player->reader.close();
}

void fw_media_player_free(FWMediaPlayer *player) {
	delete player;
}
