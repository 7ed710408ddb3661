// The image providers on the program's compiled-in images: SVG rasterised at
// the size asked (sharp at any device pixel ratio), the warning picture for
// what is missing, avatars and external files at their own size, and every
// name of the icon catalogue served by a file of its own.
#include "base/paths/AppPaths.h"
#include "tool/ViewSetup.h"
#include "tool/image/AvatarProvider.h"
#include "tool/image/EmojiProvider.h"
#include "tool/image/ExternalImageProvider.h"
#include "tool/image/ImageProvider.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Takes over the response and frees it together with its texture factory. It does not wait for the
// finished signal, so it suits only providers whose response is complete when the request returns.
// No factory gives a null image.
QImage fromResponse(QQuickImageResponse *response) {
	std::unique_ptr<QQuickImageResponse> owned(response);
	std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
	return factory ? factory->image() : QImage();
}

// Without a size the default QSize is invalid, which the provider takes as no size asked for. Each
// call has a provider of its own, so nothing carries over between tests.
QImage internal(const QString &name, const QSize &size = {}) {
	ImageProvider provider;
	return fromResponse(provider.requestImageResponse(name, size));
}

// Read straight from the resources at the picture's own size. The tests compare it with answers to
// 24 by 24 requests, so the providers must not scale the warning picture to the size asked.
QImage fallback() {
	return QImage(":/data/image/warning-circle.svg");
}
} // namespace

