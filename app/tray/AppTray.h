#pragma once

#include <QObject>
#include <memory>

class App;
class QSystemTrayIcon;
class TrayIcon;

// The program's tray icon: made with the main window, fitted to the close-to-tray setting, and
// its "mark all as read". GUI thread.
class AppTray : public QObject {
	Q_OBJECT
public:
	explicit AppTray(App &app);
	~AppTray() override;

	void setSysTrayIcon();
	QSystemTrayIcon *getSystemTrayIcon() const;

private:
	void markAllRead();

	App &mApp;
	std::unique_ptr<TrayIcon> mTrayIcon;
};
