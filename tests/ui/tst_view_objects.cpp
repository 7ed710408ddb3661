// Screen-reader announcements, and the request and callback objects the back
// end hands to QML.
#include "app/App.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/request/CallbackHelper.h"
#include "tool/request/RequestDialog.h"

#include <QJSEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TestViewObjects : public QObject {
	Q_OBJECT

private slots:
	// Qt 6.4 sends accessibility events only while a screen reader listens:
	// what is checked is the event announceMessage raises.
	void announcements() {
		// No main window yet: nothing to announce through.
		QVERIFY(!AccessibilityHelper::makeAnnouncement("lost", nullptr, false));
		AccessibilityHelper::announceMessage("lost");

		QObject context;
		auto polite = AccessibilityHelper::makeAnnouncement("New message", &context, false);
		QVERIFY(polite);
		QCOMPARE(polite->type(), QAccessible::Alert);
		QCOMPARE(polite->object(), &context);
		QCOMPARE(polite->message(), QString("New message"));
		QVERIFY(!polite->isAssertive());

		QQuickWindow window;
		App::getInstance()->setMainWindow(&window);
		auto assertive = AccessibilityHelper::makeAnnouncement("Incoming call", nullptr, true);
		App::getInstance()->setMainWindow(nullptr);
		QVERIFY(assertive);
		QCOMPARE(assertive->object(), &window);
		QVERIFY(assertive->isAssertive());
	}

	void requestDialogTellsRealChanges() {
		RequestDialog dialog("Fetch the configuration?", "https://example.org/config.xml");
		QSignalSpy message(&dialog, &RequestDialog::messageChanged);
		QSignalSpy details(&dialog, &RequestDialog::detailsChanged);
		dialog.setMessage("Fetch the configuration?");
		dialog.setDetails("https://example.org/config.xml");
		QCOMPARE(message.count() + details.count(), 0);
		dialog.setMessage("Other");
		dialog.setDetails("");
		QCOMPARE(message.count(), 1);
		QCOMPARE(details.count(), 1);
	}

	void callbackBelongsToJavaScript() {
		auto helper = new CallbackHelper();
		QCOMPARE(QJSEngine::objectOwnership(helper), QJSEngine::JavaScriptOwnership);
		QSignalSpy answered(helper, &CallbackHelper::cb);
		emit helper->cb(QVariant("secret"));
		QCOMPARE(answered.count(), 1);
		delete helper;
	}
};

int main(int argc, char *argv[]) {
	int appArgc = 1;
	App app(appArgc, argv);
	TestViewObjects test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_view_objects.moc"