class TestImageProviders : public QObject {
	Q_OBJECT

private slots:
	void svgRasterisedAtRequestedSize_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<QSize>("expected");
		const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
		// An SVG's own size is in device-independent pixels: the logo's 64 become 96 at a ratio of
		// 1.5. The screen is asked so that the test holds on any display.
		const QSize own(qRound(64 * ratio), qRound(64 * ratio));
		QTest::newRow("logo at 40") << "logo.svg" << QSize(40, 40) << QSize(40, 40);
		QTest::newRow("icon at 36") << "gear.svg" << QSize(36, 36) << QSize(36, 36);
		QTest::newRow("no size: its own") << "logo.svg" << QSize() << own;
		// One side of zero makes the whole size unusable; the width of 40 is not used by itself.
		QTest::newRow("no height: its own") << "logo.svg" << QSize(40, 0) << own;
		QTest::newRow("wide box keeps the shape") << "logo.svg" << QSize(80, 40) << QSize(80, 40);
	}
	void svgRasterisedAtRequestedSize() {
		QFETCH(QString, name);
		QFETCH(QSize, requested);
		QFETCH(QSize, expected);
		const QImage image = internal(name, requested);
		QCOMPARE(image.size(), expected);
		QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
		// A clear corner shows that the image was cleared before painting and has no background of
		// its own.
		QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
		// The square logo is drawn 40 wide in the box of 80, from x = 20 to 60. So x = 5 lies
		// outside it and x = 40 in its middle.
		if (requested == QSize(80, 40)) {
			// Centred at its own aspect: the sides stay clear, the middle is drawn.
			QCOMPARE(qAlpha(image.pixel(5, 20)), 0);
			QVERIFY(qAlpha(image.pixel(40, 20)) > 0);
		}
	}

	// Only the exact suffix "svg" is rasterised; other images keep their own size.
	void otherFilesAtTheirOwnSize_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QSize>("expected");
		QTest::newRow("png") << "randomAvatar.png" << QSize(128, 128);
		QTest::newRow("SVG in capitals") << "test-fixtures/upper.SVG" << QSize(256, 256);
	}
	void otherFilesAtTheirOwnSize() {
		QFETCH(QString, name);
		QFETCH(QSize, expected);
		// The 40 by 40 asked for must have no effect on these files.
		QCOMPARE(internal(name, QSize(40, 40)).size(), expected);
	}

	void missingOrBrokenGivesTheWarningPicture() {
		// Expected messages are announced before the request that logs them. The debug ones appear
		// only because main() switches their category on.
		QTest::ignoreMessage(QtDebugMsg, "[ImageProvider] File doesn't exist: `:/data/image/nope.svg`.");
		QCOMPARE(internal("nope.svg", QSize(24, 24)), fallback());
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot read file.*broken.svg"));
		QTest::ignoreMessage(QtWarningMsg, "\"Invalid svg file: `:/data/image/test-fixtures/broken.svg`.\"");
		QCOMPARE(internal("test-fixtures/broken.svg", QSize(24, 24)), fallback());
		QTest::ignoreMessage(QtDebugMsg, "[EmojiProvider] File doesn't exist: `:/data/emoji/emojiSvgs/0.svg`.");
		EmojiProvider emoji;
		QCOMPARE(fromResponse(emoji.requestImageResponse("emojiSvgs/0.svg", QSize(24, 24))), fallback());
		// The counterpart to the missing emoji: one that exists is drawn at the size asked.
		QCOMPARE(fromResponse(emoji.requestImageResponse("emojiSvgs/1f600.svg", QSize(24, 24))).size(), QSize(24, 24));
	}

	void avatarsAtTheirOwnSize() {
		// QImage::save() does not create folders, so the folder has to be there first.
		QDir().mkpath(AppPaths::getAvatarsDirPath());
		QImage picture(30, 20, QImage::Format_ARGB32);
		picture.fill(Qt::red);
		QVERIFY(picture.save(AppPaths::getAvatarsDirPath() + "me.png"));
		AvatarProvider provider;
		QSize size;
		QCOMPARE(provider.requestImage("me.png", &size, QSize(64, 64)).size(), QSize(30, 20));
		QCOMPARE(size, QSize(30, 20));
		// Unlike the other providers, a missing avatar gives a null image and not the warning
		// picture.
		QVERIFY(provider.requestImage("nobody.png", &size, QSize()).isNull());
	}

	void externalImagesCutToShape_data() {
		QTest::addColumn<QSize>("image");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<QSize>("expected");
		// Extreme shapes are cut, not scaled. Without a usable size the cut is a square of the
		// short side, 100 by 100; with 200 by 100 asked, the next row keeps the height of 100 and
		// cuts the width to 200. The 300 by 200 picture is not extreme and stays whole.
		QTest::newRow("very tall, no size") << QSize(100, 1000) << QSize() << QSize(100, 100);
		QTest::newRow("very wide, 2:1") << QSize(1000, 100) << QSize(200, 100) << QSize(200, 100);
		QTest::newRow("ordinary") << QSize(300, 200) << QSize(50, 50) << QSize(300, 200);
		QTest::newRow("zero side asked") << QSize(1000, 100) << QSize(200, 0) << QSize(100, 100);
	}
	void externalImagesCutToShape() {
		QFETCH(QSize, image);
		QFETCH(QSize, requested);
		QFETCH(QSize, expected);
		QTemporaryDir dir;
		// The space and the # have a meaning or are not allowed in a URL, so the provider finds
		// the file only if it decodes the id. The slashes are left unencoded below.
		const QString path = dir.filePath("a picture #1.png");
		QImage picture(image, QImage::Format_RGB32);
		picture.fill(Qt::blue);
		QVERIFY(picture.save(path));
		ExternalImageProvider provider;
		QSize size;
		const QString id = QString::fromUtf8(QUrl::toPercentEncoding(path, "/"));
		QCOMPARE(provider.requestImage(id, &size, requested).size(), expected);
		QCOMPARE(size, expected);
	}

	// Every name resolves to a file of its own; three name no file and show the warning picture.
	void catalogueNamesResolve() {
		QQmlEngine engine;
		QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Vantrope/view/Style/AppIcons.qml"));
		std::unique_ptr<QObject> icons(component.create());
		QVERIFY2(icons, qPrintable(component.errorString()));
		const QStringList withoutFile{"trustedMask", "switchOn", "switchOff"};
		QSet<QString> files;
		int names = 0;
		const QMetaObject *meta = icons->metaObject();
		// Starting at the offset leaves out the properties inherited from the base type, such as
		// objectName, which are not icons.
		for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
			const QString name = meta->property(i).name();
			const QString url = meta->property(i).read(icons.get()).toString();
			QVERIFY2(url.startsWith("image://internal/"), qPrintable(name));
			// 17 is the length of the prefix checked just above.
			const QString file = url.mid(17);
			QVERIFY2(!files.contains(file), qPrintable(name + " shares " + file));
			files.insert(file);
			++names;
			const bool exists = QFile::exists(":/data/image/" + file);
			// Exactly one of the two must hold. An icon without a file fails, and so does a listed
			// exception whose file has since been added.
			QVERIFY2(exists != withoutFile.contains(name), qPrintable(name + ": " + file));
			// Announced only for a missing file, because an expected message that never comes is a
			// failure too.
			if (!exists) QTest::ignoreMessage(QtDebugMsg, QRegularExpression("File doesn't exist"));
			const QImage image = internal(file, QSize(24, 24));
			QCOMPARE(image == fallback(), !exists);
		}
		// The count is exact, so adding or removing a name in the catalogue means changing it here
		// as well.
		QCOMPARE(names, 161 + 2); // the catalogue, and the two names other views read
		QCOMPARE(icons->property("rightArrow").toString(), "image://internal/caret-right.svg");
		QCOMPARE(icons->property("eyeShow").toString(), "image://internal/eye-slash.svg");
		QCOMPARE(icons->property("avatar").toString(), "image://internal/randomAvatar.png");
	}

	// A 24-pixel icon item gets an image drawn at 24 times the window's pixel
	// ratio, the same pixels the provider draws at that size: no scaling pass.
	void sharpAtTheScreensPixelRatio() {
		QQuickView view;
		ViewSetup::setUpEngine(view.engine());
		view.setColor(Qt::white);
		QQmlComponent component(view.engine());
		component.setData(
		    "import QtQuick\nImage { source: \"image://internal/gear.svg\"; sourceSize: Qt.size(24, 24) }", QUrl());
		auto *item = qobject_cast<QQuickItem *>(component.create());
		QVERIFY2(item, qPrintable(component.errorString()));
		view.setContent(QUrl(), &component, item);
		view.resize(24, 24);
		view.show();
		QVERIFY(QTest::qWaitForWindowExposed(&view));
		// 1 is Image.Ready. The picture may arrive after the window is shown, so the status is
		// polled before the window is grabbed.
		QTRY_COMPARE(item->property("status").toInt(), 1);
		const qreal ratio = view.devicePixelRatio();
		const int side = qRound(24 * ratio);
		QCOMPARE(item->width(), 24.0);
		const QImage shown = view.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
		QCOMPARE(shown.size(), QSize(side, side));
		const QImage drawn = internal("gear.svg", QSize(side, side));
		int differing = 0;
		for (int y = 0; y < side; ++y)
			for (int x = 0; x < side; ++x)
				// A black glyph on white: the grey level mirrors the drawn coverage.
				if (qAbs(qGray(shown.pixel(x, y)) - (255 - qAlpha(drawn.pixel(x, y)))) > 8) ++differing;
		// Edge pixels may round differently in the scene graph, so as many pixels as one side has
		// may differ: 24 at a ratio of 1. A scaling pass would blur the edges and change more.
		QVERIFY2(differing <= side, qPrintable(QString("%1 pixels differ").arg(differing)));
	}
};

int main(int argc, char *argv[]) {
	// The provider's debug lines are part of what is checked.
	qputenv("QT_LOGGING_RULES", "orviadesk.ui.debug=true");
	// Qt reads the logging rules from the environment when logging starts, so the variable is set
	// before the application exists.
	QGuiApplication app(argc, argv);
	app.setApplicationName("orviadesk");
	TestImageProviders test;
	return QTest::qExec(&test, argc, argv);
}

#include "tst_image_providers.moc"
