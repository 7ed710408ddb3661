/*
 * Sorts packets by signed differences of sequence numbers and timestamps, so that order survives
 * wraparound. classify judges each packet against the picture being gathered and the last one
 * closed; begin, reach and close move that state on.
 */
#include "vantrope/media/RtpPictureWindow.h"

#include <algorithm>

namespace vantrope::media {

RtpPictureWindow::Packet RtpPictureWindow::classify(uint16_t sequence, uint32_t rtpTimestamp) {
	if (isStale(sequence, rtpTimestamp)) {
		// The 33rd stale packet in a row gives Restart; one that is not stale resets the count.
		if (++mStaleRun <= kMaxStaleRun) return Packet::Late;
		mStaleRun = 0;
		mGathering = mHaveLast = mRefusing = false;
		return Packet::Restart;
	}
	mStaleRun = 0;
	if (mRefusing && rtpTimestamp == mRefusedTimestamp) return Packet::Late;
	mRefusing = false;
	return mGathering && rtpTimestamp != mTimestamp ? Packet::NextPicture : Packet::Current;
}

bool RtpPictureWindow::begin(uint16_t sequence, uint32_t rtpTimestamp) {
	if (mGathering) return false;
	mGathering = true;
	mTimestamp = rtpTimestamp;
	mBase = sequence;
	mHighest = 0;
	return true;
}

void RtpPictureWindow::reach(int offset) {
	mHighest = std::max(mHighest, offset);
}

void RtpPictureWindow::close() {
	mHaveLast = true;
	mLastSequence = uint16_t(mBase + mHighest);
	mLastTimestamp = mTimestamp;
	mGathering = false;
}

void RtpPictureWindow::refuse() {
	mRefusing = true;
	mRefusedTimestamp = mTimestamp;
}

bool RtpPictureWindow::isStale(uint16_t sequence, uint32_t rtpTimestamp) const {
	if (mGathering && int32_t(rtpTimestamp - mTimestamp) < 0) return true;
	// After sequence 65535, 2 differs by 3 and is new, while 65530 differs by -5 and is stale.
	return mHaveLast &&
	       (int16_t(uint16_t(sequence - mLastSequence)) <= 0 || int32_t(rtpTimestamp - mLastTimestamp) <= 0);
}

} // namespace vantrope::media
