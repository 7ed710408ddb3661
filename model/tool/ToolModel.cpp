#include "model/tool/ToolModel.h"

#include "app/LogCategories.h"
#include "app/paths/AppPaths.h"
#include "app/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/setting/SettingsModel.h"
#include "tool/CodecManifest.h"
#include "tool/UriTools.h"
#include "tool/Utils.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/Presence.h"

#include <QColor>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

DEFINE_ABSTRACT_OBJECT(ToolModel)

namespace {
std::shared_ptr<vantrope::Core> core() {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

std::shared_ptr<const vantrope::Address> identityOf(const std::shared_ptr<vantrope::Account> &account) {
	auto params = account ? account->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

bool sameUser(const std::shared_ptr<const vantrope::Address> &a, const std::shared_ptr<const vantrope::Address> &b) {
	return a && b && a->weakEqual(b);
}
} // namespace

QString ToolModel::log() {
	return QStringLiteral("[%1]: %2").arg("ToolModel", "%1");
}

QString ToolModel::computeUserAgent(const std::shared_ptr<vantrope::Config> &config) {
	QString device = SettingsModel::getDeviceName(config);
	device.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
	return QStringLiteral("%1 (%2) %3 Qt/%4 VantropeSDK")
	    .arg(Utils::getApplicationProduct())
	    .arg(device)
	    .arg(Utils::getOsProduct())
	    .arg(qVersion())
	    .remove('\'');
}

std::shared_ptr<vantrope::Address> ToolModel::interpretUrl(const QString &address) {
	auto sipCore = core();
	if (address.isEmpty() || !sipCore) return nullptr;
	if (auto result = sipCore->interpretUrl(Utils::qStringToCppString(address), false)) return result;
	// "sip:" before a text the library refuses: tried once more without it.
	QStringList parts = address.split(':');
	if (parts.first() != "sip") return nullptr;
	parts.removeFirst();
	return sipCore->interpretUrl(Utils::qStringToCppString(parts.join(':')), false);
}

std::shared_ptr<vantrope::Account> ToolModel::findAccount(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return nullptr;
	for (const auto &account : sipCore->getAccountList())
		if (sameUser(identityOf(account), address)) return account;
	return nullptr;
}

std::shared_ptr<vantrope::Account> ToolModel::findAccountForAddressText(const QString &address) {
	return findAccount(interpretUrl(address));
}

bool ToolModel::isMe(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return false;
	auto account = sipCore->getDefaultAccount();
	if (!account) return findAccount(address) != nullptr;
	return sameUser(account->getContactAddress(), address);
}

bool ToolModel::isLocal(const QString &address) {
	auto sipCore = core();
	auto interpreted = interpretUrl(address);
	if (!sipCore || !interpreted) return false;
	if (auto account = sipCore->getDefaultAccount()) return sameUser(account->getContactAddress(), interpreted);
	for (const auto &account : sipCore->getAccountList())
		if (sameUser(account->getContactAddress(), interpreted)) return true;
	return false;
}

bool ToolModel::isLocalAddressText(const QString &address) {
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	return account && sameUser(account->getContactAddress(), interpretUrl(address));
}

bool ToolModel::isMeInConference(const std::shared_ptr<const vantrope::Conference> &conference,
                                 const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	if (!conference || !device) return false;
	auto me = conference->getMe();
	auto account = me ? findAccount(me->getAddress()) : nullptr;
	auto contact = account ? account->getContactAddress() : nullptr;
	auto address = device->getAddress();
	// Full equality: the user's other devices share the user part and differ in the rest.
	return contact && address && address->equal(contact);
}

QString ToolModel::getAccountConfigSection(const std::shared_ptr<vantrope::Account> &account) {
	auto sipCore = core();
	if (sipCore && account) {
		int index = 0;
		for (const auto &own : sipCore->getAccountList()) {
			if (own == account) return QStringLiteral("proxy_%1").arg(index);
			++index;
		}
	}
	return QStringLiteral("account");
}

std::shared_ptr<vantrope::Call> ToolModel::getCallByRemoteAddress(const QString &address) {
	auto sipCore = core();
	auto interpreted = interpretUrl(address);
	return sipCore && interpreted ? sipCore->getCallByRemoteAddress2(interpreted) : nullptr;
}

std::shared_ptr<vantrope::Friend>
ToolModel::findFriendByAddress(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return nullptr;
	auto friends = FriendsManager::getInstance();
	const QString key = Utils::cppStringToQString(address->asStringUriOnly());
	if (friends->isInKnownFriends(key)) return friends->getKnownFriendAtAddress(key);
	if (friends->isInUnknownFriends(key)) return friends->getUnknownFriendAtAddress(key);
	if (auto contact = sipCore->findFriend(address)) {
		friends->storeKnownFriend(key, contact);
		return contact;
	}
	if (!friends->isInOtherAddresses(key)) {
		friends->storeOtherAddress(key);
		if (!sipCore->getRemoteContactDirectories().empty())
			qCDebug(lcCore).noquote() << "Couldn't find friend" << '"' + key + '"'
			                          << "in core or in maps, use magic search";
	}
	return nullptr;
}

std::shared_ptr<vantrope::Friend> ToolModel::findFriendByAddressText(const QString &address) {
	return findFriendByAddress(interpretUrl(address));
}

bool ToolModel::friendIsInFriendList(const std::shared_ptr<const vantrope::FriendList> &list,
                                     const std::shared_ptr<const vantrope::Friend> &contact) {
	if (!list) return false;
	for (const auto &member : list->getFriends())
		if (member == contact) return true;
	return false;
}

std::shared_ptr<vantrope::FriendList> ToolModel::getFriendList(const std::string &name) {
	auto sipCore = core();
	if (!sipCore) return nullptr;
	if (auto list = sipCore->getFriendListByName(name)) return list;
	auto list = sipCore->createFriendList();
	list->setDisplayName(name);
	if (name == "ldap_friends") list->setType(vantrope::FriendList::Type::ApplicationCache);
	sipCore->addFriendList(list);
	return list;
}

std::shared_ptr<vantrope::FriendList> ToolModel::getAppFriendList() {
	return getFriendList("app_friends");
}

std::shared_ptr<vantrope::FriendList> ToolModel::getLdapFriendList() {
	return getFriendList("ldap_friends");
}

QString ToolModel::getDisplayNameOfAddress(const std::shared_ptr<const vantrope::Address> &address) {
	if (!address) return {};
	if (auto contact = findFriendByAddress(address); contact && !contact->getName().empty())
		return Utils::cppStringToQString(contact->getName());
	if (!address->getDisplayName().empty()) return Utils::cppStringToQString(address->getDisplayName());
	if (auto sipCore = core()) {
		for (const auto &account : sipCore->getAccountList()) {
			auto identity = identityOf(account);
			if (!identity || !identity->weakEqual(address)) continue;
			if (!identity->getDisplayName().empty()) return Utils::cppStringToQString(identity->getDisplayName());
			break;
		}
	}
	if (!address->getUsername().empty()) return Utils::cppStringToQString(address->getUsername());
	return Utils::cppStringToQString(address->asStringUriOnly());
}

QString ToolModel::getDisplayName(const QString &address) {
	Thread::checkSipThread(QStringLiteral("ToolModel : %1").arg(Q_FUNC_INFO));
	const QString name = getDisplayNameOfAddress(interpretUrl(address));
	return name.isEmpty() ? address : name;
}

QVariantMap ToolModel::audioDeviceToMap(const std::shared_ptr<vantrope::AudioDevice> &device) {
	if (!device)
		return {{"id", QString()},
		        {"display_name", QCoreApplication::translate("ToolModel", "unknown_audio_device_name")}};
	return {{"id", Utils::cppStringToQString(device->getId())},
	        {"display_name", Utils::cppStringToQString(device->getDriverName()) + ": " +
	                             Utils::cppStringToQString(device->getDeviceName())}};
}

std::shared_ptr<vantrope::AudioDevice> ToolModel::findAudioDevice(const QString &id, int capability) {
	const std::string wanted = Utils::qStringToCppString(id);
	auto core = CoreModel::getInstance()->getCore();
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(static_cast<vantrope::AudioDevice::Capabilities>(capability)) &&
		    device->getId() == wanted)
			return device;
	return nullptr;
}

//--------------------------------------------------------------------------------------------------
// Message summaries

namespace {
// The summary of one content; `final` tells whether it ends the walk over a message's contents.
QString contentSummary(const std::shared_ptr<vantrope::Content> &content, bool &final, bool &isFile) {
	final = false;
	isFile = false;
	if (!content) return {};
	if (content->isText()) {
		const QString text = Utils::cppStringToQString(content->getUtf8Text());
		final = !text.isEmpty();
		return text;
	}
	if (content->isVoiceRecording()) {
		final = true;
		return ToolModel::tr("voice_recording_duration").arg(Utils::formatDuration(content->getFileDuration()));
	}
	if (content->isFile() || content->isFileTransfer() || content->isFileEncrypted()) {
		isFile = true;
		return Utils::cppStringToQString(content->getName());
	}
	if (content->isIcalendar()) {
		const auto info = vantrope::Factory::get()->createConferenceInfoFromIcalendarContent(content);
		if (!info) return {};
		final = true;
		switch (info->getState()) {
		case vantrope::ConferenceInfo::State::New:
			return ToolModel::tr("conference_invitation");
		case vantrope::ConferenceInfo::State::Updated:
			return ToolModel::tr("conference_invitation_updated");
		case vantrope::ConferenceInfo::State::Cancelled:
			return ToolModel::tr("conference_invitation_cancelled");
		}
		final = false;
		return {};
	}
	if (content->isMultipart()) {
		final = true;
		return ToolModel::getMessageFromContent(content->getParts());
	}
	return {};
}
} // namespace

QString ToolModel::getMessageFromContent(const std::list<std::shared_ptr<vantrope::Content>> &contents) {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	QStringList fileNames;
	for (const auto &content : contents) {
		bool final = false, isFile = false;
		const QString summary = contentSummary(content, final, isFile);
		if (final) return summary;
		if (isFile) fileNames << summary;
	}
	return fileNames.join(", ");
}

QString ToolModel::getMessageFromContent(const std::shared_ptr<vantrope::Content> &content) {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	bool final = false, isFile = false;
	return contentSummary(content, final, isFile);
}

QString ToolModel::getMessageFromMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	if (!message) return {};
	if (message->isRetracted())
		return message->isOutgoing() ? tr("conversation_message_content_deleted_by_us_label")
		                             : tr("conversation_message_content_deleted_label");
	return getMessageFromContent(message->getContents());
}

