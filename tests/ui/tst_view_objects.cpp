// Screen-reader announcements, and the request and callback objects the back
// end hands to QML.
#include "app/App.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/accessibility/Announcement.h"
#include "tool/request/CallbackHelper.h"
#include "tool/request/RequestDialog.h"

#include <QAccessible>
#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TestViewObjects : public QObject {
	Q_OBJECT

private slots:
	// What screen readers are shown; that it reaches them through AT-SPI is tested on a private
	// accessibility bus.
	void announcements() {
		// No main window yet: nothing to announce through.
		AccessibilityHelper::announceMessage("lost");
		QVERIFY(App::getInstance()->findChildren<Announcement *>().isEmpty());

		QQuickWindow window;
		auto *item = new QQuickItem(window.contentItem());
		AccessibilityHelper::announceMessage("New message", item);
		const auto polite = item->findChildren<Announcement *>();
		QCOMPARE(polite.size(), 1);
		QVERIFY(!polite.first()->isAssertive());
		QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(polite.first());
		QVERIFY(shown);
		QCOMPARE(shown->role(), QAccessible::Notification);
		QCOMPARE(shown->text(QAccessible::Name), QString("New message"));
		QVERIFY(!shown->state().invisible);
		// An item screen readers do not see speaks through its window.
		QCOMPARE(shown->parent()->object(), &window);

		App::getInstance()->setMainWindow(&window);
		AccessibilityHelper::announceMessage("Incoming call", nullptr, true);
		App::getInstance()->setMainWindow(nullptr);
		const auto assertive = window.findChildren<Announcement *>(Qt::FindDirectChildrenOnly);
		QCOMPARE(assertive.size(), 1);
		QVERIFY(assertive.first()->isAssertive());
		QCOMPARE(assertive.first()->message(), QString("Incoming call"));

		// What a context leaves behind goes with it.
		const QAccessible::Id id = QAccessible::uniqueId(shown);
		QPointer<Announcement> gone(polite.first());
		delete item;
		QVERIFY(!gone);
		QVERIFY(!QAccessible::accessibleInterface(id));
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
