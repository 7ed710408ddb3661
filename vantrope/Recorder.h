#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/EnumLists.h"
#include "vantrope/RecorderParams.h"
#include "vantrope/media/MediaFileWriter.h"

namespace vantrope {

class Core;

namespace media {
class AudioCapture;
}

// A sound recorder, what a voice message is made from: it records the capture
// device into a file (Opus in Matroska; PCM when the file's name ends in ".wav").
// Used in the core's thread; the core's iterate() moves what the device captured
// into the file. It stays readable once closed.
class Recorder {
public:
	enum class State { VANTROPE_ENUM_RECORDER_STATE(VANTROPE_LIBRARY_ENUMERATOR) };
	static constexpr int kRate = 48000;

	Recorder();
	// A recording already made.
	Recorder(std::string file, int durationMs);
	// Records from a card of `core`. On a card that is gone, on the null card, or once the core is gone,
	// the sound comes from `nullCaptureWav` when one is named.
	Recorder(RecorderParams params, std::weak_ptr<Core> core, std::string captureCardId, std::string nullCaptureWav);
	~Recorder();
	Recorder(const Recorder &) = delete;
	Recorder &operator=(const Recorder &) = delete;

	// Makes the file, paused: 0, or -1 when it cannot be made or a recording is open.
	int open(const std::string &path);
	// 0, or -1 without an open file.
	int start();
	int pause();
	// Ends the recording and completes its file.
	void close();
	State getState() const { return mState; }
	std::string getFile() const { return mFile; }
	// Milliseconds.
	int getDuration() const;
	// The level of what was captured last, in dBFS (-120 for silence).
	float getCaptureVolume() const { return mCaptureVolume; }
	const RecorderParams &getParams() const { return mParams; }

	// From the core's iterate(): moves what the device captured since into the file.
	void iterate();

private:
	void takeCaptured();

	RecorderParams mParams;
	std::weak_ptr<Core> mCore;
	std::string mCaptureCardId;
	std::string mNullCaptureWav;
	std::string mFile;
	int mDuration = 0;
	State mState = State::Closed;
	media::MediaFileWriter mWriter;
	std::unique_ptr<media::AudioCapture> mCapture;
	std::chrono::steady_clock::time_point mStartedAt;
	int64_t mCaptured = 0; // samples since mStartedAt
	std::vector<int16_t> mSamples;
	float mCaptureVolume = -120.f;
};

} // namespace vantrope
