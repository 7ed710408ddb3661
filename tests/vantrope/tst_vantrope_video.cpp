// The camera preview and the renderers given as video window ids, drawn for
// real by Qt Quick: frames reach only the renderer attached, whole, upright
// and centred, and a renderer Qt Quick has deleted is never drawn into.
#include <QQuickFramebufferObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/VideoWindow.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/PicturePlanes.h"
#include "vantrope/video/ShownPicture.h"
#include "vantrope/video/VideoFrameImage.h"
#include "vantrope/video/VideoPreview.h"
#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/VideoTarget.h"

using namespace vantrope;

namespace {
// Shows whatever renderer the core makes for the preview, mirrored as the
// application's video item shows it.
class PreviewItem : public QQuickFramebufferObject {
public:
	explicit PreviewItem(Core *core) : mCore(core) { setTextureFollowsItemSize(false); }
	Renderer *createRenderer() const override {
		mWindowId = mCore->createNativePreviewWindowId(nullptr);
		return static_cast<Renderer *>(mWindowId);
	}
	void *windowId() const { return mWindowId; }

private:
	Core *mCore;
	mutable void *mWindowId = nullptr;
};

// 200 x 100: red above, blue below.
QVideoFrame twoBandFrame() {
	QImage image(200, 100, QImage::Format_RGBA8888);
	image.fill(Qt::blue);
	for (int y = 0; y < 50; ++y)
		for (int x = 0; x < 200; ++x)
			image.setPixelColor(x, y, Qt::red);
	QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBA8888));
	frame.map(QVideoFrame::WriteOnly);
	for (int y = 0; y < image.height(); ++y)
		memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), image.width() * 4);
	frame.unmap();
	return frame;
}
} // namespace

class TestVideo : public QObject {
	Q_OBJECT

private slots:
	void init();
	void cleanup();
	void frameIsDrawnWholeUprightAndCentred();
	void onlyTheAttachedLiveRendererGetsFrames();
	void previewFollowsItsSwitchAndTheCore();
	void framesBecomePictures_data();
	void framesBecomePictures();
	void decodedPictureReachesItsRenderersShared();
	void rendererGivenLaterShowsTheLatestPicture();
	void shownPlanesServeTheNextPictureOnlyOnceLetGo();
	void textureHasTheItemsShapeAtThePicturesResolution_data();
	void largerPictureIsScaledDownWhole_data();
	void largerPictureIsScaledDownWhole();
	void textureHasTheItemsShapeAtThePicturesResolution();
	void videoWindowFollowsItsRendererOnly();

private:
	// The window drawn again once, read back.
	QImage redrawn();
	void show();

	QTemporaryDir mDir;
	std::shared_ptr<Core> mCore;
	std::unique_ptr<QQuickWindow> mWindow;
	PreviewItem *mItem = nullptr;
};

void TestVideo::init() {
	mCore = Factory::get()->createCore(mDir.filePath("video.rc").toStdString(), "");
	QVERIFY(mCore);
}

void TestVideo::cleanup() {
	mWindow.reset();
	mItem = nullptr;
	mCore.reset();
}

void TestVideo::show() {
	mWindow = std::make_unique<QQuickWindow>();
	mWindow->resize(200, 200);
	mItem = new PreviewItem(mCore.get());
	mItem->setSize(QSizeF(200, 200));
	mItem->setParentItem(mWindow->contentItem());
	mWindow->show();
	QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
	QTRY_VERIFY(mItem->windowId());
}

QImage TestVideo::redrawn() {
	mItem->update();
	return mWindow->grabWindow();
}

void TestVideo::frameIsDrawnWholeUprightAndCentred() {
	show();
	mCore->setNativePreviewWindowId(mItem->windowId());
	QCOMPARE(mCore->videoPreview().windowId(), mItem->windowId());
	mCore->enableVideoPreview(true);
	mCore->videoPreview().sink()->setVideoFrame(twoBandFrame());
	const QImage shot = redrawn();
	QCOMPARE(shot.pixelColor(100, 20), QColor(Qt::black));
	QCOMPARE(shot.pixelColor(100, 70), QColor(Qt::red));
	QCOMPARE(shot.pixelColor(100, 130), QColor(Qt::blue));
	QCOMPARE(shot.pixelColor(100, 180), QColor(Qt::black));
}

