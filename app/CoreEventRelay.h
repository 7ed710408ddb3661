#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class App;
class CoreEventRelayBridge;

// The relay of the core's events: what CoreModel reports in the SIP thread (heard there by
// CoreEventRelayBridge) becomes the program's state and reactions in the GUI thread (the core's
// global state and reachability, the sign-in's countdown, the badge's count, the top-level lists
// at each start).
class CoreEventRelay : public QObject {
	Q_OBJECT
public:
	explicit CoreEventRelay(App &app);
	~CoreEventRelay() override;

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

	// What the bridge's jobs hand over, in this thread.
	void applyGlobalState(int state, bool reachable);
	// The state of a core started before the connections existed.
	void applyStartupState(int state, bool reachable);
	// Told on every report, also of an unchanged value.
	void applyRemainingTimeBeforeOidcTimeout(int remaining);
	void startOidcCountdown();
	void showErrorPopupWhenWindow(const QString &message);

private:
	// The badge's count, read in the SIP thread.
	void refreshEventCount();

	App &mApp;
	int mCoreGlobalState = 0;
	bool mNetworkReachable = false;
	int mRemainingTimeBeforeOidcTimeout = 0;
	QTimer mOidcCountdownTimer;
	// Connections to the lists, made at each start: dropped first, so that a restart never doubles them.
	QList<QMetaObject::Connection> mListConnections;
	std::shared_ptr<CoreEventRelayBridge> mBridge;
};
