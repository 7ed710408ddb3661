// Renders one view of the module (or a QML file) in a window and writes a PNG:
//   orvia_shoot VIEW OUT.png [width height] [light|dark|system]
// VIEW is a QML file on disk, or a path inside the module such as
// "view/Style/Example.qml". Run it through tests/tools/shoot (Xvfb, sandbox).
#include "QmlTestEnvironment.h"
#include "WarningGuard.h"

#include "app/App.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {
int usage() {
	std::fprintf(stderr, "usage: orvia_shoot VIEW.qml OUT.png [width height] [light|dark|system]\n");
	return 2;
}

QUrl viewUrl(const QString &view) {
	QFileInfo file(view);
	if (file.isFile()) return QUrl::fromLocalFile(file.absoluteFilePath());
	return QUrl("qrc:/qt/qml/Vantrope/" + view);
}

bool printErrors(const QQmlComponent &component) {
	if (!component.isError()) return false;
	for (const QQmlError &error : component.errors())
		std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
	return true;
}

// True while an image of the scene is still loading.
bool imagesLoading(QQuickItem *root) {
	const QVariant status = root->property("status");
	if (root->metaObject()->indexOfProperty("sourceSize") >= 0 && status.toInt() == 2) return true;
	for (QQuickItem *child : root->childItems())
		if (imagesLoading(child)) return true;
	return false;
}
} // namespace

int main(int argc, char **argv) {
	// The application reads its own command line: these arguments are not for it.
	int appArgc = 1;
	App app(appArgc, argv);
	QStringList args;
	for (int i = 1; i < argc; ++i)
		args << QString::fromLocal8Bit(argv[i]);
	if (args.size() != 2 && args.size() != 3 && args.size() != 4 && args.size() != 5) return usage();
	int width = 0, height = 0;
	QString theme = "light";
	if (args.size() >= 4) {
		width = args[2].toInt();
		height = args[3].toInt();
		if (width <= 0 || height <= 0) return usage();
		if (args.size() == 5) theme = args[4];
	} else if (args.size() == 3)
		theme = args[2];
	if (theme != "light" && theme != "dark" && theme != "system") return usage();
	QSettings().setValue("Appearance/theme", theme);
	QSettings().sync();

	// ORVIA_SHOOT_CONFIG=FILE: the user configuration the view's core starts with.
	QByteArray configuration;
	if (const QString path = qEnvironmentVariable("ORVIA_SHOOT_CONFIG"); !path.isEmpty()) {
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly)) {
			std::fprintf(stderr, "shoot: cannot read %s\n", qPrintable(path));
			return 2;
		}
		configuration = file.readAll();
	}
	// ORVIA_SHOOT_LANGUAGE=de (or fr): the texts and formats of that catalogue, before the core fills
	// its lists with translated names.
	if (const QString language = qEnvironmentVariable("ORVIA_SHOOT_LANGUAGE"); !language.isEmpty()) {
		if (!app.installLocaleTranslator(new QTranslator(&app), QLocale(language))) {
			std::fprintf(stderr, "shoot: no catalogue for %s\n", qPrintable(language));
			return 2;
		}
		app.setLocale(language);
	}
	QmlTestEnvironment environment;
	if (!environment.start(configuration)) {
		std::fprintf(stderr, "shoot: the SIP core did not start\n");
		return 1;
	}
	WarningGuard::install();
	QQmlEngine engine;
	environment.setUpEngine(&engine);
	QQmlComponent component(&engine, viewUrl(args[0]));
	if (printErrors(component)) return 1;
	// Before the view: the view goes first, while the window that shows it is still there.
	std::unique_ptr<QQuickWindow> ownWindow;
	std::unique_ptr<QObject> object(component.create());
	if (!object) return printErrors(component) ? 1 : 1;

	auto *window = qobject_cast<QQuickWindow *>(object.get());
	if (!window) {
		auto *item = qobject_cast<QQuickItem *>(object.get());
		if (!item) {
			std::fprintf(stderr, "shoot: the view is neither an item nor a window\n");
			return 1;
		}
		ownWindow = std::make_unique<QQuickWindow>();
		window = ownWindow.get();
		QQmlComponent background(&engine);
		background.setData("import QtQuick\nimport Vantrope\nRectangle { color: DefaultStyle.background }", QUrl());
		auto *backdrop = qobject_cast<QQuickItem *>(background.create());
		if (printErrors(background) || !backdrop) return 1;
		backdrop->setParent(window);
		backdrop->setParentItem(window->contentItem());
		item->setParentItem(backdrop);
		if (width == 0) {
			width = qRound(item->width() > 0 ? item->width() : item->implicitWidth());
			height = qRound(item->height() > 0 ? item->height() : item->implicitHeight());
		}
		if (width <= 0 || height <= 0) width = 800, height = 600;
		item->setSize(QSizeF(width, height));
		backdrop->setSize(QSizeF(width, height));
	} else if (width == 0) {
		width = window->width();
		height = window->height();
	}
	window->resize(width, height);
	window->show();
	if (!QTest::qWaitForWindowExposed(window, 10000)) {
		std::fprintf(stderr, "shoot: the window was never shown\n");
		return 1;
	}
	// A view that builds in steps says when it is whole: before that its images are not all there to wait for.
	if (object->metaObject()->indexOfProperty("shotReady") >= 0 &&
	    !QTest::qWaitFor([&object]() { return object->property("shotReady").toBool(); }, 15000))
		std::fprintf(stderr, "shoot: the view never said it was ready\n");
	if (!QTest::qWaitFor([window]() { return !imagesLoading(window->contentItem()); }, 10000))
		std::fprintf(stderr, "shoot: images still loading after 10 s\n");
	// Two frames after the images: effects draw from what the frame before rendered.
	for (int frame = 0; frame < 2; ++frame) {
		bool swapped = false;
		auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped]() { swapped = true; });
		window->update();
		if (!QTest::qWaitFor([&swapped]() { return swapped; }, 5000)) std::fprintf(stderr, "shoot: no frame\n");
		QObject::disconnect(connection);
	}
	const QImage image = window->grabWindow();
	if (image.isNull() || !image.save(args[1])) {
		std::fprintf(stderr, "shoot: could not write %s\n", qPrintable(args[1]));
		return 1;
	}
	std::printf("%s: %dx%d, theme %s\n", qPrintable(args[1]), image.width(), image.height(), qPrintable(theme));
	return WarningGuard::finish(0);
}
