/*
 * Reads, edits and writes the EXIF data of JPEG files. Loading finds the Exif segment and passes
 * its TIFF part to readTiff, which fills one tag map each for the image, EXIF and GPS directories
 * and keeps the thumbnail apart; getters and setters work on those maps. Saving goes the other
 * way: writeTiff computes the offsets first and writes directories and data in one pass, and
 * saveJpeg places the result among the JPEG's segments. The offsets hold only while the size
 * helpers and the write helpers agree on each value's length.
 */
#include "QExifHeader.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTransform>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

using Group = QMap<quint32, QExifValue>;

// The state behind QExifHeader. A group is absent until it is read or a first value is set in it.
// QMap keeps the tags sorted, which gives the ascending order TIFF asks for within a directory.
class QExifHeaderPrivate {
public:
	QDataStream::ByteOrder byteOrder = QDataStream::LittleEndian;
	// Size of the TIFF data in bytes, or -1 when it must be computed again. Mutable because the
	// const tiffSize fills it; a change to anything that gets written has to reset it.
	mutable qint64 size = -1;
	std::optional<Group> imageGroup;
	std::optional<Group> exifGroup;
	std::optional<Group> gpsGroup;
	QByteArray thumbnailData;
	QExifValue thumbnailXResolution;
	QExifValue thumbnailYResolution;
	QExifValue thumbnailResolutionUnit;
	QExifValue thumbnailOrientation;

	static bool contains(const std::optional<Group> &group, quint32 tag) { return group && group->contains(tag); }
	// An absent group and an absent tag both give a null value.
	static QExifValue value(const std::optional<Group> &group, quint32 tag) {
		return group ? group->value(tag) : QExifValue();
	}
	void setValue(std::optional<Group> &group, quint32 tag, const QExifValue &value) {
		if (!group) group.emplace();
		group->insert(tag, value);
		size = -1;
	}
	void remove(std::optional<Group> &group, quint32 tag) {
		if (group) group->remove(tag);
		size = -1;
	}
	template <typename Tag> static QList<Tag> tags(const std::optional<Group> &group) {
		QList<Tag> list;
		if (group)
			for (quint32 tag : group->keys())
				list.append(Tag(tag));
		return list;
	}
	static Group readDirectory(QDataStream &stream, qint64 base);
};

namespace {

constexpr quint16 kTiffMagic = 42;
constexpr quint32 kExifPointer = QExifHeader::ExifIfdPointer;
constexpr quint32 kGpsPointer = QExifHeader::GpsInfoIfdPointer;
constexpr quint32 kInteroperabilityPointer = QExifHeader::InteroperabilityIfdPointer;
constexpr quint32 kThumbnailOffset = QExifHeader::JpegInterchangeFormat;
constexpr quint32 kThumbnailLength = QExifHeader::JpegInterchangeFormatLength;
// TIFF data handed to readTiff from a device is read into memory up to this much; a JPEG's
// EXIF segment holds at most 65,527 bytes.
constexpr qint64 kMaxTiffData = 16 * 1024 * 1024;

// A directory pointer is accepted only as one single Long; anything else is treated as if there
// were no such directory.
bool isPointer(const QExifValue &value) {
	return value.type() == QExifValue::Long && value.count() == 1;
}

// Moves the stream to base + offset and answers how many of count elements of elementSize
// bytes the data holds from there: never more than lie inside it.
quint32 moveToData(QDataStream &stream, qint64 base, quint32 offset, quint32 count, int elementSize) {
	QIODevice *device = stream.device();
	// The sum is made in 64 bits, so a large offset from the file cannot wrap around; past the end
	// it makes left negative and the answer 0.
	const qint64 start = base + offset;
	const qint64 left = device->size() - start;
	if (count == 0 || left < elementSize || !device->seek(start)) return 0;
	// With 100 bytes of data, offset 90 and five elements of 4 bytes, 10 bytes are left and the
	// answer is 2.
	return quint32(std::min<qint64>(count, left / elementSize));
}

template <typename Number> QList<Number> readNumbers(QDataStream &stream, quint32 count) {
	QList<Number> values;
	// The count has to come from moveToData, which bounds it by the data present; a raw count from
	// the file could reserve gigabytes.
	values.reserve(count);
	for (quint32 i = 0; i < count; ++i) {
		Number number = 0;
		stream >> number;
		values.append(number);
	}
	return values;
}

template <typename Pair> QList<Pair> readPairs(QDataStream &stream, quint32 count) {
	QList<Pair> values;
	values.reserve(count);
	for (quint32 i = 0; i < count; ++i) {
		Pair pair;
		stream >> pair.numerator >> pair.denominator;
		values.append(pair);
	}
	return values;
}

QByteArray readBytes(QDataStream &stream, quint32 count) {
	return stream.device()->read(count);
}

} // namespace

