#pragma once

// The media library's file prober: opens a media file to read its duration
// and whether it holds a video track.

struct FWFactory;
struct FWMediaPlayer;

// Null without a factory. The three further arguments are unused (null).
FWMediaPlayer *fw_media_player_new(FWFactory *factory, const char *sink, void *window, void *userData);
// True when the file could be read.
bool fw_media_player_open(FWMediaPlayer *player, const char *utf8Path);
// Milliseconds.
int fw_media_player_get_duration(FWMediaPlayer *player);
int fw_media_player_has_video_track(FWMediaPlayer *player);
void fw_media_player_close(FWMediaPlayer *player);
void fw_media_player_free(FWMediaPlayer *player);
