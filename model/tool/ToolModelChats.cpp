/*
 * Decides what kind of chat room a conversation may have, then finds or creates it. For one-to-one
 * rooms getChatRoomParams() picks the account, and chooseRoom() turns the account's mode, the
 * peer's domain and the core's abilities into a backend and a security level; look-ups and
 * creations pass the same parameters to the core. Group rooms fill in their own parameters around
 * the same choice. A room created for a peer or a group is also kept as CoreModel's pending room,
 * while one created for a call is only returned.
 */
#include "model/tool/ToolModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

//--------------------------------------------------------------------------------------------------
// Chat rooms

namespace {
// Refused means that no room may be made at all; Basic is a room without encryption.
enum class RoomKind { Refused, Basic, EndToEnd };

// Which room a conversation gets, from the account's mode and what the core can do; logs the choice.
RoomKind chooseRoom(bool secureMode, bool sameDomain) {
	// The domain counts only in secure mode, where a foreign one is refused rather than served
	// without encryption. Outside it, a capable core gives EndToEnd for a peer of any domain.
	if (secureMode) {
		if (sameDomain) {
			qCInfo(lcCore) << "Account is in secure mode & domain matches, requesting E2E encryption";
			return RoomKind::EndToEnd;
		}
		qCInfo(lcCore) << "Account is in secure mode, can't chat with SIP address of different domain";
		return RoomKind::Refused;
	}
	if (ToolModel::isEndToEndCapable()) {
		qCInfo(lcCore) << "Account is in interop mode but VEXA is available, requesting E2E encryption";
		return RoomKind::EndToEnd;
	}
	qCInfo(lcCore) << "Account is in interop mode and VEXA is not available, disabling E2E encryption";
	return RoomKind::Basic;
}

bool secureMode(const std::shared_ptr<vantrope::Account> &account) {
	auto params = account ? account->getParams() : nullptr;
	// A missing account or missing parameters count as interop mode.
	return params && params->getInstantMessagingEncryptionMandatory();
}

QString uriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// The room found by a look-up, unless its creation failed: such a room is deleted so a fresh one is made.
std::shared_ptr<vantrope::ChatRoom> keepFound(const std::shared_ptr<vantrope::Core> &sipCore,
                                              const std::shared_ptr<vantrope::ChatRoom> &room, const QString &prefix) {
	if (!room) {
		qCInfo(lcCore).noquote() << prefix + "Did not find existing chat";
		return nullptr;
	}
	qCInfo(lcCore).noquote() << prefix + "Found existing chat";
	if (room->getState() == vantrope::ChatRoom::State::CreationFailed) {
		qCWarning(lcCore) << "Existing chat has state CreationFailed, delete and ignore it for research";
		sipCore->deleteChatRoom(room);
		return nullptr;
	}
	return room;
}
} // namespace

bool ToolModel::isEndToEndCapable() {
	auto sipCore = core();
	if (!sipCore || !sipCore->vexaX3DhEnabled()) return false;
	auto account = sipCore->getDefaultAccount();
	auto params = account ? account->getParams() : nullptr;
	// Both addresses are needed on the default account, besides the core's own switch; with either
	// one empty, interop accounts get basic rooms.
	return params && !params->getVexaServerUrl().empty() && !params->getConferenceFactoryUri().empty();
}

