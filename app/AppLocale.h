#pragma once

#include <QLocale>
#include <QString>

class App;
class DefaultTranslatorCore;
class ProgramState;
class QTranslator;

// The program's languages: the catalogues installed (the system's language, searched first, then
// English) and the locale formatting follows, kept in the program's state.
class AppLocale {
public:
	AppLocale(App &app, ProgramState *state);

	void initLocale();
	bool installLocaleTranslator(QTranslator *translator, const QLocale &locale);
	void setLocale(const QString &name); // empty: the system locale
	QLocale getLocale() const;

private:
	App &mApp;
	ProgramState *mState = nullptr;
	DefaultTranslatorCore *mTranslatorCore = nullptr;        // the system's language, searched first
	DefaultTranslatorCore *mDefaultTranslatorCore = nullptr; // English fallback
};
