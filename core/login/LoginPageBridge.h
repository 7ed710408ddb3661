#pragma once

#include "model/account/LoginAttempt.h"
#include "vantrope/Enums.h"

#include <QPointer>
#include <QString>
#include <memory>

class LoginPage;

// The sign-in page's SIP-thread half: an attempt runs there on an AccountManager of its own, whose
// outcomes reach the page in its thread, each with the number of the attempt it belongs to. It reads
// nothing of the page: the form comes with the request.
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
	static void runLogin(const QPointer<LoginPage> &page, const std::shared_ptr<LoginAttempt> &attempt, quint64 number,
	                     const Form &form);
};
