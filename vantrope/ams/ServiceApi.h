#pragma once

#include <QByteArray>
#include <list>
#include <memory>
#include <string>

#include "vantrope/AccountManagerServicesRequest.h"
#include "vantrope/ams/ServiceCall.h"

namespace vantrope::internal {

// The account-manager service's protocol: JSON over HTTPS, each path under the
// configured service address (e.g. "https://accounts.example.org/api").
//
//  type  request                                           success
//  1     POST /account-creation-request-tokens             201 {"validation_url": "https://…/<request token>"}
//  2     POST /account-creation-tokens {"request_token"}   200 {"token"}
//  3     POST /accounts {"username", "password",           201 {"sip_uri": "sip:user@domain"}
//                        "algorithm", "token"}
//  4  *  POST /accounts/me/phone/request {"phone"}         2xx
//  5  *  POST /accounts/me/phone {"code"}                  2xx
//  6  *  POST /accounts/me/email/request {"email"}         2xx
//  7  *  POST /accounts/me/email {"code"}                  2xx
//  8  *  GET /accounts/me/devices                          200 [{"uuid", "name", "user_agent", "last_update"}]
//  9  *  DELETE /accounts/me/devices/<uuid, %-encoded>     2xx
//
// * "me" is the account that authenticates: the service answers the bare request
//   with 401 and "WWW-Authenticate: Digest …" challenges (RFC 7616, SHA-256 or
//   MD5, qop "auth"), and the request is sent once more with an Authorization
//   made from the core's credentials for the account.
// "validation_url" must be an https address; "last_update" is in seconds since
// the Unix epoch. Any other status is an error, whose body may be
// {"message": "…"}. 422 means refused parameters:
// {"message": "…", "errors": {"<parameter>": ["<message>", …]}}, the parameter
// names being those of the bodies above. Type 2 answers 409 (no parameter errors)
// until the user has been through the browser step, 422 for a request token it
// does not know. Type 4 answers 422 without parameter errors when it cannot send
// a text message to that number.
//
// Requests send "Content-Type: application/json" and the core's user agent;
// answers are read up to kMaxAnswerSize bytes, and redirections are not followed.
class ServiceApi {
public:
	using Type = AccountManagerServicesRequest::Type;

	static constexpr qint64 kMaxAnswerSize = 1024 * 1024;

	static ServiceCall requestToken();
	static ServiceCall creationToken(const std::string &requestToken);
	static ServiceCall createAccount(const std::string &username, const std::string &password,
	                                 const std::string &algorithm, const std::string &token);
	// `medium`: "phone" or "email".
	static ServiceCall sendCode(const std::shared_ptr<const Address> &identity, const std::string &medium,
	                            const std::string &value);
	static ServiceCall link(const std::shared_ptr<const Address> &identity, const std::string &medium,
	                        const std::string &code);
	static ServiceCall devices(const std::shared_ptr<const Address> &identity);
	static ServiceCall deleteDevice(const std::shared_ptr<const Address> &identity, const std::string &uuid);

	// What the service answered, or why it did not.
	struct Answer {
		// 0 when no answer came.
		int status = 0;
		QByteArray reason;
		QByteArray body;
		std::string failure;
	};
	static ServiceOutcome interpret(Type type, const Answer &answer);
};

} // namespace vantrope::internal
