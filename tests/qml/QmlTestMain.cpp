#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
	Q_OBJECT
public slots:
	void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath("qrc:/qt/qml"); }
};

QUICK_TEST_MAIN_WITH_SETUP(orviadesk, Setup)

#include "QmlTestMain.moc"
