#include "app/App.h"

#include "app/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(App)

App::App(int &argc, char *argv[]) : QApplication(argc, argv) {
	QThread::currentThread()->setPriority(QThread::HighPriority);
	mSipThread = new Thread(this);
}

App::~App() {
	if (mSipThread && mSipThread->isRunning()) {
		mSipThread->exit(0);
		mSipThread->wait();
	}
}

App *App::getInstance() {
	return qobject_cast<App *>(QCoreApplication::instance());
}

Thread *App::getSipThread() {
	auto app = getInstance();
	return app ? app->mSipThread : nullptr;
}
