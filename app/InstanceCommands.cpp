/*
 * Turns the command line into text commands and carries them to the process that must run them. A
 * secondary instance sends them to the primary; a primary emits them on its own receivedMessage
 * signal, so local and remote commands share one path through onSingleInstanceMessage to the
 * CliModel in the SIP thread. The parser must be created before sendCommand, and connectCliModel
 * must come before a primary's sendCommand, since a signal emitted with no receiver is lost.
 */
#include "app/InstanceCommands.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "core/InformationPopup.h"
#include "core/WindowAccess.h"
#include "model/cli/CliModel.h"

#include <QCommandLineParser>

InstanceCommands::InstanceCommands(App &app) : mApp(app) {}

// Defined here because the header only forward-declares QCommandLineParser, and unique_ptr needs
// the complete type to delete it.
InstanceCommands::~InstanceCommands() = default;

void InstanceCommands::createCommandParser() {
	mParser = std::make_unique<QCommandLineParser>();
	mParser->setApplicationDescription(App::tr("application_description"));
	mParser->addPositionalArgument("command", App::tr("command_line_arg_order").replace("%1", "Orvia"), "[command]");
	mParser->addOptions({
	    {{"h", "help"}, App::tr("command_line_option_show_help")},
	    {{"v", "version"}, App::tr("command_line_option_show_app_version")},
	    {"fetch-config", App::tr("command_line_option_config_to_fetch").replace("%1", APPLICATION_NAME),
	     App::tr("command_line_option_config_to_fetch_arg")},
	    {"minimized", App::tr("command_line_option_minimized")},
	    {{"V", "verbose"}, App::tr("command_line_option_log_to_stdout")},
	    {"qt-logs-only", App::tr("command_line_option_print_app_logs_only")},
	});
}

bool InstanceCommands::sendCommand(bool firstStart, int deliveryTimeoutMs) {
	QStringList commands = mParser->positionalArguments();
	// The option becomes an ordinary command after the positional ones: `--fetch-config X` travels
	// as `fetch-config=X`.
	if (mParser->isSet("fetch-config")) commands << "fetch-config=" + mParser->value("fetch-config");
	// An empty text means "run the waiting commands" on the channel: an empty
	// argument is nobody's command.
	if (commands.removeAll(QString()) > 0) qCWarning(lcApp).noquote() << mApp.log("Ignoring empty command");
	// Works on a copy of the list, so the log gets the texts without credentials while the
	// commands sent keep them.
	const auto shown = [](QStringList texts) {
		for (auto &text : texts)
			text = CliModel::withoutCredentials(text);
		return texts;
	};
	if (firstStart && mApp.isSecondaryInstance()) {
		if (commands.isEmpty()) {
			qCDebug(lcApp).noquote() << mApp.log("No arguments. Sending show command");
			commands << "show";
		} else
			qCDebug(lcApp).noquote() << mApp.log("Sending") << shown(commands);
		// Stops at the first command not taken: with three commands and a failure on the second,
		// the third is not sent and the caller gets false.
		for (const auto &command : std::as_const(commands)) {
			// Bounded: a primary that stopped answering must not hold this process forever.
			if (!mApp.sendMessageToPrimary(command.toUtf8(), deliveryTimeoutMs, SingleApplication::ReturnAtOnce)) {
				qCWarning(lcApp).noquote() << mApp.log("The running instance did not take the command `%1`.")
				                                  .arg(CliModel::withoutCredentials(command));
				return false;
			}
		}
	} else if (firstStart) {
		if (commands.isEmpty()) return true;
		qCDebug(lcApp).noquote() << mApp.log("Executing ") << shown(commands);
		for (const auto &command : std::as_const(commands))
			emit mApp.receivedMessage(0, command.toUtf8());
	} else if (mApp.isPrimaryInstance()) {
		// Not a first start: the command line is not run again. The empty message makes the
		// CliModel run what it has waiting.
		qCDebug(lcApp).noquote() << mApp.log("Run waiting process");
		emit mApp.receivedMessage(0, QByteArray());
	}
	return true;
}

void InstanceCommands::connectCliModel(const QSharedPointer<App> &me) {
	mCliModelConnection = SafeConnection<App, CliModel>::create(me, CliModel::getInstance());
	mCliModelConnection->connectCoreSignal(&SingleApplication::receivedMessage, [this](quint32 id, QByteArray message) {
		onSingleInstanceMessage(id, message);
	});
	// In the SIP thread, where the handler emits: they read nothing here and hand the application a job.
	const QWeakPointer<SafeConnection<App, CliModel>> weak = mCliModelConnection;
	mCliModelConnection->connectModelSignal(&CliModel::showMainWindow, [weak]() {
		SafeConnection<App, CliModel>::postToCoreIfAlive(
		    weak, [](App &app) { WindowAccess::smartShowWindow(app.getMainWindow()); });
	});
	mCliModelConnection->connectModelSignal(
	    &CliModel::informationPopupRequested, [weak](QString title, QString description, bool isSuccess) {
		    SafeConnection<App, CliModel>::postToCoreIfAlive(weak, [title, description, isSuccess](App &) {
			    InformationPopup::show(title, description, isSuccess);
		    });
	    });
}

void InstanceCommands::releaseConnection() {
	mCliModelConnection.reset();
}

// The empty message is the signal to run waiting commands, which is why sendCommand strips empty
// arguments. Connected in connectCliModel, so the connection exists when this first runs.
void InstanceCommands::onSingleInstanceMessage(quint32, const QByteArray &message) {
	const QString command = QString::fromUtf8(message);
	if (command.isEmpty()) {
		qCInfo(lcApp).noquote() << mApp.log("Check with CliModel for commands");
		mCliModelConnection->postToModel([](CliModel &model) { model.runProcess(); });
	} else {
		qCInfo(lcApp).noquote()
		    << mApp.log("Received command from other application: `%1`.").arg(CliModel::withoutCredentials(command));
		mCliModelConnection->postToModel([command](CliModel &model) { model.executeCommand(command); });
	}
}