QExifHeader::QExifHeader() : d(std::make_unique<QExifHeaderPrivate>()) {}

QExifHeader::QExifHeader(const QString &fileName) : QExifHeader() {
	loadJpegFile(fileName);
}

QExifHeader::~QExifHeader() {
	clear();
}

void QExifHeader::clear() {
	d->imageGroup.reset();
	d->exifGroup.reset();
	d->gpsGroup.reset();
	d->thumbnailData.clear();
	d->size = -1;
}

bool QExifHeader::contains(ImageTagId tag) const {
	return QExifHeaderPrivate::contains(d->imageGroup, tag);
}
bool QExifHeader::contains(ExifTagId tag) const {
	return QExifHeaderPrivate::contains(d->exifGroup, tag);
}
bool QExifHeader::contains(GpsTagId tag) const {
	return QExifHeaderPrivate::contains(d->gpsGroup, tag);
}
QExifValue QExifHeader::value(ImageTagId tag) const {
	return QExifHeaderPrivate::value(d->imageGroup, tag);
}
QExifValue QExifHeader::value(ExifTagId tag) const {
	return QExifHeaderPrivate::value(d->exifGroup, tag);
}
QExifValue QExifHeader::value(GpsTagId tag) const {
	return QExifHeaderPrivate::value(d->gpsGroup, tag);
}
void QExifHeader::setValue(ImageTagId tag, const QExifValue &value) {
	d->setValue(d->imageGroup, tag, value);
}
void QExifHeader::setValue(ExifTagId tag, const QExifValue &value) {
	d->setValue(d->exifGroup, tag, value);
}
void QExifHeader::setValue(GpsTagId tag, const QExifValue &value) {
	d->setValue(d->gpsGroup, tag, value);
}
void QExifHeader::remove(ImageTagId tag) {
	d->remove(d->imageGroup, tag);
}
void QExifHeader::remove(ExifTagId tag) {
	d->remove(d->exifGroup, tag);
}
void QExifHeader::remove(GpsTagId tag) {
	d->remove(d->gpsGroup, tag);
}
QList<QExifHeader::ImageTagId> QExifHeader::imageTagList() const {
	return QExifHeaderPrivate::tags<ImageTagId>(d->imageGroup);
}
QList<QExifHeader::ExifTagId> QExifHeader::exifTagList() const {
	return QExifHeaderPrivate::tags<ExifTagId>(d->exifGroup);
}
QList<QExifHeader::GpsTagId> QExifHeader::gpsTagList() const {
	return QExifHeaderPrivate::tags<GpsTagId>(d->gpsGroup);
}

bool QExifHeader::loadJpegFile(const QString &fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) return false;
	return loadJpeg(&file);
}

// Walks the segments after the start marker FFD8 until the first FFE1 segment. That one decides:
// without the "Exif" mark the load ends with false. The groups are already cleared by then, so a
// failed load leaves none of the old tags.
bool QExifHeader::loadJpeg(QIODevice *device) {
	clear();
	QDataStream stream(device);
	// JPEG lengths are big-endian, whichever byte order the TIFF data inside uses.
	stream.setByteOrder(QDataStream::BigEndian);
	if (device->read(2) != QByteArray("\xFF\xD8", 2)) return false;
	QByteArray exifData;
	for (;;) {
		const QByteArray marker = device->read(2);
		if (marker.size() < 2) return false;
		if (marker == QByteArray("\xFF\xE1", 2)) {
			quint16 length = 0;
			stream >> length;
			if (device->read(4) != "Exif") return false;
			device->read(2);
			// The length counts its own 2 bytes, the 4 of "Exif" and the 2 that follow, 8 in all:
			// a length of 108 leaves 100 bytes of TIFF data.
			if (length <= 8) return false;
			exifData = device->read(length - 8);
			break;
		}
		if (device->atEnd()) return false;
		quint16 length = 0;
		stream >> length;
		if (stream.status() != QDataStream::Ok) return false;
		// A length below 2 moves back at most 2 bytes: each pass still advances by at least 2.
		const qint64 next = device->pos() + qint64(length) - 2;
		// A sequential device cannot seek, so the segment's remaining bytes are skipped by reading
		// them.
		if (device->isSequential()) {
			if (length < 2 || device->skip(length - 2) < length - 2) return false;
		} else if (next >= device->size() || !device->seek(next)) {
			return false;
		}
	}
	if (exifData.isEmpty()) return false;
	QBuffer buffer(&exifData);
	buffer.open(QIODevice::ReadOnly);
	return readTiff(&buffer);
}

