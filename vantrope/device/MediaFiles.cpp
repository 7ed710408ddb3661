#include "vantrope/device/MediaFiles.h"

#include <algorithm>

#include "vantrope/Core.h"
#include "vantrope/Player.h"
#include "vantrope/Recorder.h"
#include "vantrope/fw/FwFactory.h"

namespace vantrope::internal {

namespace {
// Runs `step` on each live object of `objects` and forgets those that are gone.
template <class T, class Step> void forEachLive(std::vector<std::weak_ptr<T>> &objects, Step step) {
	std::erase_if(objects, [](const std::weak_ptr<T> &object) { return object.expired(); });
	// A listener may make or release a player while it is told: go over a copy.
	const auto snapshot = objects;
	for (const auto &weak : snapshot)
		if (const auto object = weak.lock()) step(*object);
}
} // namespace

void MediaFiles::iterate() {
	forEachLive(mRecorders, [](Recorder &recorder) { recorder.iterate(); });
	forEachLive(mPlayers, [](Player &player) { player.iterate(); });
}

bool MediaFiles::active() const {
	const auto playing = [](const std::weak_ptr<Player> &weak) {
		const auto player = weak.lock();
		return player && player->getState() == Player::State::Playing;
	};
	const auto recording = [](const std::weak_ptr<Recorder> &weak) {
		const auto recorder = weak.lock();
		return recorder && recorder->getState() == Recorder::State::Running;
	};
	return std::any_of(mPlayers.begin(), mPlayers.end(), playing) ||
	       std::any_of(mRecorders.begin(), mRecorders.end(), recording);
}

FWSndCardManager *soundCards(const std::weak_ptr<Core> &core) {
	const auto live = core.lock();
	FWFactory *factory = live ? live->getFwFactory() : nullptr;
	return factory ? factory->cardManager() : nullptr;
}

} // namespace vantrope::internal
