#pragma once

#include "base/abstract/AbstractObject.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace vantrope {
class Call;
}

// Turns command texts (the program's own command line, the messages of a
// second start, SIP and application URIs) into queued processes and runs
// them in the SIP thread; the commands that need the core wait for it.
class CliModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using Handler = void (CliModel::*)(QHash<QString, QString>);

	struct Argument {
		int type = 0; // 0: a text, the only kind
		bool optional = false;
	};

	class Command {
	public:
		Command() = default;
		Command(const QString &name, const QString &description, Handler handler,
		        const QHash<QString, Argument> &arguments = {}, bool acceptsAnyArgument = true);
		// Checks the arguments, then runs the handler on `target`.
		void execute(const QHash<QString, QString> &arguments, CliModel *target) const;
		QString getName() const { return mName; }

	private:
		QHash<QString, Argument> mArguments;
		QString mName;
		QString mDescription;
		Handler mHandler = nullptr;
		bool mAcceptsAnyArgument = true;
	};

	struct Process {
		Command command;
		int priority = 0;
		CliModel *target = nullptr;
		QHash<QString, QString> arguments;
	};

	CliModel();
	static std::shared_ptr<CliModel> create();
	static std::shared_ptr<CliModel> getInstance();

	// The seven commands, by name.
	static const QMap<QString, Command> &commands();
	static const QStringList &supportedSchemes();
	static const QStringList &deprecatedSchemes();

	// Grammar: the command name of a text (empty when it names none), its
	// named arguments, and the decoded form of a text that names no command.
	static QString parseFunctionName(const QString &command, bool optional);
	static QHash<QString, QString> parseArguments(const QString &command);
	static QByteArray decodeCommand(const QString &text);
	// The text for a log line: the credentials of the addresses it holds left out.
	static QString withoutCredentials(const QString &text);

	void executeCommand(const QString &command);
	void executeUri(const Command &command, const QString &uri, QHash<QString, QString> arguments);
	void executeUrl(const Command &command, const QString &text);

	void addProcess(Process process);
	void runProcess();
	void resetProcesses();
	const QList<Process> &getProcesses() const { return mQueue; }

	void cliShow(QHash<QString, QString> arguments);
	void cliFetchConfig(QHash<QString, QString> arguments);
	void cliCall(QHash<QString, QString> arguments);
	void cliBye(QHash<QString, QString> arguments);
	void cliAccept(QHash<QString, QString> arguments);
	void cliDecline(QHash<QString, QString> arguments);
	void cliUseSips(QHash<QString, QString> arguments);

signals:
	void showMainWindow();
	// SIP thread: a refusal the user must read; the application shows it on the main window.
	void informationPopupRequested(QString title, QString description, bool isSuccess);

private:
	static bool coreIsReady();
	// The call named by "sip-address": the current one when it is empty or "*".
	static std::shared_ptr<vantrope::Call> findCall(const QHash<QString, QString> &arguments);
	// True when the core is ready; otherwise the handler runs again with
	// these arguments at the next global state change.
	bool waitForCore(Handler handler, const QHash<QString, QString> &arguments);
	// A link acts on no call: accepting, declining or ending one needs the user.
	bool refusedFromLink(const QString &command) const;
	void queue(const QString &command, int priority, const QHash<QString, QString> &arguments);

	QList<Process> mQueue;

	DECLARE_ABSTRACT_OBJECT
};
