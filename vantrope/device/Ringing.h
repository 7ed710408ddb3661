#pragma once

#include <memory>
#include <string>

namespace vantrope {
class Core;
namespace media {
class TonePlayer;
}

namespace internal {

// The player of the sounds for the user's own ear (chat sounds, the ring, the call tones). On the
// null device they go, for tests, into the WAV file of "sound/null_local_playback_wav".
std::unique_ptr<media::TonePlayer> makeSoundPlayer(const Core &core);

// The device the user hears calls on; empty when the core has none.
std::string playbackDeviceId(const Core &core);

// Whether an incoming call waits alone for an answer, with ringing on ("sound/disable_ringing").
bool shouldRing(const Core &core);

// Starts the ring sound looping on the ringer device when a call asks for it, making the player
// if needed, and stops it once no call does.
void updateRinging(const Core &core, std::unique_ptr<media::TonePlayer> &player);

} // namespace internal
} // namespace vantrope
