// The user's presence and that of contacts (presence/PresenceService.h).
#include "vantrope/Core.h"
#include "vantrope/Presence.h"
#include "vantrope/presence/PresenceService.h"

namespace vantrope {

// Each call makes a new model for the caller; this Core keeps no pointer to it.
std::shared_ptr<PresenceModel> Core::createPresenceModel() const {
	return std::make_shared<PresenceModel>();
}

// Asks mPresence at each call instead of keeping a pointer here.
std::shared_ptr<PresenceModel> Core::getPresenceModel() const {
	return mPresence->model();
}

std::shared_ptr<PresenceNote> Core::createPresenceNote(const std::string &content, const std::string &lang) const {
	return std::make_shared<PresenceNote>(content, lang);
}

} // namespace vantrope
