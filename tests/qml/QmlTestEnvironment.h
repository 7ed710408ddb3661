#pragma once

#include "FakePortal.h"

#include <QSharedPointer>

class QQmlEngine;
class SettingsCore;

// What the views find in the program, for QML tests and screenshots: the
// application object, the SIP thread with a started core, the real settings,
// the back-end types and singletons registered as the program registers them,
// and a fake desktop portal on a private bus.
class QmlTestEnvironment {
public:
	// After the application object exists; false when the core did not start.
	// `configuration`, when given, is written as the user configuration first.
	bool start(const QByteArray &configuration = QByteArray());
	// For each engine that loads views.
	void setUpEngine(QQmlEngine *engine);

	QSharedPointer<SettingsCore> settings() const { return mSettings; }

private:
	QSharedPointer<SettingsCore> mSettings;
	FakePortal mPortal;
};