// Reads the byte order, the magic number and the first directory, then follows the pointers found
// there. It fails only on a wrong byte order mark or magic number; a directory lying outside the
// data is passed over and the result is still true.
bool QExifHeader::readTiff(QIODevice *device) {
	clear();
	// Parsed in memory, with the device's position as base 0: offsets from the file can then
	// be checked against the data's real size.
	QByteArray data = device->read(kMaxTiffData);
	QBuffer buffer(&data);
	buffer.open(QIODevice::ReadOnly);
	QDataStream stream(&buffer);
	const qint64 base = 0;

	const QByteArray mark = buffer.read(2);
	if (mark == "II")
		d->byteOrder = QDataStream::LittleEndian;
	else if (mark == "MM")
		d->byteOrder = QDataStream::BigEndian;
	else
		return false;
	stream.setByteOrder(d->byteOrder);

	quint16 magic = 0;
	quint32 offset = 0;
	stream >> magic >> offset;
	if (magic != kTiffMagic) return false;

	quint32 thumbnailDirectory = 0;
	Group image;
	// Element size 2 asks for at least the directory's entry count to be present.
	if (moveToData(stream, base, offset, 1, 2)) {
		image = QExifHeaderPrivate::readDirectory(stream, base);
		// readDirectory leaves the stream right behind the entries, where TIFF stores the offset
		// of the next directory; here that is the thumbnail's.
		stream >> thumbnailDirectory;
	}
	// Taken out of the group, as these offsets are valid only for the data just read; writeTiff
	// makes new ones.
	const QExifValue exifPointer = image.take(kExifPointer);
	const QExifValue gpsPointer = image.take(kGpsPointer);
	d->imageGroup = image;

	if (isPointer(exifPointer) && moveToData(stream, base, exifPointer.toLong(), 1, 2)) {
		d->exifGroup = QExifHeaderPrivate::readDirectory(stream, base);
		// The directory behind this pointer is not read, so the pointer would lead nowhere once
		// the data is written again.
		d->exifGroup->remove(kInteroperabilityPointer);
	}
	if (isPointer(gpsPointer) && moveToData(stream, base, gpsPointer.toLong(), 1, 2))
		d->gpsGroup = QExifHeaderPrivate::readDirectory(stream, base);

	if (thumbnailDirectory != 0 && moveToData(stream, base, thumbnailDirectory, 1, 2)) {
		const Group thumbnail = QExifHeaderPrivate::readDirectory(stream, base);
		const QExifValue start = thumbnail.value(kThumbnailOffset);
		const QExifValue length = thumbnail.value(kThumbnailLength);
		// A thumbnail needs both its offset and its length; with either missing, the directory's
		// other values are not taken over.
		if (isPointer(start) && isPointer(length)) {
			// Whatever of the thumbnail lies inside the data, nothing beyond it.
			d->thumbnailData =
			    start.toLong() < quint64(data.size()) ? data.mid(start.toLong(), length.toLong()) : QByteArray();
			d->thumbnailXResolution = thumbnail.value(XResolution);
			d->thumbnailYResolution = thumbnail.value(YResolution);
			d->thumbnailResolutionUnit = thumbnail.value(ResolutionUnit);
			d->thumbnailOrientation = thumbnail.value(Orientation);
		}
	}
	return true;
}

Group QExifHeaderPrivate::readDirectory(QDataStream &stream, qint64 base) {
	quint16 count = 0;
	stream >> count;
	// Entries cut off by the end of the data are not entered.
	const qint64 whole = (stream.device()->size() - stream.device()->pos()) / 12;
	// The entries are read in full before the first value, because readEntryValue may seek
	// anywhere in the data. The position behind the entries is restored at the end for the caller.
	// If a tag occurs twice, the later entry wins.
	QList<QExifHeader::DirectoryEntry> entries;
	entries.reserve(std::min<qint64>(count, whole));
	for (qint64 i = 0; i < std::min<qint64>(count, whole); ++i)
		entries.append(QExifHeader::readEntry(stream));
	const qint64 after = stream.device()->pos();
	Group group;
	for (const auto &entry : entries)
		group.insert(entry.tag, QExifHeader::readEntryValue(stream, base, entry));
	stream.device()->seek(after);
	return group;
}

