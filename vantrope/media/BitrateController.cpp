#include "vantrope/media/BitrateController.h"

#include <algorithm>
#include <cmath>

namespace vantrope::media {

namespace {
// Losses up to this are the network's noise: the rate holds. Above the next, it goes down.
constexpr double kHoldLoss = 0.02;
constexpr double kLowerLoss = 0.10;
// Up by this share of the target per clean report.
constexpr double kRaise = 0.08;
} // namespace

void BitrateController::setCeiling(int kbps) {
	const bool first = mTarget == mCeiling;
	mCeiling = std::max(kbps, kMinKbps);
	// A target at the ceiling follows it up; one lowered by losses stays where they put it.
	if (first || mTarget > mCeiling) mTarget = mCeiling;
}

int BitrateController::onReport(double fractionLost) {
	double target = mTarget;
	if (fractionLost > kLowerLoss)
		target *= 1.0 - 0.5 * std::min(fractionLost, 1.0);
	else if (fractionLost < kHoldLoss)
		target = std::max(target * (1.0 + kRaise), target + 1.0);
	mTarget = std::clamp(static_cast<int>(std::lround(target)), kMinKbps, mCeiling);
	return mTarget;
}

} // namespace vantrope::media
