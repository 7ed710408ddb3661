#include "app/tray/TrayIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QQuickWindow>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon() : mMenu(std::make_unique<QMenu>()), mIcon(std::make_unique<QSystemTrayIcon>()) {
	mShowHide = new QAction(this);
	connect(mShowHide, &QAction::triggered, this, [this]() {
		if (!mMainWindow) return;
		if (mMainWindow->isVisible())
			mMainWindow->close();
		else
			mMainWindow->show();
	});
	mSeparator = new QAction(this);
	mSeparator->setSeparator(true);
	mMarkAllRead = new QAction(this);
	connect(mMarkAllRead, &QAction::triggered, this, &TrayIcon::markAllReadTriggered);
	mQuit = new QAction(this);
	connect(mQuit, &QAction::triggered, qApp, &QCoreApplication::quit);

	mMenu->setTitle("Orvia");
	mIcon->setContextMenu(mMenu.get());
	// A single or double click brings the window back; the other clicks keep Qt's default.
	connect(mIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
		if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && mMainWindow)
			mMainWindow->show();
	});
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::update(QQuickWindow *mainWindow, bool withShowHide) {
	setMainWindow(mainWindow);
	updateShowHideText();
	// The menu's texts belong to the application's translation context.
	mMarkAllRead->setText(QCoreApplication::translate("App", "mark_all_read_action"));
	mQuit->setText(QCoreApplication::translate("App", "quit_action"));
	// The actions belong to this object: clearing the menu only takes them out.
	mMenu->clear();
	if (withShowHide) {
		mMenu->addAction(mShowHide);
		mMenu->addAction(mSeparator);
	}
	mMenu->addAction(mMarkAllRead);
	mMenu->addAction(mQuit);
	// Setting the icon again also drops the unread badge until it is drawn anew.
	mIcon->setIcon(QIcon(":/data/image/logo.svg"));
	mIcon->setToolTip("Orvia");
	mIcon->setVisible(true);
}

void TrayIcon::setMainWindow(QQuickWindow *window) {
	if (mMainWindow == window) return;
	disconnect(mVisibleConnection);
	mMainWindow = window;
	if (window) mVisibleConnection = connect(window, &QWindow::visibleChanged, this, &TrayIcon::updateShowHideText);
}

void TrayIcon::updateShowHideText() {
	mShowHide->setText(mMainWindow && mMainWindow->isVisible() ? QCoreApplication::translate("App", "hide_action")
	                                                           : QCoreApplication::translate("App", "show_action"));
}