// Reads the 12 bytes of one entry: tag 2, type 2, count 4 and a field of 4, which holds either the
// value itself or the offset of its data.
QExifHeader::DirectoryEntry QExifHeader::readEntry(QDataStream &stream) {
	DirectoryEntry entry;
	stream >> entry.tag >> entry.type >> entry.count;
	const bool bytes =
	    entry.type == QExifValue::Byte || entry.type == QExifValue::Ascii || entry.type == QExifValue::Undefined;
	// Single bytes are taken raw and two shorts one by one, since reading the field as one number
	// would swap them in one of the two byte orders. readEntryValue must pick the field's form by
	// the same type and count limits.
	if (bytes && entry.count <= 4) {
		stream.readRawData(entry.field.bytes, 4);
	} else if (entry.type == QExifValue::Short && entry.count <= 2) {
		stream >> entry.field.shorts[0] >> entry.field.shorts[1];
	} else {
		stream >> entry.field.number;
	}
	return entry;
}

// Turns an entry into a value, from the entry's field when the value fits into 4 bytes and
// otherwise from the data at the offset. Counts reaching past the data are cut by moveToData, so a
// damaged entry gives a shorter or empty value.
QExifValue QExifHeader::readEntryValue(QDataStream &stream, qint64 base, const DirectoryEntry &entry) {
	const quint32 count = entry.count;
	// Meaningful as an offset only when the value does not fit into the field; for a single Long
	// it is the value itself.
	const quint32 offset = entry.field.number;
	switch (entry.type) {
	case QExifValue::Byte: {
		if (count <= 4) {
			QList<quint8> values;
			for (quint32 i = 0; i < count; ++i)
				values.append(quint8(entry.field.bytes[i]));
			return QExifValue(values);
		}
		const QByteArray bytes = readBytes(stream, moveToData(stream, base, offset, count, 1));
		return QExifValue(QList<quint8>(bytes.begin(), bytes.end()));
	}
	case QExifValue::Ascii: {
		QByteArray text;
		// The count includes the closing zero, which is not part of the text: a count of 4 holding
		// "abc" and a zero gives "abc".
		if (count <= 4)
			text = QByteArray(entry.field.bytes, count > 0 ? int(count) - 1 : 0);
		else
			text = readBytes(stream, moveToData(stream, base, offset, count, 1));
		if (count > 4) text.chop(1);
		return QExifValue(QString::fromUtf8(text));
	}
	case QExifValue::Short: {
		if (count <= 2) return QExifValue(QList<quint16>(entry.field.shorts, entry.field.shorts + count));
		return QExifValue(readNumbers<quint16>(stream, moveToData(stream, base, offset, count, 2)));
	}
	case QExifValue::Long:
		if (count == 0) return QExifValue(QList<quint32>());
		if (count == 1) return QExifValue(QList<quint32>{offset});
		return QExifValue(readNumbers<quint32>(stream, moveToData(stream, base, offset, count, 4)));
	case QExifValue::SignedLong:
		if (count == 0) return QExifValue(QList<qint32>());
		if (count == 1) return QExifValue(QList<qint32>{qint32(offset)});
		return QExifValue(readNumbers<qint32>(stream, moveToData(stream, base, offset, count, 4)));
	// One pair takes 8 bytes and never fits into the field, so rationals are read from the offset
	// for every count.
	case QExifValue::Rational:
		return QExifValue(readPairs<ExifRational>(stream, moveToData(stream, base, offset, count, 8)));
	case QExifValue::SignedRational:
		return QExifValue(readPairs<ExifSignedRational>(stream, moveToData(stream, base, offset, count, 8)));
	case QExifValue::Undefined:
		if (count <= 4) return QExifValue(QByteArray(entry.field.bytes, int(count)));
		return QExifValue(readBytes(stream, moveToData(stream, base, offset, count, 1)));
	default:
		// readDirectory still enters the tag, with this null value.
		qWarning() << "Invalid Ifd Type" << entry.type;
		return QExifValue();
	}
}

