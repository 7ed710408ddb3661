#include "core/setting/SettingsCore.h"

#include "app/App.h"
#include "app/thread/SafeConnection.h"
#include "app/thread/Thread.h"
#include "model/setting/SettingsModel.h"

DEFINE_ABSTRACT_OBJECT(SettingsCore)

QSharedPointer<SettingsCore> SettingsCore::create() {
	auto settings = QSharedPointer<SettingsCore>(new SettingsCore(), &QObject::deleteLater);
	settings->setSelf(settings);
	settings->moveToThread(App::getInstance()->thread());
	return settings;
}

SettingsCore::SettingsCore() {
	if (auto model = SettingsModel::getInstance()) {
		mAutoStart = model->getAutoStart();
		mExitOnClose = model->getExitOnClose();
		mConfigLocale = model->getConfigLocale();
	}
}

SettingsCore::~SettingsCore() = default;

void SettingsCore::setSelf(QSharedPointer<SettingsCore> me) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mSettingsModelConnection = SafeConnection<SettingsCore, SettingsModel>::create(me, SettingsModel::getInstance());
}

void SettingsCore::setAutoStart(bool autoStart) {
	if (mAutoStart == autoStart) return;
	mAutoStart = autoStart;
	emit autoStartChanged();
}

void SettingsCore::setExitOnClose(bool exitOnClose) {
	if (mExitOnClose == exitOnClose) return;
	mExitOnClose = exitOnClose;
	emit exitOnCloseChanged();
}

void SettingsCore::setConfigLocale(const QString &locale) {
	if (mConfigLocale == locale) return;
	mConfigLocale = locale;
	emit configLocaleChanged();
}

void SettingsCore::reloadConfigSwitches() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto model = SettingsModel::getInstance();
	if (!model) return;
	const bool autoStart = model->getAutoStart();
	const bool exitOnClose = model->getExitOnClose();
	const QString locale = model->getConfigLocale();
	mSettingsModelConnection->postToCore([this, autoStart, exitOnClose, locale]() {
		setAutoStart(autoStart);
		setExitOnClose(exitOnClose);
		setConfigLocale(locale);
	});
}
