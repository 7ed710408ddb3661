#include "LogCapture.h"
#include "app/translator/DefaultTranslatorCore.h"

#include <QCoreApplication>
#include <QTest>

// The translator chain as App installs it: English first, the system language
// on top. Test catalogues know the view "TestView" (compiled in as a QML file).
class TestTranslator : public QObject {
	Q_OBJECT
	DefaultTranslatorCore *mEnglish = nullptr;
	DefaultTranslatorCore *mFrench = nullptr;

	static QString missingMessage(const char *context, const char *label) {
		return QStringLiteral("\"Unable to find a translation. (context=%1, label=%2, disambiguation=)\"")
		    .arg(QLatin1String(context), QLatin1String(label));
	}

private slots:
	void initTestCase() {
		LogCapture::install({QStringLiteral("orviadesk.translator")});
		mEnglish = new DefaultTranslatorCore(this);
		mFrench = new DefaultTranslatorCore(this);
		QVERIFY(mEnglish->load(QStringLiteral(":/appbase-test/languages/test_en.qm")));
		QVERIFY(mFrench->load(QStringLiteral(":/appbase-test/languages/test_fr.qm")));
		QVERIFY(QCoreApplication::installTranslator(mEnglish));
		QVERIFY(QCoreApplication::installTranslator(mFrench));
		LogCapture::take();
	}

	void translate_data() {
		QTest::addColumn<QByteArray>("context");
		QTest::addColumn<QByteArray>("label");
		QTest::addColumn<QString>("expected");
		QTest::addColumn<int>("logged"); // one line per translator that lacks a view's text

		QTest::newRow("system language") << QByteArray("TestView") << QByteArray("greeting") << "Bonjour" << 0;
		QTest::newRow("falls back to English")
		    << QByteArray("TestView") << QByteArray("only_english") << "Only English" << 1;
		QTest::newRow("missing everywhere shows the id")
		    << QByteArray("TestView") << QByteArray("absent") << "absent" << 2;
		QTest::newRow("class context is not logged")
		    << QByteArray("SomeClass") << QByteArray("absent") << "absent" << 0;
		QTest::newRow("view variant is not a context")
		    << QByteArray("LinuxVariant") << QByteArray("absent") << "absent" << 0;
	}
	void translate() {
		QFETCH(QByteArray, context);
		QFETCH(QByteArray, label);
		QFETCH(QString, expected);
		QFETCH(int, logged);
		QCOMPARE(QCoreApplication::translate(context.constData(), label.constData()), expected);
		const QStringList messages = LogCapture::take();
		QCOMPARE(messages.size(), logged);
		for (const QString &message : messages)
			QCOMPARE(message, missingMessage(context.constData(), label.constData()));
	}

	// An id-based request has no context: the identifier must show, not an empty text.
	void noContextFallsBack() {
		QVERIFY(mFrench->translate(nullptr, "some_id").isNull());
		QCOMPARE(qtTrId("some_id"), QStringLiteral("some_id"));
		QVERIFY(LogCapture::take().isEmpty());
	}
};

QTEST_GUILESS_MAIN(TestTranslator)
#include "tst_translator.moc"
