#include "vantrope/media/SpeakerSelection.h"

namespace vantrope::media {

bool SpeakerSelection::update(const std::map<int, int> &levels, uint64_t nowMs) {
	const std::set<int> speakingBefore = mSpeaking;
	const int activeBefore = mActive;
	for (auto it = mVoices.begin(); it != mVoices.end();)
		it = levels.count(it->first) ? std::next(it) : mVoices.erase(it);
	for (auto it = mSpeaking.begin(); it != mSpeaking.end();)
		it = levels.count(*it) ? std::next(it) : mSpeaking.erase(it);
	if (!levels.count(mPrevious)) mPrevious = kNone;
	if (!levels.count(mActive)) mActive = kNone;

	for (const auto &[key, level] : levels) {
		Voice &voice = mVoices[key];
		if (level >= kLoud) {
			if (!mSpeaking.count(key)) voice.since = nowMs;
			voice.loudAt = nowMs;
			mSpeaking.insert(key);
		} else if (mSpeaking.count(key) && nowMs - voice.loudAt > kPauseMs) {
			mSpeaking.erase(key);
		}
	}

	// The floor is free when nobody holds it or its holder is quiet: the one who has spoken
	// longest takes it, at once when nobody held it, after the hold time otherwise.
	if (!mSpeaking.count(mActive)) {
		int candidate = kNone;
		for (const int key : mSpeaking)
			if (key != mActive && (candidate == kNone || mVoices[key].since < mVoices[candidate].since))
				candidate = key;
		if (candidate != kNone && (mActive == kNone || nowMs - mVoices[candidate].since >= kHoldMs)) {
			if (mActive != kNone) mPrevious = mActive;
			mActive = candidate;
		}
	}
	return mSpeaking != speakingBefore || mActive != activeBefore;
}

} // namespace vantrope::media
