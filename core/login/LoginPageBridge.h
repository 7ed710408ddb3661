#pragma once

#include "core/GuiThread.h"
#include "model/account/LoginAttempt.h"
#include "vantrope/Enums.h"

#include <QString>
#include <memory>

class LoginPage;

// The sign-in page's SIP-thread half: an attempt runs there on an AccountManager of its own, whose
// outcomes reach the page in its thread, each with the number of the attempt it belongs to. It holds
// the page only as a handle and reads nothing of it: the form comes with the request, and the page's
// going is told by the attempt, which the page cancels as it goes.
class LoginPageBridge {
public:
	struct Form {
		QString username;
		QString password;
		QString displayName;
		QString domain;
		vantrope::TransportType transport;
		QString registrarUri;
		QString outboundProxyAddress;
		QString connectionId;
		bool automaticTransport;
	};

	// Whether `state` ends an attempt.
	static bool isEndState(vantrope::RegistrationState state);
	static void runLogin(const GuiHandle<LoginPage> &page, const std::shared_ptr<LoginAttempt> &attempt, quint64 number,
	                     const Form &form);
};
