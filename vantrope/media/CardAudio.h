#pragma once

#include <memory>
#include <string>

#include "vantrope/media/AudioIo.h"

struct FWSndCardManager;

namespace vantrope::media {

// The capture and playback of a call, and the cards they were opened on.
struct CallAudio {
	std::unique_ptr<AudioCapture> capture;
	std::unique_ptr<AudioPlayback> playback;
	std::string captureId;
	std::string playbackId;
};

// Opens the cards `captureId` and `playbackId` of `cards` (Qt Multimedia's
// devices run in a ticker thread of their own). The null devices stand in for
// the null card, for a card that is gone or cannot do it, and when no card is
// named; the null capture then loops `nullCaptureWav` and the null playback
// writes into `nullPlaybackWav`, when they are given.
CallAudio openCallAudio(FWSndCardManager *cards, const std::string &captureId, const std::string &playbackId,
                        const std::string &nullCaptureWav, const std::string &nullPlaybackWav = {});
// The capture of card `captureId` alone; the null device's when there is no such card.
std::unique_ptr<AudioCapture> openCapture(FWSndCardManager *cards, const std::string &captureId,
                                          std::string *openedId = nullptr, const std::string &nullCaptureWav = {});
// The playback of card `playbackId` alone; the null device's when there is no such card.
std::unique_ptr<AudioPlayback> openPlayback(FWSndCardManager *cards, const std::string &playbackId,
                                            std::string *openedId = nullptr, const std::string &nullPlaybackWav = {});

} // namespace vantrope::media
