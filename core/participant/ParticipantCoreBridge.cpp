#include "core/participant/ParticipantCoreBridge.h"

#include "base/StringConversion.h"
#include "core/participant/ParticipantCore.h"
#include "model/participant/ParticipantModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"

// Its lines are the participant's: they keep the core's name.
QString ParticipantCoreBridge::getClassName() const {
	return QStringLiteral("ParticipantCore");
}

ParticipantCoreBridge::ParticipantCoreBridge(Road road, std::shared_ptr<ParticipantModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

ParticipantCoreBridge::~ParticipantCoreBridge() = default;

void ParticipantCoreBridge::refreshIsMe(const QString &address) {
	const bool local = ToolModel::isLocal(address);
	toCore([local](ParticipantCore &participant) { participant.setIsMe(local); });
}

void ParticipantCoreBridge::onContactChanged(const std::shared_ptr<vantrope::Friend> &contact, bool removed) {
	const auto own = mModel->getAddress();
	if (!contact || !own) return;
	for (const auto &address : contact->getAddresses()) {
		if (!address || !address->weakEqual(own)) continue;
		// A contact that goes leaves the name its address would have without it.
		const QString name = removed ? ToolModel::getDisplayNameOfAddress(own)
		                             : StringConversion::cppStringToQString(address->getDisplayName());
		toCore([name](ParticipantCore &participant) { participant.setDisplayName(name); });
		return;
	}
}
