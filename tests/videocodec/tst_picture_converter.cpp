/*
 * Checks PictureConverter's trip from a QImage to an I420 VideoPicture and back, its scaling, and
 * its answer to incomplete input. The round trip runs once per data row, painting colour areas and
 * comparing a pixel inside each one. Scaling is judged on a generated pattern by luma PSNR and one
 * bright sample. Refusal shows as a null image or a picture of width 0.
 */
#include <QPainter>
#include <QTest>

#include "VideoTestPictures.h"
#include "vantrope/media/PictureConverter.h"

using vantrope::media::PictureConverter;
using vantrope::media::VideoPicture;

class TestPictureConverter : public QObject {
	Q_OBJECT

private slots:
	void rgbSurvivesI420_data();
	void rgbSurvivesI420();
	void scalingKeepsThePattern();
	void refusesPicturesWithoutTheirPlanes();
};

void TestPictureConverter::rgbSurvivesI420_data() {
	QTest::addColumn<QSize>("size");
	QTest::addColumn<QImage::Format>("format");
	QTest::newRow("even size, RGB32") << QSize(64, 48) << QImage::Format_RGB32;
	QTest::newRow("odd size, RGB888") << QSize(33, 17) << QImage::Format_RGB888;
}

// Flat colour areas: chroma at half size makes their borders, not their insides, differ.
void TestPictureConverter::rgbSurvivesI420() {
	QFETCH(QSize, size);
	QFETCH(QImage::Format, format);
	QImage image(size, format);
	const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::white, QColor(30, 30, 30), QColor(200, 150, 40)};
	{
		QPainter painter(&image);
		// The added 1 makes three columns and two rows cover sizes that don't divide evenly, as
		// the image starts uninitialised. For 33x17 the areas are 12x9: 2 * 9 = 18 reaches past
		// the last line, where 2 * 8 = 16 would leave it unpainted. The painter clips the excess.
		const int w = size.width() / 3 + 1, h = size.height() / 2 + 1;
		for (int i = 0; i < colours.size(); ++i)
			painter.fillRect(i % 3 * w, i / 3 * h, w, h, colours[i]);
	}
	const VideoPicture picture = PictureConverter::toPicture(image, 1234);
	QCOMPARE(picture.width, size.width());
	QCOMPARE(picture.height, size.height());
	QCOMPARE(picture.timestampUs, 1234);
	const QImage back = PictureConverter::toImage(picture);
	QCOMPARE(back.size(), size);
	// RGB32 comes back for the RGB888 row too, so the pixels are compared as colours, not as raw
	// bytes.
	QCOMPARE(back.format(), QImage::Format_RGB32);
	const int w = size.width() / 3 + 1, h = size.height() / 2 + 1;
	for (int i = 0; i < colours.size(); ++i) {
		// The middle of each area.
		const QPoint at(i % 3 * w + w / 2, std::min(i / 3 * h + h / 2, size.height() - 1));
		const QColor got = back.pixelColor(at), wanted = image.pixelColor(at);
		const int off = std::max({std::abs(got.red() - wanted.red()), std::abs(got.green() - wanted.green()),
		                          std::abs(got.blue() - wanted.blue())});
		QVERIFY2(
		    off <= 4,
		    qPrintable(QString("%1 at (%2, %3) became %4").arg(wanted.name()).arg(at.x()).arg(at.y()).arg(got.name())));
	}
}

void TestPictureConverter::scalingKeepsThePattern() {
	const VideoPicture source = videotest::testPicture(640, 480, 20);
	const VideoPicture half = PictureConverter::scaled(source, 320, 240);
	QCOMPARE(half.width, 320);
	QCOMPARE(half.height, 240);
	QVERIFY(PictureConverter::isWhole(half));
	// Back to full size, the pattern is the original's, but softer.
	const double psnr = videotest::lumaPsnr(source, PictureConverter::scaled(half, 640, 480));
	QVERIFY2(psnr > 25, qPrintable(QString::number(psnr)));
	// The bright square of picture 20 lies at (160, 160) to (224, 224), so (96, 96) in the half.
	QVERIFY(half.y[size_t(96 * 320 + 96)] > 220);
	QCOMPARE(PictureConverter::scaled(source, 0, 10).width, 0);
}

void TestPictureConverter::refusesPicturesWithoutTheirPlanes() {
	VideoPicture cut = videotest::testPicture(64, 48, 0);
	// Width and height still say 64x48, which takes 32 * 24 = 768 samples of v, so only the
	// plane's length gives the cut away.
	cut.v.resize(10);
	QVERIFY(!PictureConverter::isWhole(cut));
	QVERIFY(PictureConverter::toImage(cut).isNull());
	QCOMPARE(PictureConverter::scaled(cut, 32, 24).width, 0);
	QCOMPARE(PictureConverter::toPicture(QImage()).width, 0);
}

QTEST_GUILESS_MAIN(TestPictureConverter)
#include "tst_picture_converter.moc"
