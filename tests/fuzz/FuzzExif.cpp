// Pictures received in chats: the EXIF reader over a JPEG stream and over TIFF data alone
// (what it reads must survive being written and read again), and the thumbnail made of the
// bytes as a file, each an entry of its own (the image decoders are slow beside the reader).
#include "FuzzTargets.h"
#include "tool/image/QExifHeader.h"
#include "tool/image/ThumbnailImage.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzztargets {

namespace {

// The fuzzer runs without an application: SVG text needs one for its fonts. Its warnings
// (one per entry of an unknown type) would fill the log.
void ensureApplication() {
	if (QCoreApplication::instance()) return;
	static int argc = 1;
	static char name[] = "fuzz_exif";
	static char *argv[] = {name, nullptr};
	qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
	new QGuiApplication(argc, argv);
}

QByteArray writeTiff(QExifHeader &header) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	header.writeTiff(&buffer);
	return bytes;
}

bool readTiff(QExifHeader &header, QByteArray bytes) {
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadOnly);
	return header.readTiff(&buffer);
}

template <typename Tag>
std::string sameGroup(const QExifHeader &a, const QExifHeader &b, const QList<Tag> &tags, const QList<Tag> &backTags,
                      const char *group) {
	if (tags != backTags) return std::string(group) + ": tags differ after writing";
	for (Tag tag : tags) {
		const QExifValue x = a.value(tag);
		const QExifValue y = b.value(tag);
		if (x.type() != y.type() || x.count() != y.count() || x.toByteArray() != y.toByteArray() ||
		    x.toLongList() != y.toLongList() || x.toShortList() != y.toShortList())
			return std::string(group) + ": value of tag " + std::to_string(tag) + " differs after writing";
	}
	return {};
}

std::string roundTrip(QExifHeader &header) {
	const qint64 expected = header.tiffSize();
	const QByteArray written = writeTiff(header);
	if (written.size() != expected) return "tiffSize differs from the bytes written";
	QExifHeader back;
	if (!readTiff(back, written)) return "written TIFF data does not read";
	if (writeTiff(back) != written) return "a second write differs from the first";
	std::string fault = sameGroup(header, back, header.imageTagList(), back.imageTagList(), "image");
	if (fault.empty()) fault = sameGroup(header, back, header.exifTagList(), back.exifTagList(), "exif");
	if (fault.empty()) fault = sameGroup(header, back, header.gpsTagList(), back.gpsTagList(), "gps");
	return fault;
}

} // namespace

std::string exif(Input input) {
	ensureApplication();
	QByteArray bytes(reinterpret_cast<const char *>(input.data()), qsizetype(input.size()));
	{
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadOnly);
		QExifHeader jpeg;
		if (jpeg.loadJpeg(&buffer)) (void)jpeg.thumbnailImage();
	}
	QExifHeader tiff;
	if (readTiff(tiff, bytes)) {
		const std::string fault = roundTrip(tiff);
		if (!fault.empty()) return fault;
	}
	return {};
}

std::string thumbnail(Input input) {
	ensureApplication();
	static QTemporaryDir dir;
	const QString path = dir.filePath("picture");
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write the picture file";
	file.write(reinterpret_cast<const char *>(input.data()), qint64(input.size()));
	file.close();
	const QImage thumbnail = ThumbnailImage::fromFile(path);
	const int side = std::max(ThumbnailImage::kBox.width(), ThumbnailImage::kBox.height());
	if (thumbnail.width() > side || thumbnail.height() > side) return "thumbnail larger than its box";
	return {};
}

} // namespace fuzztargets
