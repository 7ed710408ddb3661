#pragma once

namespace vantrope::media {

// The bit rate a video sender aims at, steered by the peer's receiver reports: lowered when
// they tell of losses, raised slowly while they tell of none, never above the ceiling.
class BitrateController {
public:
	// Below this, pictures would no longer be worth sending.
	static constexpr int kMinKbps = 50;

	explicit BitrateController(int ceilingKbps = 600) { setCeiling(ceilingKbps); }
	// A new ceiling (the call's upload bandwidth); a target above it comes down at once.
	void setCeiling(int kbps);
	// One report's fraction of our packets lost over its interval, 0 to 1; the target that follows.
	int onReport(double fractionLost);
	int target() const { return mTarget; }
	int ceiling() const { return mCeiling; }

private:
	int mCeiling = 600;
	int mTarget = 600;
};

} // namespace vantrope::media
