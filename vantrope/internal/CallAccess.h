/*
 * Passes requests from library code through to a Call's own members. Each static method hands its
 * arguments to the call it is given, or reads or sets the call's fields directly, and keeps no
 * state itself. Nothing is checked, locked or moved to another thread on the way, so whatever a
 * method of Call requires of its caller is required here too.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vantrope/Call.h"

namespace vantrope::internal {

// What the library's services and conferences ask of a call; Call does the work.
struct CallAccess {
	static int id(const Call &call) { return call.mId; }
	static void setState(Call &call, Call::State state, const std::string &message) { call.setState(state, message); }
	// Changed now, told later with announceState.
	static void enterState(Call &call, Call::State state) { call.enterState(state); }
	// The state is passed in again rather than looked up here, so it can name the one entered
	// earlier even if the call has moved on since.
	static void announceState(Call &call, Call::State state, const std::string &message) {
		call.announceState(state, message);
	}
	// Goes straight to the listener list: whatever the listeners are to find in the call must be
	// set before.
	static void notifyListeners(Call &call, const std::function<void(CallListener &)> &callback) {
		call.mListeners.notify(callback);
	}

	static void noteCallId(Call &call, const std::string &callId) { call.noteCallId(callId); }
	// Both are plain strings, contact first, so swapped arguments would still compile. The fields
	// are overwritten as they are, also by an empty string, and no listener is told here.
	static void notePeer(Call &call, std::string contact, std::string agent) {
		call.mRemoteContact = std::move(contact);
		call.mRemoteUserAgent = std::move(agent);
	}
	static void connect(Call &call, const std::string &callId, std::shared_ptr<const AudioDevice> input,
	                    std::shared_ptr<const AudioDevice> output, std::shared_ptr<const PayloadType> codec,
	                    const MediaDirections &directions) {
		call.connect(callId, std::move(input), std::move(output), std::move(codec), directions);
	}
	static void runMedia(Call &call) { call.runMedia(); }
	// Input comes before output, as in connect; both have the same type, so the compiler does not
	// notice a swap.
	static void applyAudioDevices(Call &call, const std::shared_ptr<AudioDevice> &input,
	                              const std::shared_ptr<AudioDevice> &output) {
		call.applyAudioDevices(input, output);
	}
	// Mind the order of the arguments: int and bool convert into each other silently. Unlike end,
	// this hands back a Call::Status.
	static Call::Status close(Call &call, int status, bool byPeer) { return call.close(status, byPeer); }
	static void end(Call &call, int status, const std::string &reason, bool byPeer) {
		call.end(status, reason, byPeer);
	}
	static void endAtStop(Call &call) { call.endAtStop(); }
	// Two floats in a row, the recording level first: a swap would compile.
	static void updateStats(Call &call, const std::shared_ptr<const CallStats> &stats, float recordLevel,
	                        float playLevel) {
		call.updateStats(stats, recordLevel, playLevel);
	}
	static void updateVideoStats(Call &call, const std::shared_ptr<CallStats> &stats,
	                             std::shared_ptr<const PayloadType> codec) {
		call.updateVideoStats(stats, std::move(codec));
	}
	static void receivedDtmf(Call &call, char dtmf) { call.receivedDtmf(dtmf); }
	static void decodedVideoFrame(Call &call) { call.decodedVideoFrame(); }
	// Returns a maker, not a capture: whoever runs it owns the capture it yields.
	static std::function<std::unique_ptr<media::VideoCapture>()> shareScreen(Call &call) { return call.shareScreen(); }

	// Media security.
	static void applyEncryption(Call &call, const media::EncryptionState &state) { call.applyEncryption(state); }
	static void failEncryption(Call &call) { call.failEncryption(); }
	static void applyTokenVerdict(Call &call, bool verified) { call.applyTokenVerdict(verified); }

	// Call control.
	static void applyChange(Call &call, const CallModified &change, std::shared_ptr<const PayloadType> codec) {
		call.applyChange(change, std::move(codec));
	}
	static void referred(Call &call, const std::shared_ptr<const Address> &target) { call.referred(target); }
	static void holdForTransfer(Call &call) { call.holdForTransfer(); }
	static void transferProgressed(Call &call, int status) { call.transferProgressed(status); }
	static void endTransferred(Call &call) { call.endTransferred(); }
	static int takeReferrer(Call &call) { return call.takeReferrer(); }
	static void setReferrer(Call &call, int id) { call.setReferrer(id); }

	// Conferences.
	static void joinConference(Call &call, const std::shared_ptr<Conference> &conference) {
		call.joinConference(conference);
	}
	static void leaveConference(Call &call) { call.leaveConference(); }
	// The conference's source, for the call's own capture.
	static void useVideoSource(Call &call, const std::shared_ptr<const VideoSourceDescriptor> &descriptor) {
		call.useVideoSource(descriptor);
	}
};

} // namespace vantrope::internal
