#pragma once

#include <QObject>

class QQuickWindow;

// Makes a window of the test the application's main window, the one views ask
// for their dialogs and toasts (singleton MainWindowStandIn of OrviaTest).
// Given back on destruction, so no later test sees a window that is gone.
class MainWindowStandIn : public QObject {
	Q_OBJECT
public:
	explicit MainWindowStandIn(QObject *parent = nullptr) : QObject(parent) {}
	~MainWindowStandIn() override;

	Q_INVOKABLE void use(QQuickWindow *window);
};
