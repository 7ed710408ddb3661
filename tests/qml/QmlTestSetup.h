#pragma once

#include "QmlTestEnvironment.h"
#include "WarningGuard.h"

#include <QObject>
#include <QQmlEngine>

// Hands each engine of a Qt Quick Test run to the environment, with the
// warning guard on the test log.
class QmlTestSetup : public QObject {
	Q_OBJECT
public:
	explicit QmlTestSetup(QmlTestEnvironment &environment) : mEnvironment(environment) {}

public slots:
	void qmlEngineAvailable(QQmlEngine *engine) {
		WarningGuard::attachToTestLog();
		mEnvironment.setUpEngine(engine);
	}

private:
	QmlTestEnvironment &mEnvironment;
};
