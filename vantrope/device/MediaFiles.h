#pragma once

#include <memory>
#include <vector>

struct FWSndCardManager;

namespace vantrope {
class Core;
class Player;
class Recorder;
} // namespace vantrope

namespace vantrope::internal {

// The players and recorders a core made, kept going from its iterate() for as long as
// someone holds them.
class MediaFiles {
public:
	void add(const std::shared_ptr<Player> &player) { mPlayers.push_back(player); }
	void add(const std::shared_ptr<Recorder> &recorder) { mRecorders.push_back(recorder); }
	// Feeds the players and the recorders; listeners hear of the end of a file from here.
	void iterate();
	// Whether one plays or records: iterate() has work at each tick.
	bool active() const;

private:
	std::vector<std::weak_ptr<Player>> mPlayers;
	std::vector<std::weak_ptr<Recorder>> mRecorders;
};

// The sound cards of `core`; null once it is gone (the null devices stand in).
FWSndCardManager *soundCards(const std::weak_ptr<Core> &core);

} // namespace vantrope::internal
