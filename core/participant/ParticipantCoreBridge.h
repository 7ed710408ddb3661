#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QString>
#include <memory>

namespace vantrope {
class Friend;
} // namespace vantrope
class ParticipantCore;
class ParticipantModel;

// The participant's SIP-thread half: it tells whether an address is the local user's and follows
// the contacts of the participant's address, and hands the participant the results.
class ParticipantCoreBridge : public Bridge<ParticipantCore, ParticipantModel>, public AbstractObject {
public:
	ParticipantCoreBridge(Road road, std::shared_ptr<ParticipantModel> model);
	~ParticipantCoreBridge() override;

	// Whether `address`, the participant's new one, is the local user's.
	void refreshIsMe(const QString &address);
	// A contact of the participant's address changed or went: its name is handed over.
	void onContactChanged(const std::shared_ptr<vantrope::Friend> &contact, bool removed);

private:
	std::shared_ptr<ParticipantModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