void TestVideo::onlyTheAttachedLiveRendererGetsFrames() {
	show();
	mCore->enableVideoPreview(true);
	auto &preview = mCore->videoPreview();
	int stranger = 0;
	preview.setWindowId(&stranger);
	QCOMPARE(preview.windowId(), nullptr);
	preview.sink()->setVideoFrame(twoBandFrame());
	QCOMPARE(redrawn().pixelColor(100, 70), QColor(Qt::black));

	void *gone = mItem->windowId();
	mWindow.reset(); // Qt Quick deletes the renderer with the window
	mCore->setNativePreviewWindowId(gone);
	QCOMPARE(preview.windowId(), nullptr);
	preview.sink()->setVideoFrame(twoBandFrame());

	show();
	mCore->setNativePreviewWindowId(mItem->windowId());
	preview.sink()->setVideoFrame(twoBandFrame());
	QCOMPARE(redrawn().pixelColor(100, 70), QColor(Qt::red));
	mCore->setNativePreviewWindowId(nullptr);
	preview.sink()->setVideoFrame(QVideoFrame());
	// Detached: the renderer keeps what it had and gets nothing new.
	QCOMPARE(redrawn().pixelColor(100, 70), QColor(Qt::red));
}

void TestVideo::previewFollowsItsSwitchAndTheCore() {
	show();
	mCore->setNativePreviewWindowId(mItem->windowId());
	mCore->enableVideoPreview(true);
	QVERIFY(mCore->videoPreviewEnabled());
	QVERIFY(mCore->videoPreview().isRunning());
	mCore->videoPreview().sink()->setVideoFrame(twoBandFrame());
	QCOMPARE(redrawn().pixelColor(100, 70), QColor(Qt::red));
	mCore->enableVideoPreview(false);
	QVERIFY(!mCore->videoPreviewEnabled());
	QVERIFY(!mCore->videoPreview().isRunning());
	// Off, the preview leaves no last picture behind.
	QCOMPARE(redrawn().pixelColor(100, 70), QColor(Qt::black));

	mCore->enableVideoPreview(true);
	QCOMPARE(mCore->start(), 0);
	mCore->stop();
	QVERIFY(!mCore->videoPreview().isRunning());
}

Q_DECLARE_METATYPE(QVideoFrameFormat::PixelFormat)

// The bytes of a literal, zeros included.
template <size_t N> static QByteArray bytes(const char (&text)[N]) {
	return QByteArray(text, N - 1);
}

void TestVideo::framesBecomePictures_data() {
	// Each plane filled with its repeating bytes; pure red in every layout (Y 81, U 90, V 240).
	QTest::addColumn<QVideoFrameFormat::PixelFormat>("format");
	QTest::addColumn<QList<QByteArray>>("planes");
	QTest::addColumn<bool>("converted");
	QTest::newRow("RGBA") << QVideoFrameFormat::Format_RGBA8888 << QList<QByteArray>{bytes("\xff\x00\x00\xff")} << true;
	QTest::newRow("BGRA") << QVideoFrameFormat::Format_BGRA8888 << QList<QByteArray>{bytes("\x00\x00\xff\xff")} << true;
	QTest::newRow("I420") << QVideoFrameFormat::Format_YUV420P
	                      << QList<QByteArray>{bytes("\x51"), bytes("\x5a"), bytes("\xf0")} << true;
	QTest::newRow("YV12") << QVideoFrameFormat::Format_YV12
	                      << QList<QByteArray>{bytes("\x51"), bytes("\xf0"), bytes("\x5a")} << true;
	QTest::newRow("NV12") << QVideoFrameFormat::Format_NV12 << QList<QByteArray>{bytes("\x51"), bytes("\x5a\xf0")}
	                      << true;
	QTest::newRow("NV21") << QVideoFrameFormat::Format_NV21 << QList<QByteArray>{bytes("\x51"), bytes("\xf0\x5a")}
	                      << true;
	QTest::newRow("YUYV") << QVideoFrameFormat::Format_YUYV << QList<QByteArray>{bytes("\x51\x5a\x51\xf0")} << true;
	QTest::newRow("UYVY") << QVideoFrameFormat::Format_UYVY << QList<QByteArray>{bytes("\x5a\x51\xf0\x51")} << true;
	QTest::newRow("P010 is not read") << QVideoFrameFormat::Format_P010 << QList<QByteArray>{bytes("\x00")} << false;
}

void TestVideo::framesBecomePictures() {
	QFETCH(QVideoFrameFormat::PixelFormat, format);
	QFETCH(QList<QByteArray>, planes);
	QFETCH(bool, converted);
	QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), format));
	QVERIFY(frame.map(QVideoFrame::WriteOnly));
	for (int plane = 0; plane < frame.planeCount(); ++plane) {
		const QByteArray pattern = planes.value(plane, planes.value(0));
		for (int i = 0; i < frame.mappedBytes(plane); ++i)
			frame.bits(plane)[i] = uchar(pattern[i % pattern.size()]);
	}
	frame.unmap();
	const QImage image = internal::imageOfFrame(frame);
	QCOMPARE(image.isNull(), !converted);
	if (!converted) return;
	QCOMPARE(image.size(), QSize(4, 2));
	// Within one step of pure red: the YUV values given are red rounded to whole numbers.
	for (const QPoint at : {QPoint(0, 0), QPoint(3, 1)}) {
		const QColor got = image.pixelColor(at);
		QVERIFY2(got.red() >= 254 && got.green() <= 1 && got.blue() <= 1, qPrintable(got.name()));
	}
}

