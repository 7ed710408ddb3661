#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vantrope/Conference.h"
#include "vantrope/Enums.h"
#include "vantrope/VideoSourceDescriptor.h"

namespace vantrope {

class Account;
class AudioDevice;
class PayloadType;
namespace internal {
struct CallParamsAccess;
}

// What a call is placed or answered with.
class CallParams {
public:
	std::shared_ptr<CallParams> clone() const { return std::make_shared<CallParams>(*this); }

	bool videoEnabled() const { return mVideo; }
	void enableVideo(bool enabled) { mVideo = enabled; }
	bool cameraEnabled() const { return mCamera; }
	void enableCamera(bool enabled) { mCamera = enabled; }
	MediaDirection getVideoDirection() const { return mVideoDirection; }
	void setVideoDirection(MediaDirection direction) { mVideoDirection = direction; }
	MediaDirection getAudioDirection() const { return mAudioDirection; }
	void setAudioDirection(MediaDirection direction) { mAudioDirection = direction; }
	bool micEnabled() const { return mMic; }
	void enableMic(bool enabled) { mMic = enabled; }
	MediaEncryption getMediaEncryption() const { return mEncryption; }
	void setMediaEncryption(MediaEncryption encryption) { mEncryption = encryption; }
	std::shared_ptr<Account> getAccount() const { return mAccount; }
	void setAccount(const std::shared_ptr<Account> &account) { mAccount = account; }
	std::string getRecordFile() const { return mRecordFile; }
	void setRecordFile(const std::string &path) { mRecordFile = path; }
	bool isRecording() const { return mRecording; }

	// The sound devices of this call; null: the core's current ones.
	std::shared_ptr<AudioDevice> getInputAudioDevice() const { return mInputDevice; }
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) { mInputDevice = device; }
	std::shared_ptr<AudioDevice> getOutputAudioDevice() const { return mOutputDevice; }
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) { mOutputDevice = device; }
	// Sent as header lines of the INVITE.
	void addCustomHeader(const std::string &name, const std::string &value);
	std::string getCustomHeader(const std::string &name) const;
	const std::vector<std::pair<std::string, std::string>> &customHeaders() const { return mHeaders; }

	// The codec in use, once the call is running; null before.
	std::shared_ptr<const PayloadType> getUsedAudioPayloadType() const { return mUsedAudio; }
	// Of a running call's current parameters: the video codec, the sizes of the pictures sent
	// and shown, and their rates in pictures a second; null and 0 while none run.
	std::shared_ptr<const PayloadType> getUsedVideoPayloadType() const { return mUsedVideo; }
	std::shared_ptr<const VideoDefinition> getSentVideoDefinition() const { return mSentDefinition; }
	std::shared_ptr<const VideoDefinition> getReceivedVideoDefinition() const { return mReceivedDefinition; }
	float getSentFramerate() const { return mSentFps; }
	float getReceivedFramerate() const { return mReceivedFps; }
	// How a conference shows its participants to this call, and whether the call shares a screen.
	Conference::Layout getConferenceVideoLayout() const { return mLayout; }
	void setConferenceVideoLayout(Conference::Layout layout) { mLayout = layout; }
	bool screenSharingEnabled() const { return mScreenSharing; }
	void enableScreenSharing(bool enabled) { mScreenSharing = enabled; }
	// Whether a call can be updated with them: both directions are ones an offer can carry.
	bool isValid() const {
		return mVideoDirection != MediaDirection::Invalid && mAudioDirection != MediaDirection::Invalid;
	}

private:
	friend struct internal::CallParamsAccess;
	bool mVideo = false;
	bool mCamera = false;
	MediaDirection mVideoDirection = MediaDirection::RecvOnly;
	MediaDirection mAudioDirection = MediaDirection::SendRecv;
	bool mMic = true;
	MediaEncryption mEncryption = MediaEncryption::None;
	std::shared_ptr<Account> mAccount;
	std::string mRecordFile;
	bool mRecording = false;
	std::vector<std::pair<std::string, std::string>> mHeaders;
	std::shared_ptr<AudioDevice> mInputDevice;
	std::shared_ptr<AudioDevice> mOutputDevice;
	std::shared_ptr<const PayloadType> mUsedAudio;
	std::shared_ptr<const PayloadType> mUsedVideo;
	std::shared_ptr<const VideoDefinition> mSentDefinition;
	std::shared_ptr<const VideoDefinition> mReceivedDefinition;
	float mSentFps = 0.f;
	float mReceivedFps = 0.f;
	Conference::Layout mLayout = Conference::Layout::Grid;
	bool mScreenSharing = false;
};

} // namespace vantrope
