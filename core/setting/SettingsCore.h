#pragma once

#include "app/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

template <class A, class B> class SafeConnection;
class SettingsModel;

// The settings QML sees as SettingsCpp, a GUI-thread copy of the settings model.
class SettingsCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool autoStart READ getAutoStart NOTIFY autoStartChanged)
	Q_PROPERTY(bool exitOnClose READ getExitOnClose NOTIFY exitOnCloseChanged)
	Q_PROPERTY(QString configLocale READ getConfigLocale NOTIFY configLocaleChanged)
public:
	// SIP thread: builds the object from the settings model and moves it to the GUI thread.
	static QSharedPointer<SettingsCore> create();
	SettingsCore();
	~SettingsCore() override;

	void setSelf(QSharedPointer<SettingsCore> me);

	bool getAutoStart() const { return mAutoStart; }
	bool getExitOnClose() const { return mExitOnClose; }
	QString getConfigLocale() const { return mConfigLocale; }

	void setAutoStart(bool autoStart);
	void setExitOnClose(bool exitOnClose);
	void setConfigLocale(const QString &locale);

	// SIP thread: reads again the values a new configuration may have changed.
	void reloadConfigSwitches();

signals:
	void autoStartChanged();
	void exitOnCloseChanged();
	void configLocaleChanged();

private:
	bool mAutoStart = false;
	bool mExitOnClose = false;
	QString mConfigLocale;
	QSharedPointer<SafeConnection<SettingsCore, SettingsModel>> mSettingsModelConnection;

	DECLARE_ABSTRACT_OBJECT
};