// A call's decoded picture goes to the call's renderer and its participant device's, shared and
// unconverted: it is drawn as it came, and both outputs' images are one conversion.
// A decoded picture moves into what is shown; its planes serve a later picture once the last
// holder let it go, never while a renderer may still draw them, and never when too small.
void TestVideo::shownPlanesServeTheNextPictureOnlyOnceLetGo() {
	media::VideoPicture drained;
	while (media::PicturePlanes::reuse(drained, 0, 0))
		drained = {};
	media::VideoPicture first;
	media::PictureConverter::allocate(first, 640, 480);
	const uint8_t *planes = first.y.data();
	auto shown = std::make_shared<const internal::ShownPicture>(std::move(first));
	QCOMPARE(shown->picture().y.data(), planes);
	media::VideoPicture meanwhile;
	media::PictureConverter::allocate(meanwhile, 640, 480);
	QVERIFY(meanwhile.y.data() != planes);
	shown.reset();
	media::VideoPicture smaller;
	media::PictureConverter::allocate(smaller, 320, 240);
	QCOMPARE(smaller.y.data(), planes);
	QCOMPARE(smaller.y.size(), size_t(320 * 240));
	QCOMPARE(smaller.u.size(), size_t(160 * 120));
	QVERIFY(media::PictureConverter::isWhole(smaller));
	std::make_shared<const internal::ShownPicture>(std::move(smaller)).reset();
	media::VideoPicture larger;
	media::PictureConverter::allocate(larger, 1280, 720);
	QVERIFY(larger.y.data() != planes);
	QVERIFY(media::PictureConverter::isWhole(larger));
}

void TestVideo::decodedPictureReachesItsRenderersShared() {
	show();
	media::VideoPicture red;
	red.width = 200;
	red.height = 100;
	red.y.assign(200 * 100, 81);
	red.u.assign(100 * 50, 90);
	red.v.assign(100 * 50, 240);
	internal::VideoRenderer other;
	internal::VideoTarget drawn, device;
	drawn.setWindowId(mItem->windowId());
	device.setWindowId(&other);
	const auto picture = std::make_shared<const internal::ShownPicture>(red);
	drawn.present(picture);
	device.present(picture);
	const QColor middle = redrawn().pixelColor(100, 100);
	QVERIFY2(middle.red() >= 250 && middle.green() <= 5 && middle.blue() <= 5, qPrintable(middle.name()));
	const auto output = internal::VideoRenderer::outputOf(mItem->windowId());
	QCOMPARE(output->picture(), picture);
	QCOMPARE(other.output()->frame().constBits(), output->frame().constBits());
	// A blank picture blanks, an image after a picture replaces it.
	drawn.present(std::shared_ptr<const internal::ShownPicture>());
	QVERIFY(output->frame().isNull());
	QCOMPARE(redrawn().pixelColor(100, 100), QColor(Qt::black));
	drawn.present(picture);
	QImage blue(20, 20, QImage::Format_RGB32);
	blue.fill(Qt::blue);
	drawn.present(blue);
	QCOMPARE(output->picture(), nullptr);
	QCOMPARE(redrawn().pixelColor(100, 100), QColor(Qt::blue));
}

// A tile made after the pictures started (a view rebuilt, a participant joining) shows the
// latest one at once; a blank one leaves nothing to show, and the same renderer again gets no copy.
void TestVideo::rendererGivenLaterShowsTheLatestPicture() {
	media::VideoPicture red;
	media::PictureConverter::allocate(red, 64, 32);
	const auto picture = std::make_shared<const internal::ShownPicture>(std::move(red));
	internal::VideoTarget target;
	target.present(picture);
	internal::VideoRenderer first, second, third;
	target.setWindowId(&first);
	QCOMPARE(first.output()->picture(), picture);
	QCOMPARE(first.output()->presented(), uint64_t(1));
	target.setWindowId(&first);
	QCOMPARE(first.output()->changes(), uint64_t(1));

	QImage blue(20, 20, QImage::Format_RGB32);
	blue.fill(Qt::blue);
	target.present(blue);
	target.setWindowId(&second);
	QCOMPARE(second.output()->frame().pixelColor(10, 10), QColor(Qt::blue));

	target.present(QImage());
	target.setWindowId(&third);
	QCOMPARE(third.output()->presented(), uint64_t(0));
	QVERIFY(third.output()->frame().isNull());
}

