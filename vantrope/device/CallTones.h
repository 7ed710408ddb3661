#pragma once

#include <memory>
#include <string>

#include "vantrope/CoreListener.h"

namespace vantrope {
namespace media {
class TonePlayer;
enum class ProgressTone;
} // namespace media
} // namespace vantrope

namespace vantrope::internal {

// The tones of the calls' progress, while "misc/tone_indications" is on: the ringback while a
// peer rings without early media, busy when it refuses the call, a short tone when a call ends or
// fails, and a waiting tone for a call that comes during another. None while the setting is off.
// They play on the device the user hears the call on, apart from the ring and the keys' feedback.
// The core's first listener: a tone follows the state it was told of, before another listener
// (the end of the last call may switch the setting off) reacts to it.
class CallTones : public CoreListener {
public:
	explicit CallTones(Core &core);
	~CallTones() override;
	CallTones(const CallTones &) = delete;
	CallTones &operator=(const CallTones &) = delete;

	// After events or a change of settings: the ringback follows the ringing calls and the setting.
	void update();
	// Keeps the ringback going, and lets the device go once everything has played.
	void idle();
	bool playing() const;

	void onCallStateChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &message) override;

private:
	bool enabled() const;
	void play(media::ProgressTone tone, const std::string &deviceId);

	Core &mCore;
	std::unique_ptr<media::TonePlayer> mPlayer;
};

} // namespace vantrope::internal
