#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// The build pipeline must put every compiled-in resource where the program looks for it.
class TestResources : public QObject {
	Q_OBJECT
private slots:
	void compiledInFiles_data() {
		QTest::addColumn<QString>("path");
		for (const char *p : {":/data/languages/en.qm", ":/data/languages/fr.qm", ":/data/languages/de.qm",
		                       ":/data/image/logo.svg", ":/font/NotoSans/NotoSans-Regular.ttf",
		                       ":/emoji/font/NotoColorEmoji.ttf", ":/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml"})
			QTest::newRow(p) << QString::fromLatin1(p);
	}
	void compiledInFiles() {
		QFETCH(QString, path);
		QVERIFY2(QFile::exists(path), qPrintable(path));
	}

	void fontsLoad() {
		QVERIFY(QFontDatabase::addApplicationFont(":/font/NotoSans/NotoSans-Regular.ttf") >= 0);
	}

	void mainWindowCompiles() {
		QQmlEngine engine;
		engine.addImportPath("qrc:/qt/qml");
		QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml"));
		QVERIFY2(component.isReady(), qPrintable(component.errorString()));
	}
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
