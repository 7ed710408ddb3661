#include "app/App.h"
#include "base/LogCategories.h"
#include "tool/UnixSignalHandler.h"
#include "tool/image/ImageFiles.h"
#include "tool/notification/DesktopEntry.h"

#include <QSharedPointer>
#include <QSurfaceFormat>
#include <clocale>
#include <unistd.h>

int main(int argc, char *argv[]) {
	qCInfo(lcApp) << "Thread ID:" << gettid();

	qCDebug(lcApp) << "[Main] Setting ShareOpenGLContexts";
	QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);

	qCDebug(lcApp) << "[Main] Disabling VSync";
	auto format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);

	// Every view is compiled into the program, so the engine reads and writes no cache file.
	// QML_DISABLE_DISK_CACHE is not set: on Qt 6.4 it also throws the compiled views away and
	// has every one compiled again from its source at each start.
	qCDebug(lcApp) << "[Main] Using the QML views compiled into the program, without disk cache";

	qCDebug(lcApp) << "[Main] Setting application to UTF8";
	setlocale(LC_CTYPE, "C.UTF-8");

	qCDebug(lcApp) << "[Main] Creating application";
	auto app = QSharedPointer<App>::create(argc, argv);
	App::setApplicationDisplayName("Orvia");

	// The desktop entry gives the program its identity for notifications and
	// the URI schemes it handles; without it the program still runs.
	DesktopEntry::registerApplication(ImageFiles::getIconAsPng(":/data/image/logo.svg", QSize(64, 64)));

	int exitCode = 0;
	if (app->isSecondaryInstance()) {
		qCDebug(lcApp) << "[Main] Sending command from secondary application";
		if (app->sendCommand(true))
			qCInfo(lcApp) << QStringLiteral("[Main] Running secondary app success. Kill it now.");
		else
			exitCode = 1;
		app->clean();
	} else {
		qCDebug(lcApp) << "[Main] Initializing core for primary application";
		if (!app->initCore()) {
			// Logged by the start itself; nothing runs without the core.
			app->clean();
			return 1;
		}
		qCDebug(lcApp) << "[Main] Preparing application's connections";
		app->setSelf(app);
		qCDebug(lcApp) << "[Main] Sending command from primary application";
		app->sendCommand(true);
		qCInfo(lcApp) << "[Main] Running application";
		UnixSignalHandler stopSignals;
		exitCode = app->exec();
		const QString message = QStringLiteral("[Main] Exiting app with the code : %1").arg(exitCode);
		if (exitCode)
			qCWarning(lcApp).noquote() << message;
		else
			qCInfo(lcApp).noquote() << message;
		app->clean();
		app.reset();
	}
	return exitCode;
}
