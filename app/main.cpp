#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[]) {
	QGuiApplication app(argc, argv);
	QGuiApplication::setApplicationName(APPLICATION_NAME);
	QGuiApplication::setApplicationDisplayName("Orvia");
	QGuiApplication::setApplicationVersion(APPLICATION_VERSION);
	QQmlApplicationEngine engine;
	engine.addImportPath("qrc:/qt/qml");
	engine.load(QUrl("qrc:/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml"));
	if (engine.rootObjects().isEmpty()) {
		qCritical() << "[Main] MainWindow.qml couldn't be load. The app will exit";
		return -1;
	}
	return app.exec();
}
