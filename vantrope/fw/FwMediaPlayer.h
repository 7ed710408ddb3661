#pragma once

#include "vantrope/fw/Fw.h"
#include "vantrope/media/MediaFileReader.h"

// A media file probed through the plain-function interface: its duration and
// whether it holds a picture.
struct FWMediaPlayer {
	vantrope::media::MediaFileReader reader;
};
