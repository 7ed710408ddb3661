#pragma once

#include <QString>
#include <QVariantMap>

class ChatGui;
class VariantObject;

// Values about an address that only the SIP thread can work out. Each look-up gives QML a new
// VariantObject at once, which QML owns; its value changes when the SIP thread has answered. Null
// while the core is not started.
class AddressLookups {
public:
	static VariantObject *getDisplayName(const QString &address);
	static VariantObject *findLocalAccountByAddress(const QString &address);
	static VariantObject *haveAccount();
	static VariantObject *interpretUrl(const QString &uri);
	static VariantObject *findAvatarByAddress(const QString &address);
	static VariantObject *findFriendByAddress(const QString &address);
	static VariantObject *getFriendAddressSecurityLevel(const QString &address);
	static VariantObject *getFriendSecurityLevel(const QString &address);
	static VariantObject *isMe(const QString &address);
	static VariantObject *isLocal(const QString &address);
	// Looks the contact up, then opens its page or the contact editor in the main window.
	static void openContactAtAddress(const QString &address);
	// The text as rich text (escaped, with links, mentions and the bold part), computed in the SIP thread.
	static VariantObject *encodeTextToQmlRichFormat(const QString &text, const QString &textPartToBold = {},
	                                                const QVariantMap &options = {}, ChatGui *chat = nullptr);
};