QImage QExifHeader::thumbnailImage() const {
	QImage image = QImage::fromData(d->thumbnailData, "JPG");
	// Without a stored orientation the picture is returned as it was decoded.
	if (image.isNull() || d->thumbnailOrientation.isNull()) return image;
	QTransform transform;
	switch (d->thumbnailOrientation.toShort()) {
	case 2:
		transform.scale(-1, 1);
		break;
	case 3:
		transform.rotate(180);
		break;
	case 4:
		transform.scale(1, -1);
		break;
	case 5:
		transform.rotate(90).scale(-1, 1);
		break;
	// Orientation 6 is a picture that must be turned 90 degrees clockwise to stand upright.
	case 6:
		transform.rotate(90);
		break;
	case 7:
		transform.rotate(90).scale(1, -1);
		break;
	case 8:
		transform.rotate(270);
		break;
	default:
		return image;
	}
	// QImage shifts the result back into view by itself, so the mirroring and turning above need
	// no translation.
	return image.transformed(transform, Qt::FastTransformation);
}

// Replaces the thumbnail by a JPEG encoding of the image; a null image removes it.
void QExifHeader::setThumbnailImage(const QImage &image) {
	d->size = -1;
	if (image.isNull()) {
		d->thumbnailData.clear();
		return;
	}
	QByteArray encoded;
	QBuffer buffer(&encoded);
	// If the encoding fails, the previous thumbnail stays.
	if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG")) return;
	d->thumbnailData = encoded;
	// The old orientation belonged to the old picture and would turn the new one.
	d->thumbnailOrientation = QExifValue();
}

namespace {

// The values written for the thumbnail directory, in the order they are written.
struct ThumbnailEntry {
	quint16 tag;
	QExifValue value;
};

// The image group without the two directory pointers: those are written from the offsets
// of this write, never a second time from the group.
Group imageEntries(const std::optional<Group> &group) {
	Group entries = group.value_or(Group());
	entries.remove(kExifPointer);
	entries.remove(kGpsPointer);
	return entries;
}

// Bytes a value needs outside its entry: 0 when it fits into the field, 6 for three shorts, 8 for
// one rational. For Ascii the count has to include the closing zero, because writeEntryData writes
// it.
quint32 dataSize(const QExifValue &value) {
	return value.fitsEntry() ? 0 : quint32(value.count()) * QExifValue::elementSize(value.type());
}

quint32 groupDataSize(const Group &group) {
	quint32 size = 0;
	for (const auto &value : group)
		size += dataSize(value);
	return size;
}

// A value of one of the two fields the thumbnail directory keeps no data for.
QExifValue fieldValue(const QExifValue &value, quint16 fallback) {
	// Both results fit into the entry, which writeTiff and tiffSize rely on: they add no data for
	// these two fields.
	if (value.isNull()) return QExifValue(fallback);
	return value.fitsEntry() ? value : QExifValue(value.toShort());
}

// Callers reach the two resolutions by position, as entries 1 and 2, so the order here must stay.
// A missing resolution becomes 72/1.
QList<ThumbnailEntry> thumbnailEntries(const QExifHeaderPrivate &d, quint32 jpegOffset) {
	const ExifRational dpi{72, 1};
	return {
	    {QExifHeader::Compression, QExifValue(quint16(6))},
	    {QExifHeader::XResolution, d.thumbnailXResolution.isNull() ? QExifValue(dpi) : d.thumbnailXResolution},
	    {QExifHeader::YResolution, d.thumbnailYResolution.isNull() ? QExifValue(dpi) : d.thumbnailYResolution},
	    {QExifHeader::ResolutionUnit, fieldValue(d.thumbnailResolutionUnit, 2)},
	    {QExifHeader::Orientation, fieldValue(d.thumbnailOrientation, 0)},
	    {QExifHeader::JpegInterchangeFormat, QExifValue(jpegOffset)},
	    {QExifHeader::JpegInterchangeFormatLength, QExifValue(quint32(d.thumbnailData.size()))},
	};
}

// 2 bytes for the entry count and 12 for each of the seven entries, 86 in all; it has to change
// with the list in thumbnailEntries.
constexpr quint32 kThumbnailDirectorySize = 2 + 7 * 12;
// The 16-bit segment length counts its own 2 bytes: 65535 - 2.
constexpr qint64 kMaxSegmentPayload = 65533;

} // namespace

quint32 QExifHeader::entrySize(const QExifValue &value) {
	return 12 + dataSize(value);
}

