#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <memory>

class App;
class CliModel;
class QCommandLineParser;
template <class A, class B> class SafeConnection;

// The commands of this start and of later ones: the command line read, handed over to the running
// instance by a second start, or run by the command handler in the SIP thread.
class InstanceCommands : public QObject {
	Q_OBJECT
public:
	explicit InstanceCommands(App &app);
	~InstanceCommands() override;

	void createCommandParser();
	QCommandLineParser *getCommandParser() const { return mParser.get(); }
	// Hands this start's commands over (secondary) or runs them (primary); false when the running
	// instance could not be reached in `deliveryTimeoutMs`.
	bool sendCommand(bool firstStart, int deliveryTimeoutMs);
	// Once the application's shared handle exists: the command handler's signals reach the windows.
	void connectCliModel(const QSharedPointer<App> &me);
	void releaseConnection();

private:
	void onSingleInstanceMessage(quint32 instanceId, const QByteArray &message);

	App &mApp;
	std::unique_ptr<QCommandLineParser> mParser;
	QSharedPointer<SafeConnection<App, CliModel>> mCliModelConnection;
};
