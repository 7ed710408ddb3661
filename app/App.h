#pragma once

#include "app/abstract/AbstractObject.h"

#include <QApplication>
#include <QPointer>

class Thread;

// The application object. Start-up, windows and the core's lifecycle grow here.
class App : public QApplication, public AbstractObject {
	Q_OBJECT
public:
	App(int &argc, char *argv[]);
	~App() override;

	static App *getInstance();
	static Thread *getSipThread();

private:
	Thread *mSipThread = nullptr;
	DECLARE_ABSTRACT_OBJECT
};
