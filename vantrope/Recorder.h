#pragma once

#include <string>

#include "vantrope/EnumLists.h"

namespace vantrope {

// A sound recorder; what a voice message is made from: the file it wrote and how long it lasts.
class Recorder {
public:
	enum class State { VANTROPE_ENUM_RECORDER_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	Recorder() = default;
	Recorder(std::string file, int durationMs) : mFile(std::move(file)), mDuration(durationMs) {}
	std::string getFile() const { return mFile; }
	// Milliseconds.
	int getDuration() const { return mDuration; }

private:
	std::string mFile;
	int mDuration = 0;
};

} // namespace vantrope
