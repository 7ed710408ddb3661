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
// named; the null capture then loops `nullCaptureWav` when one is given.
CallAudio openCallAudio(FWSndCardManager *cards, const std::string &captureId, const std::string &playbackId,
                        const std::string &nullCaptureWav);

} // namespace vantrope::media
