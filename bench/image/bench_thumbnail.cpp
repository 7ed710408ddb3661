// A JPEG of N megapixels (3:2, EXIF orientation 6, as a phone writes it) turned into its chat
// thumbnail: decoding, scaling, turning. The image thread of the views pays this per picture.
#include "tool/image/QExifHeader.h"
#include "tool/image/ThumbnailImage.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

QString photo(const QTemporaryDir &dir, int megapixels) {
	// For a 3:2 picture the pixels are width * width * 2 / 3, hence the factor 1.5: 24 megapixels
	// give 6000 x 4000, 1 gives 1225 x 816.
	const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 1.5)));
	const QSize size(width, width * 2 / 3);
	QImage image(size, QImage::Format_RGB32);
	QPainter painter(&image);
	QLinearGradient gradient(0, 0, size.width(), size.height());
	gradient.setColorAt(0, Qt::darkBlue);
	gradient.setColorAt(1, Qt::yellow);
	painter.fillRect(image.rect(), gradient);
	// The positions come from the index alone, so each run draws the same picture for a given
	// size; rectangles that cross an edge are clipped.
	for (int i = 0; i < 200; ++i)
		painter.fillRect((i * 7919) % size.width(), (i * 104729) % size.height(), 300, 200,
		                 QColor::fromHsv(i % 360, 200, 200));
	painter.end();
	const QString path = dir.filePath(QString("photo-%1.jpg").arg(megapixels));
	image.save(path, "JPG", 90);
	QExifHeader header;
	header.setValue(QExifHeader::Orientation, QExifValue(quint16(6)));
	// The tag goes into the JPEG already on disk, so the save comes first. The stored pixels stay
	// landscape.
	header.saveJpegFile(path);
	return path;
}

void thumbnailOfAPhoto(benchmark::State &state) {
	QTemporaryDir dir;
	// Made once, outside the timed loop; the directory must outlive the loop, since each iteration
	// reads the file again.
	const QString path = photo(dir, int(state.range(0)));
	QSize made;
	for (auto _ : state) {
		const QImage thumbnail = ThumbnailImage::fromFile(path);
		made = thumbnail.size();
		benchmark::DoNotOptimize(thumbnail.constBits());
	}
	state.SetLabel(QString("%1x%2").arg(made.width()).arg(made.height()).toStdString());
}
BENCHMARK(thumbnailOfAPhoto)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
	// Must precede the application object, which picks its platform plugin when constructed; no
	// display is then needed.
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
