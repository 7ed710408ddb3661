#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

class App;

// The relay of the core's events: what CoreModel reports in the SIP thread becomes the program's
// state and reactions in the GUI thread (the core's global state and reachability, the sign-in's
// countdown, the badge's count, the top-level lists at each start).
class CoreEventRelay : public QObject {
	Q_OBJECT
public:
	explicit CoreEventRelay(App &app);

	// Once the application's connection to the core model exists.
	void connectCoreModel();
	// The core runs from initCore on and may have changed state before the connections existed:
	// start from the state it is in, read in its thread, in order with the changes that follow.
	void readCurrentState();
	// Each start connects the lists anew; a stop empties them.
	void onCoreStartedChanged();
	// Empties the top-level lists; the objects stay for the next core.
	void resetLists();
	void stopTimers();

	int getCoreGlobalState() const { return mCoreGlobalState; }
	void setCoreGlobalState(int state);
	bool getNetworkReachable() const { return mNetworkReachable; }
	void setNetworkReachable(bool reachable);
	int getRemainingTimeBeforeOidcTimeout() const { return mRemainingTimeBeforeOidcTimeout; }
	void setRemainingTimeBeforeOidcTimeout(int remaining);

private:
	void applyGlobalState(int state, bool reachable);
	// SIP thread: the count and the settings that show it, handed to the badge in the GUI thread.
	void postEventCount();
	void refreshEventCount();
	void showErrorPopupWhenWindow(const QString &message);

	App &mApp;
	int mCoreGlobalState = 0;
	bool mNetworkReachable = false;
	int mRemainingTimeBeforeOidcTimeout = 0;
	QTimer mOidcCountdownTimer;
	// Connections to the lists, made at each start: dropped first, so that a restart never doubles them.
	QList<QMetaObject::Connection> mListConnections;
};
