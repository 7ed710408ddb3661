/*
 * Turns a text, either a command such as "show" or a link with a scheme, into processes in a
 * priority queue and runs them. executeCommand tries the text as a command name, then its decoded
 * form, then reads it as a URI, which goes to executeUri if it parses as an address and to
 * executeUrl if not. Each runProcess call takes one process, whose command checks the arguments
 * before its handler is called. Handlers that need the core go through waitForCore, which has them
 * called again when the core's state changes.
 */
#include "model/cli/CliModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/text/AddressText.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

DEFINE_ABSTRACT_OBJECT(CliModel)

namespace {
// These are initialised from top to bottom, so kAppName must stay above the two built from it. It
// is lower case because schemes and function names are lowered before they are compared.
const QString kAppName = QStringLiteral(APPLICATION_NAME).toLower();
const QString kAppPrefix = kAppName + '-';
const QString kConfigScheme = kAppName + "-config";

const QRegularExpression &functionNamePattern() {
	// Knows lower-case letters only, so the caller lowers the text first. The name ends at the
	// first character that is neither a letter nor a hyphen: "callto:bob" gives "callto", which is
	// not mistaken for "call".
	static const QRegularExpression pattern(QStringLiteral(R"(^\s*([a-z-]+)\s*)"));
	return pattern;
}

const QRegularExpression &argumentPattern() {
	// Group 1 is the name, group 2 a quoted value, group 3 a bare one. A bare value runs to the
	// next white space, so a=b=c gives the name a with the value b=c, and Base64 padding is kept.
	// Escapes inside quotes are matched but stay in the value with their backslash.
	static const QRegularExpression pattern(
	    QStringLiteral(R"re((?:(?:([\w-]+)\s*)(?:=|\s)(?:"([^"\\]*(?:\\.[^"\\]*)*)"|([^\s]+)\s*)))re"));
	return pattern;
}

QString decodedText(const QString &text) {
	// fromUtf8 fits each result of decodeCommand, which returns either UTF-8 it made itself or
	// Base64 content whose UTF-8 it has checked.
	return QString::fromUtf8(CliModel::decodeCommand(text));
}

QString methodDeprecation() {
	return QStringLiteral("\"method\" argument is deprecated. Use \"%1-action\" instead.").arg(kAppName);
}

QString sipArgumentsIgnored() {
	return QStringLiteral("sip and sips scheme does not take arguments into account anymore. Use sip-%1 instead.")
	    .arg(kAppName);
}
} // namespace

//--------------------------------------------------------------------------------------------------
// Command table

CliModel::Command::Command(const QString &name, const QString &description, Handler handler,
                           const QHash<QString, Argument> &arguments, bool acceptsAnyArgument) :
    mArguments(arguments),
    mName(name), mDescription(description), mHandler(handler), mAcceptsAnyArgument(acceptsAnyArgument) {}

// Checks first, then calls: an undeclared argument stops the command unless it accepts any, and so
// does a mandatory one that is missing. A refusal is only logged; the caller gets no result.
void CliModel::Command::execute(const QHash<QString, QString> &arguments, CliModel *target) const {
	if (!mAcceptsAnyArgument) {
		for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
			if (!mArguments.contains(it.key())) {
				qCWarning(lcCli).noquote()
				    << QStringLiteral("Command with invalid argument: `%1 (%2)`.").arg(mName, it.key());
				return;
			}
		}
	}
	for (auto it = mArguments.cbegin(); it != mArguments.cend(); ++it) {
		if (it->optional) continue;
		// value() gives an empty string for an absent key, so a missing argument and an empty one
		// are refused alike.
		if (arguments.value(it.key()).isEmpty()) {
			qCWarning(lcCli).noquote()
			    << QStringLiteral("Missing argument for command: '%1' (%2).").arg(mName, it.key());
			return;
		}
	}
	qCDebug(lcCli).noquote() << "Execute" << mName;
	if (target && mHandler) (target->*mHandler)(arguments);
}

