// The local conferences of a core, as its public face gives them.
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/conference/ConferenceService.h"

namespace vantrope {

internal::ConferenceService &Core::conferences() {
	return *mConferenceService;
}

std::shared_ptr<ConferenceParams> Core::createConferenceParams(const std::shared_ptr<Conference> &conference) const {
	return mConferenceService->createParams(conference);
}

std::shared_ptr<Conference> Core::createConferenceWithParams(const std::shared_ptr<const ConferenceParams> &params) {
	return mConferenceService->create(params);
}

std::list<std::shared_ptr<Conference>> Core::getConferences() const {
	return mConferenceService->list();
}

} // namespace vantrope
