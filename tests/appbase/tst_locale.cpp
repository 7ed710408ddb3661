#include "LogCapture.h"
#include "app/App.h"
#include "base/enums/VantropeEnums.h"

#include <QSignalSpy>
#include <QTest>

// Built once per system locale (TEST_SYSTEM_LOCALE): the system locale is read
// once per process, before App installs its translators.
class TestLocale : public QObject {
	Q_OBJECT
	const QString mSystem = QString::fromLatin1(TEST_SYSTEM_LOCALE).section('.', 0, 0);
	// Systems without a catalogue get English texts and an English default locale.
	const bool mHasCatalogue = mSystem.startsWith("fr");

private slots:
	void translatorsAtStart() {
		const QStringList logs = LogCapture::take();
		const QString installed = QStringLiteral("[App]: installed sys locale \"%1\"").arg(mSystem);
		QCOMPARE(logs.contains(installed), mHasCatalogue);
		const QString expectedLocale = mHasCatalogue ? mSystem : QLocale(QLocale::English).name();
		QCOMPARE(App::getInstance()->getLocale().name(), expectedLocale);
		QCOMPARE(QLocale().name(), expectedLocale);
		QCOMPARE(VantropeEnums::chatMessageStateToString(VantropeEnums::ChatMessageState::StateDelivered),
		         mHasCatalogue ? QStringLiteral("envoyé") : QStringLiteral("sent"));
	}

	// The configured locale drives formatting only; the texts keep the system's language.
	void setLocale() {
		App *app = App::getInstance();
		QSignalSpy changed(app, &App::localeChanged);
		const QString before = VantropeEnums::mediaEncryptionToString(VantropeEnums::MediaEncryption::None);
		app->setLocale("de_DE");
		app->setLocale("de_DE");
		QCOMPARE(changed.count(), 2);
		QCOMPARE(app->getLocale().language(), QLocale::German);
		QCOMPARE(VantropeEnums::mediaEncryptionToString(VantropeEnums::MediaEncryption::None), before);
		app->setLocale("");
		QCOMPARE(app->getLocale().name(), mSystem);
	}
};

int main(int argc, char *argv[]) {
	qputenv("LC_ALL", TEST_SYSTEM_LOCALE);
	LogCapture::install({QStringLiteral("orviadesk.app")});
	App app(argc, argv);
	TestLocale test;
	return QTest::qExec(&test, argc, argv);
}
#include "tst_locale.moc"