const QMap<QString, CliModel::Command> &CliModel::commands() {
	// The keys are what parseFunctionName accepts, so they may hold only lower-case letters and
	// hyphens. A command added here can also be reached from links, unless refusedFromLink names
	// it.
	static const QMap<QString, Command> table = {
	    {"show", Command("show", "show_function_description", &CliModel::cliShow)},
	    {"fetch-config", Command("fetch-config", "fetch_config_function_description", &CliModel::cliFetchConfig)},
	    {"call", Command("call", "call_function_description", &CliModel::cliCall, {{"sip-address", {0, false}}})},
	    {"bye", Command("bye", "bye_function_description", &CliModel::cliBye)},
	    {"accept", Command("accept", "accept_function_description", &CliModel::cliAccept)},
	    {"decline", Command("decline", "decline_function_description", &CliModel::cliDecline)},
	    {"use-sips", Command("use-sips", "use_sips_function_description", &CliModel::cliUseSips)},
	};
	return table;
}

const QStringList &CliModel::supportedSchemes() {
	// Compared with a lowered scheme, so entries must be lower case.
	static const QStringList schemes = {
	    "sip", "sip-" + kAppName, "sips",       "sips-" + kAppName, kAppName + "-sip", kAppName + "-sips",
	    "tel", "callto",          kConfigScheme};
	return schemes;
}

const QStringList &CliModel::deprecatedSchemes() {
	// These still work and only add a warning. They must be in supportedSchemes as well, because
	// that list is checked first.
	static const QStringList schemes = {"sips-" + kAppName, kConfigScheme};
	return schemes;
}

//--------------------------------------------------------------------------------------------------
// Instance and queue

CliModel::CliModel() {}

std::shared_ptr<CliModel> CliModel::create() {
	auto model = std::make_shared<CliModel>();
	Thread::moveToModelThread(model.get());
	return model;
}

std::shared_ptr<CliModel> CliModel::getInstance() {
	// Built at the first call; C++ guarantees that this happens once even if several threads
	// arrive together.
	static std::shared_ptr<CliModel> instance = create();
	return instance;
}

void CliModel::addProcess(Process process) {
	// Higher priority goes to the front: 0, 1 and 5 queued in that order run as 5, 1, 0.
	mQueue.append(std::move(process));
	// Stable: processes of one priority run in the order they came.
	std::stable_sort(mQueue.begin(), mQueue.end(),
	                 [](const Process &a, const Process &b) { return a.priority > b.priority; });
}

// Runs one process per call. Whatever else is queued waits for the next call.
void CliModel::runProcess() {
	if (mQueue.isEmpty()) {
		qCInfo(lcCli).noquote() << log("Queue is empty. Nothing to do.");
		return;
	}
	qCInfo(lcCli).noquote() << log("Processing command from queue");
	// Taken out first: a handler may queue or run further processes.
	const Process process = mQueue.takeFirst();
	process.command.execute(process.arguments, process.target);
}

// Drops only what is still queued. A handler already waiting for the core through waitForCore has
// left the queue and will still run.
void CliModel::resetProcesses() {
	mQueue.clear();
}

// command must be a key of the table: for an unknown name value() returns a default-constructed
// Command instead of failing. Callers therefore pass literals or names they have already looked
// up.
void CliModel::queue(const QString &command, int priority, const QHash<QString, QString> &arguments) {
	addProcess({commands().value(command), priority, this, arguments});
}

//--------------------------------------------------------------------------------------------------
// Grammar

QString CliModel::parseFunctionName(const QString &command, bool optional) {
	// The result is empty both when no name can be read and when the name is not in the table.
	// optional only silences the warnings, for callers that are just asking whether a word is a
	// command.
	const auto match = functionNamePattern().match(command.toLower());
	if (!match.hasMatch()) {
		if (!optional)
			qCWarning(lcCli).noquote()
			    << QStringLiteral("Unable to parse function name of command: `%1`.").arg(command);
		return {};
	}
	QString name = match.captured(1);
	// The prefixed form is the same command: if kAppPrefix were "app-", "app-call" would become
	// "call".
	if (name.startsWith(kAppPrefix)) name.remove(kAppPrefix);
	if (commands().contains(name)) {
		qCDebug(lcCli).noquote() << "Function parsed :" << name;
		return name;
	}
	if (!optional) qCWarning(lcCli).noquote() << QStringLiteral("This command doesn't exist: `%1`.").arg(name);
	return {};
}