//--------------------------------------------------------------------------------------------------
// Rich text
//
// Links, mentions and highlights are found in the text as the peer wrote it and each piece is escaped
// on its own, so neither a message nor a search text can add markup or reach inside a tag.

namespace {
QString anchor(const QString &href, const QString &content) {
	static const QString color = QColor(0x4A, 0xA8, 0xFF).name();
	// One pass over the three values: a "%1" in the content is left as it is.
	return QStringLiteral("<a style=\"color:%1;\" href=\"%2\">%3</a>").arg(color, href, content);
}

// The participant whose user name is exactly `name`, in the room's order.
std::shared_ptr<vantrope::Participant> participantNamed(const std::list<std::shared_ptr<vantrope::Participant>> &list,
                                                        const QString &name) {
	const std::string wanted = Utils::qStringToCppString(name);
	for (const auto &participant : list)
		if (participant && participant->getAddress() && participant->getAddress()->getUsername() == wanted)
			return participant;
	return nullptr;
}

QString renderMention(const QString &word, const std::shared_ptr<vantrope::Participant> &participant,
                      const QString &textToBold) {
	const auto address = participant->getAddress();
	QString shown = word;
	if (auto contact = ToolModel::findFriendByAddress(address)) {
		const auto contactAddress = contact->getAddress();
		const QString name = contactAddress ? Utils::cppStringToQString(contactAddress->getDisplayName()) : QString();
		if (!name.isEmpty()) shown = '@' + name;
	}
	return anchor("mention:" + ToolModel::escapeHtml(Utils::cppStringToQString(address->asStringUriOnly())),
	              ToolModel::boldTextPart(shown, textToBold));
}

// A plain piece with the mentions of `participants` as links.
QString renderPlain(const QString &text, const QString &textToBold,
                    const std::list<std::shared_ptr<vantrope::Participant>> *participants) {
	if (!participants) return Utils::encodeEmojiToQmlRichFormat(ToolModel::boldTextPart(text, textToBold));
	QString out;
	for (const auto &[isMention, part] : UriTools::splitAtMentions(text)) {
		QString word = part;
		QString rest;
		if (isMention) {
			// "<" and ">" end a mention: in escaped form they are never part of a name.
			static const QRegularExpression angle(QStringLiteral("[<>]"));
			const qsizetype cut = word.indexOf(angle);
			if (cut > 0) {
				rest = word.mid(cut);
				word.truncate(cut);
			}
		}
		const auto participant = isMention && word.size() > 1 ? participantNamed(*participants, word.mid(1)) : nullptr;
		if (participant)
			out += renderMention(word, participant, textToBold);
		else
			out += Utils::encodeEmojiToQmlRichFormat(ToolModel::boldTextPart(word, textToBold));
		if (!rest.isEmpty()) out += renderPlain(rest, textToBold, participants);
	}
	return out;
}
} // namespace

