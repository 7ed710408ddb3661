#pragma once

#include "core/GuiThread.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <memory>

class App;
class SettingsCore;
class Thread;

// The program's life: the SIP thread, the start of the core in it and of the interface after it,
// the core's restart, and the shutdown.
class ProgramLife : public QObject {
	Q_OBJECT
public:
	// How long the GUI thread waits for the SIP thread to start the core.
	static constexpr int kCoreStartTimeoutMs = 30000;

	explicit ProgramLife(App &app);

	static void loadFonts();
	Thread *getSipThread() const { return mSipThread; }
	// Nothing of the program runs without the thread's context object: the program ends without it.
	void startSipThread();
	// Starts the core in the SIP thread and waits for it, at most `timeoutMs`; the main window's
	// views are read meanwhile. False, logged, when the SIP thread did not answer in time: the
	// program is told to exit, and the start, should it come later, does nothing.
	bool initCore(int timeoutMs = kCoreStartTimeoutMs);
	void restart();
	void clean();
	// At the application's end: a SIP thread still running means clean() was skipped.
	void endSipThread();
	bool getIsRestarting() const { return mIsRestarting; }
	void setIsRestarting(bool restarting);

private:
	void stopSipThreadOrExit();
	// SIP thread, inside initCore's wait: starts the core and creates the settings objects, then
	// hands the interface's start back to `life`, unless `abandoned` says the wait gave up. It logs
	// with the application's `logFormat` and reads nothing of the GUI thread's.
	static void startSipCore(const GuiHandle<ProgramLife> &life, const QString &logFormat,
	                         QSharedPointer<SettingsCore> settings, std::shared_ptr<std::atomic_bool> abandoned);
	// GUI thread, once the core runs: the engine, the settings' hooks and the main window.
	void startInterface(QSharedPointer<SettingsCore> settings);
	void onRestartCoreRequested();
	// Connections made once per process although their step runs at every core start.
	bool isUniqueConnectionDone(const char *key);

	App &mApp;
	Thread *mSipThread = nullptr;
	bool mIsRestarting = false;
	QSet<QByteArray> mUniqueConnections;
};
