#pragma once

#include <QString>

// The pictures of contacts and accounts kept in the avatars folder, named by "image://avatar/NAME"
// addresses. SIP thread.
class AvatarFiles {
public:
	// The picture `old` was just replaced by `now` on a contact or an account: its file goes, when
	// the picture really changed, the file is one of the folder's and no contact or account shows it.
	static void release(const QString &old, const QString &now);

	// The file of the folder an address names; empty for any other address.
	static QString fileOf(const QString &uri);
};
