#pragma once

#include "tool/notification/AbstractEventCountNotifier.h"

#include <QDBusConnection>
#include <QPixmap>
#include <QTimer>

// Shows the count on the tray icon, the logo with the number in a circle, blinking
// once a second when asked, and tells the desktop's docks through the launcher-entry
// signal that KDE and GNOME docks read.
class EventCountNotifier : public AbstractEventCountNotifier {
	Q_OBJECT
public:
	explicit EventCountNotifier(QObject *parent = nullptr);
	EventCountNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

	void notifyEventCount(int count) override;
	// The count with the settings read along with it in the SIP thread.
	void apply(const Snapshot &snapshot);
	void update();

	const QPixmap &getBadge() const { return mBadge; }
	const QPixmap &getLogo() const { return mLogo; }
	bool isBlinking() const { return mBlinkTimer.isActive(); }
	int getShownCount() const { return mShownCount; }

private:
	void tellDocks(int count, bool visible);

	QDBusConnection mBus;
	QPixmap mLogo;
	QPixmap mBadge;
	QTimer mBlinkTimer;
	bool mShowBadgeNext = false;
	bool mHideCounter = false;
	bool mBlink = true;
	int mShownCount = 0;

	DECLARE_ABSTRACT_OBJECT
};
