#include "vantrope/ams/ServiceApi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "vantrope/Address.h"
#include "vantrope/ams/ServiceOutcome.h"

namespace vantrope::internal {

namespace {
std::string json(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString text(const std::string &value) {
	return QString::fromStdString(value);
}

ServiceCall call(const char *method, const std::string &path, const QJsonObject &body = {}) {
	return {method, path, body.isEmpty() ? std::string() : json(body), false, nullptr, {}};
}

// A request about an account, which the account's credentials authenticate.
ServiceCall accountCall(const char *method, const std::string &path, const std::shared_ptr<const Address> &identity,
                        const QJsonObject &body = {}) {
	ServiceCall made = call(method, "/accounts/me" + path, body);
	made.authenticated = true;
	made.identity = identity;
	if (!identity || identity->getUsername().empty()) made.invalid = "The request names no account";
	return made;
}

const char *kUnreadable = "The account-manager service gave an answer that cannot be read";

// The answer's string member, empty when absent or not a string.
std::string member(const QJsonDocument &document, const char *name) {
	return document.object().value(QLatin1String(name)).toString().toStdString();
}

bool readDevices(const QJsonDocument &document, std::list<std::shared_ptr<AccountDevice>> &devices) {
	if (!document.isArray()) return false;
	for (const auto &entry : document.array()) {
		const QJsonObject device = entry.toObject();
		const QJsonValue uuid = device.value("uuid");
		if (!entry.isObject() || !uuid.isString() || uuid.toString().isEmpty()) return false;
		devices.push_back(std::make_shared<AccountDevice>(
		    uuid.toString().toStdString(), device.value("name").toString().toStdString(),
		    device.value("user_agent").toString().toStdString(), device.value("last_update").toInteger(0)));
	}
	return true;
}

ServiceOutcome success(ServiceApi::Type type, const ServiceApi::Answer &answer) {
	using Type = ServiceApi::Type;
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
	ServiceOutcome outcome;
	outcome.success = true;
	switch (type) {
	case Type::AccountCreationRequestToken:
		outcome.data = member(document, "validation_url");
		// Callers open it in the user's browser: a web page, never a file or another program's scheme.
		if (QUrl(QString::fromStdString(outcome.data), QUrl::StrictMode).scheme() != "https") outcome.data.clear();
		break;
	case Type::AccountCreationTokenFromAccountCreationRequestToken:
		outcome.data = member(document, "token");
		break;
	case Type::CreateAccountUsingToken:
		outcome.data = member(document, "sip_uri");
		// Callers go on with the new account's address: it must be one.
		if (!Address::create(outcome.data)) outcome.data.clear();
		break;
	case Type::GetDevicesList:
		outcome.isDeviceList = true;
		if (!readDevices(document, outcome.devices)) return ServiceOutcome::failure(answer.status, kUnreadable);
		return outcome;
	default:
		return outcome;
	}
	if (outcome.data.empty()) return ServiceOutcome::failure(answer.status, kUnreadable);
	return outcome;
}

// {"errors": {"parameter": ["message", …]}}: the messages of one parameter on separate lines.
std::shared_ptr<const Dictionary> parameterErrors(const QJsonDocument &document) {
	const QJsonObject errors = document.object().value("errors").toObject();
	auto dictionary = std::make_shared<Dictionary>();
	for (auto it = errors.begin(); it != errors.end(); ++it) {
		QStringList messages;
		if (it.value().isArray()) {
			for (const auto &message : it.value().toArray())
				messages << message.toString();
		} else {
			messages << it.value().toString();
		}
		dictionary->setString(it.key().toStdString(), messages.join('\n').toStdString());
	}
	return dictionary->isEmpty() ? nullptr : dictionary;
}
} // namespace

ServiceCall ServiceApi::requestToken() {
	return call("POST", "/account-creation-request-tokens");
}

ServiceCall ServiceApi::creationToken(const std::string &requestToken) {
	return call("POST", "/account-creation-tokens", {{"request_token", text(requestToken)}});
}

ServiceCall ServiceApi::createAccount(const std::string &username, const std::string &password,
                                      const std::string &algorithm, const std::string &token) {
	return call("POST", "/accounts",
	            {{"username", text(username)},
	             {"password", text(password)},
	             {"algorithm", text(algorithm)},
	             {"token", text(token)}});
}

ServiceCall ServiceApi::sendCode(const std::shared_ptr<const Address> &identity, const std::string &medium,
                                 const std::string &value) {
	return accountCall("POST", "/" + medium + "/request", identity, {{text(medium), text(value)}});
}

ServiceCall ServiceApi::link(const std::shared_ptr<const Address> &identity, const std::string &medium,
                             const std::string &code) {
	return accountCall("POST", "/" + medium, identity, {{"code", text(code)}});
}

ServiceCall ServiceApi::devices(const std::shared_ptr<const Address> &identity) {
	return accountCall("GET", "/devices", identity);
}

ServiceCall ServiceApi::deleteDevice(const std::shared_ptr<const Address> &identity, const std::string &uuid) {
	ServiceCall made = accountCall("DELETE", "/devices/" + QUrl::toPercentEncoding(text(uuid)).toStdString(), identity);
	if (uuid.empty()) made.invalid = "The request names no device";
	return made;
}

ServiceOutcome ServiceApi::interpret(Type type, const Answer &answer) {
	if (answer.status == 0) return ServiceOutcome::failure(0, answer.failure);
	if (answer.status >= 200 && answer.status < 300) return success(type, answer);
	const QJsonDocument document = QJsonDocument::fromJson(answer.body);
	const auto parameters = answer.status == 422 ? parameterErrors(document) : nullptr;
	std::string message = member(document, "message");
	if (message.empty() && parameters) {
		const std::string first = parameters->getString(parameters->getKeys().front());
		message = first.substr(0, first.find('\n'));
	}
	if (message.empty()) {
		message = "The account-manager service answered " + std::to_string(answer.status);
		if (!answer.reason.isEmpty()) message += " " + answer.reason.toStdString();
	}
	return ServiceOutcome::failure(answer.status, message, parameters);
}

} // namespace vantrope::internal
