#include "vantrope/device/CallTones.h"

#include <algorithm>
#include <optional>

#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/device/Ringing.h"
#include "vantrope/media/ProgressTones.h"
#include "vantrope/media/TonePlayer.h"

namespace vantrope::internal {

namespace {
using media::ProgressTone;

// A call the user is in, or is placing: another call that comes now waits.
bool engaged(Call::State state) {
	switch (state) {
	case Call::State::Idle:
	case Call::State::IncomingReceived:
	case Call::State::PushIncomingReceived:
	case Call::State::IncomingEarlyMedia:
	case Call::State::End:
	case Call::State::Error:
	case Call::State::Released:
		return false;
	default:
		return true;
	}
}

// Where the user hears `call`: the device it plays on, else the one its parameters chose, else the core's.
std::string playbackDeviceOf(const Core &core, const Call &call) {
	if (const auto device = call.getOutputAudioDevice()) return device->getId();
	const auto params = call.getParams();
	if (const auto device = params ? params->getOutputAudioDevice() : nullptr) return device->getId();
	return playbackDeviceId(core);
}

struct Sounding {
	ProgressTone tone;
	// The call whose device plays it.
	const Call *heardOn;
};

std::optional<Sounding> toneOf(const Core &core, const Call &call, Call::State state) {
	switch (state) {
	case Call::State::IncomingReceived:
		for (const auto &other : core.getCalls())
			if (other.get() != &call && engaged(other->getState()))
				return Sounding{ProgressTone::CallWaiting, other.get()};
		return std::nullopt;
	case Call::State::End:
	case Call::State::Error: {
		if (call.getDir() == Call::Dir::Outgoing &&
		    (call.getReason() == Reason::Busy || call.getReason() == Reason::Declined))
			return Sounding{ProgressTone::Busy, &call};
		// An incoming call that was never answered ends with its ring.
		const auto log = call.getCallLog();
		if (call.getDir() == Call::Dir::Incoming && (!log || log->getStatus() != Call::Status::Success))
			return std::nullopt;
		return Sounding{ProgressTone::CallEnded, &call};
	}
	default:
		return std::nullopt;
	}
}
} // namespace

CallTones::CallTones(Core &core) : mCore(core) {}

CallTones::~CallTones() = default;

bool CallTones::enabled() const {
	// Calls still told of once the core has stopped make no sound.
	return mCore.getGlobalState() == GlobalState::On && mCore.callToneIndicationsEnabled();
}

void CallTones::onCallStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &call, Call::State state,
                                   const std::string &) {
	if (enabled())
		if (const auto sounding = toneOf(mCore, *call, state))
			play(sounding->tone, playbackDeviceOf(mCore, *sounding->heardOn));
	update();
}

void CallTones::play(ProgressTone tone, const std::string &deviceId) {
	if (!mPlayer) mPlayer = makeSoundPlayer(mCore);
	// The news comes at once, not after the rest of the ringback's round; the ringback starts again
	// after it if a call still rings.
	if (mPlayer->isLooping()) mPlayer->stopLoop();
	mPlayer->play(media::progressTone(tone, media::TonePlayer::kRate), media::TonePlayer::kRate, deviceId);
}

void CallTones::update() {
	const auto calls = mCore.getCalls();
	const auto ringer = std::find_if(calls.begin(), calls.end(),
	                                 [](const auto &call) { return call->getState() == Call::State::OutgoingRinging; });
	const bool ring = enabled() && ringer != calls.end();
	const bool ringing = mPlayer && mPlayer->isLooping();
	if (ring == ringing) return;
	if (!ring) {
		mPlayer->stopLoop();
		return;
	}
	if (!mPlayer) mPlayer = makeSoundPlayer(mCore);
	mPlayer->loop(media::progressTone(ProgressTone::Ringback, media::TonePlayer::kRate), media::TonePlayer::kRate,
	              playbackDeviceOf(mCore, **ringer));
}

void CallTones::idle() {
	if (mPlayer && mPlayer->isOpen()) mPlayer->idle();
}

bool CallTones::playing() const {
	return mPlayer && mPlayer->isOpen();
}

} // namespace vantrope::internal
