#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QImage>
#include <QObject>
#include <QVariantList>

// Desktop services of the interface and of screen sharing: keeping the display awake
// while a window is full screen (the screen saver's inhibition on the session bus),
// and the top-level windows of an X11 desktop, their pictures and icons. On Wayland
// the window functions find nothing.
class DesktopTools : public QObject {
	Q_OBJECT
	Q_PROPERTY(
	    bool screenSaverStatus READ getScreenSaverStatus WRITE setScreenSaverStatus NOTIFY screenSaverStatusChanged)
public:
	explicit DesktopTools(QObject *parent = nullptr);
	DesktopTools(const QDBusConnection &bus, QObject *parent = nullptr);
	~DesktopTools() override;

	// True: the desktop may blank the display as usual; false: it is asked to keep it on.
	bool getScreenSaverStatus() const { return mScreenSaverStatus; }
	void setScreenSaverStatus(bool status);

	// Any thread; each call opens a display connection of its own.
	// Entries {"name": title, "windowId": quint64}, visible windows with a title, in stacking order.
	static QVariantList enumerateWindows();
	static QImage captureWindow(quint64 windowId);
	static QImage getWindowIcon(quint64 windowId);

signals:
	void screenSaverStatusChanged(bool status);

private:
	void inhibit();
	void uninhibit();

	QDBusConnection mBus;
	bool mScreenSaverStatus = true;
	// The screen saver's cookie of our inhibition; 0 when none is held or asked.
	uint mCookie = 0;
	bool mInhibitPending = false;
	QDBusPendingCall mInhibitCall = QDBusPendingCall::fromError(QDBusError());
};
