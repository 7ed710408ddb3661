// The main window in the running application: a fresh home shows the sign-in
// page under the intro splash; a sign-in against kamailio brings the main
// layout with its account registered; a second account is chosen in the
// account list and becomes the default; the navigation bar works from the
// keyboard; the recordings page opens from the options menu and plays a
// recording; a setting switched in the settings page reaches the configuration
// file once saved; the window's place is stored for the next start.
#include "../common/AppTestMain.h"
#include "../common/FreePort.h"
#include "../common/MediaFiles.h"
#include "ProgramFlow.h"
#include "base/paths/AppPaths.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/login/LoginPage.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"

#include <QDir>
#include <QQmlListReference>
#include <QSettings>

namespace {
QQuickItem *child(QObject *root, const char *name) {
	return root ? root->findChild<QQuickItem *>(name) : nullptr;
}

using visualtree::visualChild;
} // namespace

class TestMainWindowFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;
	testpeers::Kamailio &mProxy = mFlow.proxy;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *stack() { return window()->property("stackView").value<QQuickItem *>(); }
	QString page() {
		auto current = stack() ? stack()->property("currentItem").value<QQuickItem *>() : nullptr;
		return current ? current->objectName() : QString();
	}
	QQuickItem *mainPage() { return stack()->property("currentItem").value<QQuickItem *>(); }
	LoginPage *loginPage() { return mFlow.loginPage(); }
	QString defaultIdentity() {
		auto core = mApp->getAccountList()->getDefaultAccountCore();
		return core ? core->getIdentityAddress() : QString();
	}
	void signIn(const char *user) {
		loginPage()->login(user, testpeers::Kamailio::password(user), "", QString("127.0.0.1:%1").arg(mProxy.port),
		                   VantropeEnums::TransportType::Udp);
		QTRY_COMPARE_WITH_TIMEOUT(loginPage()->getRegistrationState(), vantrope::RegistrationState::Ok, 15000);
	}
	// As a new user does: the sign-in page filled at the keyboard, Return in the last field.
	void type(const QString &text) {
		for (const QChar c : text)
			QTest::keyClick(window(), c.toLatin1());
	}
	void signInThroughThePage(const char *user) {
		auto *page = stack()->property("currentItem").value<QQuickItem *>();
		QVERIFY(page);
		auto *username = child(page, "sipUsernameInput");
		QVERIFY(username);
		window()->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(window()));
		// Shown once the splash is gone, the page has the keyboard on the user name: no click first.
		QTRY_VERIFY_WITH_TIMEOUT(username->hasActiveFocus(), 5000);
		type(user);
		key(Qt::Key_Return);
		QVERIFY(child(page, "sipPasswordInput")->hasActiveFocus());
		type(testpeers::Kamailio::password(user));
		key(Qt::Key_Return);
		QVERIFY(child(page, "sipServerInput")->hasActiveFocus());
		type(QString("127.0.0.1:%1").arg(mProxy.port));
		key(Qt::Key_Return);
		QTRY_COMPARE_WITH_TIMEOUT(loginPage()->getRegistrationState(), vantrope::RegistrationState::Ok, 15000);
	}
	void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
		QTest::keyClick(window(), Qt::Key(key), modifiers);
	}
	void click(QQuickItem *item, QPointF at) {
		QTest::mouseClick(window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
	}
	void click(QQuickItem *item) { click(item, QPointF(item->width() / 2, item->height() / 2)); }
	// The shown item of that name, and of that text when one is given: the page's rows and its
	// popups are in the window's visual tree.
	QQuickItem *shown(QQuickItem *root, const char *name, const QString &text = QString()) {
		QList<QQuickItem *> items{root};
		while (!items.isEmpty()) {
			auto *item = items.takeFirst();
			if (item->objectName() == name && item->isVisible() && item->width() > 0 &&
			    (text.isNull() || item->property("text").toString() == text))
				return item;
			items << item->childItems();
		}
		return nullptr;
	}
	// The automatic download as the configuration file holds it, after the core wrote it.
	int storedAutoDownload() {
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(),
		                              []() { CoreModel::getInstance()->getCore()->getConfig()->sync(); });
		return vantrope::Config(AppPaths::getConfigFilePath("", true).toStdString(), "")
		    .getInt("app", "auto_download_incoming_files_max_size", -2);
	}

