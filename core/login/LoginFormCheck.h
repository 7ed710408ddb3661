#pragma once

#include <QString>
#include <QVariantMap>

// What the SIP sign-in form refuses before anything leaves the page: a field
// that the server could never accept, or that would be stored damaged.
class LoginFormCheck {
public:
	// Longer texts are pasted by mistake; no server name or extension comes near.
	static constexpr int kMaxLength = 256;

	struct Fault {
		QString field; // the form's key of the field, empty when the form is fine
		QString message;
	};

	// `form` holds the texts as typed under the keys "username", "password",
	// "server", "displayName", "authenticationId", "registrar" and "proxy"; the
	// fault names the first field in the form's order.
	static Fault check(const QVariantMap &form);

	// The user part the sign-in will use: without a leading "sip:" and a host.
	static QString userPart(const QString &username);
};
