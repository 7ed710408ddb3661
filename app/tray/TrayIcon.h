#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;

// The application's icon in the system tray and its context menu. Built once;
// `update` fits the same menu and the same actions to the current window and
// setting, so rebuilding never piles up actions, menus or connections.
class TrayIcon : public QObject {
	Q_OBJECT
public:
	TrayIcon();
	~TrayIcon() override;

	// Shows the icon (dropping any badge drawn over it) and refills the menu: the
	// show/hide entry and its separator only with `withShowHide`.
	void update(QQuickWindow *mainWindow, bool withShowHide);
	QSystemTrayIcon *getIcon() const { return mIcon.get(); }

signals:
	void markAllReadTriggered();

private:
	void setMainWindow(QQuickWindow *window);
	void updateShowHideText();

	// The menu outlives the icon that points at it; Qt gives neither a parent.
	std::unique_ptr<QMenu> mMenu;
	std::unique_ptr<QSystemTrayIcon> mIcon;
	QAction *mShowHide = nullptr;
	QAction *mSeparator = nullptr;
	QAction *mMarkAllRead = nullptr;
	QAction *mQuit = nullptr;
	QPointer<QQuickWindow> mMainWindow;
	QMetaObject::Connection mVisibleConnection;
};