public:
	explicit TestMainWindowFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() { FLOW_STEP(mFlow.start()); }

	// A first start: the splash over the window, then the sign-in page alone.
	void firstStartShowsTheSignInPage() {
		QVERIFY(!window()->property("splashDismissed").toBool() || mApp->startupElapsedMs() > 1200);
		QTRY_VERIFY_WITH_TIMEOUT(window()->property("splashDismissed").toBool(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(page(), QString("sipLoginPage"), 10000);
		QCOMPARE(stack()->property("depth").toInt(), 1);
		QCOMPARE(window()->minimumWidth(), 1020);
	}

	void signInBringsTheMainLayout() {
		signInThroughThePage("alice");
		QTRY_COMPARE_WITH_TIMEOUT(page(), QString("mainPage"), 5000);
		auto chip = child(mainPage(), "connectionChip");
		QVERIFY(chip);
		QTRY_VERIFY_WITH_TIMEOUT(chip->property("registered").toBool(), 10000);
		QVERIFY(chip->isVisible());
		QVERIFY(child(mainPage(), "tabbar"));
		QVERIFY(defaultIdentity().contains("alice"));
		// H.264 is still to download, but with no digest configured its download could only fail:
		// the proposal's row is made, and asks nothing.
		auto *proposals = stack()->findChild<QObject *>("codecDownloader");
		QVERIFY(proposals);
		QTRY_COMPARE_WITH_TIMEOUT(proposals->property("count").toInt(), 1, 10000);
		QVERIFY(!shown(window()->contentItem(), "dialogFirstButton"));
	}

	// A second account, then the first chosen again from the account list.
	void accountListSwitchesTheDefault() {
		signIn("bob");
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getAccountList()->getCount(), 2, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(defaultIdentity().contains("bob"), 5000);
		auto button = child(mainPage(), "avatarButton");
		QVERIFY(button);
		QMetaObject::invokeMethod(button, "open");
		auto popup = button->property("popup").value<QObject *>();
		QVERIFY(popup);
		QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);
		auto entries = child(popup, "accountEntries");
		QVERIFY(entries);
		QQuickItem *alice = nullptr;
		QQuickItem *bob = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(entries->childItems().size() >= 2, 5000);
		for (auto *entry : entries->childItems()) {
			auto account = entry->property("account").value<QObject *>();
			if (!account) continue;
			auto core = account->property("core").value<QObject *>();
			const QString identity = core ? core->property("identityAddress").toString() : QString();
			(identity.contains("alice") ? alice : bob) = entry;
		}
		QVERIFY(alice && bob);
		QTRY_VERIFY_WITH_TIMEOUT(bob->property("isSelected").toBool(), 5000);
		QVERIFY(!alice->property("isSelected").toBool());
		// The list is placed inside the window once it has its size.
		QTRY_VERIFY_WITH_TIMEOUT(alice->mapToScene(QPointF(alice->width(), 0)).x() <= window()->width() &&
		                             alice->mapToScene(QPointF(0, 0)).x() >= 0,
		                         5000);
		// On the name, the card's background: its avatar takes clicks for the picture.
		const QPoint at = alice->mapToScene(QPointF(110, alice->height() / 2)).toPoint();
		QTest::mouseClick(window(), Qt::LeftButton, {}, at);
		QTRY_VERIFY_WITH_TIMEOUT(defaultIdentity().contains("alice"), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(alice->property("isSelected").toBool(), 5000);
		QVERIFY(!bob->property("isSelected").toBool());
		QMetaObject::invokeMethod(button, "close");
		QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 5000);
	}

	// From the navigation bar, Down and Space choose each page, which then takes the
	// focus; the focus border shows for keyboard focus only. The options menu opens
	// with Space and closes with Escape.
	void keyboardOnlyNavigation() {
		auto tabbar = child(mainPage(), "tabbar");
		QVERIFY(tabbar);
		window()->requestActivate();
		QVERIFY(QTest::qWaitForWindowActive(window()));
		auto layout = child(mainPage(), "mainLayout");
		QQmlListReference buttons(tabbar, "contentChildren");
		auto button = [&](int index) { return qobject_cast<QQuickItem *>(buttons.at(index)); };
		tabbar->setProperty("currentIndex", 0);
		// Calls, contacts, chats: meetings are off in a fresh configuration.
		for (int index = 1; index < 3; ++index) {
			// Back into the bar on the current entry, as Tab brings the user there.
			button(index - 1)->forceActiveFocus(Qt::TabFocusReason);
			QVERIFY(button(index - 1)->property("keyboardFocus").toBool());
			key(Qt::Key_Down);
			QTRY_VERIFY_WITH_TIMEOUT(button(index)->hasActiveFocus(), 2000);
			QVERIFY(button(index)->property("keyboardFocus").toBool());
			key(Qt::Key_Space);
			QTRY_COMPARE_WITH_TIMEOUT(tabbar->property("currentIndex").toInt(), index, 2000);
			auto stackLayout = layout->property("mainStackLayout").value<QQuickItem *>();
			QCOMPARE(stackLayout->property("currentIndex").toInt(), index);
			auto page = layout->property("currentPage").value<QQuickItem *>();
			QTRY_VERIFY_WITH_TIMEOUT(page && page->hasActiveFocus(), 2000);
		}
		// The options menu: Space opens it, Down enters it, Escape closes it.
		auto menu = child(mainPage(), "settingsMenuButton");
		auto menuPopup = menu->property("popup").value<QObject *>();
		menu->forceActiveFocus(Qt::TabFocusReason);
		key(Qt::Key_Space);
		QTRY_VERIFY_WITH_TIMEOUT(menuPopup->property("opened").toBool(), 2000);
		key(Qt::Key_Down);
		auto focused = window()->activeFocusItem();
		QVERIFY(focused && focused->objectName() == "accountButton");
		key(Qt::Key_Escape);
		QTRY_VERIFY_WITH_TIMEOUT(!menuPopup->property("visible").toBool(), 2000);
		// A mouse click gives focus without the border.
		auto calls = button(0);
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  calls->mapToScene(QPointF(calls->width() / 2, calls->height() / 2)).toPoint());
		QTRY_COMPARE_WITH_TIMEOUT(tabbar->property("currentIndex").toInt(), 0, 2000);
		QVERIFY(!calls->property("keyboardFocus").toBool());
	}

	// The options menu opens the recordings page, which lists a recording of the folder and
	// plays it from its row; the page goes back to the menu's entry when left.
	void recordingsPageFromTheMenu() {
		const QString file = QDir(AppPaths::getCapturesDirPath()).filePath("2026-01-05_10-00-00_carol_.wav");
		QVERIFY(mediafiles::writeWav(file, 2000));
		auto layout = child(mainPage(), "mainLayout");
		auto menu = child(mainPage(), "settingsMenuButton");
		QVERIFY(layout && menu);
		QMetaObject::invokeMethod(menu, "open");
		auto menuPopup = menu->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(menuPopup->property("opened").toBool(), 2000);
		auto entry = child(menuPopup, "recordsButton");
		QVERIFY(entry);
		QTRY_VERIFY_WITH_TIMEOUT(entry->isVisible() && entry->width() > 0, 2000);
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
		QQuickItem *page = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    (page = layout->property("contextualMenuOpenedComponent").value<QQuickItem *>()) != nullptr, 5000);
		QCOMPARE(page->objectName(), QString("recordingsPage"));
		auto list = child(page, "recordList");
		QVERIFY(list);
		QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 1, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(!list->property("loading").toBool(), 5000);
		QQuickItem *play = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((play = visualChild(list, "recordingPlayButton")) && play->isVisible(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(play->mapToScene(QPointF(0, 0)).y() > 0, 5000);
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  play->mapToScene(QPointF(play->width() / 2, play->height() / 2)).toPoint());
		QTRY_VERIFY_WITH_TIMEOUT(page->property("isPlaying").toBool(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(page->property("playerPosition").toInt() > 0, 5000);
		// Back from the player: nothing chosen, nothing playing.
		auto back = child(page, "recordBackButton");
		QVERIFY(back);
		QTest::mouseClick(window(), Qt::LeftButton, {},
		                  back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
		QTRY_VERIFY_WITH_TIMEOUT(!page->property("isPlaying").toBool(), 5000);
		QVERIFY(page->property("selectedCore").value<QObject *>() == nullptr);
		QMetaObject::invokeMethod(layout, "closeContextualMenuComponent", Q_ARG(QVariant, QVariant()));
		QTRY_VERIFY_WITH_TIMEOUT(!layout->property("contextualMenuOpenedComponent").value<QQuickItem *>(), 5000);
	}

	// The settings from the options menu: a row switched in its family and saved reaches the
	// configuration file; switched again and left with "Do not save", the file keeps the saved value.
	void settingSavedFromThePage() {
		auto settings = SettingsCore::getCurrent();
		QVERIFY(settings);
		const bool autoDownload = settings->getAutoDownloadReceivedFiles();
		auto layout = child(mainPage(), "mainLayout");
		auto menu = child(mainPage(), "settingsMenuButton");
		QMetaObject::invokeMethod(menu, "open");
		auto menuPopup = menu->property("popup").value<QObject *>();
		QTRY_VERIFY_WITH_TIMEOUT(menuPopup->property("opened").toBool(), 2000);
		QQuickItem *entry = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((entry = shown(window()->contentItem(), "settingsButton")) != nullptr, 2000);
		click(entry);
		QQuickItem *page = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    (page = layout->property("contextualMenuOpenedComponent").value<QQuickItem *>()) != nullptr, 5000);
		QCOMPARE(page->objectName(), QString("settingsPage"));
		QVERIFY(settings->getIsSaved());
		// The family's entry, found by its title.
		QQuickItem *chats = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((chats = shown(page, "title", "Chats")) != nullptr, 5000);
		click(chats);
		QQuickItem *row = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((row = shown(page, "autoDownloadSwitch")) != nullptr, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(row->mapToScene(QPointF(0, row->height())).y() < window()->height(), 5000);
		// The switch stands at the row's right end.
		const QPointF toggle(row->width() - 15, row->height() / 2);
		click(row, toggle);
		QTRY_COMPARE_WITH_TIMEOUT(settings->getAutoDownloadReceivedFiles(), !autoDownload, 2000);
		QVERIFY(!settings->getIsSaved());
		click(shown(page, "saveButton"));
		QTRY_VERIFY_WITH_TIMEOUT(settings->getIsSaved(), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(storedAutoDownload(), autoDownload ? -1 : 0, 5000);

		click(row, toggle);
		QTRY_VERIFY_WITH_TIMEOUT(!settings->getIsSaved(), 2000);
		QMetaObject::invokeMethod(layout, "closeContextualMenuComponent", Q_ARG(QVariant, QVariant()));
		QQuickItem *doNotSave = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((doNotSave = shown(window()->contentItem(), "dialogFirstButton")) != nullptr, 5000);
		QCOMPARE(doNotSave->property("text").toString(), QString("Do not save"));
		click(doNotSave);
		QTRY_VERIFY_WITH_TIMEOUT(!layout->property("contextualMenuOpenedComponent").value<QQuickItem *>(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(settings->getIsSaved(), 5000);
		QCOMPARE(settings->getAutoDownloadReceivedFiles(), !autoDownload);
		QCOMPARE(storedAutoDownload(), autoDownload ? -1 : 0);
	}

	// The window's place is written for the next start.
	void placeIsStored() {
		const QRect place(60, 40, 1100, 760);
		window()->setGeometry(place);
		QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("windows/mainWindow/geometry").toRect(), window()->geometry(),
		                          5000);
		QVERIFY(!QSettings().value("windows/mainWindow/maximized").toBool());
	}

	void cleanupTestCase() { mProxy.stop(); }
};

int main(int argc, char *argv[]) {
	const QByteArray configuration = QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\n"
	                                         "sip_tls_port=0\n")
	                                     .arg(testpeers::freePort())
	                                     .toUtf8();
	return apptest::exec<TestMainWindowFlow>(argc, argv, {}, configuration);
}

#include "tst_main_window_flow.moc"