QString ToolModel::escapeHtml(const QString &text) {
	static const QString separator(QChar(0x2063));
	QString out;
	out.reserve(text.size() + text.size() / 8);
	for (const QChar c : text) {
		switch (c.unicode()) {
		case '&':
			out += QStringLiteral("&amp;");
			break;
		case '<':
			out += separator + QStringLiteral("&lt;");
			break;
		case '>':
			out += separator + QStringLiteral("&gt;");
			break;
		case '"':
			out += QStringLiteral("&quot;");
			break;
		case '\'':
			out += QStringLiteral("&#039;");
			break;
		case '\n':
			out += QStringLiteral("<br>");
			break;
		default:
			out += c;
		}
	}
	return out;
}

QString ToolModel::boldTextPart(const QString &text, const QString &search) {
	if (search.isEmpty() || !text.contains(search, Qt::CaseInsensitive)) return escapeHtml(text);
	QStringList pieces = text.split(search, Qt::KeepEmptyParts, Qt::CaseInsensitive);
	for (auto &piece : pieces)
		piece = escapeHtml(piece);
	return pieces.join("<b>" + escapeHtml(search) + "</b>");
}

QString ToolModel::encodeTextToRichFormat(const QString &text, const QString &textToBold, const QVariantMap &options,
                                          const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
	std::list<std::shared_ptr<vantrope::Participant>> participants;
	if (chatRoom) participants = chatRoom->getParticipants();
	const auto *mentionable = chatRoom ? &participants : nullptr;

	const UriTools::Parts pieces =
	    options.value("noLink", false).toBool() ? UriTools::Parts{{false, text}} : UriTools::splitUrls(text);
	QString out;
	bool lastWasLink = false;
	for (const auto &[isLink, piece] : pieces) {
		if (isLink) {
			QString link = piece;
			const bool comma = link.endsWith(',');
			if (comma) link.chop(1);
			QString href = escapeHtml(link);
			if (link.startsWith("www")) href.prepend("http://");
			out += anchor(href, boldTextPart(link, textToBold));
			if (comma) out += boldTextPart(",", textToBold);
		} else {
			QString plain = piece;
			if (lastWasLink && !plain.startsWith(' ')) plain.prepend(' ');
			out += renderPlain(plain, textToBold, mentionable);
		}
		lastWasLink = isLink;
	}
	if (lastWasLink && !out.endsWith(' ')) out += ' ';
	return "<p style='white-space: pre-wrap;'>" + out + "</p>";
}

