#pragma once

// Group conversations at the tests' conference focus, for peer cores and the application's core.

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QString>
#include <list>
#include <memory>

namespace groupchats {

// `core` speaks as `identity`, registering nowhere, and makes its groups at `factory`.
inline bool useFactory(const std::shared_ptr<vantrope::Core> &core, const QString &identity, const QString &factory) {
	auto params = core->createAccountParams();
	params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity.toStdString()));
	params->setConferenceFactoryAddress(vantrope::Factory::get()->createAddress(factory.toStdString()));
	params->enableRegister(false);
	auto account = core->createAccount(params);
	if (core->addAccount(account) != 0) return false;
	core->setDefaultAccount(account);
	return true;
}

// `core` asks its conference factory for the group `subject` with `members`: the room, in creation.
inline std::shared_ptr<vantrope::ChatRoom> createGroup(const std::shared_ptr<vantrope::Core> &core,
                                                       const QString &subject,
                                                       const std::list<std::shared_ptr<vantrope::Address>> &members) {
	auto params = core->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject(subject.toStdString());
	params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
	return core->createChatRoom(params, members);
}

// The group room of `core` the focus has made (the one of that subject when one is given), or null.
inline std::shared_ptr<vantrope::ChatRoom> groupRoomOf(const std::shared_ptr<vantrope::Core> &core,
                                                       const std::string &subject = {}) {
	for (const auto &room : core->getChatRooms())
		if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created &&
		    (subject.empty() || room->getSubject() == subject))
			return room;
	return nullptr;
}

} // namespace groupchats
