// Chat-file thumbnails: fitted or cropped to the box, turned by the file's EXIF orientation,
// transparency on white, SVG drawn directly, unreadable files answered with an error, and
// the provider registered with the views' engine.
#include "tool/ViewSetup.h"
#include "tool/image/QExifHeader.h"
#include "tool/image/ThumbnailAsyncImageResponse.h"
#include "tool/image/ThumbnailProvider.h"

#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Left half red, right half blue, top row of the left half green: every turn shows.
QImage marked(QSize size) {
	QImage image(size, QImage::Format_RGB32);
	image.fill(Qt::blue);
	QPainter painter(&image);
	// The order matters: red covers the left half of the blue, then green covers the top tenth of
	// the red. At 570 x 400 the green strip is 285 x 40.
	painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
	painter.fillRect(0, 0, size.width() / 2, size.height() / 10, Qt::green);
	return image;
}

// Returns an empty path when a step fails. An orientation of 0 writes no EXIF header at all, which
// differs from 1, the tag for an upright picture.
QString saveJpeg(const QTemporaryDir &dir, const QString &name, const QImage &image, int orientation) {
	const QString path = dir.filePath(name);
	if (!image.save(path, "JPG", 95)) return {};
	if (orientation > 0) {
		// The header goes into the JPEG already on disk, so the image has to be saved first.
		QExifHeader header;
		header.setValue(QExifHeader::Orientation, QExifValue(quint16(orientation)));
		if (!header.saveJpegFile(path)) return {};
	}
	return path;
}

struct Thumbnail {
	QImage image;
	QString error;
};

// Reads the answer straight after the request, with no event loop in between, so the response must
// be finished when the provider returns it. The 10 x 10 asked for does not show in the sizes the
// tests expect.
Thumbnail thumbnailOf(const QString &path) {
	ThumbnailProvider provider;
	std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(path, QSize(10, 10)));
	// The caller owns the factory. A null one becomes a null image, which the tests can check like
	// any other result.
	std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
	return {factory ? factory->image() : QImage(), response->errorString()};
}

// The colour at a fraction of the image, compared loosely (JPEG blurs edges).
QString colourAt(const QImage &image, double fx, double fy) {
	// Scaling by width - 1 keeps a fraction of 1.0 inside the image: at 285 wide, 0.9 gives column
	// 255.
	const QColor c = image.pixelColor(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
	if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return "red";
	if (c.blue() > 180 && c.red() < 90 && c.green() < 90) return "blue";
	if (c.green() > 180 && c.red() < 90 && c.blue() < 90) return "green";
	if (c.red() > 230 && c.green() > 230 && c.blue() > 230) return "white";
	// Any other colour comes back as its hex name, so a failed comparison shows what was really
	// there.
	return c.name();
}

} // namespace

class TestThumbnails : public QObject {
	Q_OBJECT

private slots:
	void fittedAndTurnedByOrientation_data() {
		QTest::addColumn<QSize>("source");
		QTest::addColumn<int>("orientation");
		QTest::addColumn<QSize>("expected");
		// Colours left and above the middle, right and below it, then at the top left corner.
		QTest::addColumn<QStringList>("colours");
		// The width sets the scale here: 2850 to 285 is a tenth, and so 2000 becomes 200.
		QTest::newRow("plain") << QSize(2850, 2000) << 0 << QSize(285, 200) << QStringList{"red", "blue", "green"};
		QTest::newRow("orientation 1") << QSize(570, 400) << 1 << QSize(285, 200)
		                               << QStringList{"red", "blue", "green"};
		// The expected size is the unturned 285 x 200 with its sides swapped. The red left half
		// ends up on top and the green strip along the right edge, so the top left corner is red.
		QTest::newRow("orientation 6: a quarter turn")
		    << QSize(2850, 2000) << 6 << QSize(200, 285) << QStringList{"red", "blue", "red"};
		QTest::newRow("orientation 2: mirrored")
		    << QSize(570, 400) << 2 << QSize(285, 200) << QStringList{"blue", "red", "blue"};
		QTest::newRow("orientation 4: flipped")
		    << QSize(570, 400) << 4 << QSize(285, 200) << QStringList{"red", "blue", "red"};
		QTest::newRow("orientation 3: half turn")
		    << QSize(570, 400) << 3 << QSize(285, 200) << QStringList{"blue", "red", "blue"};
		QTest::newRow("orientation 9: unknown")
		    << QSize(570, 400) << 9 << QSize(285, 200) << QStringList{"red", "blue", "green"};
		// 57 x 40 is scaled up five times.
		QTest::newRow("small is enlarged")
		    << QSize(57, 40) << 0 << QSize(285, 200) << QStringList{"red", "blue", "green"};
		// Scaled to 285 x 2850, then cut to 345 rows from the top: the green strip covers the
		// first 285 rows, so the sample at 0.3 (row 103) is green. A cut from the middle would
		// show red there.
		QTest::newRow("tall: cropped to the box")
		    << QSize(100, 1000) << 0 << QSize(285, 345) << QStringList{"green", "blue", "green"};
	}
	void fittedAndTurnedByOrientation() {
		QFETCH(QSize, source);
		QFETCH(int, orientation);
		QFETCH(QStringList, colours);
		QTemporaryDir dir;
		const QString path = saveJpeg(dir, "photo.jpg", marked(source), orientation);
		QVERIFY(!path.isEmpty());
		const Thumbnail thumbnail = thumbnailOf(path);
		// QTEST fetches the "expected" column itself, so it has no QFETCH above.
		QTEST(thumbnail.image.size(), "expected");
		QVERIFY(thumbnail.error.isEmpty());
		// In an upright 285 x 200 thumbnail these are the pixels (28, 59), (255, 139) and (5, 1);
		// just the last lies in the green strip, which is 20 rows high.
		const QStringList seen{colourAt(thumbnail.image, 0.1, 0.3), colourAt(thumbnail.image, 0.9, 0.7),
		                       colourAt(thumbnail.image, 0.02, 0.01)};
		QCOMPARE(seen, colours);
	}

