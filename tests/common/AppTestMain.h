#pragma once

// The body of main() for tests that drive the whole application in-process:
// it starts App as the program does, runs the test object against it and shuts
// it down cleanly.

#include "app/App.h"
#include "base/paths/AppPaths.h"

#include <QFile>
#include <QSharedPointer>
#include <QTest>
#include <functional>

namespace apptest {

// `Test` is built from the App pointer. `afterClean` runs once the application
// has shut down, before it is destroyed; returning false fails the run.
// `configuration`, when given, is the user configuration the core starts on.
template <class Test>
int exec(int argc, char *argv[], const std::function<bool()> &afterClean = {}, const QByteArray &configuration = {}) {
	char name[] = "orviadesk";
	char *appArgv[] = {name, nullptr};
	int appArgc = 1;
	auto app = QSharedPointer<App>::create(appArgc, appArgv);
	if (!configuration.isEmpty()) {
		QFile file(AppPaths::getConfigFilePath("", true));
		if (!file.open(QIODevice::WriteOnly) || file.write(configuration) != configuration.size()) return 1;
	}
	app->initCore();
	app->setSelf(app);
	Test test(app.get());
	int result = QTest::qExec(&test, argc, argv);
	app->clean();
	if (afterClean && !afterClean()) result = 1;
	app.reset();
	return result;
}

} // namespace apptest
