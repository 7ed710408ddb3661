#pragma once

#include <QObject>
#include <QSharedPointer>

class AccountCore;
class App;
class DateWatcher;
class LockEventFilter;
class QQuickWindow;

// What the program does with the desktop: presence that follows the windows and the calls, the
// click that marks missed calls as seen, the session lock, the change of day and the autostart
// entry. GUI thread.
class DesktopBehaviours : public QObject {
	Q_OBJECT
public:
	explicit DesktopBehaviours(App &app);

	// Follows the activity of a new main window; the session-lock filter comes with the first one.
	void followMainWindow(QQuickWindow *previous, QQuickWindow *window);
	// After a click on `receiver`: one in the main window while the calls page is open marks the
	// missed calls as seen.
	void afterClick(QObject *receiver);
	void handleAppActivity();
	void updatePresenceFromActivity(const QSharedPointer<AccountCore> &account);
	// Every account is Busy while calls exist, Online when none is left.
	void updatePresenceForCalls(int callCount);
	// Whether the program starts with the session (an XDG autostart entry).
	static bool autoStartEnabled();
	bool getAutoStart() const { return mAutoStart; }
	void setAutoStart(bool enabled);
	// No more change of day, nor lock filter: the program ends.
	void stopWatching();

private:
	App &mApp;
	bool mAutoStart = false;
	DateWatcher *mDateWatcher = nullptr;
	LockEventFilter *mLockEventFilter = nullptr;
};
