#pragma once

#include "app/abstract/AbstractObject.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>

class DefaultTranslatorCore;
class QTranslator;
class Thread;

// The application object. Start-up, windows and the core's lifecycle grow here.
class App : public QApplication, public AbstractObject {
	Q_OBJECT
public:
	App(int &argc, char *argv[]);
	~App() override;

	static App *getInstance();
	static Thread *getSipThread();

	// Texts follow the system's language (English when it has no catalogue);
	// formatting follows the locale set here.
	void initLocale();
	bool installLocaleTranslator(QTranslator *translator, const QLocale &locale);
	void setLocale(const QString &name); // empty: the system locale
	QLocale getLocale() const;

signals:
	void localeChanged();

private:
	Thread *mSipThread = nullptr;
	QLocale mLocale;
	DefaultTranslatorCore *mTranslatorCore = nullptr;        // the system's language, searched first
	DefaultTranslatorCore *mDefaultTranslatorCore = nullptr; // English fallback
	DECLARE_ABSTRACT_OBJECT
};
