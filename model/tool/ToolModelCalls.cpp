/*
 * Places calls from the default account, either to one address or as a group call. A single call
 * checks the account and the address, fills fresh call parameters and hands them to the core. A
 * group call takes two steps, first the conference and then the invitations, each with parameters
 * of its own. Reasons for a refusal travel back through an optional text, so the pointer is tested
 * before each write.
 */
#include "model/tool/ToolModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "model/call/CallModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"

//--------------------------------------------------------------------------------------------------
// Calls

bool ToolModel::createCall(const QString &sipAddress, const QVariantMap &options, const QString &prepareTransferAddress,
                           const QHash<QString, QString> &headers, vantrope::MediaEncryption mediaEncryption,
                           QString *errorMessage) {
	Q_UNUSED(prepareTransferAddress)
	qCInfo(lcCore).noquote() << "ToolModel: create call with" << sipAddress;
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	// A missing core also ends here, as it leaves the account null; the code below can use the
	// core without testing it again.
	if (!account || account->getState() != vantrope::RegistrationState::Ok) {
		if (errorMessage) *errorMessage = tr("Your account is offline. Reconnect before placing a call.");
		return false;
	}
	const bool localVideoEnabled = options.value("localVideoEnabled", false).toBool();
	auto address = interpretUrl(sipAddress);
	if (!address) {
		qCCritical(lcCore).noquote() << "[" + QStringLiteral("ToolModel") +
		                                    "] The calling address is not an interpretable SIP address: " + sipAddress;
		if (errorMessage) *errorMessage = tr("call_error_uninterpretable_sip_address").arg(sipAddress);
		return false;
	}
	// Meetings are always encrypted end to end.
	if (sipCore->findConferenceInformationFromUri(address)) mediaEncryption = vantrope::MediaEncryption::ZRTP;
	// Under do-not-disturb the user still hears the tones of a call they place.
	if (auto settings = SettingsModel::getInstance(); settings && SettingsModel::dndEnabled(sipCore->getConfig()))
		settings->setCallToneIndicationsEnabled(true);

	auto params = sipCore->createCallParams(nullptr);
	// One option drives all three settings: when it is off, video and camera are disabled and the
	// direction is receive only, so no picture is sent.
	params->enableVideo(localVideoEnabled);
	params->enableCamera(localVideoEnabled);
	params->setVideoDirection(localVideoEnabled ? vantrope::MediaDirection::SendRecv
	                                            : vantrope::MediaDirection::RecvOnly);
	// The defaults differ: the microphone is on unless the options turn it off, video is off
	// unless they ask for it.
	params->enableMic(options.value("microEnabled", true).toBool());
	// The caller's choice, unless the address was that of a known meeting and ZRTP replaced it
	// above.
	params->setMediaEncryption(mediaEncryption);
	// The file has to be named before the invitation. A name already in the parameters is kept,
	// and when none can be made the call goes out without one.
	if (params->getRecordFile().empty()) {
		const std::string file = CallModel::newRecordFile(address);
		if (!file.empty()) params->setRecordFile(file);
	}
	// QHash has no fixed order, so the headers may be added in a different order from one run to
	// the next.
	for (auto header = headers.cbegin(); header != headers.cend(); ++header)
		params->addCustomHeader(StringConversion::qStringToCppString(header.key()),
		                        StringConversion::qStringToCppString(header.value()));
	if (auto defaultAccount = sipCore->getDefaultAccount()) params->setAccount(defaultAccount);
	return sipCore->inviteAddressWithParams(address, params) != nullptr;
}

std::shared_ptr<vantrope::Conference> ToolModel::createGroupCallConference(const QString &subject,
                                                                           QString *errorMessage) {
	auto sipCore = core();
	if (!sipCore) return nullptr;
	auto params = sipCore->createConferenceParams(nullptr);
	params->enableVideo(true);
	auto account = sipCore->getDefaultAccount();
	if (!account) {
		qCWarning(lcCore) << "No default account found, can't create group call";
		if (errorMessage) *errorMessage = tr("group_call_error_no_account");
		return nullptr;
	}
	params->setAccount(account);
	params->setSubject(StringConversion::qStringToCppString(subject));
	const auto settings = SettingsModel::getInstance();
	// Without settings the group call falls back to point-to-point security.
	params->setSecurityLevel(settings && settings->getCreateEndToEndEncryptedMeetingsAndGroupCalls()
	                             ? vantrope::Conference::SecurityLevel::EndToEnd
	                             : vantrope::Conference::SecurityLevel::PointToPoint);
	params->enableChat(true);
	return sipCore->createConferenceWithParams(params);
}

bool ToolModel::createGroupCall(const QString &subject, const std::list<QString> &participantAddresses,
                                QString *errorMessage) {
	auto conference = createGroupCallConference(subject, errorMessage);
	if (!conference) {
		qCWarning(lcCore) << "Could not create group call";
		// A precise reason from createGroupCallConference(), such as a missing default account, is
		// kept. The general text stands in when it gave none: no core, or a conference the core
		// did not create. The caller's text should therefore be empty at the start, or an old
		// message stays.
		if (errorMessage && errorMessage->isEmpty()) *errorMessage = tr("group_call_error_creation");
		return false;
	}
	// The core is there: the conference was just made with it.
	auto params = core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->setVideoDirection(vantrope::MediaDirection::RecvOnly);
	std::list<std::shared_ptr<vantrope::Address>> addresses;
	// An address that cannot be interpreted is left out and the others are still invited, so the
	// list may be shorter than the one given, or even empty.
	for (const auto &text : participantAddresses)
		if (auto address = interpretUrl(text)) addresses.push_back(address);
	if (conference->inviteParticipants(addresses, params) != 0) {
		qCWarning(lcCore) << "Failed to invite participants into group call";
		// The conference stays and the result is still true, so the message is the caller's only
		// sign of this failure.
		if (errorMessage) *errorMessage = tr("group_call_error_participants_invite");
	}
	return true;
}