//--------------------------------------------------------------------------------------------------
// Presence

std::shared_ptr<vantrope::PresenceModel> ToolModel::buildPresenceModel(VantropeEnums::Presence presence,
                                                                       const QString &note) {
	using Activity = vantrope::PresenceActivity::Type;
	auto sipCore = core();
	if (!sipCore) return nullptr;
	auto model = sipCore->createPresenceModel();
	const auto set = [&](std::optional<Activity> activity, const char *description) {
		model->setBasicStatus(vantrope::PresenceBasicStatus::Open);
		if (activity) model->setActivity(*activity, description);
	};
	switch (presence) {
	case VantropeEnums::Presence::Undefined:
		qCWarning(lcCore).noquote() << log().arg("Trying to build PresenceModel from Undefined presence ");
		return nullptr;
	case VantropeEnums::Presence::Online:
		set(std::nullopt, "");
		break;
	case VantropeEnums::Presence::Busy:
		set(Activity::Busy, "busy");
		break;
	case VantropeEnums::Presence::DoNotDisturb:
		set(Activity::Other, "dnd");
		break;
	case VantropeEnums::Presence::Offline:
		set(Activity::PermanentAbsence, "offline");
		break;
	case VantropeEnums::Presence::Away:
		set(Activity::Away, "away");
		break;
	}
	if (!note.isEmpty()) {
		const QString language = QLocale().name().left(2);
		if (auto service = model->getNthService(0))
			service->addNote(
			    sipCore->createPresenceNote(Utils::qStringToCppString(note), Utils::qStringToCppString(language)));
	}
	return model;
}