// Writes the 12 bytes of one entry and returns the offset for the next value's data. A rational at
// data offset 100 stores 100 and returns 108; a value that fits returns the offset unchanged. The
// data itself must follow later, in the same order, through writeEntryData.
quint32 QExifHeader::writeEntry(QDataStream &stream, quint16 tag, const QExifValue &value, quint32 dataOffset) {
	stream << tag << value.type() << quint32(value.count());
	if (!value.fitsEntry()) {
		stream << dataOffset;
		return dataOffset + dataSize(value);
	}
	QByteArray field;
	switch (value.type()) {
	case QExifValue::Byte:
		for (quint8 byte : value.toByteList())
			field.append(char(byte));
		break;
	case QExifValue::Ascii:
		field = value.toByteArray() + '\0';
		break;
	case QExifValue::Undefined:
		field = value.toByteArray();
		break;
	case QExifValue::Short: {
		const QList<quint16> shorts = value.toShortList();
		// Each short goes through the stream for its byte order, the first one in the leading 2
		// bytes; a missing one is written as zero.
		stream << (shorts.size() > 0 ? shorts[0] : quint16(0)) << (shorts.size() > 1 ? shorts[1] : quint16(0));
		return dataOffset;
	}
	case QExifValue::Long:
	case QExifValue::SignedLong:
		stream << (value.count() == 1 ? value.toLong() : quint32(0));
		return dataOffset;
	default:
		stream << quint32(0);
		return dataOffset;
	}
	// The field is 4 bytes wide whatever the value's length, so shorter values are filled up with
	// zeros.
	field.resize(4, '\0');
	stream.writeRawData(field.constData(), 4);
	return dataOffset;
}

// Writes the bytes that dataSize counted for the value. One byte more or less would shift
// everything behind it away from the offsets already written.
void QExifHeader::writeEntryData(QDataStream &stream, const QExifValue &value) {
	if (value.fitsEntry()) return;
	switch (value.type()) {
	case QExifValue::Byte:
		for (quint8 byte : value.toByteList())
			stream << byte;
		break;
	case QExifValue::Ascii: {
		const QByteArray text = value.toByteArray() + '\0';
		stream.writeRawData(text.constData(), int(text.size()));
		break;
	}
	case QExifValue::Undefined: {
		const QByteArray bytes = value.toByteArray();
		stream.writeRawData(bytes.constData(), int(bytes.size()));
		break;
	}
	case QExifValue::Short:
		for (quint16 number : value.toShortList())
			stream << number;
		break;
	case QExifValue::Long:
		for (quint32 number : value.toLongList())
			stream << number;
		break;
	case QExifValue::SignedLong:
		for (qint32 number : value.toSignedLongList())
			stream << number;
		break;
	case QExifValue::Rational:
		for (const auto &pair : value.toRationalList())
			stream << pair.numerator << pair.denominator;
		break;
	case QExifValue::SignedRational:
		for (const auto &pair : value.toSignedRationalList())
			stream << pair.numerator << pair.denominator;
		break;
	default:
		break;
	}
}

