#pragma once

#include "app/abstract/AbstractObject.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// Turns command texts ("show", "fetch-config=<address>") into queued
// processes and runs them in the SIP thread, waiting for the core when a
// command needs it.
class CliModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	struct Process {
		QString command;
		QHash<QString, QString> arguments;
	};

	CliModel();
	static std::shared_ptr<CliModel> getInstance();

	void executeCommand(QString text);
	void addProcess(Process process);
	void runProcess();
	void resetProcesses();
	int getProcessCount() const { return mQueue.size(); }

	void cliShow(QHash<QString, QString> arguments);
	void cliFetchConfig(QHash<QString, QString> arguments);

signals:
	void showMainWindow();

private:
	static bool coreIsReady();
	void waitForCore(void (CliModel::*handler)(QHash<QString, QString>), QHash<QString, QString> arguments);

	QList<Process> mQueue;

	DECLARE_ABSTRACT_OBJECT
};