VantropeEnums::Presence ToolModel::toAppPresence(const std::shared_ptr<const vantrope::PresenceModel> &model) {
	using Activity = vantrope::PresenceActivity::Type;
	if (!model || model->getBasicStatus() != vantrope::PresenceBasicStatus::Open)
		return VantropeEnums::Presence::Undefined;
	const auto activity = model->getActivity();
	if (!activity) return VantropeEnums::Presence::Online;
	switch (activity->getType()) {
	case Activity::Busy:
		return VantropeEnums::Presence::Busy;
	case Activity::Away:
		return VantropeEnums::Presence::Away;
	case Activity::PermanentAbsence:
		return VantropeEnums::Presence::Offline;
	case Activity::Other:
		return VantropeEnums::Presence::DoNotDisturb;
	default:
		qCWarning(lcCore).noquote() << log().arg("unhandled core activity type : ") +
		                                   QString::number(static_cast<int>(activity->getType()));
		return VantropeEnums::Presence::Undefined;
	}
}

//--------------------------------------------------------------------------------------------------
// Downloaded codecs

void ToolModel::updateCodecs() {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	const QString folder = AppPaths::getCodecsDirPath();
	QDirIterator entries(folder);
	while (entries.hasNext()) {
		entries.next();
		const QFileInfo entry = entries.fileInfo();
		// "<library>.in": case-sensitive, as the library names themselves.
		if (entry.suffix() != "in" || !QLibrary::isLibrary(entry.completeBaseName())) continue;
		if (!CodecManifest::verify(folder, entry.fileName())) {
			qCWarning(lcCore).noquote() << log().arg(
			    QStringLiteral("Staged codec `%1` is not installed: its digest is not the one recorded at download.")
			        .arg(entry.fileName()));
			continue;
		}
		const QString target = entry.path() + QDir::separator() + entry.completeBaseName();
		QFile::remove(target);
		if (QFile::rename(entry.filePath(), target))
			CodecManifest::rename(folder, entry.fileName(), entry.completeBaseName());
	}
}

