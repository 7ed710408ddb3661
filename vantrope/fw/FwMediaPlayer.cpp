/*
 * Answers questions about a media file from a single probe made at opening. The getters read that
 * kept result, so they cost no file access, and closing resets it.
 */
#include "vantrope/fw/FwMediaPlayer.h"

#include "vantrope/media/MediaFileInfo.h"

struct FWMediaPlayer {
	vantrope::media::MediaFileInfo info;
};

FWMediaPlayer *fw_media_player_new(FWFactory *factory, const char *, void *, void *) {
	return factory ? new FWMediaPlayer : nullptr;
}

bool fw_media_player_open(FWMediaPlayer *player, const char *utf8Path) {
	if (!player || !utf8Path) return false;
	// Replaces the result of an earlier open, even when this file is unreadable.
	player->info = vantrope::media::probeMediaFile(utf8Path);
	return player->info.readable;
}

int fw_media_player_get_duration(FWMediaPlayer *player) {
	return player ? player->info.durationMs : 0;
}

int fw_media_player_has_video_track(FWMediaPlayer *player) {
	return player && player->info.hasVideo ? 1 : 0;
}

void fw_media_player_close(FWMediaPlayer *player) {
	if (player) player->info = {};
}

void fw_media_player_free(FWMediaPlayer *player) {
	delete player;
}