QHash<QString, QString> CliModel::parseArguments(const QString &command) {
	// Keyed by name, so when a name is repeated the last value wins.
	QHash<QString, QString> arguments;
	auto it = argumentPattern().globalMatch(command);
	while (it.hasNext()) {
		const auto match = it.next();
		const QString name = match.captured(1);
		// Only one of the two groups can be filled; an empty quoted value leaves both empty and
		// gives an empty string.
		const QString value = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
		qCInfo(lcCli).noquote() << "arg parsed" << name << withoutCredentials(value);
		arguments.insert(name, value);
	}
	return arguments;
}

// Undoes the encoding of a command or parameter and falls back to the text as it came. For example
// "c2hvdw%3D%3D" has no scheme, loses its percent-encoding to become "c2hvdw==", decodes to
// "show", and is returned as that because "show" is a command.
QByteArray CliModel::decodeCommand(const QString &text) {
	if (commands().contains(text)) return text.toUtf8();
	const QUrl url(text, QUrl::TolerantMode);
	// Text that already has a scheme is only percent-decoded and never tried as Base64.
	if (url.isValid() && !url.scheme().isEmpty()) return QUrl::fromPercentEncoding(text.toUtf8()).toUtf8();
	// Base64 only when it really is Base64 of a command or of an address with
	// a scheme: a bare word such as a user name stays as it is.
	// URI headers come percent-encoded ("=" as %3D).
	const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(text.toUtf8()),
	                                                    QByteArray::AbortOnBase64DecodingErrors);
	if (decoded && !decoded.decoded.isEmpty()) {
		QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
		// The decoder works lazily: the conversion happens on assignment to a QString. With auto
		// here, hasError() below would be asked before anything was decoded.
		const QString decodedText = utf8(decoded.decoded);
		// Control characters, line breaks and tabs included, mean that the bytes are not taken for
		// a command or an address.
		const bool printable = std::none_of(decodedText.cbegin(), decodedText.cend(),
		                                    [](QChar c) { return c.category() == QChar::Other_Control; });
		if (!utf8.hasError() && printable) {
			const QUrl decodedUrl(decodedText, QUrl::StrictMode);
			if (!parseFunctionName(decodedText, true).isEmpty() ||
			    (decodedUrl.isValid() && !decodedUrl.scheme().isEmpty()))
				return decoded.decoded;
		}
	}
	return text.toUtf8();
}

QString CliModel::withoutCredentials(const QString &text) {
	static const QRegularExpression userInfo(QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.-]*://)[^/?#@\s]*@)"));
	return QString(text).replace(userInfo, QStringLiteral("\\1"));
}

//--------------------------------------------------------------------------------------------------
// Detection

bool CliModel::refusedFromLink(const QString &command) const {
	// Compares exact lower-case names, so callers must pass a lowered one: parseFunctionName
	// returns such names, and executeCommand lowers its function beforehand.
	if (command != "accept" && command != "decline" && command != "bye") return false;
	qCWarning(lcCli).noquote()
	    << log("A link cannot %1 a call: `%1` is only taken from the command line.").arg(command);
	return true;
}