void ToolModel::loadDownloadedCodecs() {
	Thread::checkSipThread(log().arg(Q_FUNC_INFO));
	const QString folder = AppPaths::getCodecsDirPath();
	qCInfo(lcCore).noquote() << QStringLiteral("[ToolModel] Loading downloaded codecs in folder %1").arg(folder);
	QDirIterator entries(folder);
	while (entries.hasNext()) {
		entries.next();
		const QString name = entries.fileName();
		if (!QLibrary::isLibrary(name)) {
			qCInfo(lcCore).noquote()
			    << QStringLiteral("[ToolModel] Found codec file `%1` that is not a library").arg(name);
			continue;
		}
		qCInfo(lcCore) << QStringLiteral("Loading `%1` symbols").arg(name);
		// A library runs in the process: only one that is still what was downloaded and verified.
		if (!CodecManifest::verify(folder, name)) {
			qCWarning(lcCore).noquote()
			    << QStringLiteral("[ToolModel] Refused to load `%1`: its digest is not the one recorded at download.")
			           .arg(name);
			continue;
		}
		QLibrary library(entries.filePath());
		// Never unloaded: the core may call into it until the process ends.
		if (library.load())
			qCInfo(lcCore).noquote() << QStringLiteral("[ToolModel] Loaded `%1` symbols").arg(name);
		else
			qCWarning(lcCore).noquote() << QStringLiteral("[ToolModel] Failed to load `%1` symbols.").arg(name)
			                            << library.errorString();
	}
	if (auto sipCore = core()) sipCore->reloadFwPlugins("");
	qCInfo(lcCore) << "Finished loading downloaded codecs.";
}

//--------------------------------------------------------------------------------------------------
// Calls

bool ToolModel::createCall(const QString &sipAddress, const QVariantMap &options, const QString &prepareTransferAddress,
                           const QHash<QString, QString> &headers, vantrope::MediaEncryption mediaEncryption,
                           QString *errorMessage) {
	Q_UNUSED(prepareTransferAddress)
	qCInfo(lcCore).noquote() << "ToolModel: create call with" << sipAddress;
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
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
	params->enableVideo(localVideoEnabled);
	params->enableCamera(localVideoEnabled);
	params->setVideoDirection(localVideoEnabled ? vantrope::MediaDirection::SendRecv
	                                            : vantrope::MediaDirection::RecvOnly);
	params->enableMic(options.value("microEnabled", true).toBool());
	params->setMediaEncryption(mediaEncryption);
	if (params->getRecordFile().empty()) {
		const QString name = Utils::generateSavedFilename(Utils::cppStringToQString(address->getUsername()), "");
		params->setRecordFile(Utils::qStringToCppString(AppPaths::getCapturesDirPath() + name + ".mkv"));
	}
	for (auto header = headers.cbegin(); header != headers.cend(); ++header)
		params->addCustomHeader(Utils::qStringToCppString(header.key()), Utils::qStringToCppString(header.value()));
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
	params->setSubject(Utils::qStringToCppString(subject));
	const auto settings = SettingsModel::getInstance();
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
		if (errorMessage && errorMessage->isEmpty()) *errorMessage = tr("group_call_error_creation");
		return false;
	}
	auto params = core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->setVideoDirection(vantrope::MediaDirection::RecvOnly);
	std::list<std::shared_ptr<vantrope::Address>> addresses;
	for (const auto &text : participantAddresses)
		if (auto address = interpretUrl(text)) addresses.push_back(address);
	if (conference->inviteParticipants(addresses, params) != 0) {
		qCWarning(lcCore) << "Failed to invite participants into group call";
		if (errorMessage) *errorMessage = tr("group_call_error_participants_invite");
	}
	return true;
}