// Writes header, image directory, EXIF directory, GPS directory and thumbnail, each directory
// followed by the data of its values. Offsets count from the first byte written here. Returns the
// total size and caches it for tiffSize.
quint32 QExifHeader::writeTiff(QIODevice *device) {
	QDataStream stream(device);
	stream.setByteOrder(d->byteOrder);
	const Group image = imageEntries(d->imageGroup);
	const Group exif = d->exifGroup.value_or(Group());
	const Group gps = d->gpsGroup.value_or(Group());
	const bool withGps = !gps.isEmpty();

	auto writeGroup = [&stream](const Group &group, quint32 dataOffset) {
		for (auto it = group.cbegin(); it != group.cend(); ++it)
			dataOffset = writeEntry(stream, quint16(it.key()), it.value(), dataOffset);
		return dataOffset;
	};
	auto writeGroupData = [&stream](const Group &group) {
		for (const auto &value : group)
			writeEntryData(stream, value);
	};

	// The EXIF pointer is written even when that group is empty, the GPS pointer only when there
	// are GPS tags.
	const quint32 primaryEntries = quint32(image.size()) + (withGps ? 2 : 1);
	// Header 8, entry count 2, 12 per entry and 4 for the next directory's offset. Three image
	// tags without GPS make four entries, so their data starts at 8 + 2 + 48 + 4 = 62.
	const quint32 imageData = 8 + 2 + 12 * primaryEntries + 4;
	const quint32 exifOffset = imageData + groupDataSize(image);
	const quint32 gpsOffset = exifOffset + 2 + 12 * quint32(exif.size()) + groupDataSize(exif);
	// Without GPS tags this equals gpsOffset; without a thumbnail it is simply the end of the
	// data.
	const quint32 thumbnailOffset = gpsOffset + (withGps ? 2 + 12 * quint32(gps.size()) + groupDataSize(gps) : 0);
	const bool withThumbnail = !d->thumbnailData.isEmpty();

	stream.writeRawData(d->byteOrder == QDataStream::LittleEndian ? "II" : "MM", 2);
	// The first directory starts right behind the 8-byte header.
	stream << kTiffMagic << quint32(8);
	stream << quint16(primaryEntries);
	writeGroup(image, imageData);
	// A single Long fits into its entry, so the data offset of 0 is not used.
	writeEntry(stream, quint16(kExifPointer), QExifValue(exifOffset), 0);
	if (withGps) writeEntry(stream, quint16(kGpsPointer), QExifValue(gpsOffset), 0);
	// An offset of 0 tells readers that no further directory follows.
	stream << (withThumbnail ? thumbnailOffset : quint32(0));
	writeGroupData(image);

	stream << quint16(exif.size());
	writeGroup(exif, exifOffset + 2 + 12 * quint32(exif.size()));
	writeGroupData(exif);
	if (withGps) {
		stream << quint16(gps.size());
		writeGroup(gps, gpsOffset + 2 + 12 * quint32(gps.size()));
		writeGroupData(gps);
	}

	quint32 end = thumbnailOffset;
	if (withThumbnail) {
		// The JPEG offset depends on the size of the resolutions, so the list is built once with
		// offset 0 to measure them and again with the real offset. The offset's own value does not
		// change any size.
		QList<ThumbnailEntry> entries = thumbnailEntries(*d, 0);
		const quint32 jpegOffset =
		    thumbnailOffset + kThumbnailDirectorySize + dataSize(entries[1].value) + dataSize(entries[2].value);
		entries = thumbnailEntries(*d, jpegOffset);
		stream << quint16(entries.size());
		quint32 dataOffset = thumbnailOffset + kThumbnailDirectorySize;
		for (const auto &entry : entries)
			dataOffset = writeEntry(stream, entry.tag, entry.value, dataOffset);
		// Only the two resolutions can have data outside their entries; it comes before the JPEG
		// bytes, as jpegOffset assumes.
		writeEntryData(stream, entries[1].value);
		writeEntryData(stream, entries[2].value);
		stream.writeRawData(d->thumbnailData.constData(), int(d->thumbnailData.size()));
		end = jpegOffset + quint32(d->thumbnailData.size());
	}
	d->size = end;
	return end;
}

// Gives the size writeTiff would produce without writing anything, so both must count the same
// parts.
qint64 QExifHeader::tiffSize() const {
	if (d->size != -1) return d->size;
	auto directorySize = [](const Group &group) {
		qint64 size = 2;
		for (const auto &value : group)
			size += entrySize(value);
		return size;
	};
	const Group gps = d->gpsGroup.value_or(Group());
	// Header 8, image directory, 12 for the EXIF pointer, 4 for the next directory's offset and
	// the EXIF directory. With no tags at all that is 8 + 2 + 12 + 4 + 2 = 28.
	qint64 size =
	    8 + directorySize(imageEntries(d->imageGroup)) + 12 + 4 + directorySize(d->exifGroup.value_or(Group()));
	// 12 more for the GPS pointer in the image directory.
	if (!gps.isEmpty()) size += 12 + directorySize(gps);
	if (!d->thumbnailData.isEmpty()) {
		const QList<ThumbnailEntry> entries = thumbnailEntries(*d, 0);
		size +=
		    kThumbnailDirectorySize + dataSize(entries[1].value) + dataSize(entries[2].value) + d->thumbnailData.size();
	}
	d->size = size;
	return size;
}

