// Pictures of contacts and accounts in the running application, signed in to kamailio as alice: a
// contact given a picture in its editor, edited again and starred from its row's menu, and alice's
// own picture set and changed in her account settings; after a restart of the core each picture
// is still drawn from its file in the avatars folder, and the replaced one is gone.
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "ProgramFlow.h"
#include "base/paths/AppPaths.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Vcard.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

using visualtree::visualChild;

class TestPicturesFlow : public QObject {
	Q_OBJECT
	App *mApp;
	ProgramFlow mFlow;

	QQuickWindow *window() { return mFlow.window(); }
	QQuickItem *find(const char *name) { return mFlow.find(name); }
	void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) {
		QVERIFY(item);
		QTRY_VERIFY(item->isVisible());
		QTest::mouseClick(window(), button, {},
		                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
	}
	// A picture file as the file dialog gives one.
	QUrl picture(const QString &name, Qt::GlobalColor color) {
		QImage image(64, 64, QImage::Format_RGB32);
		image.fill(color);
		const QString path = mFlow.dir.filePath(name);
		return image.save(path) ? QUrl::fromLocalFile(path) : QUrl();
	}
	// `dialog` answered with `file`, as the user picks it there.
	static void choose(QObject *dialog, const QUrl &file) {
		QVERIFY(dialog);
		QVERIFY(dialog->setProperty("selectedFile", file));
		QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
	}
	// The file in the avatars folder that a picture address names.
	static QString fileOf(const QString &uri) {
		const QString prefix = "image://avatar/";
		return uri.startsWith(prefix) ? QDir(AppPaths::getAvatarsDirPath()).filePath(uri.mid(prefix.size()))
		                              : QString();
	}
	// An avatar that draws its picture: the image it rounds has loaded one.
	static bool drawsPicture(QQuickItem *avatar) {
		auto *effect = visualChild(avatar, "roundEffect");
		auto *image = effect ? qobject_cast<QQuickItem *>(effect->property("src").value<QObject *>()) : nullptr;
		return image && image->property("status").toInt() == 1 && image->property("source").toUrl().scheme() == "image";
	}
	QQuickItem *list(const char *section) {
		auto *page = find("contactPage");
		auto *contacts = page ? visualChild(page, "contactList") : nullptr;
		return contacts ? visualChild(contacts, section) : nullptr;
	}
	QQuickItem *rowIn(const char *section) {
		QQuickItem *view = list(section);
		if (!view || view->property("count").toInt() != 1) return nullptr;
		QMetaObject::invokeMethod(view, "forceLayout");
		return ProgramFlow::itemAt(view, 0);
	}
	QQuickItem *contactEditor() {
		auto *form = find("contactEdition");
		return form && form->isVisible() ? form : nullptr;
	}
	// The editor's company field emptied and typed in at the keyboard.
	void typeCompany(const QString &text) {
		QQuickItem *field = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((field = visualChild(contactEditor(), "companyEdit")), 5000);
		click(field);
		QTRY_VERIFY(field->hasActiveFocus());
		QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
		QTest::keyClick(window(), Qt::Key_Delete);
		for (const QChar c : text)
			QTest::keyClick(window(), c.toLatin1());
	}
	// Saved from the editor, back on the details.
	void save() {
		click(visualChild(contactEditor(), "saveButton"));
		QTRY_VERIFY_WITH_TIMEOUT(!contactEditor() && find("contactDetail"), 10000);
	}
	static QString contactPicture() {
		return ProgramFlow::inSipThread([]() {
			for (const auto &contact : ToolModel::getAppFriendList()->getFriends())
				if (contact->getName() == "Zoe Quinn") return QString::fromStdString(contact->getPhoto());
			return QString();
		});
	}
	static QString accountPicture() {
		return ProgramFlow::inSipThread([]() {
			auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
			return account ? QString::fromStdString(account->getParams()->getPictureUri()) : QString();
		});
	}

	QString mContactFile, mAccountFile, mReplacedAccountFile;

public:
	explicit TestPicturesFlow(App *app) : mApp(app), mFlow(app) {}

private slots:
	void initTestCase() {
		FLOW_STEP(mFlow.start());
		FLOW_STEP(mFlow.signIn(ProgramFlow::Route::Proxy));
		ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), []() {
			auto contact = CoreModel::getInstance()->getCore()->createFriend();
			contact->setName("Zoe Quinn");
			contact->getVcard()->setGivenName("Zoe");
			contact->getVcard()->setFamilyName("Quinn");
			contact->addAddress(vantrope::Factory::get()->createAddress("sip:zoe@127.0.0.1"));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
		FLOW_STEP(mFlow.openTab(1, "contactPage"));
		// The sign-in's notice covers the window's right end until it goes by itself.
		QTRY_VERIFY_WITH_TIMEOUT(!find("informationTitle"), 15000);
	}

	// Given a picture, then edited and saved again without touching it, then starred from the row:
	// the file the contact names stays on the disk through all of it.
	void contactPictureStaysThroughEditsAndStarring() {
		QQuickItem *row = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((row = rowIn("contactsList")), 10000);
		click(row);
		QTRY_VERIFY_WITH_TIMEOUT(find("contactDetail"), 5000);
		click(find("editButton"));
		QTRY_VERIFY_WITH_TIMEOUT(contactEditor(), 5000);
		choose(contactEditor()->findChild<QObject *>("pictureFileDialog"), picture("zoe.png", Qt::darkCyan));
		QTRY_VERIFY(visualChild(contactEditor(), "removePictureButton")->isVisible());
		save();
		QTRY_VERIFY_WITH_TIMEOUT(!contactPicture().isEmpty(), 5000);
		mContactFile = fileOf(contactPicture());
		QVERIFY2(QFileInfo::exists(mContactFile), qPrintable(contactPicture()));

		click(find("editButton"));
		QTRY_VERIFY_WITH_TIMEOUT(contactEditor(), 5000);
		typeCompany("Initech");
		save();
		QTRY_COMPARE_WITH_TIMEOUT(ProgramFlow::inSipThread([]() {
			                          for (const auto &contact : ToolModel::getAppFriendList()->getFriends())
				                          if (contact->getName() == "Zoe Quinn")
					                          return QString::fromStdString(contact->getOrganization());
			                          return QString();
		                          }),
		                          QString("Initech"), 5000);
		QCOMPARE(fileOf(contactPicture()), mContactFile);
		QVERIFY(QFileInfo::exists(mContactFile));

		QTRY_VERIFY_WITH_TIMEOUT((row = rowIn("contactsList")), 5000);
		click(row, Qt::RightButton);
		QQuickItem *menu = nullptr, *favorite = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((menu = visualChild(row, "friendPopup")), 5000);
		auto *popup = menu->property("popup").value<QObject *>();
		QVERIFY(popup);
		QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 5000);
		QTRY_VERIFY_WITH_TIMEOUT(
		    (favorite = visualChild(popup->property("contentItem").value<QQuickItem *>(), "favoriteEntry")), 5000);
		click(favorite);
		QTRY_VERIFY_WITH_TIMEOUT(rowIn("favoritesList"), 10000);
		QVERIFY(QFileInfo::exists(mContactFile));
	}

	// Alice's picture chosen in her account settings, then replaced there: the first file goes, as
	// nothing shows it any more; the second stays.
	void accountPictureSetAndChanged() {
		click(find("settingsMenuButton"));
		QQuickItem *entry = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((entry = visualChild(window()->contentItem(), "accountButton")) && entry->isVisible(),
		                         5000);
		click(entry);
		QQuickItem *page = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((page = find("accountSettingsPage")) && visualChild(page, "addPictureButton"), 10000);
		QObject *dialog = page->findChild<QObject *>("pictureDialog");
		choose(dialog, picture("alice.png", Qt::darkRed));
		QTRY_VERIFY_WITH_TIMEOUT(!accountPicture().isEmpty(), 5000);
		mReplacedAccountFile = fileOf(accountPicture());
		QVERIFY(QFileInfo::exists(mReplacedAccountFile));
		QTRY_VERIFY_WITH_TIMEOUT(
		    visualChild(page, "editPictureButton") && visualChild(page, "editPictureButton")->isVisible(), 5000);
		choose(dialog, picture("alice-2.png", Qt::darkGreen));
		QTRY_VERIFY_WITH_TIMEOUT(fileOf(accountPicture()) != mReplacedAccountFile, 5000);
		mAccountFile = fileOf(accountPicture());
		QVERIFY(QFileInfo::exists(mAccountFile));
		QVERIFY(!QFileInfo::exists(mReplacedAccountFile));
		QTest::keyClick(window(), Qt::Key_Escape);
	}

	// The core made again, as the program restarts it: both pictures are drawn from their files.
	void picturesShowAfterARestart() {
		QSignalSpy started(mApp, &App::coreStartedChanged);
		mApp->restart();
		QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2 && mApp->getCoreStarted(), 30000);
		FLOW_STEP(mFlow.openTab(1, "contactPage"));
		QQuickItem *row = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT((row = rowIn("favoritesList")) && row->property("displayName") == "Zoe Quinn", 10000);
		QTRY_VERIFY_WITH_TIMEOUT(drawsPicture(row), 10000);
		QVERIFY(QFileInfo::exists(mContactFile));
		QTRY_VERIFY_WITH_TIMEOUT(drawsPicture(find("avatar")), 10000);
		QCOMPARE(fileOf(accountPicture()), mAccountFile);
		QVERIFY(QFileInfo::exists(mAccountFile));
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestPicturesFlow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_pictures_flow.moc"
