#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "vantrope/Enums.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <list>
#include <memory>

namespace vantrope {
class Account;
class Address;
class AudioDevice;
class Call;
class ChatMessage;
class ChatRoom;
class Conference;
class ConferenceParams;
class Config;
class Content;
class Core;
class Friend;
class FriendList;
class ParticipantDevice;
class PresenceModel;
} // namespace vantrope

// Functions of the model layer shared by every model; SIP thread only.
// A failed look-up gives a null pointer, false or an empty text.
class ToolModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// The user agent: product, device name, system and Qt version.
	static QString computeUserAgent(const std::shared_ptr<vantrope::Config> &config);

	// Addresses and accounts.
	static std::shared_ptr<vantrope::Address> interpretUrl(const QString &address);
	static std::shared_ptr<vantrope::Account> findAccount(const std::shared_ptr<const vantrope::Address> &address);
	static std::shared_ptr<vantrope::Account> findAccountForAddressText(const QString &address);
	static bool isMe(const std::shared_ptr<const vantrope::Address> &address);
	static bool isLocal(const QString &address);
	static bool isLocalAddressText(const QString &address);
	// Whether `device` is this very device, not another device of the same user.
	static bool isMeInConference(const std::shared_ptr<const vantrope::Conference> &conference,
	                             const std::shared_ptr<const vantrope::ParticipantDevice> &device);
	// "proxy_" and the account's index, or "account" when the core does not hold it.
	static QString getAccountConfigSection(const std::shared_ptr<vantrope::Account> &account);
	static std::shared_ptr<vantrope::Call> getCallByRemoteAddress(const QString &address);

	// Contacts.
	static std::shared_ptr<vantrope::Friend>
	findFriendByAddress(const std::shared_ptr<const vantrope::Address> &address);
	static std::shared_ptr<vantrope::Friend> findFriendByAddressText(const QString &address);
	static bool friendIsInFriendList(const std::shared_ptr<const vantrope::FriendList> &list,
	                                 const std::shared_ptr<const vantrope::Friend> &contact);
	static std::shared_ptr<vantrope::FriendList> getFriendList(const std::string &name);
	static std::shared_ptr<vantrope::FriendList> getAppFriendList();
	static std::shared_ptr<vantrope::FriendList> getLdapFriendList();
	static QString getDisplayNameOfAddress(const std::shared_ptr<const vantrope::Address> &address);
	static QString getDisplayName(const QString &address);

	// Audio devices.
	// {"id", "display_name"}: how an audio device travels to the views; an empty device has an empty id.
	static QVariantMap audioDeviceToMap(const std::shared_ptr<vantrope::AudioDevice> &device);
	// The first device of the core with that identifier and capability (1 record, 2 play), or null.
	static std::shared_ptr<vantrope::AudioDevice> findAudioDevice(const QString &id, int capability);
	// Calls. The result tells whether the core took the invitation; a refusal comes with the user's words in
	// `errorMessage` (left as it is when the core itself could not start the call). The call reaches the
	// application through the core's listener.
	static bool createCall(const QString &sipAddress, const QVariantMap &options = {},
	                       const QString &prepareTransferAddress = {}, const QHash<QString, QString> &headers = {},
	                       vantrope::MediaEncryption mediaEncryption = vantrope::MediaEncryption::None,
	                       QString *errorMessage = nullptr);
	// An ad-hoc group call on the default account; null when it cannot be made.
	static std::shared_ptr<vantrope::Conference> createGroupCallConference(const QString &subject,
	                                                                       QString *errorMessage = nullptr);
	// True once the conference exists, even when inviting the participants failed (then with a message).
	static bool createGroupCall(const QString &subject, const std::list<QString> &participantAddresses,
	                            QString *errorMessage);

	// Chat rooms. A one-to-one room is basic, or end-to-end encrypted on the conference server, as the
	// account's mode and the core allow; null parameters: no room may be made with that peer.
	static std::shared_ptr<vantrope::ConferenceParams>
	getChatRoomParams(const std::shared_ptr<vantrope::Call> &call,
	                  const std::shared_ptr<const vantrope::Address> &peer);
	static bool isEndToEndCapable();
	static std::shared_ptr<vantrope::ChatRoom> createChat(const std::shared_ptr<const vantrope::Address> &peer);
	static std::shared_ptr<vantrope::ChatRoom> createChatForCall(const std::shared_ptr<vantrope::Call> &call);
	static std::shared_ptr<vantrope::ChatRoom>
	createGroupChatRoom(const QString &subject, const std::list<std::shared_ptr<vantrope::Address>> &participants);
	// The existing room, or null; a room whose creation failed is deleted so that a fresh one is made.
	// The peer address is cleaned in place.
	static std::shared_ptr<vantrope::ChatRoom> lookupChatForAddress(const std::shared_ptr<vantrope::Address> &peer);
	static std::shared_ptr<vantrope::ChatRoom> lookupChatForCall(const std::shared_ptr<vantrope::Call> &call);

	// Presence: every value is published open; the activity tells them apart. Undefined gives no model.
	static std::shared_ptr<vantrope::PresenceModel> buildPresenceModel(VantropeEnums::Presence presence,
	                                                                   const QString &note = {});
	static VantropeEnums::Presence toAppPresence(const std::shared_ptr<const vantrope::PresenceModel> &model);

	// Downloaded codecs. At start, before the core: staged updates ("<library>.in") replace their library.
	// After start: the libraries of the codecs folder are loaded and the core's media plug-ins reloaded.
	// Only files whose digest is the one recorded at installation are moved or loaded.
	static void updateCodecs();
	static void loadDownloadedCodecs();
	// Loads one library of the codecs folder, verified as above; false when it was refused or failed.
	// The caller reloads the core's media plug-ins.
	static bool loadDownloadedCodec(const QString &fileName);

	// One-line summaries of messages: the text, else file names, or a voice-recording or meeting label.
	static QString getMessageFromContent(const std::list<std::shared_ptr<vantrope::Content>> &contents);
	static QString getMessageFromContent(const std::shared_ptr<vantrope::Content> &content);
	static QString getMessageFromMessage(const std::shared_ptr<vantrope::ChatMessage> &message);

	// Message text as rich text: escaped, with links, mentions of the room's participants (when a room is
	// given) and `textToBold` in bold. What comes from the peer never turns into markup. Option "noLink"
	// (bool) leaves links as text.
	static QString encodeTextToRichFormat(const QString &text, const QString &textToBold = {},
	                                      const QVariantMap &options = {},
	                                      const std::shared_ptr<vantrope::ChatRoom> &chatRoom = nullptr);
	// Plain text to rich text with every case-insensitive occurrence of `search` in bold, written as `search`.
	static QString boldTextPart(const QString &text, const QString &search);
	// The text with HTML's special characters as entities and line feeds as "<br>".
	static QString escapeHtml(const QString &text);

	// A new meeting's organizer for `account`: its identity, bare (its contact without one).
	static std::shared_ptr<vantrope::Address> organizerOf(const std::shared_ptr<vantrope::Account> &account);

	// "[ToolModel]: %1".
	static QString log();

	DECLARE_ABSTRACT_OBJECT

	// The running core, or null.
	static std::shared_ptr<vantrope::Core> core();
	// The identity address of the account's parameters, or null.
	static std::shared_ptr<const vantrope::Address> identityOf(const std::shared_ptr<vantrope::Account> &account);
};