// Rewrites the JPEG on the device with the current EXIF data, which goes behind a leading JFIF
// segment or else right behind the start marker. The device must be open for reading and writing
// and stand at the JPEG's start. An FFE1 segment in that place without the "Exif" mark makes it
// return false before anything is written.
bool QExifHeader::saveJpeg(QIODevice *device) {
	if (device->isSequential()) return false;
	QByteArray tiff;
	{
		QBuffer buffer(&tiff);
		if (!buffer.open(QIODevice::WriteOnly)) return false;
		writeTiff(&buffer);
	}
	QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;

	QDataStream stream(device);
	stream.setByteOrder(QDataStream::BigEndian);
	if (device->read(2) != QByteArray("\xFF\xD8", 2)) return false;
	quint16 marker = 0;
	quint16 length = 0;
	stream >> marker >> length;
	// The length includes its own 2 bytes, which are already read; a length below 2 gives an empty
	// payload.
	auto readPayload = [device](quint16 segmentLength) { return device->read(std::max(0, int(segmentLength) - 2)); };
	auto padTo = [&payload](const QByteArray &old) {
		// The device is overwritten in place and not truncated, so the new segment must not be
		// smaller than the old one or stale bytes would stay at the end. An old payload of 500
		// bytes and a new one of 300 give 200 zeros of padding.
		if (old.size() > payload.size()) payload.append(QByteArray(old.size() - payload.size(), '\0'));
	};
	// The segment length field is 16 bits: a longer payload cannot be described, so nothing is written.
	auto fits = [&payload] { return payload.size() <= kMaxSegmentPayload; };
	auto writeSegment = [&stream](quint16 segmentMarker, const QByteArray &segment) {
		stream << segmentMarker << quint16(segment.size() + 2);
		stream.writeRawData(segment.constData(), int(segment.size()));
	};
	// Starts again at position 0, so the caller must have read the rest beforehand; the longer new
	// segment would overwrite it.
	auto rewrite = [&](const std::function<void()> &segments, const QByteArray &rest) {
		device->seek(0);
		stream << quint16(0xFFD8);
		segments();
		stream.writeRawData(rest.constData(), int(rest.size()));
	};

	if (marker == 0xFFE0) {
		const QByteArray app0 = readPayload(length);
		if (!app0.startsWith("JFIF")) return false;
		quint16 second = 0;
		quint16 secondLength = 0;
		stream >> second >> secondLength;
		if (second == 0xFFE1) {
			const QByteArray old = readPayload(secondLength);
			if (!old.startsWith("Exif")) return false;
			// Padding comes before the size check, as it can lengthen the payload.
			padTo(old);
			if (!fits()) return false;
			const QByteArray rest = device->readAll();
			rewrite(
			    [&] {
				    writeSegment(0xFFE0, app0);
				    writeSegment(0xFFE1, payload);
			    },
			    rest);
		} else {
			if (!fits()) return false;
			const QByteArray rest = device->readAll();
			rewrite(
			    [&] {
				    writeSegment(0xFFE0, app0);
				    writeSegment(0xFFE1, payload);
				    // The marker and length of the segment after JFIF were consumed while looking
				    // for Exif; they are put back in front of the rest, which begins with that
				    // segment's content.
				    stream << second << secondLength;
			    },
			    rest);
		}
	} else if (marker == 0xFFE1) {
		const QByteArray old = readPayload(length);
		if (!old.startsWith("Exif")) return false;
		padTo(old);
		if (!fits()) return false;
		const QByteArray rest = device->readAll();
		rewrite([&] { writeSegment(0xFFE1, payload); }, rest);
	} else {
		// Neither JFIF nor EXIF comes first: the new segment is inserted, and the marker and
		// length already read are put back behind it.
		if (!fits()) return false;
		const QByteArray rest = device->readAll();
		rewrite(
		    [&] {
			    writeSegment(0xFFE1, payload);
			    stream << marker << length;
		    },
		    rest);
	}
	// A write the device refused is a failure, not a saved header.
	return stream.status() == QDataStream::Ok;
}

bool QExifHeader::saveJpegFile(const QString &fileName) {
	QFile file(fileName);
	// Opening for writing as well turns down a write-protected picture, which replacing the file
	// by name could otherwise get around.
	if (!file.open(QIODevice::ReadWrite)) return false;
	QByteArray bytes = file.readAll();
	file.close();
	// saveJpeg works on a copy in memory, so its failure leaves the picture on disk as it was.
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadWrite);
	if (!saveJpeg(&buffer)) return false;
	// The picture is replaced only once the whole new file is written.
	QSaveFile save(fileName);
	if (!save.open(QIODevice::WriteOnly)) return false;
	save.write(bytes);
	// QSaveFile remembers a failed write, so commit then returns false and keeps the old file.
	return save.commit();
}