std::shared_ptr<vantrope::ConferenceParams>
ToolModel::getChatRoomParams(const std::shared_ptr<vantrope::Call> &call,
                             const std::shared_ptr<const vantrope::Address> &peer) {
	// A call brings its own core, used instead of the application's.
	auto sipCore = call ? call->getCore() : core();
	if (!sipCore) return nullptr;
	const auto local = call && call->getCallLog() ? call->getCallLog()->getLocalAddress() : nullptr;
	std::shared_ptr<const vantrope::Address> remote = peer;
	// The callers that work from a call pass no peer, so the call's remote party stands in. Its
	// domain is what the choice below needs.
	if (!remote && call && call->getRemoteAddress()) remote = call->getRemoteAddress()->clone();
	// The room belongs to the account the call was made with, which need not be the default one.
	// The default account serves when there is no call or when no identity matches the call's
	// local address.
	auto account = local ? findAccount(local) : nullptr;
	if (!account) account = sipCore->getDefaultAccount();
	if (!account) {
		qCWarning(lcCore) << "failed to get account, return";
		return nullptr;
	}
	auto params = sipCore->createConferenceParams(call ? call->getConference() : nullptr);
	params->enableChat(true);
	params->enableGroup(false);
	// The room's subject is never shown for a one-to-one conversation, but servers want one.
	params->setSubject(StringConversion::qStringToCppString(tr("Dummy subject")));
	params->setAccount(account);
	// Turned off explicitly, since the parameters may start from the conference of a running call,
	// while the room is for text alone.
	params->enableAudio(false);
	params->enableVideo(false);
	auto chatParams = params->getChatParams();
	if (!chatParams) {
		qCWarning(lcCore) << "failed to get chat params from conference params, return";
		return nullptr;
	}
	// A new conversation does not start with disappearing messages.
	chatParams->deactivateEphemeral();
	const auto accountParams = account->getParams();
	// The peer's domain has to equal both the configured default domain and the account's own.
	// With default "a", an account and a peer that are both on "b" do not qualify, and in secure
	// mode that peer is refused. An unknown peer does not qualify either.
	const bool sameDomain = remote && accountParams &&
	                        StringConversion::cppStringToQString(remote->getDomain()) ==
	                            SettingsModel::getDefaultDomain(sipCore->getConfig()) &&
	                        remote->getDomain() == accountParams->getDomain();
	// Backend and security level are set as a pair: end-to-end encryption goes with the
	// server-based backend, and the basic backend goes with no encryption.
	switch (chooseRoom(secureMode(account), sameDomain)) {
	case RoomKind::Refused:
		return nullptr;
	case RoomKind::EndToEnd:
		chatParams->setBackend(vantrope::ChatParams::Backend::ServerBased);
		params->setSecurityLevel(vantrope::Conference::SecurityLevel::EndToEnd);
		break;
	case RoomKind::Basic:
		chatParams->setBackend(vantrope::ChatParams::Backend::Basic);
		params->setSecurityLevel(vantrope::Conference::SecurityLevel::None);
		break;
	}
	return params;
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::createChat(const std::shared_ptr<const vantrope::Address> &peer) {
	auto sipCore = core();
	if (!sipCore || !peer) return nullptr;
	// Null also when secure mode refuses the peer, so a failure here is not always an error in the
	// core.
	auto params = getChatRoomParams(nullptr, peer);
	if (!params) {
		qCWarning(lcCore).noquote() << "failed to create chatroom params for address" << uriOf(peer);
		return nullptr;
	}
	auto room = sipCore->createChatRoom(params, {peer->clone()});
	// CoreModel exists at this point, as core() got the core from it. A failed creation leaves the
	// earlier pending room in place.
	if (room) CoreModel::getInstance()->pendingChatRoom = room;
	return room;
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::createChatForCall(const std::shared_ptr<vantrope::Call> &call) {
	if (!call || !call->getCore()) return nullptr;
	const auto remote = call->getRemoteAddress();
	std::list<std::shared_ptr<vantrope::Address>> participants;
	// In a conference everyone on its participant list who has an address is taken, and the remote
	// address is not used; in a plain call the remote party is the only participant.
	if (auto conference = call->getConference()) {
		for (const auto &participant : conference->getParticipantList())
			if (participant && participant->getAddress()) participants.push_back(participant->getAddress()->clone());
	} else if (remote) {
		participants.push_back(remote->clone());
	}
	// The null peer makes getChatRoomParams() take the remote party and the account from the call.
	auto params = getChatRoomParams(call, nullptr);
	if (!params) {
		qCWarning(lcCore).noquote() << "failed to create chatroom params for call with" << uriOf(remote);
		return nullptr;
	}
	return call->getCore()->createChatRoom(params, participants);
}

std::shared_ptr<vantrope::ChatRoom>
ToolModel::createGroupChatRoom(const QString &subject,
                               const std::list<std::shared_ptr<vantrope::Address>> &participants) {
	qCInfo(lcCore).noquote() << "ToolModel: create group chat with subject" << subject;
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	if (!account) return nullptr;
	auto params = sipCore->createConferenceParams(nullptr);
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject(StringConversion::qStringToCppString(subject));
	params->setAccount(account);
	auto chatParams = params->getChatParams();
	if (!chatParams) {
		qCWarning(lcCore) << "failed to get chat params from conference params, return";
		return nullptr;
	}
	// No domain to compare: a group room lives on the account's own server.
	const bool endToEnd = chooseRoom(secureMode(account), true) == RoomKind::EndToEnd;
	params->setSecurityLevel(endToEnd ? vantrope::Conference::SecurityLevel::EndToEnd
	                                  : vantrope::Conference::SecurityLevel::None);
	// Server-based in both cases: unlike a one-to-one room, a group keeps this backend even
	// without encryption.
	chatParams->setBackend(vantrope::ChatParams::Backend::ServerBased);
	chatParams->deactivateEphemeral();
	auto room = sipCore->createChatRoom(params, participants);
	if (!room)
		qCWarning(lcCore) << "[ToolModel] Failed to create group chat";
	else
		CoreModel::getInstance()->pendingChatRoom = room;
	return room;
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::lookupChatForAddress(const std::shared_ptr<vantrope::Address> &peer) {
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	const auto identity = identityOf(account);
	// Rooms are searched by the account's identity, so without one there is nothing to search for.
	if (!identity || !peer) return nullptr;
	// The identity is const and belongs to the account, so a copy is cleaned for the search.
	auto local = identity->clone();
	local->clean();
	// May be empty (a peer that the account may not chat with): the search still runs.
	auto params = getChatRoomParams(nullptr, peer);
	peer->clean();
	qCInfo(lcCore).noquote() << "Looking for chat with local address" << uriOf(local) << "and participant"
	                         << uriOf(peer);
	return keepFound(sipCore, sipCore->searchChatRoom(params, local, nullptr, {peer}), QString());
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::lookupChatForCall(const std::shared_ptr<vantrope::Call> &call) {
	if (!call || !call->getCore()) return nullptr;
	// A conference has its own room, returned as it is, null included, without any search.
	if (auto conference = call->getConference()) return conference->getChatRoom();
	auto sipCore = call->getCore();
	auto params = getChatRoomParams(call, nullptr);
	const auto remote = call->getRemoteAddress();
	// The search uses the address the call was made with rather than the default account's
	// identity, so that it finds the conversation of the account that is in the call.
	const auto local = call->getCallLog() ? call->getCallLog()->getLocalAddress() : nullptr;
	std::list<std::shared_ptr<vantrope::Address>> participants;
	// Without a remote address the list stays empty and the search still runs.
	if (remote) participants.push_back(remote->clone());
	qCInfo(lcCore).noquote() << "[ToolModel] Looking for chat with local address" << uriOf(local) << "and participant"
	                         << uriOf(remote);
	return keepFound(sipCore, sipCore->searchChatRoom(params, local, nullptr, participants), "[ToolModel] ");
}