void CliModel::executeCommand(const QString &text) {
	QString command = text;
	// Not optional, so an ordinary link leaves warnings in the log here before it is handled as a
	// URI below. That is expected.
	QString name = parseFunctionName(command, false);
	if (name.isEmpty()) {
		// The decoded text stays in command, so the URI part below works on it too.
		command = decodedText(command);
		name = parseFunctionName(command, false);
	}

	if (!name.isEmpty()) {
		qCInfo(lcCli).noquote() << log("Detecting cli command: `%1`…").arg(withoutCredentials(command));
		QHash<QString, QString> arguments = parseArguments(command);
		QHash<QString, QString> mainArguments;
		for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
			// An argument whose name is itself a command becomes a process of its own, with its
			// value stored under that same name. At priority 1 it comes before the main command,
			// which is queued with 0.
			const QString sub = parseFunctionName(it.key(), true);
			if (sub.isEmpty())
				mainArguments.insert(it.key(), it.value());
			else
				queue(sub, 1, {{sub, it.value()}});
		}
		queue(name, 0, mainArguments);
		runProcess();
		return;
	}

	// A URI. The scheme first.
	if (command.startsWith("sip:") || command.startsWith("sips:")) {
		// For plain sip and sips everything from the question mark on is dropped:
		// "sip:bob@host?a=b" goes on as "sip:bob@host".
		const QStringList parts = command.split('?');
		if (parts.size() >= 2 && !parts[1].isEmpty()) {
			qCWarning(lcCli).noquote() << log(sipArgumentsIgnored());
			command = parts[0];
			qCInfo(lcCli).noquote() << "Command has been reduced to" << command;
		}
	}
	QStringList parts = command.split(':');
	QString scheme = "sip";
	QString address;
	// No colon means no scheme, so "bob" becomes "sip:bob". Text with a colon must begin with a
	// supported scheme, otherwise it is refused below.
	if (parts.size() == 1) {
		address = "sip:" + command;
	} else {
		scheme = parts[0].toLower();
		qCInfo(lcCli).noquote() << log("Using scheme %1").arg(scheme);
		if (!supportedSchemes().contains(scheme)) {
			const QString message =
			    QStringLiteral("Not a valid URI: `%1` Unsupported scheme: `%2`.").arg(command, scheme);
			qCWarning(lcCli).noquote() << message;
			emit informationPopupRequested(tr("info_popup_error_title"),
			                               tr("info_popup_cli_unsupported_scheme_message").arg(command, scheme), false);
			return;
		}
		if (deprecatedSchemes().contains(scheme))
			qCWarning(lcCli).noquote() << scheme
			                           << "is deprecated. It will be removed in a further version. Use sip-" + kAppName
			                           << "instead.";
		// The address is rebuilt with sip in front, so "tel:123" becomes "sip:123", and later
		// colons are restored by the join. scheme keeps the original, which decides below whether
		// arguments count.
		parts[0] = "sip";
		address = parts.join(':');
	}

	if (scheme == kConfigScheme) {
		qCWarning(lcCli).noquote() << scheme
		                           << "is deprecated and will be removed in a further version. Please use sip-" +
		                                  kAppName
		                           << "with" << kAppName + "-fetch-config as an argument.";
		const QHash<QString, QString> arguments = parseArguments(command);
		const QString fetchKey = kAppName + "-fetch-config";
		QString configuration;
		if (arguments.contains("fetch-config") || arguments.contains(fetchKey)) {
			// The value may itself be encoded, so it is decoded before use.
			configuration = decodedText(arguments.contains("fetch-config") ? arguments.value("fetch-config")
			                                                               : arguments.value(fetchKey));
		} else {
			QUrl url(command.mid(scheme.size() + 1), QUrl::TolerantMode);
			if (url.scheme().isEmpty()) url.setScheme("https");
			configuration = url.toString();
		}
		// Executed directly instead of queued, so the window is asked for before the configuration
		// is fetched. The fetch then gets priority 5, ahead of waiting processes with 0 or 1.
		commands().value("show").execute({}, this);
		queue("fetch-config", 5, {{"fetch-config", configuration}});
		runProcess();
		return;
	}

	// The address.
	// A bare user name gets a placeholder domain to be read as an address, then loses it.
	std::shared_ptr<vantrope::Address> sipAddress;
	if (AddressText::isUsername(address)) {
		sipAddress =
		    vantrope::Factory::get()->createAddress(StringConversion::qStringToCppString(address + "@to.remove"));
		if (sipAddress) {
			sipAddress->setDomain("");
			const QString text = StringConversion::cppStringToQString(sipAddress->asString());
			if (!text.isEmpty()) address = text;
		}
	} else
		sipAddress = vantrope::Factory::get()->createAddress(StringConversion::qStringToCppString(address));
	qCInfo(lcCli).noquote() << log("Detecting URI command: `%1`…").arg(command);

	const bool acceptsArguments = scheme != "sip" && scheme != "sips";
	QString function;
	bool ignored = false;
	if (sipAddress) {
		const QString method = StringConversion::cppStringToQString(sipAddress->getHeader("method"));
		// "method" wins over the headers looked up below.
		if (!method.isEmpty()) {
			if (acceptsArguments) {
				qCWarning(lcCli).noquote() << methodDeprecation();
				function = method;
			} else
				ignored = true;
		} else {
			// Tried in this order, and the first one with a value decides. An empty second entry
			// means that the header's value is the function name; otherwise the header itself
			// selects the function and its value is picked up later by executeUri.
			const QList<QPair<QString, QString>> headers = {{kAppName + "-action", QString()},
			                                                {kAppName + "-fetch-config", "fetch-config"},
			                                                {kAppName + "-use-sips", "use-sips"}};
			for (const auto &[header, chosen] : headers) {
				const QString value = StringConversion::cppStringToQString(
				    sipAddress->getHeader(StringConversion::qStringToCppString(header)));
				if (value.isEmpty()) continue;
				if (acceptsArguments)
					function = chosen.isEmpty() ? value : chosen;
				else
					ignored = true;
				break;
			}
			// A plain address without any of these headers is a call.
			if (function.isEmpty() && !ignored) function = "call";
		}
	} else {
		// Not readable as an address, so the query is taken apart by hand. The first usable pair
		// decides the function.
		const QStringList query = command.split('?');
		if (query.size() > 1) {
			if (scheme == "sip" || scheme == "sips")
				ignored = true;
			else {
				for (const QString &piece : query[1].split('&')) {
					if (!function.isEmpty()) break;
					const QStringList pair = piece.split('=');
					if (pair.size() < 2 || pair[1].isEmpty()) continue;
					if (pair[0] == "method") {
						qCWarning(lcCli).noquote() << methodDeprecation();
						function = pair[1];
					} else if (pair[0].startsWith(kAppPrefix)) {
						// With a prefix "app-", "app-fetch-config=V" gives "fetch-config", while
						// "app-action=show" gives "action" first and then its value, "show".
						function = QString(pair[0]).remove(kAppPrefix);
						qCInfo(lcCli).noquote() << "Detecting parameter method" << function;
						if (function == "action") {
							function = pair[1];
							qCInfo(lcCli).noquote() << "Using method" << function;
						}
					}
				}
				if (function.isEmpty()) function = "call";
			}
		}
	}
	// Arguments on a plain sip or sips link do not cancel it; it is handled as a call.
	if (ignored) {
		qCWarning(lcCli).noquote() << log(sipArgumentsIgnored());
		function = "call";
	}

	// The name may come from a link in any case, while the table and refusedFromLink know lower
	// case only.
	function = function.toLower();
	if (function.isEmpty()) {
		qCWarning(lcCli).noquote() << log("There is no method set in `%1`.").arg(command);
		return;
	}
	if (!commands().contains(function)) {
		qCWarning(lcCli).noquote() << log("This command doesn't exist: `%1`.").arg(function);
		return;
	}
	// Refuses the whole link before anything is queued. For a command given as a parameter,
	// executeUri and executeUrl skip just that parameter.
	if (refusedFromLink(function)) return;
	if (sipAddress) {
		qCInfo(lcCli).noquote() << "scheme is" << scheme;
		QHash<QString, QString> arguments;
		// Only "call" declares an argument: its address, replaced below by the URI's own.
		if (function == "call") {
			if (scheme == "sip" || scheme == "sips")
				qCWarning(lcCli).noquote() << log("This scheme does not support arguments");
			else
				arguments.insert("sip-address",
				                 StringConversion::cppStringToQString(sipAddress->getHeader("sip-address")));
		}
		executeUri(commands().value(function), StringConversion::cppStringToQString(sipAddress->asString()), arguments);
	} else
		executeUrl(commands().value(function), command);
	runProcess();
}

