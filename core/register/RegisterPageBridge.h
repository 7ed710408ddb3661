#pragma once

#include "core/GuiThread.h"

#include <QString>

class RegisterPage;

// The account-creation page's SIP-thread half: each request runs on an AccountManager of its own,
// made there, whose outcomes reach the page in its thread as jobs. It holds the page only as a handle
// and reads nothing of it: what it needs, the stored creation token included, comes with the request.
class RegisterPageBridge {
public:
	struct Registration {
		QString username;
		QString password;
		QString email;
		QString countryCallingCode;
		QString phoneNumber;
		// The token of the last attempt and the address it was obtained for.
		QString tokenAddress;
		QString token;
	};

	static void startRegistration(const GuiHandle<RegisterPage> &page, const Registration &request);
	static void startLinking(const GuiHandle<RegisterPage> &page, const QString &code, bool registerWithEmail,
	                         const QString &sipIdentityAddress);
};
