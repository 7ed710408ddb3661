#pragma once

// The program's windows, with a calls window a QML test made in place of the program's own, which
// the tests' engine cannot make: what the views ask of "the calls window" (UtilsCpp's
// getOrCreateCallsWindow, setupConference, smartShowWindow) then reaches the test's. GUI thread.

#include "app/App.h"
#include "core/WindowHost.h"

#include <QPointer>
#include <QQuickWindow>

class CallsWindowStandIn : public WindowHost {
public:
	~CallsWindowStandIn() override { use(nullptr); }
	// Null gives the program its own windows back.
	void use(QQuickWindow *window) {
		mCalls = window;
		if (window)
			WindowHost::setInstance(this);
		else if (WindowHost::getInstance() == this)
			WindowHost::setInstance(App::getInstance());
	}

	QQuickWindow *getMainWindow() const override { return App::getInstance()->getMainWindow(); }
	QQuickWindow *getCallsWindow() const override { return mCalls; }
	QQuickWindow *getLastActiveWindow() const override { return App::getInstance()->getLastActiveWindow(); }
	void setLastActiveWindow(QQuickWindow *window) override { App::getInstance()->setLastActiveWindow(window); }
	QQuickWindow *getOrCreateCallsWindow(QVariant callGui) override {
		if (mCalls && callGui.isValid() && !callGui.isNull()) mCalls->setProperty("call", callGui);
		return mCalls;
	}
	void closeCallsWindow() override {
		if (mCalls) mCalls->close();
	}
	QQmlApplicationEngine *getEngine() const override { return App::getInstance()->getEngine(); }
	QSystemTrayIcon *getSystemTrayIcon() const override { return App::getInstance()->getSystemTrayIcon(); }

private:
	QPointer<QQuickWindow> mCalls;
};