void CliModel::executeUri(const Command &command, const QString &uri, QHash<QString, QString> arguments) {
	const QString query = QUrl(uri, QUrl::TolerantMode).query();
	qCInfo(lcCli).noquote() << QStringLiteral("CliModel : execute uri : %1").arg(query);
	// Parameters that name a command are queued at priority 1, ahead of the main command. This is
	// also how a value reaches its command: "app-fetch-config=V", with "app-" as prefix, queues
	// fetch-config with V decoded. A name such as "app-action" is no command and is passed over.
	for (const QString &piece : query.split('&')) {
		qCDebug(lcCli).noquote() << QStringLiteral("CliModel : Detecting parameter : %1").arg(piece.section('=', 0, 0));
		const auto pairs = parseArguments(piece);
		for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
			qCDebug(lcCli) << "process arg" << it.key() << it.value();
			const QString sub = parseFunctionName(it.key(), true);
			qCDebug(lcCli) << "subfonction" << sub;
			if (sub.isEmpty() || refusedFromLink(sub)) continue;
			qCDebug(lcCli).noquote() << "parsing parameters" << sub << it.value();
			queue(sub, 1, {{sub, decodedText(it.value())}});
		}
	}
	// "sip:bob@host?a=b" is reduced to "bob@host" before it is interpreted.
	QString target = uri.section('?', 0, 0);
	if (target.startsWith("sip:")) target.remove("sip:");
	const auto address = ToolModel::interpretUrl(target);
	qCInfo(lcCli).noquote() << "CliModel: getting sip address"
	                        << (address ? StringConversion::cppStringToQString(address->asStringUriOnly())
	                                    : QStringLiteral("null !"));
	// Without an address only the main command is dropped; parameters queued above stay.
	if (address) {
		// Set for whichever command was chosen. One that does not declare sip-address gets past
		// execute only if it accepts any argument.
		arguments.insert("sip-address", StringConversion::cppStringToQString(address->asStringUriOnly()));
		addProcess({command, 0, this, arguments});
	} else
		qCWarning(lcCli).noquote() << "CliModel: Could not get sip address from" << arguments.value("sip-address")
		                           << "; not adding process";
}

