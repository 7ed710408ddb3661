#include "app/App.h"

#include "app/LogCategories.h"
#include "app/thread/Thread.h"
#include "app/translator/DefaultTranslatorCore.h"

DEFINE_ABSTRACT_OBJECT(App)

App::App(int &argc, char *argv[]) : QApplication(argc, argv) {
	QThread::currentThread()->setPriority(QThread::HighPriority);
	mSipThread = new Thread(this);
	mTranslatorCore = new DefaultTranslatorCore(this);
	mDefaultTranslatorCore = new DefaultTranslatorCore(this);
	initLocale();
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

void App::initLocale() {
	mLocale = QLocale(QLocale::English);
	if (!installLocaleTranslator(mDefaultTranslatorCore, mLocale)) qFatal("Unable to install default translator.");
	const QLocale sysLocale(QLocale::system().name());
	if (installLocaleTranslator(mTranslatorCore, sysLocale)) {
		qCDebug(lcApp).noquote() << log(QStringLiteral("installed sys locale \"%1\"").arg(sysLocale.name()));
		setLocale(sysLocale.name());
	}
}

bool App::installLocaleTranslator(QTranslator *translator, const QLocale &locale) {
	// Qt shortens the name at "_" until a catalogue is found: fr_FR finds fr.qm.
	if (!translator->load(locale.name(), QStringLiteral(":/data/languages/")) || !installTranslator(translator))
		return false;
	QLocale::setDefault(locale);
	return true;
}

void App::setLocale(const QString &name) {
	mLocale = name.isEmpty() ? QLocale(QLocale::system().name()) : QLocale(name);
	emit localeChanged();
}

QLocale App::getLocale() const {
	return mLocale;
}