	void transparencyOnWhiteAndSvgDrawnDirectly() {
		QTemporaryDir dir;
		QImage clear(40, 40, QImage::Format_ARGB32);
		clear.fill(Qt::transparent);
		// Enlarged, this one opaque pixel stays in the far corner, about 7 pixels wide, away from
		// the points sampled below.
		clear.setPixelColor(39, 39, Qt::red);
		const QString png = dir.filePath("clear.png");
		QVERIFY(clear.save(png));
		const QImage flat = thumbnailOf(png).image;
		QCOMPARE(flat.size(), QSize(285, 285));
		QCOMPARE(colourAt(flat, 0.1, 0.1), "white");
		QCOMPARE(qAlpha(flat.pixel(5, 5)), 255);

		const QString svg = dir.filePath("drawing.svg");
		QFile file(svg);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
		           R"(<rect x="4" y="0" width="2" height="10" fill="red"/></svg>)");
		// Closing writes out what QFile still buffers, before the thumbnail is read from the path.
		file.close();
		const QImage drawn = thumbnailOf(svg).image;
		// Unlike the square PNG, which gives 285 x 285 on white, the square drawing gets the whole
		// box and keeps its transparency.
		QCOMPARE(drawn.size(), QSize(285, 345));
		QCOMPARE(qAlpha(drawn.pixel(2, 2)), 0);
		QCOMPARE(colourAt(drawn, 0.5, 0.5), "red");
	}

	// A file no decoder reads finishes at once with an error: the view stops waiting.
	void unreadableFilesFinishWithAnError_data() {
		QTest::addColumn<QByteArray>("content");
		QTest::addColumn<QString>("name");
		QTest::newRow("text") << QByteArray("just words\n") << "notes.txt";
		QTest::newRow("empty") << QByteArray() << "empty.jpg";
		QTest::newRow("0x0 PNG") << QByteArray::fromHex(
		                                "89504E470D0A1A0A0000000D49484452000000000000000008060000001F15C489")
		                         << "zero.png";
		// A PNG header claiming 100000 x 100000: refused before anything that size is made.
		QTest::newRow("huge PNG") << QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000186A0000186A00806000000")
		                          << "huge.png";
		QTest::newRow("truncated JPEG") << QByteArray::fromHex("FFD8FFE000104A464946000101") << "cut.jpg";
		// With an empty name nothing is written, and the path stays at missing.jpg.
		QTest::newRow("no file") << QByteArray() << QString();
	}
	void unreadableFilesFinishWithAnError() {
		QFETCH(QByteArray, content);
		QFETCH(QString, name);
		QTemporaryDir dir;
		QString path = dir.filePath("missing.jpg");
		if (!name.isEmpty()) {
			path = dir.filePath(name);
			// The file closes at the end of this block, so its content is on disk before the
			// response reads it.
			QFile file(path);
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(content);
		}
		// Checked right after construction: the error must be set by the time the constructor
		// returns.
		ThumbnailAsyncImageResponse response(path);
		QVERIFY(response.image.isNull());
		QVERIFY(!response.errorString().isEmpty());
	}

	void namesAreTakenLiterally() {
		QTemporaryDir dir;
		// Were the name percent-decoded, the provider would look for "a b.jpg", which does not
		// exist; the last check asks for that name and must get nothing.
		const QString path = saveJpeg(dir, "a%20b.jpg", marked(QSize(57, 40)), 0);
		QVERIFY(!path.isEmpty());
		QCOMPARE(thumbnailOf(path).image.size(), QSize(285, 200));
		QVERIFY(thumbnailOf(dir.filePath("a b.jpg")).image.isNull());
	}

	void registeredWithTheViewsEngine() {
		QTemporaryDir dir;
		const QString path = saveJpeg(dir, "photo.jpg", marked(QSize(570, 400)), 6);
		QQmlEngine engine;
		ViewSetup::setUpEngine(&engine);
		QVERIFY(engine.imageProvider(ThumbnailProvider::ProviderId));
		QQmlComponent component(&engine);
		component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
		std::unique_ptr<QObject> item(component.create());
		QVERIFY2(item, qPrintable(component.errorString()));
		item->setProperty("source", QUrl("image://thumbnail/" + path));
		// Status 1 is Image.Ready and 3, below, is Image.Error. The load finishes while this macro
		// runs the event loop.
		QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 1, 10000);
		// Orientation 6 turns the 285 x 200 thumbnail, so QML sees 200 x 285.
		QCOMPARE(item->property("implicitWidth").toReal(), 200.0);
		QCOMPARE(item->property("implicitHeight").toReal(), 285.0);
		item->setProperty("source", QUrl("image://thumbnail/" + dir.filePath("missing.jpg")));
		// This also fails the test if the warning never comes.
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not a file"));
		QTRY_COMPARE_WITH_TIMEOUT(item->property("status").toInt(), 3, 10000);
	}
};

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