void CliModel::executeUrl(const Command &command, const QString &text) {
	const QStringList parts = text.split('?');
	// Without a question mark the whole text is searched for parameters.
	const QString query = parts.size() > 1 ? parts[1] : text;
	QString target;
	// Takes what follows the first colon: "callto:bob?a=b" gives "bob".
	if (parts.size() > 1 && parts[0].contains(':')) target = parts[0].section(':', 1, 1);
	qCDebug(lcCli).noquote() << QStringLiteral("CliModel : execute url : %1").arg(query);
	for (const QString &piece : query.split('&')) {
		qCDebug(lcCli).noquote() << QStringLiteral("CliModel : Detecting parameter : %1").arg(piece.section('=', 0, 0));
		const auto pairs = parseArguments(piece);
		for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
			QString name = it.key();
			if (name.startsWith(kAppPrefix)) name.remove(kAppPrefix);
			qCDebug(lcCli).noquote() << "Find function in" << name << it.value();
			const QString sub = parseFunctionName(name, true);
			if (sub.isEmpty() || refusedFromLink(sub)) continue;
			qCDebug(lcCli).noquote() << "parsing parameters" << name << it.value();
			queue(sub, 1, {{sub, decodedText(it.value())}});
		}
	}
	QHash<QString, QString> arguments;
	if (!target.isEmpty()) {
		if (const auto address = ToolModel::interpretUrl(target))
			arguments.insert("sip-address", StringConversion::cppStringToQString(address->asStringUriOnly()));
	}
	// Unlike executeUri, this queues the command even without an address, because a command such
	// as "show" does not need one.
	addProcess({command, 0, this, arguments});
}

//--------------------------------------------------------------------------------------------------
// Handlers

bool CliModel::coreIsReady() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core && core->getGlobalState() == vantrope::GlobalState::On;
}