//--------------------------------------------------------------------------------------------------
// Chat rooms

namespace {
enum class RoomKind { Refused, Basic, EndToEnd };

// Which room a conversation gets, from the account's mode and what the core can do; logs the choice.
RoomKind chooseRoom(bool secureMode, bool sameDomain) {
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
	return params && params->getInstantMessagingEncryptionMandatory();
}

QString uriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? Utils::cppStringToQString(address->asStringUriOnly()) : QString();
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
	return params && !params->getVexaServerUrl().empty() && !params->getConferenceFactoryUri().empty();
}

std::shared_ptr<vantrope::ConferenceParams>
ToolModel::getChatRoomParams(const std::shared_ptr<vantrope::Call> &call,
                             const std::shared_ptr<const vantrope::Address> &peer) {
	auto sipCore = call ? call->getCore() : core();
	if (!sipCore) return nullptr;
	const auto local = call && call->getCallLog() ? call->getCallLog()->getLocalAddress() : nullptr;
	std::shared_ptr<const vantrope::Address> remote = peer;
	if (!remote && call && call->getRemoteAddress()) remote = call->getRemoteAddress()->clone();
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
	params->setSubject(Utils::qStringToCppString(tr("Dummy subject")));
	params->setAccount(account);
	params->enableAudio(false);
	params->enableVideo(false);
	auto chatParams = params->getChatParams();
	if (!chatParams) {
		qCWarning(lcCore) << "failed to get chat params from conference params, return";
		return nullptr;
	}
	chatParams->deactivateEphemeral();
	const auto accountParams = account->getParams();
	const bool sameDomain =
	    remote && accountParams &&
	    Utils::cppStringToQString(remote->getDomain()) == SettingsModel::getDefaultDomain(sipCore->getConfig()) &&
	    remote->getDomain() == accountParams->getDomain();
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
	auto params = getChatRoomParams(nullptr, peer);
	if (!params) {
		qCWarning(lcCore).noquote() << "failed to create chatroom params for address" << uriOf(peer);
		return nullptr;
	}
	return sipCore->createChatRoom(params, {peer->clone()});
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::createChatForCall(const std::shared_ptr<vantrope::Call> &call) {
	if (!call || !call->getCore()) return nullptr;
	const auto remote = call->getRemoteAddress();
	std::list<std::shared_ptr<vantrope::Address>> participants;
	if (auto conference = call->getConference()) {
		for (const auto &participant : conference->getParticipantList())
			if (participant && participant->getAddress()) participants.push_back(participant->getAddress()->clone());
	} else if (remote) {
		participants.push_back(remote->clone());
	}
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
	params->setSubject(Utils::qStringToCppString(subject));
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
	chatParams->setBackend(vantrope::ChatParams::Backend::ServerBased);
	chatParams->deactivateEphemeral();
	auto room = sipCore->createChatRoom(params, participants);
	if (!room) qCWarning(lcCore) << "[ToolModel] Failed to create group chat";
	return room;
}

std::shared_ptr<vantrope::ChatRoom> ToolModel::lookupChatForAddress(const std::shared_ptr<vantrope::Address> &peer) {
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	const auto identity = identityOf(account);
	if (!identity || !peer) return nullptr;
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
	if (auto conference = call->getConference()) return conference->getChatRoom();
	auto sipCore = call->getCore();
	auto params = getChatRoomParams(call, nullptr);
	const auto remote = call->getRemoteAddress();
	const auto local = call->getCallLog() ? call->getCallLog()->getLocalAddress() : nullptr;
	std::list<std::shared_ptr<vantrope::Address>> participants;
	if (remote) participants.push_back(remote->clone());
	qCInfo(lcCore).noquote() << "[ToolModel] Looking for chat with local address" << uriOf(local) << "and participant"
	                         << uriOf(remote);
	return keepFound(sipCore, sipCore->searchChatRoom(params, local, nullptr, participants), "[ToolModel] ");
}
