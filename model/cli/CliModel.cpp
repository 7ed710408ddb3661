#include "model/cli/CliModel.h"

#include "app/LogCategories.h"
#include "model/core/CoreModel.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(CliModel)

CliModel::CliModel() {
	if (auto coreModel = CoreModel::getInstance()) moveToThread(coreModel->thread());
}

std::shared_ptr<CliModel> CliModel::getInstance() {
	static std::shared_ptr<CliModel> instance = std::make_shared<CliModel>();
	return instance;
}

void CliModel::executeCommand(QString text) {
	// A command name, then "=" or blanks, then a word or a double-quoted value.
	static const QRegularExpression grammar(R"re(^\s*([a-z-]+)(?:(?:\s*=\s*|\s+)(?:"([^"]*)"|(\S+)))?\s*$)re");
	const auto match = grammar.match(text);
	const QString name = match.hasMatch() ? match.captured(1) : QString();
	if (name != "show" && name != "fetch-config") {
		qCWarning(lcCli).noquote() << log("This command doesn't exist: `%1`.").arg(text);
		return;
	}
	qCInfo(lcCli).noquote() << log("Detecting cli command: `%1`...").arg(text);
	Process process{name, {}};
	const QString value = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
	if (!value.isNull()) process.arguments.insert(name, value);
	addProcess(process);
	runProcess();
}

void CliModel::addProcess(Process process) {
	mQueue.append(process);
}

void CliModel::runProcess() {
	if (mQueue.isEmpty()) {
		qCInfo(lcCli).noquote() << log("Queue is empty. Nothing to do.");
		return;
	}
	qCInfo(lcCli).noquote() << log("Processing command from queue");
	const Process process = mQueue.takeFirst();
	if (process.command == "show")
		cliShow(process.arguments);
	else if (!process.arguments.contains(process.command))
		qCWarning(lcCli).noquote()
		    << log("Missing argument for command: '%1' (%2).").arg(process.command, process.command);
	else
		cliFetchConfig(process.arguments);
}

void CliModel::resetProcesses() {
	mQueue.clear();
}

void CliModel::cliShow(QHash<QString, QString>) {
	emit showMainWindow();
}

void CliModel::cliFetchConfig(QHash<QString, QString> arguments) {
	if (!coreIsReady()) return waitForCore(&CliModel::cliFetchConfig, arguments);
	CoreModel::getInstance()->useFetchConfig(arguments.value("fetch-config"), true);
}

bool CliModel::coreIsReady() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	return core && core->getGlobalState() == vantrope::GlobalState::On;
}

void CliModel::waitForCore(void (CliModel::*handler)(QHash<QString, QString>), QHash<QString, QString> arguments) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	connect(
	    coreModel.get(), &CoreModel::globalStateChanged, this,
	    [this, handler, arguments]() { (this->*handler)(arguments); }, Qt::SingleShotConnection);
}