// True means that the handler may go on; on false it must return at once. The connection fires on
// the next state change, whatever the new state is, and the handler then comes back here and waits
// again until the core is on. Without a CoreModel nothing is connected and the command is lost.
bool CliModel::waitForCore(Handler handler, const QHash<QString, QString> &arguments) {
	if (coreIsReady()) return true;
	if (auto coreModel = CoreModel::getInstance())
		connect(
		    coreModel.get(), &CoreModel::globalStateChanged, this,
		    [this, handler, arguments]() { (this->*handler)(arguments); }, Qt::SingleShotConnection);
	return false;
}

void CliModel::cliShow(QHash<QString, QString>) {
	emit showMainWindow();
}

void CliModel::cliUseSips(QHash<QString, QString>) {}

void CliModel::cliFetchConfig(QHash<QString, QString> arguments) {
	const QString address = arguments.value("fetch-config");
	qCInfo(lcCli).noquote() << "Execute fetch-config with arg" << withoutCredentials(address);
	// Checked before waiting, so that a command without a URL is not kept until the core starts.
	if (address.isEmpty()) {
		qCWarning(lcCli).noquote() << "Fetch config has no url to process, return";
		return;
	}
	if (!waitForCore(&CliModel::cliFetchConfig, arguments)) return;
	// The user confirms every configuration that comes as a command.
	CoreModel::getInstance()->useFetchConfig(address, true);
}

void CliModel::cliCall(QHash<QString, QString> arguments) {
	if (!arguments.contains("sip-address")) return;
	if (!waitForCore(&CliModel::cliCall, arguments)) return;
	// The user's default encryption, as for a call placed from the window: a link never lowers it.
	const auto settings = SettingsModel::getInstance();
	const auto encryption = settings ? settings->getDefaultMediaEncryption() : vantrope::MediaEncryption::None;
	QString error;
	if (ToolModel::createCall(arguments.value("sip-address"), {}, {}, {}, encryption, &error)) return;
	// createCall may fail without giving a reason; the user then sees a general message, taken
	// from the "Utils" translation context.
	if (error.isEmpty()) error = QCoreApplication::translate("Utils", "information_popup_call_not_created_message");
	emit informationPopupRequested(tr("info_popup_error_title"), error, false);
}

std::shared_ptr<vantrope::Call> CliModel::findCall(const QHash<QString, QString> &arguments) {
	// Uses the core without a null check, so call it only after waitForCore has returned true.
	auto core = CoreModel::getInstance()->getCore();
	const QString address = arguments.value("sip-address");
	// No address and "*" both mean the current call. The result may be null, which the callers
	// check.
	if (address.isEmpty() || address == "*") return core->getCurrentCall();
	return core->getCallByRemoteAddress2(ToolModel::interpretUrl(address));
}

void CliModel::cliAccept(QHash<QString, QString> arguments) {
	// The call is looked up only after the wait, so it is the one present when the core is on, not
	// when the command came.
	if (!waitForCore(&CliModel::cliAccept, arguments)) return;
	if (auto call = findCall(arguments))
		call->accept();
	else
		qCWarning(lcCli).noquote() << log("Cannot find a call to accept.");
}

void CliModel::cliDecline(QHash<QString, QString> arguments) {
	if (!waitForCore(&CliModel::cliDecline, arguments)) return;
	if (auto call = findCall(arguments))
		call->decline(vantrope::Reason::Declined);
	else
		qCWarning(lcCli).noquote() << log("Cannot find a call to decline.");
}

void CliModel::cliBye(QHash<QString, QString> arguments) {
	if (!waitForCore(&CliModel::cliBye, arguments)) return;
	// Must come before findCall, which reads "*" as the current call and would end just that one.
	// Without an address only the current call ends.
	if (arguments.value("sip-address") == "*") {
		CoreModel::getInstance()->getCore()->terminateAllCalls();
		return;
	}
	if (auto call = findCall(arguments))
		call->terminate();
	else
		qCWarning(lcCli).noquote() << log("Cannot find a call to bye.");
}