void TestVideo::largerPictureIsScaledDownWhole_data() {
	QTest::addColumn<bool>("decoded");
	QTest::newRow("decoded picture") << true;
	QTest::newRow("image") << false;
}

// A picture larger than its 200 x 200 item is scaled into a texture of the item's size: whole,
// upright and centred, its bars black.
void TestVideo::largerPictureIsScaledDownWhole() {
	QFETCH(bool, decoded);
	show();
	QImage bands(800, 400, QImage::Format_RGB32);
	bands.fill(Qt::blue);
	for (int y = 0; y < 200; ++y)
		for (int x = 0; x < 800; ++x)
			bands.setPixelColor(x, y, Qt::red);
	internal::VideoTarget target;
	target.setWindowId(mItem->windowId());
	if (decoded)
		target.present(std::make_shared<const internal::ShownPicture>(media::PictureConverter::toPicture(bands)));
	else
		target.present(bands);
	const QImage shot = redrawn();
	const auto near = [](const QColor &seen, const QColor &wanted) {
		return std::abs(seen.red() - wanted.red()) <= 8 && std::abs(seen.green() - wanted.green()) <= 8 &&
		       std::abs(seen.blue() - wanted.blue()) <= 8;
	};
	const std::pair<int, QColor> rows[] = {{20, Qt::black}, {70, Qt::red}, {130, Qt::blue}, {180, Qt::black}};
	for (const auto &[y, colour] : rows)
		QVERIFY2(near(shot.pixelColor(100, y), colour),
		         qPrintable(QString("row %1: %2").arg(y).arg(shot.pixelColor(100, y).name())));
	QCOMPARE(internal::VideoRenderer::outputOf(mItem->windowId())->latest().size(), QSize(800, 400));
}

void TestVideo::textureHasTheItemsShapeAtThePicturesResolution_data() {
	QTest::addColumn<QSize>("picture");
	QTest::addColumn<QSizeF>("item");
	QTest::addColumn<QSize>("texture");
	QTest::newRow("wider item: bars beside") << QSize(640, 480) << QSizeF(1240, 800) << QSize(744, 480);
	QTest::newRow("taller item: bars above and below") << QSize(640, 480) << QSizeF(700, 700) << QSize(640, 640);
	QTest::newRow("smaller taller item: its size") << QSize(640, 480) << QSizeF(300, 300) << QSize(300, 300);
	QTest::newRow("same shape, smaller item: its size") << QSize(640, 480) << QSizeF(320, 240) << QSize(320, 240);
	QTest::newRow("no picture: the item's size") << QSize() << QSizeF(200.4, 99.6) << QSize(200, 100);
	QTest::newRow("no item size yet: the picture's") << QSize(64, 48) << QSizeF(0, 0) << QSize(64, 48);
	QTest::newRow("neither") << QSize() << QSizeF() << QSize(1, 1);
}

void TestVideo::textureHasTheItemsShapeAtThePicturesResolution() {
	QFETCH(QSize, picture);
	QFETCH(QSizeF, item);
	QFETCH(QSize, texture);
	QCOMPARE(internal::VideoRenderer::textureSize(picture, item), texture);
}

// What the application knows of a renderer the library made: it lives and counts every present,
// a blank one too, until it is deleted; then no id names it, another renderer's least of all.
void TestVideo::videoWindowFollowsItsRendererOnly() {
	QVERIFY(!VideoWindow(nullptr).isLive());
	int unknown = 0;
	QVERIFY(!VideoWindow(&unknown).isLive());
	auto renderer = std::make_unique<internal::VideoRenderer>();
	const void *id = renderer.get();
	const VideoWindow window(id);
	internal::VideoRenderer other;
	QVERIFY(window.isLive());
	QVERIFY(window.isNamedBy(id));
	QVERIFY(!window.isNamedBy(&other));
	QCOMPARE(window.changes(), uint64_t(0));
	QImage picture(4, 4, QImage::Format_RGB32);
	picture.fill(Qt::red);
	renderer->output()->present(picture);
	renderer->output()->present(QImage());
	QCOMPARE(window.changes(), uint64_t(2));
	renderer.reset();
	QVERIFY(!window.isLive());
	QVERIFY(!window.isNamedBy(id));
	QCOMPARE(window.changes(), uint64_t(0));
	const internal::VideoRenderer next;
	QVERIFY(!window.isNamedBy(&next));
}

QTEST_MAIN(TestVideo)
#include "tst_vantrope_video.moc"
