/*
 * Chooses the interface language and the locale kept in the program's state. initLocale installs
 * English first and the system's catalogue after it, because Qt searches the translator installed
 * last first: a text missing there then falls back to English. If the system's catalogue cannot be
 * installed, English stays in force.
 */
#include "app/AppLocale.h"

#include "app/App.h"
#include "app/translator/DefaultTranslatorCore.h"
#include "base/LogCategories.h"
#include "base/ProgramState.h"

AppLocale::AppLocale(App &app, ProgramState *state) : mApp(app), mState(state) {
	// Owned by the application: installed translators must live as long as it.
	mTranslatorCore = new DefaultTranslatorCore(&app);
	mDefaultTranslatorCore = new DefaultTranslatorCore(&app);
}

void AppLocale::initLocale() {
	mState->setLocale(QLocale(QLocale::English));
	if (!installLocaleTranslator(mDefaultTranslatorCore, mState->getLocale()))
		qFatal("Unable to install default translator.");
	const QLocale sysLocale(QLocale::system().name());
	if (installLocaleTranslator(mTranslatorCore, sysLocale)) {
		qCDebug(lcApp).noquote() << mApp.log(QStringLiteral("installed sys locale \"%1\"").arg(sysLocale.name()));
		setLocale(sysLocale.name());
	}
}

bool AppLocale::installLocaleTranslator(QTranslator *translator, const QLocale &locale) {
	// Qt shortens the name at "_" until a catalogue is found: fr_FR finds fr.qm.
	if (!translator->load(locale.name(), QStringLiteral(":/data/languages/")) ||
	    !QCoreApplication::installTranslator(translator))
		return false;
	// Reached only once the catalogue is loaded and installed, so a failure leaves the default
	// locale untouched.
	QLocale::setDefault(locale);
	return true;
}

void AppLocale::setLocale(const QString &name) {
	mState->setLocale(name.isEmpty() ? QLocale(QLocale::system().name()) : QLocale(name));
}

QLocale AppLocale::getLocale() const {
	return mState->getLocale();
}
